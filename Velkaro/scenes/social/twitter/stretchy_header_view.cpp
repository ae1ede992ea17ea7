/*
 * Keeps a header as high as the gap above the scrolled content by setting its frame from the
 * scroll offset. The top inset reserved for the maximum height makes that gap exist at rest, so
 * both have to change together. followScroll sets the frame, settles the layout and reports a new
 * stretch factor; the content view's own layout calls back into the header through a hook, where a
 * subclass can adjust its subviews.
 */
#include "Velkaro/scenes/social/twitter/stretchy_header_view.h"

#include "Velkaro/uikit/view_constraints.h"
#include "platform/foundation/lifetime.h"
#include "platform/ui/layers/make.h"

#include <algorithm>
#include <cmath>

namespace velkaro {

namespace {

// Drawn over the rows the list adds later.
constexpr double aboveRows = 1;

}  // namespace

double StretchyHeaderView::map(double v, double a, double b, double c, double d) {
    // An empty range would divide by zero below, so it becomes a step. Otherwise the mapping is
    // linear: 94 in [84, 104] onto [0, 1] gives 0.5.
    if (a == b) return v < a ? c : d;
    return c + (v - a) * (d - c) / (b - a);
}

// std::clamp would hand a NaN back unchanged, because its comparisons with NaN are false.
double StretchyHeaderView::clamp01(double v) { return std::isnan(v) ? 0 : std::clamp(v, 0.0, 1.0); }

void StretchyHeaderView::setUp() {
    ui::View::setUp();
    contentView_ = ui::make<ContentView>();
    addSubview(contentView_);
    pinEdgesToSuperview(contentView_);
    // The header owns the content view, so a strong pointer in this callback would keep both alive
    // in a cycle.
    contentView_->didLayoutSubviews = foundation::guard(std::weak_ptr(std::static_pointer_cast<StretchyHeaderView>(shared_from_this())),
                                                        [](StretchyHeaderView& header) { header.contentViewDidLayoutSubviews(); });
    setClipsToBounds(true);
    layer()->setZPosition(aboveRows);
}

void StretchyHeaderView::setMinimumContentHeight(double height) {
    minimumContentHeight_ = height;
    followScroll();
}

void StretchyHeaderView::setMaximumContentHeight(double height) {
    maximumContentHeight_ = height;
    reserveInset();
    followScroll();
}

std::shared_ptr<ui::ScrollView> StretchyHeaderView::scrollView() const {
    return std::dynamic_pointer_cast<ui::ScrollView>(superview());
}

void StretchyHeaderView::attachTo(const std::shared_ptr<ui::ScrollView>& scrollView) {
    // Has to come first: the two calls below find the scroll view through superview() and do
    // nothing without one.
    scrollView->addSubview(shared_from_this());
    reserveInset();
    followScroll();
}

void StretchyHeaderView::reserveInset() {
    const auto scrollView = this->scrollView();
    if (!scrollView) return;
    ui::EdgeInsets insets = scrollView->contentInset();
    if (insets.top == maximumContentHeight_) return;
    insets.top = maximumContentHeight_;
    scrollView->setContentInset(insets);
}

void StretchyHeaderView::followScroll() {
    const auto scrollView = this->scrollView();
    if (!scrollView) return;
    const double offset = scrollView->contentOffset().y;
    // With a maximum of 104 and a minimum of 84, an offset of -104 gives 104, -94 gives 94, and
    // anything from -84 up stays at 84.
    const double height = std::max(minimumContentHeight_, -offset);
    const ui::Rect placed{0, offset, scrollView->bounds().size.width, height};
    const bool resized = placed.size != frame().size;
    setFrame(placed);
    // Pinned at its minimum the header only moves along; otherwise the hook reads the subviews' frames at
    // the new height.
    if (resized) settleLayout();
    // A maximum of 0, as before it is set, counts as unstretched instead of dividing by zero.
    const double factor = maximumContentHeight_ > 0 ? height / maximumContentHeight_ : 1;
    if (factor != stretchFactor_) {
        stretchFactor_ = factor;
        didChangeStretchFactor(factor);
        settleLayout();
    }
}

void StretchyHeaderView::settleLayout() {
    // Marks the content view so that its layout, and with it the hook, runs even if nothing else
    // there was pending.
    contentView_->setNeedsLayout();
    layoutIfNeeded();
    layoutIfNeeded();
}

void StretchyHeaderView::didChangeStretchFactor(double) {}

void StretchyHeaderView::ContentView::layoutSubviews() {
    ui::View::layoutSubviews();
    if (didLayoutSubviews) didLayoutSubviews();
}

}  // namespace velkaro
