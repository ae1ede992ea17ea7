/*
 * Runs the pull to refresh from scroll events: each one places the control, fades the spinner in
 * with the pull and may start a refresh. A running refresh lives in a flag and in extra top inset
 * on the scroll view, and both must be undone together.
 */
#include "Velkaro/scenes/media/images/picture_refresh_control.h"

#include "platform/ui/layers/make.h"

namespace velkaro {

void PictureRefreshControl::setUp() {
    ui::Control::setUp();
    spinner_ = ui::make<ui::ActivityIndicatorView>(ui::ActivityIndicatorView::Style::Medium);
    spinner_->setHidesWhenStopped(false);
    addSubview(spinner_);
}

void PictureRefreshControl::attach(const std::shared_ptr<ui::ScrollView>& scrollView) {
    if (this->scrollView() == scrollView) return;
    detach();
    scrollView->insertSubview(shared_from_this(), 0);
    scrollViewDidScroll(*scrollView);
}

void PictureRefreshControl::detach() {
    // Must come before the removal: the scroll view is found through the superview, and without it
    // the inset could not be given back.
    endRefreshing();
    removeFromSuperview();
}

void PictureRefreshControl::scrollViewDidScroll(ui::ScrollView& scrollView) {
    const double width = scrollView.bounds().size.width;
    setFrame({{0, -height}, {width, height}});
    spinner_->setCenter({width / 2, height / 2});
    // Distance pulled below the resting place: with a top inset of 20 and an offset of -60 it is
    // 40, which makes the spinner half visible.
    const double pulled = -(scrollView.contentOffset().y + scrollView.adjustedContentInset().top);
    spinner_->setAlpha(refreshing_ ? 1 : std::clamp(pulled / triggerDistance, 0.0, 1.0));
    if (!refreshing_ && scrollView.isDragging() && pulled >= triggerDistance) beginRefreshing(scrollView);
}

void PictureRefreshControl::beginRefreshing(ui::ScrollView& scrollView) {
    // Set before the inset changes, so a scroll event caused by that change cannot start a second
    // refresh.
    refreshing_ = true;
    spinner_->startAnimating();
    ui::EdgeInsets inset = scrollView.contentInset();
    inset.top += height;
    scrollView.setContentInset(inset);
    sendActions(ui::ControlEventValueChanged);
}

void PictureRefreshControl::endRefreshing() {
    if (!refreshing_) return;
    refreshing_ = false;
    spinner_->stopAnimating();
    spinner_->setAlpha(0);
    const auto attached = scrollView();
    if (!attached) return;
    ui::EdgeInsets inset = attached->contentInset();
    inset.top -= height;
    attached->setContentInset(inset);
}

std::shared_ptr<ui::ScrollView> PictureRefreshControl::scrollView() const {
    return std::dynamic_pointer_cast<ui::ScrollView>(superview());
}

}  // namespace velkaro
