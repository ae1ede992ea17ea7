/*
 * Exercises the kit's widgets and drawing helpers without a screen. Views are made, given a frame
 * and laid out by hand with layoutIfNeeded, then checked through their properties and layers or
 * through pixels rendered by OffscreenHost. Button tests share a fixture whose virtual clock moves
 * press animations on and whose injector plays the fingers, so no real time passes. The contact
 * pictures are compared with the ones KitAssets loads, which ties those tests to the bundled
 * resources. Blur tests mix both ways: recorded settings are read back, and the saturation is
 * measured in the drawn result.
 */
#include "Velkaro/cues/cue_test_support.h"
#include "Velkaro/uikit/adjustable_blur_view.h"
#include "Velkaro/uikit/contact_initials_image.h"
#include "Velkaro/uikit/cross_fade_image_button.h"
#include "Velkaro/uikit/custom_blur_effect_view.h"
#include "Velkaro/uikit/emoji_flow_layout.h"
#include "Velkaro/uikit/gradient_view.h"
#include "Velkaro/uikit/kit_assets.h"
#include "Velkaro/uikit/round_views.h"
#include "Velkaro/uikit/shimmer_label.h"

#include "platform/foundation/clock.h"
#include "platform/ui/effects/glass_effect.h"
#include "platform/ui/hosts/offscreen_host.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/scrolling/collection_view.h"
#include "platform/ui/views/accessibility.h"
#include "platform/ui/views/event_dispatcher.h"
#include "platform/ui/views/touch_injector.h"

#include <QCoreApplication>
#include <QPainter>

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using ui::Rect;

// On a 100 x 40 frame the radius tells which side was halved: 20 comes from the height, 50 from
// the width. In these cases the views that round from the width do not clip.
TEST(RoundViewsTest, EachRoundsFromItsOwnSideAndClipsWhereItShould) {
    struct Case {
        std::shared_ptr<ui::View> view;
        double radius;
        bool clips;
    };
    const Rect frame(0, 0, 100, 40);
    for (const Case& c : {Case{ui::make<RoundButton>(frame), 20, true}, Case{ui::make<RoundView>(frame), 50, false},
                          Case{ui::make<RoundImageView>(), 20, true}, Case{ui::make<RoundImageView2>(), 50, false},
                          Case{ui::make<RoundVisualEffectView>(), 20, true}}) {
        // Some of the views are made without a frame, so all get the same one here before layout
        // works out the radius.
        c.view->setFrame(frame);
        c.view->layoutIfNeeded();
        EXPECT_EQ(c.view->layer()->cornerRadius(), c.radius) << typeid(*c.view).name();
        EXPECT_EQ(c.view->clipsToBounds(), c.clips) << typeid(*c.view).name();
    }
}

// Layout resizes the mask at once but leaves the view without it until the event loop has run.
TEST(RoundViewsTest, MaskFollowsTheBoundsAndIsBackOneMainTurnLater) {
    auto view = ui::make<MaskImageView>();
    auto mask = ui::make<ui::ImageView>();
    view->setMaskImageView(mask);
    view->setFrame(Rect(0, 0, 80, 30));
    view->layoutIfNeeded();
    EXPECT_EQ(mask->frame(), Rect(0, 0, 80, 30));
    // Right after layout the mask is off; code that reads maskView() at this point must expect
    // null.
    EXPECT_EQ(view->maskView(), nullptr);
    // Runs the queued work that puts the mask back.
    QCoreApplication::processEvents();
    EXPECT_EQ(view->maskView(), mask);
}

// The colour at the middle of a pixel row of a rendered view.
QColor rowColor(const QImage& image, int y) { return image.pixelColor(image.width() / 2, y); }

