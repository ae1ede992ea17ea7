#pragma once

#include "Velkaro/uikit/round_views.h"
#include "platform/ui/layout/layout_constraint.h"
#include "platform/ui/values/color.h"

#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace velkaro {

// How see-through the marks are: a value on a range of its own (a cue's number setting, or a percentage).
struct TrackingMarkTransparency {
    double value = 100;
    double minimum = 0;
    double maximum = 100;

    // value ÷ (maximum − minimum), kept within 0…1. A range of no width and a value that is no number give
    // no ratio, and the marks stay opaque rather than vanish.
    double alpha() const;
};

// The side of every mark and how far each corner mark sits in from its two edges, in points.
struct TrackingMarkSize {
    double side = 100;
    double inset = 0;

    // The cues' size value is half the side; the corner marks sit 0.4 of the side in.
    static TrackingMarkSize fromHalfSide(double value);
    // The chroma screen's size is the side itself; the corner marks sit half of it in.
    static TrackingMarkSize fromSide(double side);
};

// What one step sets on the marks; a part left empty keeps what the marks show.
struct TrackingMarkValues {
    std::optional<bool> cornersShown = std::nullopt;
    std::optional<bool> centerShown = std::nullopt;
    // The tint as the screen's settings give it, before calibration.
    std::optional<ui::Color> color = std::nullopt;
    std::optional<TrackingMarkTransparency> transparency = std::nullopt;
    std::optional<TrackingMarkSize> size = std::nullopt;
};

// Five square marks a camera filming the display tracks: one in each corner of a view and one in its
// centre, all in one tint. Built once when a screen's view loads; each step applies its values, and a
// screen that moves marks further does so through the constraints kept here.
class TrackingMarks {
public:
    enum class Corner { topLeft, topRight, bottomLeft, bottomRight };
    // The two edge constraints that place a corner mark: to the view's left or right, top or bottom.
    struct CornerEdges {
        ui::LayoutConstraintPtr horizontal, vertical;
    };
    // What a tint shows as: the screen's look calibration, or the colour itself where a screen shows it raw
    // on purpose (an empty one does the same).
    using Calibration = std::function<ui::Color(const ui::Color&)>;

    static inline const QString pictureName = QStringLiteral("solid_color_track");

    // No marks yet: a screen's member before its view loads.
    TrackingMarks() = default;
    // Adds the centre mark, then the corner marks, to view: 100-point squares in the view's tint, the
    // corner marks touching their edges.
    static TrackingMarks installIn(const std::shared_ptr<ui::View>& view);

    void apply(const TrackingMarkValues& values, const Calibration& calibrated);

    const std::shared_ptr<TrackImageView>& centerTrack() const { return centerTrack_; }
    // Top left, top right, bottom left, bottom right.
    const std::vector<std::shared_ptr<TrackImageView>>& cornerTracks() const { return cornerTracks_; }
    // The corner marks, then the centre mark.
    const std::vector<std::shared_ptr<TrackImageView>>& allTracks() const { return allTracks_; }
    // Width and height of the centre mark, then of each corner mark in corner order.
    const std::vector<ui::LayoutConstraintPtr>& allSizes() const { return allSizes_; }
    // The edges whose constant is the inset: top-left left and top, top-right top, bottom-left left.
    const std::vector<ui::LayoutConstraintPtr>& plusMargins() const { return plusMargins_; }
    // The edges whose constant is minus the inset: top-right right, bottom-left bottom, bottom-right
    // right and bottom.
    const std::vector<ui::LayoutConstraintPtr>& minusMargins() const { return minusMargins_; }
    const CornerEdges& edges(Corner corner) const { return edges_[static_cast<std::size_t>(corner)]; }

private:
    std::shared_ptr<TrackImageView> centerTrack_;
    std::vector<std::shared_ptr<TrackImageView>> cornerTracks_;
    std::vector<std::shared_ptr<TrackImageView>> allTracks_;
    std::vector<ui::LayoutConstraintPtr> allSizes_;
    std::vector<ui::LayoutConstraintPtr> plusMargins_;
    std::vector<ui::LayoutConstraintPtr> minusMargins_;
    std::array<CornerEdges, 4> edges_;
};

}  // namespace velkaro
