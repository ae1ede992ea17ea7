/*
 * Checks offscreen rendering down to single pixels and a written PNG, then the firing and stopping
 * of DisplayLink. Each test installs a virtual clock, so the frame counts follow from the
 * advance() calls and not from the speed of the machine. The link is stopped in three ways: by
 * invalidate(), by the end of a lifetime and by the loss of its target.
 */
#include "platform/ui/hosts/offscreen_host.h"

#include "platform/foundation/clock.h"
#include "platform/ui/values/device.h"
#include "platform/ui/layers/display_link.h"
#include "platform/ui/views/view.h"
#include "testsupport/temp_folder.h"

#include <QImageReader>

#include <gtest/gtest.h>

namespace ui {
namespace {

TEST(OffscreenHostTest, RendersTheRootAtTheDeviceScaleToPng) {
    foundation::ScopedVirtualClock clock;
    ScopedDevice device(*Device::preset("iPhone8,1"));
    auto root = ui::make<View>();
    root->setBackgroundColor(Color::whiteColor());
    auto badge = ui::make<View>(Rect(10, 10, 20, 20));
    badge->setBackgroundColor(Color(1, 0, 0));
    root->addSubview(badge);
    OffscreenHost host(root);
    // The root was made without a frame, so this size comes from the device's screen by way of the
    // host.
    EXPECT_EQ(root->frame(), Rect(0, 0, 375, 667));
    QImage image = host.render();
    EXPECT_EQ(image.size(), QSize(750, 1334));
    // At scale 2, pixel 40 is point 20, inside the badge that spans 10 to 30, and pixel 100 is
    // point 50, outside it.
    EXPECT_EQ(image.pixelColor(40, 40), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(100, 100), QColor(Qt::white));

    testsupport::TempFolder folder;
    QString path = folder.filePath("screen.png");
    ASSERT_TRUE(host.renderPng(path));
    EXPECT_EQ(QImageReader(path).size(), QSize(750, 1334));
    // The parent folder does not exist, so the write has to come back as an error.
    EXPECT_FALSE(host.renderPng(folder.filePath("missing/folder/screen.png")));
}

TEST(DisplayLinkTest, FiresPerFrameUntilPausedOrInvalidated) {
    foundation::ScopedVirtualClock clock;
    foundation::Lifetime lifetime;
    int frames = 0;
    auto link = DisplayLink::create(lifetime.token(), [&](DisplayLink&) { ++frames; });
    link->setPreferredFramesPerSecond(10);
    link->start();
    // Ten frames are due at 0.1 second steps; the small excess keeps rounding from pushing the
    // tenth past the end.
    clock.advance(1.0001);
    EXPECT_EQ(frames, 10);
    link->setPaused(true);
    clock.advance(1);
    EXPECT_EQ(frames, 10);
    link->setPaused(false);
    // Five more frames fit into 0.55 seconds, which makes 15. The second spent paused is not made
    // up for.
    clock.advance(0.55);
    EXPECT_EQ(frames, 15);
    EXPECT_NEAR(link->targetTimestamp() - link->timestamp(), 0.1, 1e-12);
    link->invalidate();
    clock.advance(1);
    EXPECT_EQ(frames, 15);
    // A negative rate reads back as 60, here even on an invalidated link.
    link->setPreferredFramesPerSecond(-5);
    EXPECT_EQ(link->preferredFramesPerSecond(), 60);
}

TEST(DisplayLinkTest, StopsAndDropsItsCallbackWhenItsLifetimeEnds) {
    foundation::ScopedVirtualClock clock;
    auto lifetime = std::make_unique<foundation::Lifetime>();
    auto captured = std::make_shared<int>(0);
    std::weak_ptr<int> watch = captured;
    auto link = DisplayLink::create(lifetime->token(), [captured](DisplayLink&) { ++*captured; });
    // Leaves the value owned through the link's callback alone, so the weak pointer expires only
    // when that callback is dropped.
    captured.reset();
    link->start();
    clock.advance(0.1);
    EXPECT_GT(*watch.lock(), 0);
    lifetime.reset();
    // The clock is not advanced first, so the end of the lifetime must take effect at once.
    EXPECT_FALSE(link->isValid());
    EXPECT_TRUE(watch.expired());
}

TEST(DisplayLinkTest, StopsWhenItsTargetIsGone) {
    foundation::ScopedVirtualClock clock;
    auto target = std::make_shared<int>(0);
    // Capturing the target strongly would keep it alive, and the link would never see it go.
    auto link = DisplayLink::create(target, [weak = std::weak_ptr<int>(target)](DisplayLink&) {
        if (auto t = weak.lock()) ++*t;
    });
    link->start();
    clock.advance(0.1);
    EXPECT_GT(*target, 0);
    target.reset();
    // Unlike the lifetime test, this one lets time pass before checking, which leaves the link a
    // frame in which to notice.
    clock.advance(0.1);
    EXPECT_FALSE(link->isValid());
}

}  // namespace
}  // namespace ui
