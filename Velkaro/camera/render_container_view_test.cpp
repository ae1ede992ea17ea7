/*
 * Checks the container's layout arithmetic and the life of its blank cover, using a 390x844
 * container and 1920x1080 frames. Showing a frame relayouts at once while relayouts are pending,
 * but the frame check waits in the main queue until events are processed. The tests use that gap
 * to look at layout alone or at layout and check together. A virtual clock drives the display
 * link, so no real time passes.
 */
#include "Velkaro/camera/render_container_view.h"

#include "platform/foundation/clock.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace velkaro {
namespace {

struct Container {
    Container() {
        // Sized before the view is set, because the blank view takes the container's bounds at
        // that moment.
        container->setFrame({0, 0, 390, 844});
        container->setRenderView(view);
    }
    // One camera frame: shown, then the queued frame check.
    void frame(QSize size = {1920, 1080}) {
        view->showFrame(QImage(size, QImage::Format_RGB32));
        QCoreApplication::processEvents();
    }
    foundation::ScopedVirtualClock clock;
    std::shared_ptr<RenderContainerView> container = ui::make<RenderContainerView>();
    std::shared_ptr<RenderView> view = ui::make<RenderView>();
};

TEST(RenderContainerViewTest, FitAndFillFollowTheFramesAspect) {
    const struct {
        ui::ContentMode mode;
        bool pending;
        ui::Rect frame;
    } cases[] = {
        {ui::ContentMode::ScaleAspectFit, true, {0, (844 - 219.375) / 2, 390, 219.375}},
        {ui::ContentMode::ScaleAspectFill, true, {(390 - 1920 * 884 / 1080.0) / 2, -20, 1920 * 884 / 1080.0, 884}},
        {ui::ContentMode::ScaleAspectFill, false, {(390 - 1920 * 844 / 1080.0) / 2, 0, 1920 * 844 / 1080.0, 844}},
        {ui::ContentMode::ScaleToFill, true, {0, 0, 390, 844}},
    };
    for (const auto& c : cases) {
        Container stage;
        stage.container->renderContentMode = c.mode;
        stage.view->showFrame(QImage(1920, 1080, QImage::Format_RGB32));
        // Set after the frame is shown, since that already ran one relayout and lowered the count.
        // No events are processed here, so no check can restart it.
        stage.container->needsToReload = c.pending ? 5 : 0;
        stage.container->reloadRenderView();
        const ui::Rect got = stage.view->frame();
        EXPECT_NEAR(got.x(), c.frame.x(), 0.01) << int(c.mode);
        EXPECT_NEAR(got.y(), c.frame.y(), 0.01) << int(c.mode);
        EXPECT_NEAR(got.width(), c.frame.width(), 0.01) << int(c.mode);
        EXPECT_NEAR(got.height(), c.frame.height(), 0.01) << int(c.mode);
        EXPECT_EQ(stage.container->blankView()->frame(), got);
    }
    EXPECT_NEAR(1920 * 884 / 1080.0, 1571.6, 0.1);
}

TEST(RenderContainerViewTest, NoFrameOrOtherModesLayNothingOut) {
    Container stage;
    stage.container->reloadRenderView();
    EXPECT_EQ(stage.view->frame(), ui::Rect());
    EXPECT_EQ(stage.container->needsToReload, 5) << "no count-down without a frame";
    stage.container->setNeedsReload();
    // With no frame yet, the request replaces the pending 5 by a single relayout.
    EXPECT_EQ(stage.container->needsToReload, 1);
    stage.container->renderContentMode = ui::ContentMode::Center;
    stage.view->showFrame(QImage(1920, 1080, QImage::Format_RGB32));
    stage.container->reloadRenderView();
    EXPECT_EQ(stage.view->frame(), ui::Rect());
    stage.container->needsToReload = 3;
    stage.container->setNeedsReload();
    EXPECT_EQ(stage.container->needsToReload, 3) << "a render view with a frame needs no reload";
}

TEST(RenderContainerViewTest, BlankViewGoesAfterFiveSteadyRelayouts) {
    Container stage;
    EXPECT_FALSE(stage.container->blankView()->isHidden());
    int frames = 0;
    while (!stage.container->blankView()->isHidden() && frames < 20) {
        stage.frame();
        ++frames;
    }
    // The first frame moves the picture from nothing to its size, which starts the count again.
    EXPECT_EQ(frames, 6);
    EXPECT_FALSE(stage.container->didReload) << "the frame check that hid it cleared it";
    // Moved from outside with no relayout pending: covered again, and a new series begins.
    stage.view->setFrame({0, 0, 100, 100});
    stage.frame();
    EXPECT_FALSE(stage.container->blankView()->isHidden());
    EXPECT_EQ(stage.container->needsToReload, 5);
}

TEST(RenderContainerViewTest, BlankViewShowsOnALaterTurnAndTheDisplayLinkFollowsForceReload) {
    Container stage;
    stage.container->blankView()->setHidden(true);
    stage.container->showBlankView();
    EXPECT_TRUE(stage.container->blankView()->isHidden());
    QCoreApplication::processEvents();
    EXPECT_FALSE(stage.container->blankView()->isHidden());

    stage.container->setForceReload(true);
    ASSERT_TRUE(stage.container->hasReloadDisplayLink());
    stage.view->showFrame(QImage(1920, 1080, QImage::Format_RGB32));
    // Changing the size gives no camera frame, so only the display link can relayout. Fill then
    // uses 400 + 40 = 440 as the height.
    stage.container->setFrame({0, 0, 200, 400});
    stage.clock.advance(1.0 / 60);
    EXPECT_NEAR(stage.view->frame().height(), 440, 0.01) << "relaid on the refresh, without a camera frame";
    stage.container->setForceReload(false);
    EXPECT_FALSE(stage.container->hasReloadDisplayLink());
}

}  // namespace
}  // namespace velkaro