TEST(GradientViewTest, BottomColourAtTheBottomEdgeTopColourAtTheTop) {
    auto view = ui::make<GradientView2>(Rect(0, 0, 10, 40));
    view->setTopColor(ui::Color(1, 0, 0));
    view->setBottomColor(ui::Color(0, 0, 1));
    view->layoutIfNeeded();
    const QImage image = ui::OffscreenHost(view, {10, 40}, 1).render();
    // One row in from the edge the blend has barely begun: the middle of row 1 is 1.5 / 40 of the
    // way down, leaving red at about 245. Row 38 mirrors it, with red near 10, hence the limits of
    // 240 and 15.
    EXPECT_GT(rowColor(image, 1).red(), 240);
    EXPECT_GT(rowColor(image, 38).blue(), 240);
    EXPECT_LT(rowColor(image, 38).red(), 15);
    // Setting the colours must not leave an animation on the layer, or the gradient would slide to
    // them instead of showing them at once.
    EXPECT_TRUE(view->leftGradiation()->animationKeys().isEmpty());

    auto fixed = ui::make<GradientView>(Rect(0, 0, 10, 40));
    fixed->layoutIfNeeded();
    const auto& colors = fixed->leftGradiation()->colors();
    ASSERT_EQ(colors.size(), 2u);
    EXPECT_EQ(colors[0], ui::Color::white(0.98));
    EXPECT_EQ(colors[1], ui::Color::white(1.0));
}

TEST(GradientViewTest, BothColoursPassThroughTheCalibrationItIsGiven) {
    // A calibration that removes red makes it plain whether a colour went through it; the level is
    // ignored.
    struct RedlessPlayer : testing::RecordingPlayer {
        ui::Color calibratedColor(const ui::Color& color, double) const override { return {0, color.green(), color.blue()}; }
    };
    // KitCalibration holds the player weakly, so this pointer has to live until the colours are
    // checked; without it they would pass unchanged.
    const auto calibrating = std::make_shared<RedlessPlayer>();
    auto view = ui::make<GradientView2>(Rect(0, 0, 10, 40));
    view->calibration = KitCalibration(calibrating);
    view->setTopColor(ui::Color(1, 0.5, 0));
    view->setBottomColor(ui::Color(1, 0, 1));
    view->layoutIfNeeded();
    // The layer lists the bottom colour first: (1, 0, 1) loses its red to become (0, 0, 1), then
    // the top one, (1, 0.5, 0), becomes (0, 0.5, 0).
    EXPECT_EQ(view->leftGradiation()->colors(), (std::vector<ui::Color>{ui::Color(0, 0, 1), ui::Color(0, 0.5, 0)}));
}

// One button in a 300-point root, with a counter for its taps. The order of the members matters:
// they are built from top to bottom, and the injector needs both the root and the clock.
class ButtonTest : public ::testing::Test {
protected:
    foundation::ScopedVirtualClock clock;
    std::shared_ptr<ui::View> root = ui::make<ui::View>(Rect(0, 0, 300, 300));
    std::shared_ptr<CrossFadeImageButton> button = ui::make<CrossFadeImageButton>(ui::Image(), ui::Image(), QString("Snooze"));
    ui::TouchInjector fingers{ui::EventDispatcher::create(root), clock.clock()};
    int taps = 0;
    void SetUp() override {
        // The button covers x 100 to 200 and y 100 to 160; the finger positions in the tests are
        // chosen against these edges.
        button->setFrame(Rect(100, 100, 100, 60));
        root->addSubview(button);
        button->addAction([this](ui::Control&) { ++taps; }, ui::ControlEventTouchUpInside);
        root->layoutIfNeeded();
    }
};

TEST_F(ButtonTest, CapsuleUnlessARadiusIsGiven) {
    // Half the height of 60.
    EXPECT_EQ(button->layer()->cornerRadius(), 30);
    button->cornerRadius = 8;
    // cornerRadius is a plain field, so writing it triggers nothing; the layout has to be asked
    // for before the new radius shows.
    button->setNeedsLayout();
    button->layoutIfNeeded();
    EXPECT_EQ(button->normalImageView()->layer()->cornerRadius(), 8);
}

