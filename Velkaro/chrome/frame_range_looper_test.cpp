/*
 * Reads the frame on show back out of the view after given clock times, using pictures that carry
 * their own index. Some tests let a virtual clock drive the looper through its display link;
 * others call tick with chosen timestamps to land exactly on, or just before, the end of an
 * interval. The clock is set up before the looper in each case, so it is in place when start runs.
 * The recorder also logs the indexes the looper asks for, which shows how many images a stall
 * costs.
 */
#include "Velkaro/chrome/frame_range_looper.h"

#include "platform/foundation/clock.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/layers/make.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <vector>

namespace velkaro {
namespace {

// Frame i is a 1 × 1 picture whose red channel is i, so the view tells which frame it shows.
struct Recorder {
    std::shared_ptr<ui::ImageView> view = ui::make<ui::ImageView>();
    std::vector<int> asked;

    // The returned function keeps a bare pointer to this recorder, so the recorder must stay alive
    // and in place while the looper may still ask for frames.
    FrameRangeLooper::FrameProvider provider() {
        return [this](int index) {
            asked.push_back(index);
            QImage pixel(1, 1, QImage::Format_ARGB32);
            // The index has to lie within 0 to 255 to survive the trip through the red channel.
            pixel.fill(QColor(index, 0, 0));
            return ui::Image(pixel);
        };
    }
    int shown() const {
        if (view->image().isNull()) return -1;
        return qRed(view->image().pixels().pixel(0, 0));
    }
};

// Refreshes at 60 Hz for the given time and records the frame on show after each refresh.
std::vector<int> shownOver(foundation::ScopedVirtualClock& clock, Recorder& recorder, double seconds) {
    std::vector<int> shown;
    // Rounded, so a product that lands just under a whole number does not lose a refresh: 1.05 s
    // gives 63.
    const int refreshes = static_cast<int>(std::lround(seconds * 60));
    for (int i = 0; i < refreshes; ++i) {
        clock.advance(1.0 / 60);
        if (shown.empty() || shown.back() != recorder.shown()) shown.push_back(recorder.shown());
    }
    return shown;
}

TEST(FrameRangeLooper, PlaysIntroOnceThenRepeatsTheLoop) {
    struct Case {
        const char* name;
        FrameRange intro, loop;
        double introDuration, loopDuration, seconds;
        std::vector<int> sequence;  // distinct frames in the order shown, the start frame first
    };
    // Running times end inside an interval, so rounding cannot add or drop a step. In the first
    // case the interval is 0.1 s and the first of 63 refreshes only sets the baseline; the other
    // 62 cover 1.033 s, which is ten steps and so eleven entries.
    const Case cases[] = {
        {"three and three at 10 fps", {0, 2}, {3, 5}, 0.3, 0.3, 1.05, {0, 1, 2, 3, 4, 5, 3, 4, 5, 3, 4}},
        {"one-frame intro holds its whole duration", {0, 0}, {1, 2}, 0.5, 0.2, 0.9, {0, 1, 2, 1, 2}},
        {"empty intro starts in the loop", {0, -1}, {0, 2}, 0, 0.3, 0.55, {0, 1, 2, 0, 1, 2}},
        {"empty loop holds the last intro frame", {0, 2}, {3, 2}, 0.3, 0, 1.0, {0, 1, 2}},
        {"zero frame rate holds the first frame", {0, 2}, {3, 5}, 0, 0, 1.0, {0}},
        {"negative duration holds the loop frame", {0, 0}, {1, 3}, 0.1, -1, 1.0, {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        foundation::ScopedVirtualClock clock;
        Recorder recorder;
        auto looper = std::make_shared<FrameRangeLooper>(recorder.view, c.intro, c.loop, c.introDuration, c.loopDuration,
                                                         recorder.provider());
        looper->start();
        std::vector<int> shown = {recorder.shown()};
        for (int frame : shownOver(clock, recorder, c.seconds)) {
            // The first refresh usually still shows the start frame, which is already in the list.
            if (shown.back() != frame) shown.push_back(frame);
        }
        EXPECT_EQ(shown, c.sequence);
        EXPECT_TRUE(looper->isRunning());
        looper->stop(false);
    }
}

TEST(FrameRangeLooper, FirstRefreshOnlyStartsTheClockAndEachFrameLastsItsInterval) {
    foundation::ScopedVirtualClock clock;
    Recorder recorder;
    auto looper = std::make_shared<FrameRangeLooper>(recorder.view, FrameRange{0, 2}, FrameRange{3, 5}, 0.3, 0.3,
                                                     recorder.provider());
    looper->start();
    EXPECT_EQ(recorder.shown(), 0);
    looper->tick(10.0);
    EXPECT_EQ(recorder.shown(), 0);
    looper->tick(10.09);
    EXPECT_EQ(recorder.shown(), 0);
    // In doubles 10.1 - 10.0 falls a hair under 0.1, so a looper that adds up differences must
    // allow for rounding to reach frame 1 here.
    looper->tick(10.1);
    EXPECT_EQ(recorder.shown(), 1);
    looper->stop(false);
}

TEST(FrameRangeLooper, CatchesUpAfterAStallByJumpingToTheDueFrame) {
    foundation::ScopedVirtualClock clock;
    Recorder recorder;
    auto looper = std::make_shared<FrameRangeLooper>(recorder.view, FrameRange{0, 2}, FrameRange{3, 6}, 0.3, 0.4,
                                                     recorder.provider());
    looper->start();
    looper->tick(1.0);
    // Drops the request made for the start frame, leaving what the stall itself asks for.
    recorder.asked.clear();
    // Ten intervals: three intro steps reach the loop, seven more go round it (3 → … → 6 → 3 → 4 → 5 → 6).
    looper->tick(2.0);
    EXPECT_EQ(recorder.shown(), 6);
    EXPECT_FALSE(looper->inIntro());
    EXPECT_EQ(recorder.asked, std::vector<int>{6});
    // An hour in the background makes one frame, not thirty-six thousand.
    recorder.asked.clear();
    // 3600.15 s is 36001 and a half intervals of 0.1 s; the half keeps rounding from tipping the
    // count. Frame 6 has offset 3 in the loop, and (3 + 36001) % 4 = 0, so frame 3 is due.
    looper->tick(2.0 + 3600.15);
    EXPECT_EQ(recorder.asked.size(), 1u);
    EXPECT_EQ(recorder.shown(), 3 + (3 + 36001) % 4);
    looper->stop(false);
}

TEST(FrameRangeLooper, StopKeepsOrClearsTheViewAndAGoneViewIsHarmless) {
    foundation::ScopedVirtualClock clock;
    Recorder recorder;
    auto looper = std::make_shared<FrameRangeLooper>(recorder.view, FrameRange{0, 1}, FrameRange{2, 3}, 0.2, 0.2,
                                                     recorder.provider());
    looper->start();
    clock.advance(0.25);
    const int last = recorder.shown();
    looper->stop(false);
    EXPECT_FALSE(looper->isRunning());
    clock.advance(1);
    EXPECT_EQ(recorder.shown(), last);

    // Gives the view a running image animation, so that clearing has more to remove than the still
    // picture.
    recorder.view->setAnimationImages({ui::Image(QImage(2, 2, QImage::Format_ARGB32))});
    recorder.view->startAnimating();
    looper->start();
    looper->stop(true);
    EXPECT_TRUE(recorder.view->image().isNull());
    EXPECT_TRUE(recorder.view->animationImages().empty());
    EXPECT_FALSE(recorder.view->isAnimating());

    looper->start();
    // Releases the recorder's owning pointer; the looper has just a weak one. Its position still
    // moves on past the 0.2 s intro, but no picture is made for a view that is gone.
    recorder.view.reset();
    recorder.asked.clear();
    clock.advance(1);
    EXPECT_TRUE(recorder.asked.empty());
    EXPECT_TRUE(looper->isRunning());
    EXPECT_FALSE(looper->inIntro());
    looper->stop(true);
}

}  // namespace
}  // namespace velkaro
