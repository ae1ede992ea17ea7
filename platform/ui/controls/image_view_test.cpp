/*
 * Checks where ImageView places its picture, when it asks for drawing, which frame it shows at a
 * given time and what it reports about its drawing. Pictures are small blocks of plain colour made
 * in memory, so a single pixel or rectangle is enough to tell the outcome. Tests that depend on
 * time set up a virtual clock before the view, because the view reads the clock when its image is
 * set. Painting is checked either by calling draw on a canvas or by rendering a view tree through
 * an offscreen host.
 */
#include "platform/ui/controls/image_view.h"

#include "platform/foundation/clock.h"
#include "platform/ui/hosts/offscreen_host.h"
#include "platform/ui/layout/layout_anchor.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace ui {
namespace {

// The pixel format has an alpha channel even where the colour is fully opaque, which matters to
// the tests of covered areas. Width and height are in pixels; the size in points is that divided
// by the scale.
Image solid(int w, int h, QRgb color, double scale = 1) {
    QImage pixels(w, h, QImage::Format_ARGB32_Premultiplied);
    pixels.fill(color);
    return Image(pixels, scale);
}

// A photo's pixels: no alpha channel at all.
Image opaque(int w, int h, QRgb color) {
    QImage pixels(w, h, QImage::Format_RGB32);
    pixels.fill(color);
    return Image(pixels);
}

// A content mode and the rectangle expected for a 20 x 10 point image in bounds of 100 x 50.
struct ModeCase {
    ContentMode mode;
    Rect expected;
};

class ContentModes : public ::testing::TestWithParam<ModeCase> {};

TEST_P(ContentModes, PlaceTheImageInTheBounds) {
    auto view = ui::make<ImageView>();
    view->setFrame(Rect(0, 0, 100, 50));
    view->setImage(solid(40, 20, qRgb(1, 2, 3), 2));  // 20 x 10 points
    view->setContentMode(GetParam().mode);
    EXPECT_EQ(view->imageRect(), GetParam().expected);
}

// Image and bounds have the same 2:1 ratio, so fitting scales by 5 and fills the bounds just as
// stretching does. The unscaled modes differ only in the free space: BottomRight starts at 100 -
// 20 = 80 and 50 - 10 = 40, and Left keeps y centred at (50 - 10) / 2 = 20.
INSTANTIATE_TEST_SUITE_P(Modes, ContentModes,
                         ::testing::Values(ModeCase{ContentMode::ScaleToFill, Rect(0, 0, 100, 50)},
                                           ModeCase{ContentMode::ScaleAspectFit, Rect(0, 0, 100, 50)},
                                           ModeCase{ContentMode::Center, Rect(40, 20, 20, 10)},
                                           ModeCase{ContentMode::TopLeft, Rect(0, 0, 20, 10)},
                                           ModeCase{ContentMode::BottomRight, Rect(80, 40, 20, 10)},
                                           ModeCase{ContentMode::Left, Rect(0, 20, 20, 10)}));

TEST(ImageView, SettingWhatItShowsKeepsItsDrawing) {
    // A reused row is set up again with its own pictures: only a change may ask for drawing.
    auto view = ui::make<ImageView>();
    view->setFrame(Rect(0, 0, 20, 20));
    const Image red = solid(20, 20, qRgb(255, 0, 0));
    const Image blue = solid(20, 20, qRgb(0, 0, 255));
    view->setImage(red);
    view->setHighlightedImage(blue);
    view->setAnimationImages({red, blue});
    view->setTintColor(Color(0, 1, 0, 1));
    struct Case {
        const char* change;
        std::function<void()> apply;
        bool draws;
    };
    // The cases run in order on one view and build on each other. Those that change nothing come
    // first, while the view still has its setup values; moving one behind a real change could turn
    // it into a change too.
    const Case cases[] = {
        {"same image", [&] { view->setImage(red); }, false},
        {"same image, another copy", [&] { view->setImage(Image(red.pixels(), 1)); }, false},
        {"same highlighted image", [&] { view->setHighlightedImage(blue); }, false},
        {"same highlight", [&] { view->setHighlighted(false); }, false},
        {"same frames", [&] { view->setAnimationImages({red, blue}); }, false},
        {"same tint", [&] { view->setTintColor(Color(0, 1, 0, 1)); }, false},
        {"other image", [&] { view->setImage(blue); }, true},
        {"other highlighted image", [&] { view->setHighlightedImage(red); }, true},
        {"highlighted", [&] { view->setHighlighted(true); }, true},
        {"other frames", [&] { view->setAnimationImages({blue}); }, true},
        {"other tint", [&] { view->setTintColor(Color(0, 0, 1, 1)); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // The stamp is taken right before the change, so redraws asked for by setup or earlier
        // cases do not count.
        const auto stamp = view->layer()->contentsStamp();
        c.apply();
        EXPECT_EQ(view->layer()->contentsStamp() != stamp, c.draws);
    }
}

TEST(ImageView, AspectModesKeepTheRatio) {
    auto view = ui::make<ImageView>();
    view->setFrame(Rect(0, 0, 100, 100));
    // A fully transparent picture will do, as only its size is looked at.
    view->setImage(solid(40, 20, 0));
    view->setContentMode(ContentMode::ScaleAspectFit);
    EXPECT_EQ(view->imageRect(), Rect(0, 25, 100, 50));
    view->setContentMode(ContentMode::ScaleAspectFill);
    // Filling takes the larger factor, 100 / 20 = 5. The width becomes 200 and the overhang is
    // split evenly, so x is (100 - 200) / 2 = -50.
    EXPECT_EQ(view->imageRect(), Rect(-50, 0, 200, 100));
    // The content mode scales what is drawn but leaves the view's own size at the image's.
    EXPECT_EQ(view->intrinsicContentSize(), (Size{40, 20}));
    EXPECT_EQ(ui::make<ImageView>()->intrinsicContentSize().width, View::noIntrinsicMetric);
}

TEST(ImageView, TemplatesTakeTheTintAndHighlightSwapsTheImage) {
    auto view = ui::make<ImageView>();
    view->setFrame(Rect(0, 0, 4, 4));
    // The template is black, so a red pixel later can only come from the tint.
    view->setImage(solid(4, 4, qRgb(0, 0, 0)).withRenderingMode(ImageRenderingMode::AlwaysTemplate));
    view->setTintColor(Color(1, 0, 0));
    QImage canvas(4, 4, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the canvas is read.
        QPainter painter(&canvas);
        view->draw(painter, view->bounds());
    }
    EXPECT_EQ(canvas.pixel(2, 2), qRgb(255, 0, 0));
    const Image lit = solid(4, 4, qRgb(0, 255, 0));
    view->setHighlightedImage(lit);
    view->setHighlighted(true);
    // The highlighted image wins even though an image is still set.
    EXPECT_EQ(view->displayedImage(), lit);
}

// A photo of two halves, left and right.
Image halves(QRgb left, QRgb right) {
    QImage pixels(40, 20, QImage::Format_RGB32);
    pixels.fill(left);
    // The temporary painter is destroyed at the end of this statement, so painting is finished
    // before the pixels are handed on. Two different halves make a shifted or stretched drawing
    // visible, which one plain colour might hide.
    QPainter(&pixels).fillRect(20, 0, 20, 20, right);
    return Image(pixels);
}

// A view stepping back and forth between pictures shows again what it drew for each, and only while all it draws
// from is as it was: each frame of a kept renderer paints what a fresh one paints.
TEST(ImageView, PicturesShownAgainPaintWhatAFreshFramePaints) {
    auto root = make<View>(Rect(0, 0, 60, 60));
    root->setBackgroundColor(Color::whiteColor());
    auto view = make<ImageView>();
    view->setFrame(Rect(5, 10, 50, 40));
    root->addSubview(view);
    const Image first = halves(qRgb(200, 30, 30), qRgb(30, 30, 200)), second = halves(qRgb(30, 200, 30), qRgb(240, 240, 0));
    const Image shape = solid(40, 20, qRgb(0, 0, 0)).withRenderingMode(ImageRenderingMode::AlwaysTemplate);
    view->setImage(first);
    // This host lives through all the steps, so it can reuse drawings from earlier frames; that
    // reuse is what the test puts to the proof.
    const OffscreenHost host(root, {60, 60}, 3);
    host.renderFrame();
    // The steps add up: each starts from the mode, tint and frame left by the one before. Pictures
    // come back after one of those values has changed, so a comparison in drawnPicture that left
    // out the tint, for example, would show the red template again where the blue one is due.
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"the second", [&] { view->setImage(second); }},
        {"the first again", [&] { view->setImage(first); }},
        {"the second again", [&] { view->setImage(second); }},
        {"filling the bounds", [&] { view->setContentMode(ContentMode::ScaleAspectFill); }},
        {"the first, filling them", [&] { view->setImage(first); }},
        {"a template in red", [&] { view->setImage(shape), view->setTintColor(Color(1, 0, 0)); }},
        {"the first", [&] { view->setImage(first); }},
        {"the template in blue", [&] { view->setImage(shape), view->setTintColor(Color(0, 0, 1)); }},
        {"the first, fitted", [&] { view->setImage(first), view->setContentMode(ContentMode::ScaleAspectFit); }},
        {"the template, fitted", [&] { view->setImage(shape); }},
        {"the first, wider", [&] { view->setImage(first), view->setFrame(Rect(5, 10, 52, 40)); }},
        {"the template, wider", [&] { view->setImage(shape); }},
    };
    for (const auto& [step, change] : steps) {
        change();
        // The copy gives the kept frame pixels of its own, independent of any rendering that
        // follows.
        const QImage kept = host.renderFrame().copy();
        // A new host has no earlier drawings to fall back on, so its frame is the reference.
        EXPECT_EQ(kept, OffscreenHost(root, {60, 60}, 3).renderFrame()) << step;
    }
}

TEST(ImageView, PicturesItNamedAreNotKeptAliveOnceItLetsGoOfThem) {
    auto view = make<ImageView>();
    view->setFrame(Rect(0, 0, 30, 20));
    const Image kept = solid(30, 20, qRgb(0, 90, 0));
    // Declared outside the inner scope, like the bytes, because the image's cleanup function
    // writes to it when that scope ends.
    bool photoFreed = false;
    // 30 x 20 pixels of four bytes each. QImage uses this buffer without copying it, so the buffer
    // must outlive every image that shares it.
    std::vector<uchar> bytes(30 * 20 * 4, 0xff);
    std::uint64_t keptName = 0;
    {
        // Qt calls the cleanup function when the last image sharing the buffer is gone. The flag
        // therefore tells whether anything still holds the photo.
        const QImage pixels(
            bytes.data(), 30, 20, QImage::Format_ARGB32_Premultiplied, [](void* freed) { *static_cast<bool*>(freed) = true; }, &photoFreed);
        Image photo(pixels);
        view->setImage(photo);
        const std::uint64_t photoName = view->drawnPicture(*view->layer());
        view->setImage(kept);
        keptName = view->drawnPicture(*view->layer());
        EXPECT_NE(keptName, photoName);
        // Stepping back to a picture still held gives it its name again.
        view->setImage(photo);
        EXPECT_EQ(view->drawnPicture(*view->layer()), photoName);
        // The view must let go of the photo before the scope ends, or its own image would keep the
        // buffer alive.
        view->setImage(kept);
        EXPECT_EQ(view->drawnPicture(*view->layer()), keptName);
    }
    // The local images are gone and the view shows another picture. Its list of names still has an
    // entry for the photo, so this would fail if that entry held the pixels.
    EXPECT_TRUE(photoFreed);
    // An equal picture held apart is the same picture.
    view->setImage(Image(kept.pixels()));
    EXPECT_EQ(view->drawnPicture(*view->layer()), keptName);
}

TEST(ImageView, AnimationImagesPlayOnTheClock) {
    foundation::ScopedVirtualClock clock;
    const std::vector<Image> frames{solid(2, 2, qRgb(255, 0, 0)), solid(2, 2, qRgb(0, 255, 0)), solid(2, 2, qRgb(0, 0, 255))};
    // The still image has a colour of its own, so it cannot be mistaken for a frame once the
    // animation is over.
    auto owner = ui::make<ImageView>(solid(2, 2, qRgb(9, 9, 9)));
    ImageView& view = *owner;
    view.setAnimationImages(frames);
    // 0.3 seconds over three frames is 0.1 seconds each. The times checked below fall in the
    // middle of a frame, away from its edges, where rounding could decide.
    view.setAnimationDuration(0.3);
    view.setAnimationRepeatCount(2);
    // Setting frames, duration and count does not start the animation.
    EXPECT_FALSE(view.isAnimating());
    view.startAnimating();
    EXPECT_TRUE(view.isAnimating());
    EXPECT_EQ(view.displayedImage(), frames[0]);
    clock.advance(0.15);
    EXPECT_EQ(view.displayedImage(), frames[1]);
    // 0.25 seconds in, 0.25 / 0.3 * 3 = 2.5, so the last frame is due.
    clock.advance(0.1);
    EXPECT_EQ(view.displayedImage(), frames[2]);
    // 0.45 seconds in total, which is 0.15 into the second round.
    clock.advance(0.2);  // the second round has begun
    EXPECT_EQ(view.displayedImage(), frames[1]);
    // 0.65 seconds in total, past the 2 * 0.3 = 0.6 that two rounds take.
    clock.advance(0.2);  // two rounds are over: the still image is back
    EXPECT_FALSE(view.isAnimating());
    EXPECT_EQ(view.displayedImage(), view.image());
}

// A view placed only by its centre, as a hint that pulses its frames is, shows them at their size; an image
// set later sizes it instead.
TEST(ImageView, FramesWithoutAnImageGiveTheViewItsSize) {
    // The clock is never advanced, so the first frame stays on show for the whole test.
    foundation::ScopedVirtualClock clock;
    auto root = make<View>(Rect(0, 0, 60, 60));
    root->setBackgroundColor(Color::whiteColor());
    auto view = make<ImageView>();
    // Leaves the view's place to the constraints below instead of deriving constraints from its
    // frame.
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    root->addSubview(view);
    // Only the centre is fixed; width and height have to come from intrinsicContentSize.
    LayoutConstraint::activate({anchors(view).centerX.constraintEqualTo(anchors(root).centerX),
                                anchors(view).centerY.constraintEqualTo(anchors(root).centerY)});
    const Image red = solid(20, 10, qRgb(255, 0, 0)), green = solid(20, 10, qRgb(0, 255, 0));
    view->setAnimationImages({red, green});
    view->startAnimating();
    root->layoutIfNeeded();
    // Centred in 60 x 60: x is (60 - 20) / 2 = 20 and y is (60 - 10) / 2 = 25.
    EXPECT_EQ(view->frame(), Rect(20, 25, 20, 10));
    const OffscreenHost host(root, {60, 60}, 1);
    EXPECT_EQ(host.renderFrame().pixel(30, 30), qRgb(255, 0, 0));
    // x 10 lies left of the view, so the root's white shows there.
    EXPECT_EQ(host.renderFrame().pixel(10, 30), qRgb(255, 255, 255));
    // The frames go on playing, but the size now follows the image. The sizes differ, so the
    // setter invalidates the old one and the next layout makes the view 40 x 40 around the same
    // centre.
    view->setImage(solid(40, 40, qRgb(0, 0, 255)));
    root->layoutIfNeeded();
    EXPECT_EQ(view->frame(), Rect(10, 10, 40, 40));
}

TEST(ImageView, AnimatedImagesPlayByThemselves) {
    foundation::ScopedVirtualClock clock;
    const Image first = solid(2, 2, qRgb(255, 0, 0)), second = solid(2, 2, qRgb(0, 255, 0));
    // Frames inside an image play from the moment it is set, without startAnimating. Two frames
    // over one second last half a second each.
    auto owner = ui::make<ImageView>(Image::animated({first, second}, 1.0));
    ImageView& view = *owner;
    EXPECT_EQ(view.displayedImage(), first);
    clock.advance(0.6);
    EXPECT_EQ(view.displayedImage(), second);
    // 1.1 seconds in total is 0.1 into the second round, so the first frame is back.
    clock.advance(0.5);
    EXPECT_EQ(view.displayedImage(), first);
}

// Shows its picture only through other layers, as a waveform's stencil does.
class StencilImageView : public ImageView {
protected:
    bool showsImage() const override { return false; }
};

TEST(ImageView, OnlyAPictureWithoutAlphaDrawnWholeCoversItsPlace) {
    const Image photo = opaque(40, 20, qRgb(200, 10, 10));
    struct Case {
        const char* name;
        // Each case has a view of its own, since the last one needs a different class.
        std::shared_ptr<ImageView> view;
        Image image;
        Rect covered;
    };
    // Only the plain photo claims its place: fitted by 2.5 it covers 100 x 50, starting at y 25.
    // The picture with alpha has the same opaque colour but a format with an alpha channel, and it
    // claims nothing. The order matters, as the last case is used again by its index below.
    const Case cases[] = {
        {"a photo", ui::make<ImageView>(), photo, Rect(0, 25, 100, 50)},
        {"a picture with alpha", ui::make<ImageView>(), solid(40, 20, qRgb(200, 10, 10)), Rect()},
        {"a template", ui::make<ImageView>(), photo.withRenderingMode(ImageRenderingMode::AlwaysTemplate), Rect()},
        {"a resizable picture", ui::make<ImageView>(), photo.resizable({5, 5, 5, 5}), Rect()},
        {"no picture", ui::make<ImageView>(), Image(), Rect()},
        {"a picture shown otherwise", ui::make<StencilImageView>(), photo, Rect()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.view->setFrame(Rect(0, 0, 100, 100));
        c.view->setContentMode(ContentMode::ScaleAspectFit);
        c.view->setImage(c.image);
        EXPECT_EQ(c.view->opaqueDrawingRect(*c.view->layer()), c.covered);
    }
    // What is shown otherwise is never drawn.
    QImage canvas(10, 10, QImage::Format_ARGB32_Premultiplied);
    // Starting from zero makes any paint at all visible in the final check.
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        // Index 5 is the view whose showsImage returns false. It has a photo set, so an empty
        // canvas is due to that answer and not to a missing picture.
        cases[5].view->draw(painter, cases[5].view->bounds());
    }
    EXPECT_EQ(canvas.pixel(5, 5), 0u);
}

}  // namespace
}  // namespace ui