TEST_F(ButtonTest, PressFadesInAndGrowsAndOnlyALiftInsideTaps) {
    const int finger = fingers.down({150, 130});
    // A tenth of a second on the virtual clock is enough for the press to finish, so the end
    // values can be compared exactly.
    clock.advance(0.1);
    EXPECT_DOUBLE_EQ(button->highlightedImageView()->alpha(), 1);
    EXPECT_DOUBLE_EQ(button->transform().a, 1.035);
    fingers.move(finger, {215, 130});  // 15 points outside: still pressed
    EXPECT_TRUE(button->isHighlighted());
    // x 215 is 15 points past the right edge: near enough to stay highlighted while the finger is
    // down, but lifting there is not a tap.
    fingers.up(finger, {215, 130});
    clock.advance(0.18);
    EXPECT_EQ(taps, 0);
    EXPECT_DOUBLE_EQ(button->highlightedImageView()->alpha(), 0);
    // The same button still answers a proper tap after the cancelled one, and counts it once.
    fingers.tap({150, 130});
    EXPECT_EQ(taps, 1);
}

TEST_F(ButtonTest, ADisabledButtonIsFadedAndNeverPressed) {
    button->setEnabled(false);
    EXPECT_DOUBLE_EQ(button->alpha(), 0.45);
    // The finger lands in the middle of the button, so it is the disabled state and not a miss
    // that keeps it from highlighting.
    fingers.down({150, 130});
    EXPECT_FALSE(button->isHighlighted());
}

TEST(ShimmerLabelTest, SweepRunsOnlyWithAWidthAndTheOverlayFollowsTheText) {
    auto label = ui::make<ShimmerLabel>();
    label->setText("slide to answer");
    label->layoutIfNeeded();
    // Laid out without a frame the label has no width to sweep across, so no animation may be
    // added yet.
    EXPECT_EQ(label->shimmerMaskLayer()->animation(ShimmerLabel::shimmerKey), nullptr);
    label->setFrame(Rect(0, 0, 200, 30));
    label->layoutIfNeeded();
    auto sweep = std::dynamic_pointer_cast<const ui::BasicAnimation>(label->shimmerMaskLayer()->animation(ShimmerLabel::shimmerKey));
    ASSERT_NE(sweep, nullptr);
    // The sweep runs from half a width before the label to half a width past it: for 200 points,
    // -100 to 300.
    EXPECT_EQ(std::get<double>(sweep->fromValue), -100);
    EXPECT_EQ(std::get<double>(sweep->toValue), 300);
    // The mask rests one full width to the left of the text, at x -200.
    EXPECT_EQ(label->shimmerMaskLayer()->frame(), Rect(-200, 0, 200, 30));
    label->setFont(ui::Font::systemFont(22));
    // The overlay is a second label over the first, so a font or text that did not reach it would
    // show as a double image.
    EXPECT_EQ(label->whiteLabel()->font(), label->font());
    // Clearing the text must also clear the overlay and what is read out for accessibility.
    label->setText({});
    EXPECT_TRUE(label->whiteLabel()->text().isEmpty());
    EXPECT_TRUE(ui::accessibility(*label).label.isEmpty());
}

// Two sections of eight cells and an empty one, the last to show what happens to a header that has
// no cell to follow.
class EmojiSections : public ui::CollectionViewDataSource {
public:
    std::vector<int> items{8, 8, 0};
    int numberOfSections(ui::CollectionView&) override { return int(items.size()); }
    int numberOfItemsInSection(ui::CollectionView&, int section) override { return items[section]; }
    std::shared_ptr<ui::CollectionViewCell> cellForItem(ui::CollectionView& view, const ui::IndexPath& path) override {
        return view.dequeueReusableCell("cell", path);
    }
};

