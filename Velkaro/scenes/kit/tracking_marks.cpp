/*
 * Puts five tinted picture views into a view and later changes their look without building them
 * again. installIn creates the views and their constraints once, activates the constraints
 * together and returns the object that holds both. From then on apply only writes to what that
 * object holds: hidden flags, tint, alpha and constraint constants, so repeating a step changes
 * nothing. Size values arrive through two factories that read the number differently, and their
 * lengths are checked only when apply uses them.
 */
#include "Velkaro/scenes/kit/tracking_marks.h"

#include "Velkaro/engine/player_assets.h"
#include "Velkaro/scenes/kit/scene_kit_pictures.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/layout/layout_anchor.h"

#include <algorithm>
#include <cmath>

namespace velkaro {

namespace {

constexpr double initialSide = 100;

// A length a mark can take: a number of points from 0 on; anything else leaves the mark no room.
double markLength(double points) { return std::isfinite(points) && points > 0 ? points : 0; }

}  // namespace

double TrackingMarkTransparency::alpha() const {
    const double span = maximum - minimum;
    const double ratio = value / span;
    // Written as !(span > 0) so that a NaN span is caught along with zero and reversed ranges. NaN
    // has to be sorted out before the clamp, whose comparisons are all false for it and would let
    // it through.
    if (!(span > 0) || std::isnan(ratio)) return 1;
    return std::clamp(ratio, 0.0, 1.0);
}

TrackingMarkSize TrackingMarkSize::fromHalfSide(double value) {
    // A value of 25 gives a side of 50 and an inset of 20. Negative or non-finite input passes
    // through here and becomes 0 in apply.
    const double side = 2 * value;
    return {side, 0.4 * side};
}

TrackingMarkSize TrackingMarkSize::fromSide(double side) { return {side, 0.5 * side}; }

TrackingMarks TrackingMarks::installIn(const std::shared_ptr<ui::View>& view) {
    SceneKitPictures::registerFolder();
    // Only the picture's shape shows, filled with the marks' tint, so it needs no calibration of its own.
    const ui::Image picture = PlayerAssets::asset(pictureName).withRenderingMode(ui::ImageRenderingMode::AlwaysTemplate);
    const auto outer = ui::anchors(view);
    TrackingMarks marks;
    std::vector<ui::LayoutConstraintPtr> placing;
    const auto addMark = [&] {
        auto mark = ui::make<TrackImageView>(picture);
        view->addSubview(mark);
        // Left on, the mask would turn the mark's frame into constraints that compete with the
        // ones made here.
        mark->setTranslatesAutoresizingMaskIntoConstraints(false);
        const auto own = ui::anchors(mark);
        marks.allSizes_.push_back(own.width.constraintEqualToConstant(initialSide));
        marks.allSizes_.push_back(own.height.constraintEqualToConstant(initialSide));
        return mark;
    };

    marks.centerTrack_ = addMark();
    const auto centre = ui::anchors(marks.centerTrack_);
    placing.push_back(centre.centerX.constraintEqualTo(outer.centerX));
    placing.push_back(centre.centerY.constraintEqualTo(outer.centerY));

    for (const Corner corner : {Corner::topLeft, Corner::topRight, Corner::bottomLeft, Corner::bottomRight}) {
        const auto mark = addMark();
        const auto own = ui::anchors(mark);
        const bool left = corner == Corner::topLeft || corner == Corner::bottomLeft;
        const bool top = corner == Corner::topLeft || corner == Corner::topRight;
        // The enum value is the index, and the loop runs in enum order, so a corner has the same
        // position in edges_ and in cornerTracks_.
        auto& edges = marks.edges_[static_cast<std::size_t>(corner)];
        // Constants are added towards the right and bottom, so moving in from those edges takes a
        // negative one: with an inset of 20 in a view 400 wide, the right edge lies at 400 − 20 =
        // 380.
        edges.horizontal = left ? own.left.constraintEqualTo(outer.left) : own.right.constraintEqualTo(outer.right);
        edges.vertical = top ? own.top.constraintEqualTo(outer.top) : own.bottom.constraintEqualTo(outer.bottom);
        (left ? marks.plusMargins_ : marks.minusMargins_).push_back(edges.horizontal);
        (top ? marks.plusMargins_ : marks.minusMargins_).push_back(edges.vertical);
        placing.push_back(edges.horizontal);
        placing.push_back(edges.vertical);
        marks.cornerTracks_.push_back(mark);
    }
    marks.allTracks_ = marks.cornerTracks_;
    marks.allTracks_.push_back(marks.centerTrack_);

    placing.insert(placing.end(), marks.allSizes_.begin(), marks.allSizes_.end());
    ui::LayoutConstraint::activate(placing);
    return marks;
}

void TrackingMarks::apply(const TrackingMarkValues& values, const Calibration& calibrated) {
    if (values.cornersShown) {
        for (const auto& mark : cornerTracks_) mark->setHidden(!*values.cornersShown);
    }
    if (values.centerShown && centerTrack_) centerTrack_->setHidden(!*values.centerShown);
    if (values.color) {
        // An empty std::function tests false here; calling it would throw.
        const ui::Color tint = calibrated ? calibrated(*values.color) : *values.color;
        for (const auto& mark : allTracks_) mark->setTintColor(tint);
    }
    if (values.transparency) {
        const double alpha = values.transparency->alpha();
        for (const auto& mark : allTracks_) mark->setAlpha(alpha);
    }
    if (values.size) {
        const double side = markLength(values.size->side), inset = markLength(values.size->inset);
        for (const auto& constraint : allSizes_) constraint->setConstant(side);
        for (const auto& constraint : plusMargins_) constraint->setConstant(inset);
        for (const auto& constraint : minusMargins_) constraint->setConstant(-inset);
    }
}

}  // namespace velkaro
