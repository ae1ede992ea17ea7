#pragma once

#include "platform/ui/controllers/view_controller.h"
#include "platform/ui/scrolling/scroll_view.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace ui {

class PageViewController;

using ViewControllers = std::vector<std::shared_ptr<ViewController>>;

// The pages on either side of a page; none means paging stops there. Asked afresh for every gesture,
// only when the finger first moves towards that side.
class PageViewControllerDataSource {
public:
    virtual ~PageViewControllerDataSource() = default;
    virtual std::shared_ptr<ViewController> viewControllerBefore(PageViewController& pager,
                                                                 const std::shared_ptr<ViewController>& page) = 0;
    virtual std::shared_ptr<ViewController> viewControllerAfter(PageViewController& pager,
                                                                const std::shared_ptr<ViewController>& page) = 0;
};

// Told about turns made by a finger only, never about setViewControllers. Every willTransitionTo is
// followed by one didFinishAnimating once the pages rest, with the page shown when the gesture began
// and whether another one now shows.
class PageViewControllerDelegate {
public:
    virtual ~PageViewControllerDelegate() = default;
    virtual void willTransitionTo(PageViewController& pager, const ViewControllers& pendingViewControllers) {}
    virtual void didFinishAnimating(PageViewController& pager, bool finished, const ViewControllers& previousViewControllers,
                                    bool transitionCompleted) {}
};

// Shows one page at a time and turns to the next or previous one by a pan along its axis, settling on
// the page past half way or the one a flick points to, or back. Pages lie on a scroll view side by
// side, interPageSpacing apart; the one shown and, during a turn, the neighbours the gesture has
// revealed are its children, and the others are let go, so a data source that makes a new page
// every time (a looping one) never piles pages up. A page it lets go ends its lifetime as a removed
// child does: a data source that hands the same controllers out again marks them
// setLifetimeEndedByOwner(true).
//
// A page that scrolls or zooms along the pager's axis takes the pan itself; one that cannot leaves it
// to the pager (ScrollView::panGestureRecognizer).
//
// A pager kept out of the controller tree (a screen puts its view in its own without adding it as a
// child) still tells its pages when they appear and disappear, as its view enters and leaves a window.
class PageViewController : public ViewController, private ScrollViewDelegate {
public:
    // Pages slide; the only style the screens use.
    enum class TransitionStyle { Scroll };
    enum class NavigationOrientation { Horizontal, Vertical };
    // Forward brings the new page in from the right (from below when vertical), as a turn to the page after does.
    enum class NavigationDirection { Forward, Reverse };
    using Completion = std::function<void(bool finished)>;

    // A negative or non-finite spacing counts as none.
    PageViewController(TransitionStyle style, NavigationOrientation orientation, double interPageSpacing = 0);
    ~PageViewController() override;

    TransitionStyle transitionStyle() const { return style_; }
    NavigationOrientation navigationOrientation() const { return orientation_; }
    double interPageSpacing() const { return spacing_; }

    std::shared_ptr<PageViewControllerDataSource> dataSource() const { return dataSource_.lock(); }
    void setDataSource(std::weak_ptr<PageViewControllerDataSource> dataSource) { dataSource_ = std::move(dataSource); }
    std::shared_ptr<PageViewControllerDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<PageViewControllerDelegate> delegate) { delegate_ = std::move(delegate); }

    // The page shown, alone; empty before the first setViewControllers.
    ViewControllers viewControllers() const;
    // Shows the first controller given (the scroll style shows one page). Animated, it slides in from
    // the side the direction names while no finger can take the pages. The completion runs once,
    // with false when a later call cut the slide short. A turn under way is given up first; a
    // finger's is reported as not completed, once the new page shows. An empty list changes nothing.
    void setViewControllers(const ViewControllers& controllers, NavigationDirection direction, bool animated,
                            Completion completion = {});

    void loadView() override;

protected:
    std::vector<std::shared_ptr<ViewController>> childrenForAppearance() const override;

private:
    class PageView;
    enum Slot { Before = 0, Current = 1, After = 2 };
    // What the data source said about a side since the pages last came to rest.
    struct Neighbour {
        bool asked = false;
        std::shared_ptr<ViewController> page;
    };
    struct Turn {
        std::shared_ptr<ViewController> from;  // shown when it began
        bool byFinger = false;
        Completion completion;                 // a setViewControllers slide's
    };

    // How a turn ended, for the delegate.
    struct Outcome {
        Turn turn;
        bool completed = false;
    };

    void layoutPages();
    void followWindow();
    double slotLength() const;
    double axisOffset() const;
    Point offsetAt(double position) const;
    Rect slotFrame(int slot) const;
    void updateLimits();
    const std::shared_ptr<ViewController>& pageIn(int slot) const;
    void place(const std::shared_ptr<ViewController>& page, int slot);
    void letGo(const std::shared_ptr<ViewController>& page);
    void reveal(Neighbour& side, bool after);
    void settle();
    // Puts the page in landedSlot in the middle and lets the others go.
    std::optional<Outcome> endTurn(int landedSlot, bool finished);
    void report(const Outcome& outcome, bool finished);
    std::optional<Outcome> giveUpTurn();
    void show(const std::shared_ptr<ViewController>& page);
    void slide(const std::shared_ptr<ViewController>& page, int slot, Completion completion);

    void scrollViewDidScroll(ScrollView&) override;
    void scrollViewDidEndDragging(ScrollView&, bool willDecelerate) override;
    void scrollViewDidEndDecelerating(ScrollView&) override;
    void scrollViewDidEndScrollingAnimation(ScrollView&) override;

    TransitionStyle style_;
    NavigationOrientation orientation_;
    double spacing_;
    std::weak_ptr<PageViewControllerDataSource> dataSource_;
    std::weak_ptr<PageViewControllerDelegate> delegate_;
    std::shared_ptr<ScrollView> scrollView_;
    std::shared_ptr<ViewController> current_;
    Neighbour before_, after_;
    std::optional<Turn> turn_;
    double laidOutSlotLength_ = 0;
    // Moving pages itself: the scroll view's reports are not gestures.
    bool arranging_ = false;
};

}  // namespace ui