TEST(EmojiFlowLayoutTest, HeadersStickToTheLeftEdgeAndLeaveWithTheirLastCell) {
    auto layout = std::make_shared<EmojiFlowLayout>();
    layout->setScrollDirection(ui::CollectionViewScrollDirection::Horizontal);
    layout->setItemSize({40, 40});
    layout->setMinimumLineSpacing(0);
    layout->setMinimumInteritemSpacing(0);
    // The view is 80 high and cells are 40, so each column holds two; eight cells fill four
    // columns, 160 points, after a 20-point header.
    layout->setHeaderReferenceSize({20, 40});
    auto sections = std::make_shared<EmojiSections>();
    auto view = ui::make<ui::CollectionView>(Rect(0, 0, 200, 80), layout);
    view->registerCell("cell");
    view->setDataSource(sections);
    view->layoutIfNeeded();
    // Section 0: header 0..20, four columns of two 20..180; section 1 header 180..200, cells 200..360.
    auto headerX = [&](double offset, int section) -> std::optional<double> {
        view->setContentOffset({offset, 0});
        for (const auto& a : layout->layoutAttributesForElementsInRect(view->bounds()))
            if (a.elementKind == ui::CollectionViewFlowLayout::elementKindSectionHeader && a.indexPath.section == section) {
                EXPECT_EQ(a.zIndex, EmojiFlowLayout::headerZIndex);
                return a.frame.x();
            }
        return std::nullopt;
    };
    EXPECT_EQ(headerX(90, 0), 90);    // half scrolled out: pinned to the visible left edge
    // At 170 the header reaches to 190, past its section's end at 180, and still is not pushed
    // back.
    EXPECT_EQ(headerX(170, 0), 170);  // the header's own frame is out of the rect, still added
    EXPECT_EQ(headerX(0, 1), 200);    // before its section arrives it sits at its first cell
    EXPECT_EQ(headerX(300, 1), 300);
    // Section 0 ended at 180, well left of the visible edge at 300, so its header has gone with
    // its cells.
    EXPECT_EQ(headerX(300, 0), std::nullopt);
    EXPECT_EQ(headerX(300, 2), 360);  // an empty section's header stays where the base put it
    EXPECT_EQ(headerX(0, 2), std::nullopt);  // and none is added for it
    // Header positions depend on the scroll offset, so the layout has to be worked out again
    // whenever the bounds change.
    EXPECT_TRUE(layout->shouldInvalidateLayoutForBoundsChange({}));
    EXPECT_EQ(EmojiFlowLayout::fromArchiveDefaults()->headerReferenceSize(), ui::Size(50, 50));
}

// Sampled pixels that are nearly white.
int whitePixels(const QImage& image) {
    int white = 0;
    for (int y = 0; y < image.height(); y += 4)
        for (int x = 0; x < image.width(); x += 4) white += image.pixelColor(x, y).lightness() > 240;
    return white;
}

