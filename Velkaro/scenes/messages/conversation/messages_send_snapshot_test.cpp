/*
 * Draws small views of one plain colour and reads single pixels back, which shows where the layer
 * landed and what stayed clear.
 */
#include "Velkaro/scenes/messages/conversation/messages_send_snapshot.h"

#include "platform/ui/layers/make.h"
#include "platform/ui/views/view.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

// Takes points and reads pixels: at a scale of 2, point (10, 5) is pixel (20, 10).
QRgb pixelAt(const ui::Image& image, double x, double y) { return image.pixels().pixel(int(x * image.scale()), int(y * image.scale())); }

// A view that places its only subview when laid out.
class PlacingView : public ui::View {
public:
    using ui::View::View;
    std::shared_ptr<ui::View> inner = ui::make<ui::View>();
    void setUp() override {
        ui::View::setUp();
        inner->setBackgroundColor(ui::Color{1, 0, 0, 1});
        addSubview(inner);
    }
    void layoutSubviews() override {
        ui::View::layoutSubviews();
        inner->setFrame({0, 0, bounds().size.width / 2, bounds().size.height});
    }
};

TEST(MessagesSendSnapshotTest, TheLayerIsDrawnMovedByTheOffsetOnAClearCanvas) {
    const auto view = ui::make<ui::View>(ui::Rect{50, 80, 20, 10});
    view->setBackgroundColor(ui::Color{0, 0, 1, 1});
    // The blue starts at x 5, so x 2 is clear and x 10 is blue. The frame's origin of (50, 80)
    // must not matter.
    const auto moved = toImage(*view, {5, 0});
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->size(), (ui::Size{20, 10}));
    EXPECT_EQ(qAlpha(pixelAt(*moved, 2, 5)), 0);
    EXPECT_EQ(pixelAt(*moved, 10, 5), qRgb(0, 0, 255));
}

TEST(MessagesSendSnapshotTest, TheTreeIsDrawnAfterItsPendingLayoutAndAnEmptyFrameGivesNone) {
    const auto view = ui::make<PlacingView>(ui::Rect{0, 0, 40, 10});
    // The red half, x 0 to 20, gets its frame from layoutSubviews, so finding it at x 5 shows that
    // toImage2 ran the layout.
    view->setNeedsLayout();
    const auto image = toImage2(*view);
    ASSERT_TRUE(image);
    EXPECT_EQ(pixelAt(*image, 5, 5), qRgb(255, 0, 0));
    EXPECT_EQ(qAlpha(pixelAt(*image, 30, 5)), 0);
    // One missing side is enough for no picture.
    for (const ui::Rect frame : {ui::Rect{0, 0, 0, 10}, ui::Rect{0, 0, 10, 0}}) {
        view->setFrame(frame);
        EXPECT_FALSE(toImage2(*view));
    }
}

}  // namespace
}  // namespace velkaro
