/*
 * Checks a call button from its drawing up to its behaviour. The first tests draw icons on the
 * canvas and sample single pixels to tell shape, plate and empty space apart. The kept-cache tests
 * compare kept pictures with fresh ones and watch a count of drawings that runs on through the
 * whole process, so they use icon sizes that the other tests here do not. The remaining tests tap
 * or set a real button, moving a virtual clock past the fades before they read which picture or
 * colour it shows.
 */
#include "Velkaro/uikit/call_scene_button.h"

#include "Velkaro/cues/cue_test_support.h"

#include "platform/foundation/clock.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/values/device.h"

#include <gtest/gtest.h>


namespace velkaro {
namespace {

using ui::Color;
using ui::Image;
using ui::Rect;

Image square(double side, QColor color = Qt::red) {
    // The side is cut to whole pixels. The image gets its default scale; a test that needs another
    // one passes it explicitly.
    QImage pixels(static_cast<int>(side), static_cast<int>(side), QImage::Format_ARGB32_Premultiplied);
    pixels.fill(color);
    return Image(pixels);
}

// The colour at a point of the picture, read in its own pixels.
QColor at(const Image& image, double x, double y) {
    // Takes points, not pixels: 31.5 on a picture of scale 2 reads pixel 63. The point must lie
    // inside the picture, as QImage gives an invalid colour beyond its edge.
    const QImage pixels = image.pixels();
    return pixels.pixelColor(static_cast<int>(x * image.scale()), static_cast<int>(y * image.scale()));
}

// Not dark, texts shown and an empty calibration, so colours come out as drawn and can be compared
// exactly.
KitLook lookOf(Appearance look) { return {look, false, false, {}}; }

TEST(CallSceneButtonCanvasTest, PlacesIconsOnThe117PointCanvas) {
    // The expected values follow from one factor for both sides, then centring. 300 x 150 shrinks
    // by 117/300 = 0.39 to 117 x 58.5, leaving (117 - 58.5) / 2 = 29.25 above. 10 x 40 grows by
    // 55/40 = 1.375 to 13.75 x 55, leaving 51.625 at the left. 60 x 40 keeps its size because one
    // side already reaches 55.
    struct Case {
        ui::Size icon;
        Rect expected;
    };
    const Case cases[] = {
        {{20, 20}, {31, 31, 55, 55}},          // both sides small: enlarged to fit 55
        {{300, 150}, {0, 29.25, 117, 58.5}},   // too large: brought down, centred
        {{60, 40}, {28.5, 38.5, 60, 40}},      // one side small: kept
        {{10, 40}, {51.625, 31, 13.75, 55}},   // fits 55 by its longer side
        {{117, 117}, {0, 0, 117, 117}},
        {{0, 40}, {58.5, 58.5, 0, 0}},         // a zero side draws nothing
    };
    for (const auto& c : cases) EXPECT_EQ(callButtonIconRect(c.icon), c.expected) << c.icon.width << "x" << c.icon.height;
}

TEST(CallSceneButtonCanvasTest, DrawsTheIconOnlyInsideItsRect) {
    const Image canvas = callButtonCanvas(square(20), 2);
    ASSERT_EQ(canvas.pixels().size(), QSize(234, 234));
    // The 20-point icon is enlarged to cover 31 to 86 points both ways. At scale 2 the samples at
    // 31.5 and 85.5 are pixels 63 and 171, the second being the last one inside; 30 and 86.5 are
    // pixels 60 and 173, both outside.
    EXPECT_EQ(at(canvas, 31.5, 31.5), QColor(Qt::red));
    EXPECT_EQ(at(canvas, 85.5, 85.5), QColor(Qt::red));
    EXPECT_EQ(at(canvas, 30, 58).alpha(), 0);
    EXPECT_EQ(at(canvas, 86.5, 58).alpha(), 0);
    EXPECT_TRUE(callButtonCanvas(Image(), 2).isNull());
}

TEST(CallSceneButtonCacheTest, DrawsAWhiteShapeOffAndATintedShapeOnAWhiteDiscOn) {
    // The drawing takes no scale argument, so the expected one is read from the current device.
    const double scale = ui::Device::current().scale();
    const auto plain = makeCallSceneButtonCache(square(20), std::nullopt, false, {}, false, {});
    ASSERT_FALSE(plain.normalImage.isNull());
    ASSERT_FALSE(plain.selectedImage.isNull());
    for (const Image& image : {plain.normalImage, plain.selectedImage}) {
        EXPECT_EQ(image.size(), ui::Size(117, 117));
        EXPECT_EQ(image.scale(), scale);
    }
    EXPECT_EQ(at(plain.normalImage, 58, 58), QColor(Qt::white));
    EXPECT_EQ(at(plain.normalImage, 5, 5).alpha(), 0);
    EXPECT_EQ(at(plain.selectedImage, 58, 58), QColor(Qt::black));
    // (5, 5) is about 75 points from the centre, beyond the 58.5 of a circle that touches the
    // canvas edges. The white therefore has to reach into the corners of the picture.
    EXPECT_EQ(at(plain.selectedImage, 5, 5), QColor(Qt::white));

    // The source is white and the result pure blue: the icon gives the shape, and the tint
    // replaces its colour. Without a tint the lit shape is black, as checked above.
    const auto tinted = makeCallSceneButtonCache(square(20, Qt::white), Color(0, 0, 1), false, {}, false, {});
    EXPECT_EQ(at(tinted.selectedImage, 58, 58), QColor(Qt::blue));

    const auto blue = makeCallSceneButtonCache(square(20), std::nullopt, false, {}, true, {});
    // An alpha of 84 out of 255 is about a third, so the plate lets the background through, and
    // the shape on it is white instead of black.
    EXPECT_EQ(at(blue.selectedImage, 5, 5).alpha(), 84);
    EXPECT_EQ(at(blue.selectedImage, 58, 58), QColor(Qt::white));

    const auto original = makeCallSceneButtonCache(square(20, Qt::green), std::nullopt, true, {}, false, {});
    EXPECT_EQ(at(original.normalImage, 58, 58), QColor(Qt::green));
    EXPECT_EQ(at(original.selectedImage, 58, 58), QColor(Qt::green));  // the icon at its own 20 points
    // With original colours the lit icon covers 48.5 to 68.5 points, so 40 already shows the disc.
    // Enlarged to 55 points it would start at 31 and this sample would be green.
    EXPECT_EQ(at(original.selectedImage, 40, 58), QColor(Qt::white));

    const auto none = makeCallSceneButtonCache({}, std::nullopt, false, {}, false, {});
    EXPECT_TRUE(none.normalImage.isNull());
    EXPECT_TRUE(none.selectedImage.isNull());
    // The same call as before except for the alternate icon, which alone is enough to get
    // pictures.
    const auto alternate = makeCallSceneButtonCache({}, std::nullopt, false, square(20), false, {});
    EXPECT_EQ(at(alternate.normalImage, 58, 58), QColor(Qt::white));
}

// A player whose calibration multiplies every channel by the factors it holds now.
struct FactorPlayer : testing::RecordingPlayer {
    // Read at the time of each call, so a test can change the calibration of a player that a
    // KitCalibration already refers to. The picture and the filter below must use the same
    // factors, or the two ways of calibrating would disagree.
    imaging::RgbaColor factors{1, 0.5, 0.25, 1};
    QImage calibratedImage(const QImage& image) const override { return imaging::ColorMatrixFilter(factors).apply(image); }
    std::optional<imaging::ColorMatrixFilter> makeCalibrationFilter() const override { return imaging::ColorMatrixFilter(factors); }
};

// Compares contents, so pictures drawn separately can be equal. Two null images are equal as well,
// which is why a caller has to check apart that something was drawn.
bool samePixels(const CallSceneButtonCache& a, const CallSceneButtonCache& b) {
    return a.normalImage.pixels() == b.normalImage.pixels() && a.selectedImage.pixels() == b.selectedImage.pixels() &&
           a.normalImage.scale() == b.normalImage.scale();
}

TEST(KeptCallSceneButtonCacheTest, KeepsWhatAFreshDrawingGivesAndLooksItUpForTheSameIconStoredApart) {
    // Fixes the screen scale for the whole test, because a different scale counts as a different
    // drawing.
    const ui::ScopedDevice phone(ui::Device::profileFor(QStringLiteral("iPhone16,1")));
    const auto player = std::make_shared<FactorPlayer>();
    const KitCalibration calibration(player);
    const auto kept = keptCallSceneButtonCache(square(21, Qt::cyan), Color(0, 1, 0), false, {}, false, calibration);
    EXPECT_TRUE(samePixels(kept, makeCallSceneButtonCache(square(21, Qt::cyan), Color(0, 1, 0), false, {}, false, calibration)));
    // Another image of the same pixels, as a screen pads its icon again at each set-up: looked up, not drawn.
    const std::size_t drawings = callSceneButtonDrawingsMade();
    // This square has a pixel buffer of its own, so the lookup can succeed only by comparing what
    // the icon contains, not where it is stored.
    const auto again = keptCallSceneButtonCache(square(21, Qt::cyan), Color(0, 1, 0), false, {}, false, calibration);
    EXPECT_EQ(callSceneButtonDrawingsMade(), drawings);
    EXPECT_TRUE(samePixels(again, kept));
    // Each screen gets pictures of its own identity, their pixels shared.
    EXPECT_NE(again.normalImage.pixels().cacheKey(), kept.normalImage.pixels().cacheKey());
    // A plain QImage copy would keep the same cache key. Different keys over one buffer mean two
    // separate images wrapped around shared pixels. constBits() is used because bits() would
    // detach and copy them.
    EXPECT_EQ(again.normalImage.pixels().constBits(), kept.normalImage.pixels().constBits());
}

TEST(KeptCallSceneButtonCacheTest, DrawsAgainForAChangeOfAnyPartOfWhatThePicturesAreDrawnFrom) {
    const ui::ScopedDevice phone(ui::Device::profileFor(QStringLiteral("iPhone16,1")));
    const auto player = std::make_shared<FactorPlayer>();
    const auto otherPlayer = std::make_shared<FactorPlayer>();
    struct Case {
        const char* change;
        Image icon = square(22, Qt::magenta);
        std::optional<Color> tint;
        bool keepsOriginalColors = false;
        Image alternate;
        bool bluePlate = false;
        KitCalibration calibration;
        QString device = QStringLiteral("iPhone16,1");
    };
    // Most rows change one thing against the first. "alternate icon" builds on "original colours",
    // and "another player" repeats "calibration" with a second player whose factors are equal, so
    // the player itself has to count. "icon scale" keeps the 22 pixels but makes them 11 points.
    // The last row passes the same arguments as the first and differs only through the current
    // device.
    const Case cases[] = {
        {"none", square(22, Qt::magenta), std::nullopt, false, {}, false, {}, QStringLiteral("iPhone16,1")},
        {"icon pixels", square(22, Qt::yellow), std::nullopt, false, {}, false, {}, QStringLiteral("iPhone16,1")},
        {"icon size", square(23, Qt::magenta), std::nullopt, false, {}, false, {}, QStringLiteral("iPhone16,1")},
        {"icon scale", Image(square(22, Qt::magenta).pixels(), 2), std::nullopt, false, {}, false, {}, QStringLiteral("iPhone16,1")},
        {"tint", square(22, Qt::magenta), Color(0, 0, 1), false, {}, false, {}, QStringLiteral("iPhone16,1")},
        {"original colours", square(22, Qt::magenta), std::nullopt, true, {}, false, {}, QStringLiteral("iPhone16,1")},
        {"alternate icon", square(22, Qt::magenta), std::nullopt, true, square(10, Qt::green), false, {}, QStringLiteral("iPhone16,1")},
        {"blue plate", square(22, Qt::magenta), std::nullopt, false, {}, true, {}, QStringLiteral("iPhone16,1")},
        {"calibration", square(22, Qt::magenta), std::nullopt, false, {}, false, KitCalibration(player), QStringLiteral("iPhone16,1")},
        {"another player", square(22, Qt::magenta), std::nullopt, false, {}, false, KitCalibration(otherPlayer), QStringLiteral("iPhone16,1")},
        {"screen scale", square(22, Qt::magenta), std::nullopt, false, {}, false, {}, QStringLiteral("iPhone12,8")},
    };
    // The scoped device must cover both calls, so that the kept and the fresh pictures are drawn
    // for the same screen. The fresh drawing does not go into the count, which lets the loops
    // below expect exactly one more for a new case.
    const auto keep = [](const Case& c) {
        const ui::ScopedDevice device(ui::Device::profileFor(c.device));
        const auto kept = keptCallSceneButtonCache(c.icon, c.tint, c.keepsOriginalColors, c.alternate, c.bluePlate, c.calibration);
        const auto fresh = makeCallSceneButtonCache(c.icon, c.tint, c.keepsOriginalColors, c.alternate, c.bluePlate, c.calibration);
        EXPECT_TRUE(samePixels(kept, fresh)) << c.change;
        return kept;
    };
    // Each case draws once: the first time it is new, the second time it is looked up.
    for (const Case& c : cases) {
        // Taken anew for every case, so a failure names the row that drew too often or not at all.
        const std::size_t before = callSceneButtonDrawingsMade();
        ASSERT_FALSE(keep(c).normalImage.isNull()) << c.change;
        EXPECT_EQ(callSceneButtonDrawingsMade(), before + 1) << c.change;
    }
    const std::size_t all = callSceneButtonDrawingsMade();
    // A second full pass also shows that later rows did not push out earlier ones: all eleven
    // pairs are still kept.
    for (const Case& c : cases) keep(c);
    EXPECT_EQ(callSceneButtonDrawingsMade(), all);
    // The same player with its calibration changed draws again too; back as it was, it is looked up.
    const Case calibrated = cases[8];
    // The row copied above is picked by its position, so it has to stay the "calibration" one when
    // rows are added. Its icon and player remain the same here; only the factors inside the player
    // change.
    player->factors = {0.5, 1, 1, 1};
    keep(calibrated);
    EXPECT_EQ(callSceneButtonDrawingsMade(), all + 1);
    player->factors = {1, 0.5, 0.25, 1};
    // The total stays at one extra: the pair drawn with the first factors was kept next to the
    // newer one, not replaced by it.
    keep(calibrated);
    EXPECT_EQ(callSceneButtonDrawingsMade(), all + 1);
}

// Gives each test a toggle button that is off, has its pictures drawn and sits in a parent view.
class CallSceneButtonTest : public ::testing::Test {
protected:
    // Declared first so that virtual time is in place before the views are made and is taken away
    // after they are gone.
    foundation::ScopedVirtualClock clock;
    std::shared_ptr<ui::View> parent = ui::make<ui::View>(Rect(0, 0, 300, 300));
    std::shared_ptr<CallSceneButton> button = ui::make<CallSceneButton>(lookOf(Appearance::os15));