TEST(ContactInitialsImageTest, LettersFontsAndAssetsFollowTheLook) {
    // The word ends at the first space, so text that starts with spaces has an empty first word;
    // they are not skipped.
    EXPECT_EQ(firstWord("  Lisa"), "");
    EXPECT_EQ(firstWord("Anna Bauer"), "Anna");
    EXPECT_EQ(firstWord("Anna"), "Anna");

    const KitLook classic{Appearance::os14, false, false, {}};
    const KitLook newestDark{Appearance::os26, true, false, {}};
    // In the classic look a single letter is set at 19 points and a pair at 18, while the newest
    // look uses 18 for a single letter.
    EXPECT_EQ(initialsFont(classic, 1, 1).pointSize(), 19);
    EXPECT_EQ(initialsFont(classic, 2, 1).pointSize(), 18);
    EXPECT_EQ(initialsFont(newestDark, 1, 1).pointSize(), 18);
    EXPECT_EQ(initialsFont(newestDark, 1, 1).weight(), ui::FontWeight::Bold);
    EXPECT_EQ(unknownContactImageName(classic), "icon_user_unknown");
    // Picture names are shared between looks: os17 uses the one marked os15, and quillon1 below
    // uses the light background marked os26.
    EXPECT_EQ(unknownContactImageName({Appearance::os17, false, false}), "icon_user_unknown_os15");
    EXPECT_EQ(unknownContactImageName(newestDark), "icon_user_unknown_dark_os26");
    EXPECT_EQ(initialsBackgroundName(newestDark), "icon_background_initial_messages_dark_os26");
    EXPECT_EQ(initialsBackgroundName({Appearance::quillon1, false, false}), "icon_background_initial_messages_os26");

    // The unknown contact's shoulders end at the round edge: nothing is drawn in the corners below it.
    for (const QString name : {"icon_user_unknown", "icon_user_unknown_os15", "icon_user_unknown_os26", "icon_user_unknown_dark_os26"}) {
        const QImage unknown = KitAssets::image(name);
        ASSERT_FALSE(unknown.isNull()) << name.toStdString();
        const int w = unknown.width(), h = unknown.height();
        // Both points lie just outside the circle that fits the picture: 0.275 of the width from
        // the centre and 0.45 of the height below it, a distance of about 0.527 against a radius
        // of 0.5. The middle of the same row is inside and must be covered.
        EXPECT_EQ(unknown.pixelColor(w * 9 / 40, h * 19 / 20).alpha(), 0) << name.toStdString();
        EXPECT_EQ(unknown.pixelColor(w * 31 / 40, h * 19 / 20).alpha(), 0) << name.toStdString();
        EXPECT_GT(unknown.pixelColor(w / 2, h * 19 / 20).alpha(), 200) << name.toStdString();
    }

    // Letters give a round 40-point picture with white text; a scale that is no number still gives one.
    for (double scale : {1.0, std::nan(""), -2.0}) {
        const ui::Image picture = makeContactInitialsImage(std::nullopt, std::nullopt, "AB", scale, classic);
        ASSERT_EQ(picture.pixels().size(), QSize(40, 40)) << scale;
        EXPECT_EQ(picture.pixels().pixelColor(0, 0).alpha(), 0);
    }
    const QImage big = makeContactInitialsImage(std::nullopt, std::nullopt, "A", 10, classic).pixels();
    // 40 points at scale 10. The large picture gives the letter enough pixels for the sampling in
    // whitePixels to hit it.
    EXPECT_EQ(big.size(), QSize(400, 400));
    EXPECT_GT(whitePixels(big), 20);
    // While texts are hidden only the background shows.
    const QImage hidden = makeContactInitialsImage(std::nullopt, std::nullopt, "A", 10, KitLook{Appearance::os14, false, true, {}}).pixels();
    EXPECT_EQ(hidden.size(), QSize(400, 400));
    EXPECT_EQ(whitePixels(hidden), 0);
    // No letters, or three: the unknown-contact picture of the look.
    const QImage unknown = KitAssets::image("icon_user_unknown");
    ASSERT_FALSE(unknown.isNull());
    // A sign with a digit, three letters and nothing at all each fall back to the picture for an
    // unknown contact.
    for (const QString& initials : {QString("+1"), QString("ABC"), QString()})
        EXPECT_EQ(makeContactInitialsImage(std::nullopt, std::nullopt, initials, 1, classic).pixels(), unknown) << initials.toStdString();
    EXPECT_EQ(makeContactInitialsImage(std::nullopt, std::nullopt, "", 1, newestDark).pixels(), KitAssets::image("icon_user_unknown_dark_os26"));
    // The background shows under the letters: grey at the disc's edge, clear outside it.
    const QImage drawn = makeContactInitialsImage(std::nullopt, std::nullopt, "AB", 1, classic).pixels();
    // (20, 2) is 18 points above the centre of a disc of radius 20: inside its edge, but above the
    // letters.
    EXPECT_GT(drawn.pixelColor(20, 2).alpha(), 200);
    EXPECT_LT(drawn.pixelColor(20, 2).lightness(), 200);
}

// A small picture with a sharp vertical edge: black left half, white right half.
ui::Image edgePicture() {
    return ui::Image::drawn({40, 20}, 1, true, [](QPainter& painter) {
        painter.fillRect(QRectF(0, 0, 20, 20), Qt::black);
        painter.fillRect(QRectF(20, 0, 20, 20), Qt::white);
    });
}

