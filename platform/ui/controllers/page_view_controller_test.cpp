/*
 * Drives a pager in a window with injected touches and a virtual clock, then checks which page
 * shows, where the pages lie and what was reported. Book hands out fresh pages as the data source
 * and keeps two logs: the turns it hears of as the delegate, and the appearance calls its pages
 * write. The fixture's build puts a pager in the window, and swipe runs a whole gesture and lets
 * the pages come to rest. Window and book last for a whole test, so tests that build several
 * pagers take each one's view out of the window before the next round.
 */
#include "platform/ui/controllers/page_view_controller.h"

#include "platform/foundation/clock.h"
#include "platform/ui/hosts/offscreen_host.h"
#include "platform/ui/layout/layout_anchor.h"
#include "platform/ui/layout/layout_constraint.h"
#include "platform/ui/views/event_dispatcher.h"
#include "platform/ui/views/touch_injector.h"
#include "platform/ui/views/window.h"

#include <gtest/gtest.h>

#include <string>

namespace ui {
namespace {

using Log = std::vector<std::string>;
using Orientation = PageViewController::NavigationOrientation;
using Direction = PageViewController::NavigationDirection;

constexpr double width = 390, height = 844;

// Writes each appearance call to a shared log as its index and the call, such as "5:willAppear",
// so one sequence shows how the calls of two pages interleave. The log is held by reference and
// must outlive the page.
class Page : public ViewController {
public:
    Page(int index, Log& log) : index(index), log_(log) {}
    const int index;
    void viewWillAppear(bool) override { note("willAppear"); }
    void viewDidAppear(bool) override { note("didAppear"); }
    void viewWillDisappear(bool) override { note("willDisappear"); }
    void viewDidDisappear(bool) override { note("didDisappear"); }

private:
    void note(const char* call) { log_.push_back(std::to_string(index) + ":" + call); }
    Log& log_;
};

// The cast is unchecked, so this may only be given a non-null controller that is a Page; here they
// all come from Book::page.
int indexOf(const std::shared_ptr<ViewController>& page) { return std::static_pointer_cast<Page>(page)->index; }

// Pages 0 to count - 1, each made afresh whenever one is asked for; a looping book wraps at the ends.
// It tells, as the pager's delegate, what it was told.
class Book : public PageViewControllerDataSource, public PageViewControllerDelegate {
public:
    int count = 10;
    bool loops = false;
    // Counts the questions about either side, including those answered with no page. Tests set it
    // back to 0 before the gesture they measure.
    int asked = 0;
    Log turns, appearances;
    // Weak, so that recording a page does not keep it alive and livePages can tell which ones the
    // pager has really let go.
    std::vector<std::weak_ptr<Page>> made;

