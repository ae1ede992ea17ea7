#include "Velkaro/app/screen_motion.h"

#include "Velkaro/camera/render_container_view.h"
#include "Velkaro/camera/render_view.h"
#include "platform/foundation/clock.h"
#include "platform/media/fake_video_system.h"
#include "platform/ui/layers/animation.h"
#include "platform/ui/layers/display_link.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/scrolling/scroll_view.h"
#include "platform/ui/video/video_player_view.h"
#include "platform/ui/views/window.h"

#include <gtest/gtest.h>

#include <functional>

namespace velkaro {
namespace {

// A small screen in a window on the virtual clock.
class ScreenMotionTest : public ::testing::Test {
protected:
    ScreenMotionTest() { window->addSubview(screen); }

    // The picture waits three seconds of clock at most.
    bool moving() { return motion.stillMoving(*window, clock.clock().now() + 3); }

    void pass(double seconds) {
        clock.advance(seconds);
        clock.clock().runPending();
    }

    foundation::ScopedVirtualClock clock;
    std::shared_ptr<ui::Window> window = ui::make<ui::Window>(ui::Rect(0, 0, 100, 200));
    std::shared_ptr<ui::View> screen = ui::make<ui::View>(ui::Rect(0, 0, 100, 200));
    ScreenMotion motion;
};

// An animation holds the screen until its end on the clock, also one deep in the tree and one that begins
// later; one that repeats for ever, or ends only after the picture's limit, never does.
TEST_F(ScreenMotionTest, AnAnimationHoldsTheScreenUntilItsEnd) {
    struct Case {
        const char* name;
        std::function<std::shared_ptr<ui::Animation>()> make;
        double endsAfter;
    };
    const auto fade = [](double duration, double repeats = 0) {
        auto animation = std::make_shared<ui::BasicAnimation>(QStringLiteral("opacity"));
        animation->fromValue = 0.0;
        animation->toValue = 1.0;
        animation->duration = duration;
        animation->repeatCount = repeats;
        return animation;
    };
    const Case cases[] = {
        {"a fade", [&] { return fade(0.5); }, 0.5},
        {"a push", [] {
             auto push = std::make_shared<ui::Transition>();
             push->type = ui::TransitionType::Push;
             push->duration = 0.35;
             return push;
         }, 0.35},
        {"a spring", [] { return std::make_shared<ui::SpringAnimation>(ui::SpringAnimation::withDampingRatio(QStringLiteral("position.y"), 0.8, 0.9)); }, 0.9},
        {"three passes", [&] { return fade(0.2, 3); }, 0.6},
        {"a fade that begins later", [&] {
             auto later = fade(0.2);
             later->beginTime = foundation::Clock::shared().now() + 0.4;
             return later;
         }, 0.6},
        {"a pulse for ever", [&] { return fade(0.3, ui::Animation::infinity); }, 0},
        {"a hint over eight seconds", [&] { return fade(8); }, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const auto deep = ui::make<ui::View>(ui::Rect(10, 10, 20, 20));
        screen->addSubview(deep);
        deep->layer()->addAnimation(test.make(), QStringLiteral("moving"));
        EXPECT_EQ(moving(), test.endsAfter > 0);
        if (test.endsAfter > 0) {
            pass(test.endsAfter - 0.05);
            EXPECT_TRUE(moving());
            pass(0.1);
        }
        EXPECT_FALSE(moving());
        deep->removeFromSuperview();
    }
}

// Something moving frame by frame holds the screen while its link delivers frames; a link of a clock gone
// (a render before) delivers none and holds nothing.
TEST_F(ScreenMotionTest, ADisplayLinkHoldsTheScreenWhileItDeliversFrames) {
    const auto owner = std::make_shared<int>();
    const auto link = ui::DisplayLink::create(owner, [](ui::DisplayLink&) {});
    link->start();
    EXPECT_FALSE(moving()) << "no frame yet";
    pass(0.1);
    EXPECT_TRUE(moving());
    link->setPaused(true);
    pass(0.1);
    EXPECT_FALSE(moving());
    link->setPaused(false);
    {
        foundation::ScopedVirtualClock another;
        const auto stranded = ui::DisplayLink::create(owner, [](ui::DisplayLink&) {});
        stranded->start();
    }
    link->invalidate();
    pass(0.1);
    EXPECT_FALSE(moving());
}

// A scroll view gliding to an offset holds the screen until it rests there, however far down a long list
// the offset lies; one set at once holds nothing, and a list that glides again on a timer (a live comment
// list) moves on its own: it holds the screen no longer than until its next glide.
TEST_F(ScreenMotionTest, AGlidingScrollHoldsTheScreenUntilItRests) {
    struct Case {
        const char* name;
        double offset;
        bool animated;
        double glidesAgainEvery;
    };
    for (const Case& test : {Case{"a glide down twenty thousand rows", 1'750'000, true, 0}, Case{"a short glide", 300, true, 0},
                             Case{"an offset set at once", 300, false, 0}, Case{"a live list", 300, true, 0.25}}) {
        SCOPED_TRACE(test.name);
        motion.restart();
        const auto list = ui::make<ui::ScrollView>(ui::Rect(0, 0, 100, 200));
        list->setContentSize({100, 2'000'000});
        const auto holder = ui::make<ui::View>(ui::Rect(0, 0, 100, 200));
        holder->addSubview(list);
        screen->addSubview(holder);
        list->setContentOffset({0, test.offset}, test.animated);
        double next = test.offset;
        const auto again = test.glidesAgainEvery > 0 ? foundation::Clock::shared().schedule(test.glidesAgainEvery, [&] {
            next += 300;
            list->setContentOffset({0, next}, true);
        }, test.glidesAgainEvery) : nullptr;
        EXPECT_EQ(moving(), test.animated);
        if (test.animated) {
            pass(0.1);
            EXPECT_TRUE(moving()) << "still on its way at " << list->contentOffset().y;
        }
        double waited = 0;
        while (moving() && waited < 3) {
            pass(0.1);
            waited += 0.1;
        }
        EXPECT_FALSE(moving());
        if (again) {
            EXPECT_TRUE(list->isMovingToRest()) << "let go while it glides on";
            EXPECT_LT(waited, 2 * test.glidesAgainEvery) << "let go at its next glide";
            again->invalidate();
        } else {
            EXPECT_EQ(list->contentOffset().y, test.offset) << "let go only once at rest";
        }
        holder->removeFromSuperview();
    }
}

// A video view holds the screen from its load until its first picture shows; one never given a video does not.
TEST_F(ScreenMotionTest, AVideoHoldsTheScreenUntilItsFirstPictureShows) {
    media::ScopedFakeVideoSystem videos;
    const QUrl clip = QUrl::fromLocalFile(QStringLiteral("/clips/clip.mov"));
    videos.system().addClip(clip, {});
    const auto video = ui::make<ui::VideoPlayerView>(ui::Rect(0, 0, 64, 48));
    screen->addSubview(video);
    EXPECT_FALSE(moving());
    video->loadVideo(clip);
    EXPECT_TRUE(moving());
    pass(0);
    EXPECT_FALSE(moving());
}

// A camera on show holds the screen until its first frame shows through its container's cover; then its
// feed, frame by frame for ever, holds it only a fixed time more, counted afresh for each picture. A hidden
// camera holds nothing.
TEST_F(ScreenMotionTest, ACameraHoldsTheScreenUntilItsFirstFrameAndAFixedTimeAfter) {
    const auto container = ui::make<RenderContainerView>();
    container->setFrame({0, 0, 100, 150});
    const auto camera = ui::make<RenderView>();
    container->setRenderView(camera);
    screen->addSubview(container);
    const auto owner = std::make_shared<int>();
    const auto feed = ui::DisplayLink::create(owner, [](ui::DisplayLink&) {});
    feed->start();
    EXPECT_TRUE(moving()) << "no frame yet";
    pass(1);
    EXPECT_TRUE(moving()) << "no frame after a second";
    QImage frame(64, 48, QImage::Format_RGB32);
    frame.fill(Qt::green);
    camera->showFrame(frame);
    pass(0.1);
    EXPECT_TRUE(moving()) << "the frame still under the cover";
    container->blankView()->setHidden(true);
    pass(0.1);
    EXPECT_TRUE(moving()) << "the first frame shows";
    pass(ScreenMotion::cameraRunTime - 0.1);
    EXPECT_TRUE(moving());
    pass(0.2);
    EXPECT_FALSE(moving()) << "the feed runs on; the time after the first frame has passed";
    motion.restart();
    EXPECT_TRUE(moving()) << "a new picture counts afresh";
    pass(ScreenMotion::cameraRunTime + 0.1);
    EXPECT_FALSE(moving());
    // A fade to an end still holds a running camera's screen.
    auto fade = std::make_shared<ui::BasicAnimation>(QStringLiteral("opacity"));
    fade->fromValue = 0.0;
    fade->toValue = 1.0;
    fade->duration = 0.5;
    screen->layer()->addAnimation(fade, QStringLiteral("fade"));
    EXPECT_TRUE(moving());
    pass(0.6);
    EXPECT_FALSE(moving());
    feed->invalidate();
    const auto hidden = ui::make<RenderView>();
    hidden->setHidden(true);
    container->removeFromSuperview();
    screen->addSubview(hidden);
    pass(0.1);
    EXPECT_FALSE(moving()) << "a hidden camera without a frame";
}

}  // namespace
}  // namespace velkaro