TEST(BlurViewsTest, GaussianBlurImageViewKeepsTheSharpOriginal) {
    auto view = ui::make<GaussianBlurImageView>();
    view->setImage(edgePicture());
    // Column 19 is the last black one before the edge. With the default radius the picture passes
    // through sharp.
    EXPECT_EQ(view->image().pixels().pixelColor(19, 10), QColor(Qt::black));
    view->blurRadius = 4;
    // The picture is set again after the radius changes, so that the shown one is made with a
    // radius of 4.
    view->setImage(edgePicture());
    const QImage shown = view->image().pixels();
    EXPECT_EQ(shown.size(), QSize(40, 20));
    // Next to the edge black and white mix, so the pixel must be a middle grey: neither the black
    // it was nor white.
    EXPECT_GT(shown.pixelColor(19, 10).lightness(), 60);
    EXPECT_LT(shown.pixelColor(19, 10).lightness(), 200);
    // Clamped edges: no fade to transparent at the border.
    EXPECT_EQ(shown.pixelColor(0, 0).alpha(), 255);
    EXPECT_EQ(view->original().pixels().pixelColor(19, 10), QColor(Qt::black));
}

TEST(BlurViewsTest, AdjustableBlurKeepsRadiusAndTintWhateverTheOrder) {
    auto view = ui::make<VisualEffectView>();
    EXPECT_EQ(view->saturation(), 1);
    EXPECT_EQ(view->scale(), 1);
    view->setColorTintAlpha(0.5);
    // An alpha without a tint has nothing to apply to, and must not make a tint of its own.
    EXPECT_FALSE(view->colorTint());
    view->setBlurRadius(20);
    view->setColorTint(ui::Color::white(0.33));
    // The tint came with its own alpha, and this later write replaces it; the radius set before
    // both must survive.
    view->setColorTintAlpha(0.56);
    EXPECT_EQ(view->blurRadius(), 20);
    EXPECT_EQ(view->intensity(), 20);
    ASSERT_TRUE(view->colorTint());
    EXPECT_DOUBLE_EQ(view->colorTint()->alpha(), 0.56);
    view->setSaturation(1.8);
    EXPECT_EQ(view->saturation(), 1.8);
    ASSERT_TRUE(gaussianBlurFilter(*view));
    // Reads the radius from the backdrop filter itself, so it checks what is handed to the blur
    // and not just the recorded property.
    EXPECT_EQ(gaussianBlurFilter(*view)->value(ui::backdrop_filter::inputRadius), 20);
    // A plain effect view without an effect has no blur filter, so callers must be ready for an
    // empty result.
    EXPECT_FALSE(gaussianBlurFilter(*ui::make<ui::VisualEffectView>()));
    EXPECT_FALSE(filterWithType(view->backdropFilters(), "noSuchFilter"));

    auto custom = ui::make<CustomBlurEffectView>(30, std::nullopt, 0.8);
    EXPECT_EQ(custom->visualEffectView()->intensity(), 30);
    const auto first = custom->visualEffectView();
    custom->setBlurRadius(5);
    // A new radius replaces the inner view instead of adjusting it, so a pointer taken earlier
    // goes stale; the old view must also leave the hierarchy, or blurs would pile up.
    EXPECT_NE(custom->visualEffectView(), first);
    EXPECT_EQ(first->superview(), nullptr);
    EXPECT_EQ(custom->subviews().size(), 1u);
    EXPECT_EQ(custom->visualEffectView()->intensity(), 5);
    // The material alpha applies only when asked.
    const ui::TraitCollection traits;
    const double full = custom->customBlurEffect()->overlayColor(traits).alpha();
    custom->setMaterialAlpha(0.5);
    // setMaterialAlpha only records the value: the overlay keeps its full alpha until
    // applyMaterialAlpha, which here halves it.
    EXPECT_DOUBLE_EQ(custom->customBlurEffect()->overlayColor(traits).alpha(), full);
    custom->applyMaterialAlpha();
    EXPECT_DOUBLE_EQ(custom->customBlurEffect()->overlayColor(traits).alpha(), full * 0.5);
    auto archived = ui::make<CustomBlurEffectView>();
    EXPECT_EQ(archived->blurRadius(), 10);
    EXPECT_EQ(archived->colorTintAlpha(), 0.8);
    // A copy of the effect has to carry the radius with it.
    EXPECT_EQ(archived->customBlurEffect()->copy()->blurRadius(), 10);
}

