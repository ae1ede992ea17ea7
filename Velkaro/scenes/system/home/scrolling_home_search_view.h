#pragma once

#include "Velkaro/scenes/system/home/home_search_view.h"
#include "platform/foundation/lifetime.h"
#include "platform/ui/controls/page_control.h"

#include <memory>

namespace velkaro {

// The page dots inside the scrolling home screen's pill; it asks for no room of its own.
class ScrollingHomePageControl : public ui::PageControl {
public:
    ui::Size intrinsicContentSize() const override { return {2, 2}; }
};

// The scrolling home screen's pill: magnifier and text at rest, the page dots while the pages move and
// for a second after the last turn.
class ScrollingHomeSearchView : public HomeSearchView {
public:
    static constexpr double dotsWidth = 100;
    static constexpr double fadeLength = 0.1;
    static constexpr double dotsLinger = 1;

    std::shared_ptr<ScrollingHomePageControl> pageControl;

    // The dots in place of magnifier and text, when there are at least two pages.
    void showPageControl();
    // The same, and back to magnifier and text a second after the last call.
    void flashPageControl();
    void layoutSubviews() override;

protected:
    void setUp() override;

private:
    void showDots(bool dots);

    // The pending return to magnifier and text; a new one replaces it.
    std::unique_ptr<foundation::Lifetime> delayTask_;
};

}  // namespace velkaro