    std::shared_ptr<Page> page(int index) {
        auto page = ui::make<Page>(index, appearances);
        made.push_back(page);
        return page;
    }
    // Counts the pages that something still owns. A test that holds a page in a local variable
    // would add to the count.
    int livePages() const {
        return int(std::ranges::count_if(made, [](const auto& page) { return !page.expired(); }));
    }
    std::shared_ptr<ViewController> viewControllerBefore(PageViewController&,
                                                         const std::shared_ptr<ViewController>& from) override {
        return neighbour(indexOf(from) - 1);
    }
    std::shared_ptr<ViewController> viewControllerAfter(PageViewController&,
                                                        const std::shared_ptr<ViewController>& from) override {
        return neighbour(indexOf(from) + 1);
    }
    // Only the first pending page is logged; at(0) throws if the pager reports an empty list.
    void willTransitionTo(PageViewController&, const ViewControllers& pending) override {
        turns.push_back("will " + std::to_string(indexOf(pending.at(0))));
    }
    void didFinishAnimating(PageViewController& pager, bool finished, const ViewControllers& previous,
                            bool completed) override {
        // Reads for example "finished 5 completed showing 6" after a turn, or "cut 5 back showing
        // 2" when a call replaced the page. The last number is asked of the pager during the
        // report itself, so it also proves that the new page is already in place by then.
        turns.push_back(std::string(finished ? "finished " : "cut ") + std::to_string(indexOf(previous.at(0))) +
                        (completed ? " completed" : " back") + " showing " +
                        std::to_string(indexOf(pager.viewControllers().at(0))));
    }

private:
    std::shared_ptr<ViewController> neighbour(int index) {
        ++asked;
        // Adding count first keeps the remainder from going negative: with 3 pages, the one before
        // 0 is (-1 + 3) % 3 = 2, and the one after 2 is (3 + 3) % 3 = 0.
        if (loops) return page((index + count) % count);
        return index >= 0 && index < count ? page(index) : nullptr;
    }
};

class PageViewControllerTest : public ::testing::Test {
protected:
    // Makes a new pager on every call and shows the start page before the view enters the window,
    // so the pager gets its size only in the layout pass at the end. The start page is passed as a
    // temporary, which leaves the test with no reference to it.
    void build(Orientation orientation, int start, double spacing = 0) {
        pager = ui::make<PageViewController>(PageViewController::TransitionStyle::Scroll, orientation, spacing);
        pager->setDataSource(book);
        pager->setDelegate(book);
        pager->setViewControllers({book->page(start)}, Direction::Forward, false);
        // Pinned to the window, as screens place it.
        const auto& view = pager->view();
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
        window->addSubview(view);
        const auto inner = anchors(view), outer = anchors(window);
        LayoutConstraint::activate({inner.leading.constraintEqualTo(outer.leading),
                                    inner.trailing.constraintEqualTo(outer.trailing),
                                    inner.top.constraintEqualTo(outer.top),
                                    inner.bottom.constraintEqualTo(outer.bottom)});
        window->layoutIfNeeded();
    }
    int shown() const { return indexOf(pager->viewControllers().at(0)); }
    // Converts through the view hierarchy, so the result includes the scroll offset: a page at
    // rest must give exactly the window's bounds.
    Rect frameInWindow(const std::shared_ptr<ViewController>& page) const {
        const auto& view = page->view();
        return view->convertRect(view->bounds(), window.get());
    }
    // The finger moves `distance` points the way that turns forward (right to left, or bottom to top)
    // or back, at a steady speed, from the middle of the window.
    void swipe(Orientation orientation, Direction direction, double distance, double speed) {
        const Point middle{width / 2, height / 2};
        const double sign = direction == Direction::Forward ? -1 : 1;
        const Point along = orientation == Orientation::Horizontal ? Point{sign, 0} : Point{0, sign};
        // Half the distance lies on either side of the middle. Forward by 234 points across goes
        // from x = 195 + 117 = 312 to 78, and at speed 50 takes 4.68 seconds; 60 points at speed
        // 600 take 0.1 seconds.
        fingers.pan(middle - along * (distance / 2), middle + along * (distance / 2), distance / speed);
        // Gives the pages time to settle after the finger lifts, so callers can check the resting
        // state at once.
        clock.advance(2);
    }