// The spread of the channels at the middle of a clear, unblurred light blur over a brown ground.
int saturationOverBrown(const std::function<void(VisualEffectView&)>& tune) {
    auto ground = ui::make<ui::View>(Rect(0, 0, 20, 20));
    ground->setBackgroundColor(ui::Color(0.6, 0.45, 0.35));
    auto blur = ui::make<VisualEffectView>(nullptr, Rect(0, 0, 20, 20));
    blur->setBlurRadius(0);
    blur->setColorTint(ui::Color::clear());
    // Runs after the radius and tint are set, so a case can override them or write them again in
    // another order.
    tune(*blur);
    ground->addSubview(blur);
    const QColor middle = ui::OffscreenHost(ground, {20, 20}, 1).render().pixelColor(10, 10);
    return std::max({middle.red(), middle.green(), middle.blue()}) - std::min({middle.red(), middle.green(), middle.blue()});
}

TEST(BlurViewsTest, TheBackdropSaturationIsWhatTheBlurDraws) {
    // The ground's own spread: red 0.6 × 255 is 153 and blue 0.35 × 255 is about 89, so 64.
    const int ground = 153 - 89;
    const int plain = saturationOverBrown([](VisualEffectView& view) { view.setBackdropSaturation(1); });
    const int keyboard = saturationOverBrown([](VisualEffectView& view) { view.setBackdropSaturation(1.28); });
    const int lightBlursOwn = saturationOverBrown([](VisualEffectView&) {});
    // Saturation 1 leaves the colours alone; the margin of 2 covers rounding.
    EXPECT_NEAR(plain, ground, 2);
    EXPECT_GT(keyboard, plain + 10);
    // The light blur's own saturation is stronger than 1.28, so the three results come in a fixed
    // order, far enough apart not to be mistaken for one another.
    EXPECT_GT(lightBlursOwn, keyboard + 10);
    // Kept over a later radius write; a NaN leaves the light blur's own; the recorded saturation draws nothing.
    EXPECT_EQ(saturationOverBrown([](VisualEffectView& view) {
                  view.setBackdropSaturation(1.28);
                  view.setBlurRadius(0);
              }),
              keyboard);
    EXPECT_EQ(saturationOverBrown([](VisualEffectView& view) { view.setBackdropSaturation(std::nan("")); }), lightBlursOwn);
    EXPECT_EQ(saturationOverBrown([](VisualEffectView& view) { view.setSaturation(1); }), lightBlursOwn);
}

TEST(BlurViewsTest, GlassOnlyOnTheNewestLooks) {
    for (const Appearance look : {Appearance::os18, Appearance::os26, Appearance::os27}) {
        auto view = makeGlassEffectView(look);
        // os18 must have no glass anywhere; the newer looks have it only where the platform
        // supports it, so the test holds on both kinds of system.
        const bool glass = ui::GlassEffect::isSupported() && look != Appearance::os18;
        EXPECT_EQ(view->effect() != nullptr, glass) << appearanceRawValue(look);
        // Clipping and the constraint setting do not depend on the glass: a view without an effect
        // is prepared for layout in the same way.
        EXPECT_TRUE(view->clipsToBounds());
        EXPECT_FALSE(view->translatesAutoresizingMaskIntoConstraints());
    }
}

}  // namespace
}  // namespace velkaro