    void SetUp() override {
        parent->addSubview(button);
        button->setFrame({10, 10, 80, 80});
        button->renderIconImages(square(20));
        button->setUpBackground();
    }
    // The button shows its state by exchanging the picture for the normal control state, so that
    // is the one to read whether it is on or off.
    Image shownAtRest() const { return button->image(ui::ControlStateNormal); }
};

TEST_F(CallSceneButtonTest, ATapTogglesAfterTheCrossDissolve) {
    ASSERT_FALSE(button->normalImage.isNull());
    EXPECT_EQ(shownAtRest(), button->normalImage);
    button->sendActions(ui::ControlEventTouchDown);
    EXPECT_EQ(shownAtRest(), button->normalImage);  // pressing alone changes nothing
    button->sendActions(ui::ControlEventTouchUpInside);
    // The flag changes with the release itself, while the picture is checked only once the fade,
    // plus a small margin, has passed.
    EXPECT_TRUE(button->isButtonSelected);
    clock.advance(CallSceneButton::selectionFadeDuration + 0.05);
    EXPECT_EQ(shownAtRest(), button->selectedImage);
    // The two pictures trade places between the control states. The control's own selected flag
    // stays false, so isButtonSelected is the one to ask.
    EXPECT_EQ(button->image(ui::ControlStateSelected), button->normalImage);
    EXPECT_FALSE(button->isSelected());
}

TEST_F(CallSceneButtonTest, AMomentaryButtonIsLitOnlyWhileHeld) {
    button->isToggleButton = false;
    button->sendActions(ui::ControlEventTouchDown);
    // Moves no time on, so the lit picture must be there without waiting for a fade. Letting go
    // does need the fade time.
    clock.advance(0);
    EXPECT_EQ(shownAtRest(), button->selectedImage);
    EXPECT_TRUE(button->isButtonSelected);
    clock.advance(1);
    EXPECT_EQ(shownAtRest(), button->selectedImage);
    button->sendActions(ui::ControlEventTouchUpInside);
    clock.advance(CallSceneButton::selectionFadeDuration + 0.05);
    EXPECT_EQ(shownAtRest(), button->normalImage);
    EXPECT_FALSE(button->isButtonSelected);
}

TEST_F(CallSceneButtonTest, SelectingTheCurrentStateOrALockedButtonChangesNothing) {
    button->setButtonSelected(false, true);
    clock.advance(1);
    EXPECT_EQ(shownAtRest(), button->normalImage);
    // From here the lock is tried by all three ways in: the toggle, the direct setter and a full
    // tap sent as one combined event.
    button->canSelect = false;
    button->toggleSelection();
    button->setButtonSelected(true, true);
    button->sendActions(ui::ControlEventTouchDown | ui::ControlEventTouchUpInside);
    clock.advance(1);
    EXPECT_FALSE(button->isButtonSelected);
    EXPECT_EQ(shownAtRest(), button->normalImage);
}

TEST_F(CallSceneButtonTest, PressingSwellsAndShowsThePressPictureOnlyWhenOff) {
    button->setOS27PressImage(square(10));
    EXPECT_EQ(button->os27PressView->superview(), button);
    EXPECT_FALSE(button->os27PressView->isHidden());
    button->setOS27Pressed(true, 1.05);
    EXPECT_EQ(button->transform(), ui::AffineTransform::scale(1.05, 1.05));
    EXPECT_EQ(button->os27PressView->alpha(), 1);
    // Sets the bare flag, without the picture change that goes with the setter. The press picture
    // follows it at the next setOS27Pressed call, which is why that call is repeated.
    button->isButtonSelected = true;
    button->setOS27Pressed(true, 1.05);
    EXPECT_EQ(button->os27PressView->alpha(), 0);
    // The factor is set, not multiplied onto the earlier one: pressing twice gives 1.05, not
    // 1.1025.
    EXPECT_EQ(button->transform(), ui::AffineTransform::scale(1.05, 1.05));
    button->setOS27Pressed(false, 1.05);
    EXPECT_EQ(button->transform(), ui::AffineTransform::identity());
    button->setOS27PressImage(Image());
    EXPECT_TRUE(button->os27PressView->isHidden());
}

TEST(CallSceneButtonBackgroundTest, PlateColourAndBlurByLook) {
    foundation::ScopedVirtualClock clock;
    struct Case {
        Appearance look;
        std::optional<Color> plate;  // none: left as it was
    };
    const Color earlier = Color(0.2, 0.3, 0.4);
    for (const Case& c : {Case{Appearance::os14, Color::white(1, 0.15)}, Case{Appearance::os15, Color::white(1, 0.05)},
                          Case{Appearance::os27, Color::white(1, 0.05)}, Case{Appearance::mouse, std::nullopt}}) {
        const auto parent = ui::make<ui::View>(Rect(0, 0, 200, 200));
        const auto button = ui::make<CallSceneButton>(lookOf(c.look));
        parent->addSubview(button);
        button->useBlurView = true;
        button->background2View->setBackgroundColor(earlier);
        // The colour and border given beforehand reveal what the set-up touches. The mouse look
        // leaves the colour but clears the border to 0; the other three replace the colour and
        // leave the border at 2.
        button->background2View->layer()->setBorderWidth(2);
        button->renderIconImages(square(20));
        button->setUpBackground();
        EXPECT_EQ(button->background2View->backgroundColor(), c.plate.value_or(earlier)) << appearanceRawValue(c.look);
        EXPECT_EQ(button->background2View->layer()->borderWidth(), c.plate ? 2 : 0) << appearanceRawValue(c.look);
        EXPECT_EQ(button->blurView->superview(), parent);
        const auto& siblings = parent->subviews();
        EXPECT_EQ(siblings.size(), 2u);
        // The front of the list is the lowest view. With exactly two siblings, the blur lies under
        // the button with nothing in between.
        EXPECT_EQ(siblings.front(), button->blurView);  // directly below the button
    }
}

TEST(CallSceneButtonBackgroundTest, ThePlateAndThePicturesPassThroughTheLooksCalibration) {
    struct GreenlessPlayer : testing::RecordingPlayer {
        Color calibratedColor(const Color& color, double) const override { return {color.red(), 0, color.blue(), color.alpha()}; }
        // Fills the whole picture, so even the corner, transparent in an uncalibrated off picture,
        // turns red. The corner pixel checked below thus proves that the picture went through
        // here.
        QImage calibratedImage(const QImage& image) const override {
            QImage filled = image;
            filled.fill(Qt::red);
            return filled;
        }
    };
    foundation::ScopedVirtualClock clock;
    const auto calibrating = std::make_shared<GreenlessPlayer>();
    const auto parent = ui::make<ui::View>(Rect(0, 0, 200, 200));
    const auto button = ui::make<CallSceneButton>(KitLook{Appearance::os14, false, false, KitCalibration(calibrating)});
    parent->addSubview(button);
    button->renderIconImages(square(20));
    button->setUpBackground();
    // The os14 plate is white at 0.15. Taking out the green gives (1, 0, 1) and leaves the alpha
    // alone.
    EXPECT_EQ(button->background2View->backgroundColor(), Color(1, 0, 1, 0.15));
    ASSERT_FALSE(button->normalImage.isNull());
    EXPECT_EQ(button->normalImage.pixels().pixelColor(0, 0), QColor(Qt::red));
}

TEST(CallSceneButtonOS26Test, SelectionShowsAsTintAndBackground) {
    foundation::ScopedVirtualClock clock;
    const auto button = ui::make<CallSceneButton>(lookOf(Appearance::os26));
    // The plate view gets a picture so that hiding and showing it again can be observed.
    button->os27PlateView->setImage(square(10));
    button->setUpBackground();
    EXPECT_EQ(button->tintColor(), Color::white(1));
    button->setButtonSelected(true, false);
    EXPECT_TRUE(button->isButtonSelected);
    EXPECT_EQ(button->tintColor(), Color::black());
    EXPECT_EQ(button->backgroundColor(), Color::white(1));
    EXPECT_TRUE(button->os27PlateView->isHidden());
    // The test does not switch the button off first: dimming it and applying the colours again is
    // enough to replace the white background with a clear one and bring the plate back.
    button->os27Dimmed = true;
    button->applyOS26SelectionColors(false);
    EXPECT_EQ(button->tintColor(), Color::white(1, 0.5));
    EXPECT_EQ(button->backgroundColor(), Color::clear());
    EXPECT_FALSE(button->os27PlateView->isHidden());
}

}  // namespace
}  // namespace velkaro
