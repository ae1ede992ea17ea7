/*
 * Carries a step's tracking mark settings over to the kit's marks, then shifts single corners by
 * the step's offsets. The kit's marks are applied first, because the corner offsets are added to
 * the inset that the marks' size produces there.
 */
#include "Velkaro/scenes/calls/common/video_call_tracking_marks.h"

#include "Velkaro/model/value_settings.h"

#include <cmath>

namespace velkaro {

namespace {

// A whole number as a finite offset in points, else none.
std::optional<double> offset(const SettingRead& setting) {
    // Infinity and NaN are dropped, since the value goes straight into a constraint's constant.
    const auto value = setting.numberIfSet();
    return value && std::isfinite(*value) ? value : std::nullopt;
}

}  // namespace

void VideoCallTrackingMarks::apply(const VideoCallSettings& settings, const TrackingMarks::Calibration& calibrated) {
    TrackingMarkValues values{.cornersShown = settings.cornerTrackingMarks.onIfSet(), .centerShown = settings.centerTrackingMark.onIfSet()};
    if (const auto color = settings.trackingMarkColor.as<ColorSetting>()) {
        values.color = ui::Color{color->red, color->green, color->blue, color->alpha};
    }
    if (const auto transparency = settings.trackingMarkTransparency.as<NumberSetting>()) {
        values.transparency = TrackingMarkTransparency{static_cast<double>(transparency->defaultValue),
                                                       static_cast<double>(transparency->minimum),
                                                       static_cast<double>(transparency->maximum)};
    }
    if (const auto size = settings.trackingMarkSize.as<NumberSetting>()) {
        values.size = TrackingMarkSize::fromHalfSide(static_cast<double>(size->defaultValue));
    }
    marks_.apply(values, calibrated);
    // The inset is read back after the marks have applied the size. These margins hold it negated,
    // so a constant of -20 gives an inset of 20. A step without a size keeps the inset of an
    // earlier one.
    if (values.size && !marks_.minusMargins().empty()) baseInset_ = -marks_.minusMargins().front()->constant();

    using Corner = TrackingMarks::Corner;
    // The signs turn the inset inwards from each corner, while the offset is added as it is. With
    // an inset of 20 and an x of 5 the left marks get 25 and the right marks -15, so both shift
    // the same way.
    const struct {
        Corner corner;
        const SettingRead &x, &y;
        double horizontalSign, verticalSign;
    } corners[] = {
        {Corner::topLeft, settings.trackingTopLeftX, settings.trackingTopLeftY, 1, 1},
        {Corner::topRight, settings.trackingTopRightX, settings.trackingTopRightY, -1, 1},
        {Corner::bottomLeft, settings.trackingBottomLeftX, settings.trackingBottomLeftY, 1, -1},
        {Corner::bottomRight, settings.trackingBottomRightX, settings.trackingBottomRightY, -1, -1},
    };
    for (const auto& place : corners) {
        const auto x = offset(place.x), y = offset(place.y);
        const auto& edges = marks_.edges(place.corner);
        // A corner moves only when both its offsets are given; one alone leaves it where it was.
        if (!x || !y || !edges.horizontal) continue;
        edges.horizontal->setConstant(place.horizontalSign * baseInset_ + *x);
        edges.vertical->setConstant(place.verticalSign * baseInset_ + *y);
    }
}

}  // namespace velkaro
