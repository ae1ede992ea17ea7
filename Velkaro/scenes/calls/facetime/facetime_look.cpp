/*
 * Fills one table of values from a look, the running system and the device, then works out from
 * that table where the local camera picture stands. forLook builds the table once, and the
 * placement methods read it together with a CameraPlacement and change nothing, so equal input
 * gives equal frames. Size and position both come from cameraSize, so a change to the scale or the
 * insets moves the picture and resizes it in step.
 */
#include "Velkaro/scenes/calls/facetime/facetime_look.h"

#include "Velkaro/cues/device_family.h"
#include "platform/ui/effects/glass_effect.h"

namespace velkaro {

namespace {

using enum Appearance;

constexpr double cameraMargin = 20;
constexpr double hiddenBarScale = 0.8;

// topInset is measured before the outer margin is added. lowerExtra is added to the bottom
// corners' y, so a negative value lifts the picture.
struct CameraSize {
    double scale, width, height, topInset, lowerExtra;
};

// The insets add up case by case. A notched phone with a 140-point bar shown gets 20 + 140 + 20 =
// 180, and cameraLocation adds its own margin of 20 to reach y = 200.
CameraSize cameraSize(const FaceTimeLook& style, const CameraPlacement& placement) {
    const auto& metrics = style.metrics;
    double topInset = metrics.notched ? 20 : 0;
    double scale = 1;
    double bottomExtra = -20;
    if (style.os27Glass && !metrics.isPad) {
        scale = 0.856;
        bottomExtra = -4.67;
    }
    if (style.topBarControls) {
        if (placement.topBarShown) {
            topInset += placement.topBarHeight + cameraMargin;
        } else {
            // Multiplied rather than assigned, so it combines with the smaller os27 scale: 0.856 *
            // 0.8 = 0.6848 of the percentage size.
            scale *= hiddenBarScale;
            topInset += cameraMargin;
        }
    } else if (metrics.isPad) {
        topInset += cameraMargin;
    }
    const double width = scale * placement.widthPercent / 100 * placement.bounds.width;
    const double height = scale * placement.heightPercent / 100 * placement.bounds.height;
    // The lower extra is dropped before os18, even though a value was chosen above.
    return {scale, width, height, topInset, style.roomierLayout ? bottomExtra : 0};
}

}  // namespace

FaceTimeMetrics FaceTimeMetrics::forDevice(const ui::Device& device) {
    const DeviceFamily family(device.profile());
    return {.isPad = family.isIPad(),
            .notched = family.isIphoneX(),
            .hasDynamicIsland = device.hasDynamicIsland(),
            .glassSystem = ui::GlassEffect::isSupported()};
}

FaceTimeLook FaceTimeLook::forLook(Appearance look, const Metrics& metrics, const VideoCallSettings&) {
    FaceTimeLook style;
    style.look = look;
    style.metrics = metrics;
    // Both the system and the look must have glass. With either one lacking, the form is chosen
    // from the rows without glass.
    const bool glass = metrics.glassSystem && byLook<bool>(look, {{os9, false}, {os26, true}});
    style.form = glass ? FaceTimeForm::glass
                       : byLook<FaceTimeForm>(look, {{os9, FaceTimeForm::blurredPanel}, {os16, FaceTimeForm::roundButtons}});
    style.topBarControls = byLook<bool>(look, {{os9, false}, {os15, true}});
    style.controlsHideByThemselves = !style.topBarControls;
    style.connectsOnAccept = byLook<bool>(look, {{os9, false}, {os16, true}});
    style.labelledCells = byLook<bool>(look, {{os9, false}, {os17, true}});
    style.roomierLayout = byLook<bool>(look, {{os9, false}, {os18, true}});
    style.boldCallerName = byLook<bool>(look, {{os9, false}, {os26, true}});
    style.firstNameOnly = byLook<bool>(look, {{os9, false}, {os27, true}});
    // Reads firstNameOnly, so it must come after that line. An os27 look on a system without glass
    // still shortens the name but keeps the larger control sizes.
    style.os27Glass = glass && style.firstNameOnly;

    style.cameraCornerRadius = glass ? (style.os27Glass && !metrics.isPad ? 14.67 : 32) : 8;
    style.continuousCameraCorners = style.os27Glass;
    style.cornerButtonWidth = glass ? 48 : 32;
    style.cornerButtonBottom = style.roomierLayout ? -20 : -8;

    style.topBarHeight = byLook<double>(look, {{os9, 106}, {os16, 140}});
    style.topBarCornerRadius = byLook<double>(look, {{os9, 28}, {os17, 0}});
    style.topBarStackInset = byLook<double>(look, {{os9, 8}, {os18, 12}});
    style.topBarStackShare = byLook<double>(look, {{os9, 0.5}, {os18, 0.57}});
    style.shutterAbovePanel = byLook<double>(look, {{os9, 20}, {os18, 40}});

    style.inCallButtonSide = style.os27Glass ? 54.67 : 64;
    style.inCallSpacing = style.os27Glass ? 13.33 : 16;
    style.inCallRight = style.os27Glass ? -24.67 : -20;
    style.inCallBottom = style.os27Glass ? -25.33 : -32;
    style.shutterSide = style.os27Glass ? 45.33 : 56;
    style.captionFontSize = byLook<double>(look, {{os9, 0}, {os16, 16}});

    style.acceptImage = byLook<QString>(look, {{os9, QStringLiteral("button_call_accept_os15")},
                                               {os16, QStringLiteral("button_accept_facetime_os16")}});
    style.declineImage = byLook<QString>(look, {{os9, QStringLiteral("button_call_hang_os15")},
                                                {os16, QStringLiteral("button_decline_facetime_os16")}});
    style.bottomLeftImage = glass ? QStringLiteral("facetime_button_flip_icon") : QStringLiteral("facetime_button_effect2_icon");
    style.bottomCenterImage = byLook<QString>(look, {{os9, QStringLiteral("facetime_button_album_icon")},
                                                     {os17, QStringLiteral("facetime_button_portrait_icon")}});
    return style;
}

// Ignores the call's state, so it also gives a corner while the picture fills the view. A missing
// location counts as top right.
ui::Point FaceTimeLook::cameraLocation(const CameraPlacement& placement) const {
    const CameraSize size = cameraSize(*this, placement);
    const double width = placement.bounds.width, height = placement.bounds.height;
    const double right = width - size.width - cameraMargin, top = size.topInset + cameraMargin;
    // On an 844-point view with the bar shown and 33 % height, the picture is 278.52 high and its
    // y is 844 - 278.52 - 20 = 545.48, or 525.48 with a lower extra of -20.
    const double bottom = height - size.height - cameraMargin + size.lowerExtra;
    switch (placement.location.value_or(CameraViewLocation::topRight)) {
    case CameraViewLocation::topRight: return {right, top};
    case CameraViewLocation::topLeft: return {cameraMargin, top};
    case CameraViewLocation::bottomRight: return {right, bottom};
    case CameraViewLocation::bottomLeft: {
        if (!metrics.isPad) return {cameraMargin, bottom};
        const double panel = form == FaceTimeForm::glass ? 0 : placement.bottomPanelHeight;
        // An iPad's bottom left corner clears the panel's height and leaves the lower extra out.
        return {cameraMargin, height - size.height - cameraMargin - panel};
    }
    }
    return {right, top};
}

ui::Rect FaceTimeLook::cameraFrame(const CameraPlacement& placement) const {
    if (!placement.inProgress || placement.endScreen) return {{0, 0}, placement.bounds};
    const CameraSize size = cameraSize(*this, placement);
    const ui::Rect frame{cameraLocation(placement), {size.width, size.height}};
    // A top corner picture on a short phone shrinks to keep the margin above the column of call buttons.
    const bool top = placement.location.value_or(CameraViewLocation::topRight) == CameraViewLocation::topRight ||
                     placement.location == CameraViewLocation::topLeft;
    // The height test also keeps the division below from dividing by zero.
    if (!placement.buttonColumnTop || !top || frame.height() <= 0) return frame;
    // With the column at 331 and the picture at y = 112, the room is 331 - 20 - 112 = 199. A
    // height of 220.11 then shrinks by about 0.904, and the width by the same factor.
    const double room = *placement.buttonColumnTop - cameraMargin - frame.minY();
    // With no room at all the full size stays, since shrinking would give an empty or negative
    // frame.
    if (room >= frame.height() || room <= 0) return frame;
    const double shrink = room / frame.height();
    const double width = frame.width() * shrink;
    // The left corner keeps its left edge and the right corner its right edge, so the picture
    // shrinks away from the column without leaving its side margin.
    const double x = placement.location == CameraViewLocation::topLeft ? frame.minX() : frame.maxX() - width;
    return {x, frame.minY(), width, room};
}

}  // namespace velkaro