    // Members are destroyed in reverse order: the clock comes first because the injector is built
    // on it and the window, and so goes before them.
    foundation::ScopedVirtualClock clock;
    std::shared_ptr<Window> window = ui::make<Window>(Rect(0, 0, width, height));
    TouchInjector fingers{EventDispatcher::create(window), clock.clock()};
    // The pager keeps its data source and delegate weakly, so this reference is what keeps the
    // book alive. It is declared before the pager so that the pager goes first, while the log its
    // pages write to still exists.
    std::shared_ptr<Book> book = std::make_shared<Book>();
    std::shared_ptr<PageViewController> pager;
};

TEST_F(PageViewControllerTest, AFarDragOrAFlickTurnsTheWayItGoesAndAShortSlowDragGoesBack) {
    enum class Gesture { PastHalf, Flick, Short };
    for (auto orientation : {Orientation::Horizontal, Orientation::Vertical}) {
        for (auto direction : {Direction::Forward, Direction::Reverse}) {
            for (auto gesture : {Gesture::PastHalf, Gesture::Flick, Gesture::Short}) {
                SCOPED_TRACE(testing::Message() << "vertical " << int(orientation) << " reverse " << int(direction)
                                                << " gesture " << int(gesture));
                book->turns.clear();
                build(orientation, 5);
                const double extent = orientation == Orientation::Horizontal ? width : height;
                switch (gesture) {
                // 0.6 of the extent leaves a margin past half way even after the pan's hysteresis
                // takes its share: 234 of 390 points, where half is 195. The speed is low, so the
                // distance must decide.
                case Gesture::PastHalf: swipe(orientation, direction, extent * 0.6, 50); break;
                // 60 points are far short of half a page on either axis, so only the speed can
                // turn the page.
                case Gesture::Flick: swipe(orientation, direction, 60, 600); break;
                case Gesture::Short: swipe(orientation, direction, extent * 0.3, 50); break;
                }
                const int next = direction == Direction::Forward ? 6 : 4;
                const bool turned = gesture != Gesture::Short;
                const std::string shows = std::to_string(turned ? next : 5);
                EXPECT_EQ(book->turns, (Log{"will " + std::to_string(next),
                                            (turned ? "finished 5 completed showing " : "finished 5 back showing ") + shows}));
                EXPECT_EQ(shown(), turned ? next : 5);
                EXPECT_EQ(frameInWindow(pager->viewControllers().at(0)), window->bounds());
                // The neighbour revealed by the gesture must be gone again, whether it was turned
                // to or not.
                EXPECT_EQ(pager->children(), pager->viewControllers());
                pager->view()->removeFromSuperview();
            }
        }
    }
}

TEST_F(PageViewControllerTest, AtTheEndsTheDataSourceIsAskedOnceAndNothingTurns) {
    book->count = 3;
    const struct {
        int start;
        Direction direction;
    } cases[] = {{2, Direction::Forward}, {0, Direction::Reverse}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        build(Orientation::Horizontal, c.start);
        // The slow drag and the flick both push past the end, and the counter starts again for
        // each, so a pager that asked on every move would fail here.
        for (double speed : {50.0, 600.0}) {
            book->asked = 0;
            swipe(Orientation::Horizontal, c.direction, width * 0.6, speed);
            EXPECT_EQ(book->asked, 1);
            EXPECT_EQ(shown(), c.start);
            EXPECT_EQ(frameInWindow(pager->viewControllers().at(0)), window->bounds());
        }
        // With no page on that side there is no turn, so not even a "will" entry may appear over
        // both gestures.
        EXPECT_TRUE(book->turns.empty());
        pager->view()->removeFromSuperview();
    }
}

TEST_F(PageViewControllerTest, TheSpacingShowsBetweenPagesInThePagersBackground) {
    for (auto orientation : {Orientation::Horizontal, Orientation::Vertical}) {
        SCOPED_TRACE(int(orientation));
        build(orientation, 5, 20);
        pager->view()->setBackgroundColor(Color(0, 1, 0));
        const auto shownPage = pager->viewControllers().at(0);
        shownPage->view()->setBackgroundColor(Color(1, 0, 0));
        // Past the pan's hysteresis, then 100 points more: the pages move by those 100 points.
        const bool across = orientation == Orientation::Horizontal;
        // The start leaves room for 115 points of travel up or to the left within the window.
        const Point start{300, 700}, along = across ? Point{-1, 0} : Point{0, -1};
        const int finger = fingers.down(start);
        fingers.move(finger, start + along * 15);
        fingers.move(finger, start + along * 115);
        ASSERT_EQ(pager->children().size(), 2u);
        // The page revealed by the drag is the last child, after the one shown.
        const auto next = pager->children().back();
        ASSERT_EQ(indexOf(next), 6);
        next->view()->setBackgroundColor(Color(0, 0, 1));
        const Point moved = along * 100;
        EXPECT_EQ(frameInWindow(shownPage), window->bounds().offsetBy(moved.x, moved.y));
        // The next page rests one extent plus the spacing away and has come 100 points closer: 390
        // + 20 - 100 = 310 across, 844 + 20 - 100 = 764 down.
        const Point nextOrigin = across ? Point{width + 20 - 100, 0} : Point{0, height + 20 - 100};
        EXPECT_EQ(frameInWindow(next), Rect(nextOrigin, window->bounds().size));

        const QImage image = OffscreenHost(window, {width, height}, 1).render();
        // Samples a point measured along the axis from the next page's leading edge; negative
        // values lie before it.
        const auto colourAt = [&](double before) {
            const Point p = across ? Point{nextOrigin.x + before, 400} : Point{200, nextOrigin.y + before};
            return QColor(image.pixel(int(p.x), int(p.y)));
        };
        // Across, the shown page ends at 290 and the next begins at 310. The samples fall at 285
        // on the red page, 300 in the green gap and 315 on the blue page.
        EXPECT_EQ(colourAt(-25), QColor(Qt::red));
        EXPECT_EQ(colourAt(-10), QColor(Qt::green));
        EXPECT_EQ(colourAt(5), QColor(Qt::blue));
        fingers.up(finger, start + along * 115);
        clock.advance(2);
        pager->view()->removeFromSuperview();
    }
}

TEST_F(PageViewControllerTest, SetViewControllersShowsThePageSlidingInOrAtOnceAndCompletesOnce) {
    for (bool animated : {false, true}) {
        for (auto direction : {Direction::Forward, Direction::Reverse}) {
            SCOPED_TRACE(testing::Message() << "animated " << animated << " reverse " << int(direction));
            build(Orientation::Horizontal, 5);
            const auto old = pager->viewControllers().at(0);
            const auto page = book->page(8);
            std::vector<bool> completions;
            pager->setViewControllers({page}, direction, animated, [&](bool finished) { completions.push_back(finished); });
            if (animated) {
                EXPECT_TRUE(completions.empty());
                const double side = direction == Direction::Forward ? width : -width;
                EXPECT_EQ(frameInWindow(page), window->bounds().offsetBy(side, 0));
                clock.advance(0.05);
                const double x = frameInWindow(page).origin.x;
                // The product makes one check serve both directions: it is positive while the page
                // is still on the side it came from, and below width * width once it is less than
                // a full width away. For a reverse slide at x = -300 it is 300 * 390.
                EXPECT_GT(x * side, 0);
                EXPECT_LT(x * side, width * width);
            }
            clock.advance(2);
            EXPECT_EQ(completions, std::vector<bool>{true});
            EXPECT_EQ(pager->viewControllers(), ViewControllers{page});
            EXPECT_EQ(pager->children(), ViewControllers{page});
            EXPECT_EQ(frameInWindow(page), window->bounds());
            EXPECT_EQ(old->view()->superview(), nullptr);
            // No finger took part, so the delegate must have heard nothing.
            EXPECT_TRUE(book->turns.empty());
            pager->view()->removeFromSuperview();
        }
    }
}

TEST_F(PageViewControllerTest, ALaterCallCutsASlideShortAndItCompletesOnceUnfinished) {
    build(Orientation::Horizontal, 5);
    std::vector<bool> first, second;
    pager->setViewControllers({book->page(8)}, Direction::Forward, true, [&](bool finished) { first.push_back(finished); });
    // Stops early in the slide, so that the second call finds it still under way.
    clock.advance(0.05);
    const auto last = book->page(2);
    pager->setViewControllers({last}, Direction::Reverse, false, [&](bool finished) { second.push_back(finished); });
    clock.advance(2);
    EXPECT_EQ(first, std::vector<bool>{false});
    EXPECT_EQ(second, std::vector<bool>{true});
    EXPECT_EQ(pager->children(), ViewControllers{last});
    EXPECT_EQ(frameInWindow(last), window->bounds());
}

TEST_F(PageViewControllerTest, APageSetUnderAFingerEndsItsTurnAsNotCompletedOnceThePageShows) {
    build(Orientation::Horizontal, 5);
    const int finger = fingers.down({300, 400});
    fingers.move(finger, {285, 400});
    fingers.move(finger, {200, 400});
    // Drops the "will 6" entry of the drag, leaving only what the call below causes.
    book->turns.clear();
    const auto chosen = book->page(2);
    pager->setViewControllers({chosen}, Direction::Forward, false);
    EXPECT_EQ(book->turns, (Log{"cut 5 back showing 2"}));
    // The same finger goes on moving and lifts after its turn was given up; it must neither start
    // another turn nor move the chosen page.
    fingers.move(finger, {100, 400});
    fingers.up(finger, {100, 400});
    clock.advance(2);
    EXPECT_EQ(book->turns, (Log{"cut 5 back showing 2"}));
    EXPECT_EQ(pager->children(), ViewControllers{chosen});
    EXPECT_EQ(frameInWindow(chosen), window->bounds());
}

TEST_F(PageViewControllerTest, ALoopingDataSourceTurnsOnWithoutKeepingOldPages) {
    book->count = 3;
    book->loops = true;
    build(Orientation::Horizontal, 0);
    // Twelve turns go round the three pages four times, so a page kept on any turn would show in
    // the live count.
    for (int turn = 1; turn <= 12; ++turn) {
        swipe(Orientation::Horizontal, Direction::Forward, 60, 600);
        ASSERT_EQ(shown(), turn % 3);
        EXPECT_EQ(pager->children().size(), 1u);
        EXPECT_EQ(book->livePages(), 1);
    }
    swipe(Orientation::Horizontal, Direction::Reverse, 60, 600);
    // The last forward turn ended on 12 % 3 = 0, so one turn back wraps to page 2.
    EXPECT_EQ(shown(), 2);
    EXPECT_EQ(frameInWindow(pager->viewControllers().at(0)), window->bounds());
}

TEST_F(PageViewControllerTest, PagesOfAPagerOutsideTheControllerTreeAppearWithItsWindow) {
    build(Orientation::Horizontal, 5);
    // The page was set before the view had a window, and the calls came once the view was added.
    EXPECT_EQ(book->appearances, (Log{"5:willAppear", "5:didAppear"}));
    book->appearances.clear();
    swipe(Orientation::Horizontal, Direction::Forward, width * 0.6, 50);
    EXPECT_EQ(book->appearances, (Log{"5:willDisappear", "6:willAppear", "5:didDisappear", "6:didAppear"}));
    book->appearances.clear();
    swipe(Orientation::Horizontal, Direction::Forward, width * 0.3, 50);
    // A turn that goes back undoes both halves: page 7 had begun to appear and must be told it
    // disappears, and page 6 had begun to disappear and must be told it appears again.
    EXPECT_EQ(book->appearances,
              (Log{"6:willDisappear", "7:willAppear", "7:willDisappear", "7:didDisappear", "6:willAppear", "6:didAppear"}));
    book->appearances.clear();
    pager->view()->removeFromSuperview();
    EXPECT_EQ(book->appearances, (Log{"6:willDisappear", "6:didDisappear"}));
}

}  // namespace
}  // namespace ui
