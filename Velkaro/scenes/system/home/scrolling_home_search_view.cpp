/*
 * Cross-fades the pill between its text and the page dots by changing alphas only, so all the
 * views stay in place. Both public calls leave the pill alone below two pages. A flash also queues
 * the fade back on the main queue.
 */
#include "Velkaro/scenes/system/home/scrolling_home_search_view.h"

#include "platform/foundation/dispatch.h"
#include "platform/ui/layers/make.h"

namespace velkaro {

void ScrollingHomeSearchView::setUp() {
    HomeSearchView::setUp();
    pageControl = ui::make<ScrollingHomePageControl>();
    pageControl->setAlpha(0);
    pageControl->setUserInteractionEnabled(false);
    addSubview(pageControl);
}

void ScrollingHomeSearchView::layoutSubviews() {
    HomeSearchView::layoutSubviews();
    const ui::Rect bounds = this->bounds();
    pageControl->setFrame({(bounds.width() - dotsWidth) / 2, 0, dotsWidth, bounds.height()});
}

void ScrollingHomeSearchView::showDots(bool dots) {
    ui::View::animate(fadeLength, [this, dots] {
        pageControl->setAlpha(dots ? 1 : 0);
        // contentAlpha() rather than 1, so the fade back lands on the opacity the base class asks
        // for.
        imageView->setAlpha(dots ? 0 : contentAlpha());
        label->setAlpha(dots ? 0 : contentAlpha());
    });
}

void ScrollingHomeSearchView::showPageControl() {
    if (pageControl->numberOfPages() < 2) return;
    showDots(true);
}

void ScrollingHomeSearchView::flashPageControl() {
    if (pageControl->numberOfPages() < 2) return;
    showDots(true);
    // Dropping the old Lifetime cancels the earlier return: flashes at 0 s and 0.6 s fade back
    // once, at 1.6 s.
    delayTask_ = std::make_unique<foundation::Lifetime>();
    foundation::DispatchQueue::main().asyncAfter(
        dotsLinger,
        foundation::guard(std::weak_ptr(std::static_pointer_cast<ScrollingHomeSearchView>(shared_from_this())),
                          [](ScrollingHomeSearchView& pill) { pill.showDots(false); }),
        delayTask_->token());
}

}  // namespace velkaro
