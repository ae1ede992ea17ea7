/*
 * Renders small view trees offscreen and judges the pictures, mostly in levels of grey from 0 to
 * 255, to check how effect views blur, tint, round and refract what lies beneath them. Many tests
 * lay a view over the striped scene, whose sharp black and white makes any blur measurable, and
 * compare the result with a bare render, a reference Gaussian or a fresh full repaint. Others call
 * the filter, the rim's drawing or the render tree capture directly, or read radii, filter chains
 * and alphas without rendering. Tests that depend on the system version or reduced transparency
 * set it on the current device before they make their views, behind a scoped device.
 */
#include "platform/ui/effects/visual_effect_view.h"

#include "platform/imaging/gaussian_blur.h"
#include "platform/imaging/image_ops.h"
#include "platform/ui/effects/blur_effect.h"
#include "platform/ui/values/device.h"
#include "platform/ui/effects/glass_effect.h"
#include "platform/ui/hosts/offscreen_host.h"
#include "platform/ui/effects/vibrancy_effect.h"
#include "platform/ui/rendering/frame_renderer.h"
#include "platform/foundation/painting_stays_on_this_thread.h"
#include "platform/ui/rendering/render_tree.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <cmath>
#include <QVersionNumber>

namespace {

using ui::Rect;

// A 120 × 120 point scene of black and white stripes 6 points wide, rendered at scale 1.
struct StripedScene {
    // Tests add their own views here, above the stripes, since the constructor has already added
    // those.
    std::shared_ptr<ui::View> root = ui::make<ui::View>(Rect(0, 0, 120, 120));

    // Black stripes cover x 0 to 5, 12 to 17 and so on, ten in all, with white between them. Any
    // crop that spans whole 12 point periods is therefore half black and half white.
    StripedScene() {
        root->setBackgroundColor(ui::Color::whiteColor());
        for (int x = 0; x < 120; x += 12) {
            auto stripe = ui::make<ui::View>(Rect(x, 0, 6, 120));
            stripe->setBackgroundColor(ui::Color::black());
            root->addSubview(stripe);
        }
    }
    // Each call builds a new host, so no picture kept by an earlier host can influence the result.
    // Tests about repainting keep a host of their own instead.
    QImage render() const { return ui::OffscreenHost(root, {120, 120}, 1).render(ui::Color::whiteColor()); }
};

// The size of the first picture drives the loops, so both must have the same size, and an empty
// picture would divide zero by zero. Sharp stripes against an even mid grey give about 127, the
// most a perfect blur of them can reach.
double meanDifference(const QImage& a, const QImage& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) sum += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y)));
    return sum / (a.width() * a.height());
}

// Averages the grey of each pixel and ignores alpha. Even stripes give 127.5, and a blur that
// neither darkens nor brightens keeps that mean.
double meanGray(const QImage& image) {
    double sum = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) sum += qGray(image.pixel(x, y));
    return sum / (image.width() * image.height());
}

// Standard deviation of the grey, which measures how much of a pattern is left. Even black and
// white stripes give 127.5 and a flat area gives 0, whatever its shade.
double grayDeviation(const QImage& image) {
    const double mean = meanGray(image);
    double sum = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) sum += std::pow(qGray(image.pixel(x, y)) - mean, 2);
    return std::sqrt(sum / (image.width() * image.height()));
}

// A saturation of 1 and a clear tint leave the colours alone, so a difference from the scene
// beneath comes from the blur and not from the material's own colour.
std::shared_ptr<ui::BlurEffect> plainBlur(double radius) {
    auto blur = ui::BlurEffect::withStyle(ui::BlurEffectStyle::Light);
    blur->setCustomRadius(radius);
    blur->setCustomSaturation(1);
    blur->setCustomTintColor(ui::Color::clear());
    return blur;
}

TEST(VisualEffectViewTest, BlursWhatLiesBeneathLikeAReferenceGaussian) {
    StripedScene scene;
    // This has to be rendered before the effect view joins the scene, because it serves both as
    // the sharp picture and as the input of the reference blur.
    QImage beneath = scene.render().copy(20, 20, 80, 80);
    scene.root->addSubview(ui::make<ui::VisualEffectView>(plainBlur(8), Rect(20, 20, 80, 80)));
    QImage shown = scene.render().copy(20, 20, 80, 80);
    QImage reference = imaging::gaussianBlur(beneath, 4);  // radius 8 points at scale 1: sigma 4 pixels
    // Sharp stripes lie about 127 levels from mid grey, so a mean above 60 can't come from a faint
    // softening.
    EXPECT_GT(meanDifference(shown, beneath), 60);  // stripes gone...
    EXPECT_LT(meanDifference(shown, reference), 6);  // ...into the grey a true Gaussian gives
    // Columns 20 to 99 hold six whole stripe periods, four white columns at the left and four
    // black ones at the right. That makes 40 black and 40 white columns, a mean of 127.5.
    EXPECT_NEAR(meanGray(shown), 127, 8);
}

// A view without an effect, or with one that filters nothing, neither changes the stripes beneath nor
// holds the frame up for a backdrop; given a blur later it reads and blurs them again.
TEST(VisualEffectViewTest, WithoutFiltersNothingBeneathIsReadUntilAnEffectBlurs) {
    StripedScene scene;
    // The picture without any effect view is the yardstick for both renders below.
    const QImage bare = scene.render();
    std::vector<std::shared_ptr<ui::VisualEffectView>> views;
    for (const std::shared_ptr<ui::VisualEffect>& effect : {std::shared_ptr<ui::VisualEffect>(),
                                                            std::shared_ptr<ui::VisualEffect>(std::make_shared<ui::VibrancyEffect>(plainBlur(8)))}) {
        // The count is read before the view is appended, so the views land at x 10 and x 60, side
        // by side without overlapping.
        views.push_back(ui::make<ui::VisualEffectView>(effect, Rect(10 + 50 * double(views.size()), 20, 40, 80)));
        scene.root->addSubview(views.back());
    }
    // One host serves both renders, so the later one also shows that a view which needed no
    // backdrop at first starts reading one when its effect changes.
    const ui::OffscreenHost host(scene.root, {120, 120}, 1);
    EXPECT_EQ(host.render(ui::Color::whiteColor()), bare);
    EXPECT_EQ(host.renderer().passes(), 1);
    views.front()->setEffect(plainBlur(8));
    // Only the first view got a blur, so the comparison is cut to its own 40 by 80 points. The
    // untouched rest would dilute the mean.
    EXPECT_GT(meanDifference(host.render(ui::Color::whiteColor()).copy(10, 20, 40, 80), bare.copy(10, 20, 40, 80)), 60);
    EXPECT_EQ(host.renderer().passes(), 2);
}

// A dragged banner: a shadowed card holding a material, moved over the stripes by whole and part
// pixels and partly off screen, repaints only where it was and is, and paints what a full repaint paints.
TEST(VisualEffectViewTest, AMovingShadowedCardPaintsWhatAFullRepaintPaints) {
    ui::ScopedDevice device(ui::Device::current().profile());
    // Glass yields a glass filter from version 26 on and a Gaussian blur at 25, as
    // GlassOnlyWhereTheSystemHasIt checks. With a lower version the second material would just
    // repeat the first kind of filter.
    ui::Device::current().setSystemVersion(QVersionNumber(26));
    const std::shared_ptr<ui::VisualEffect> materials[] = {ui::BlurEffect::withStyle(ui::BlurEffectStyle::Light),
                                                           ui::GlassEffect::withStyle(ui::GlassEffectStyle::Regular)};
    for (const auto& material : materials) {
        StripedScene scene;
        auto card = ui::make<ui::View>(Rect(10, 30, 100, 40));
        card->layer()->setShadowOpacity(0.3);
        card->layer()->setShadowRadius(10);
        auto effect = ui::make<ui::VisualEffectView>(material, Rect(0, 0, 100, 40));
        effect->setCornerConfiguration(ui::CornerConfiguration::fixed(12));
        card->addSubview(effect);
        scene.root->addSubview(card);
        const ui::OffscreenHost host(scene.root, {120, 120}, 3);
        // The first frame is painted before any move, so that already the first step of the loop
        // has an earlier frame to repaint from.
        host.renderFrame(ui::Color::whiteColor());
        // At scale 3 a y of 20.0 / 3 points is 20 pixels. At -25 only the lowest 15 of the card's
        // 40 points are on screen, and at 95 the card runs to 135, 15 points past the bottom edge.
        for (double y : {31.0, 20.0 / 3, -4.0, -20.0 / 3, -25.0, 0.0, 50.0, 95.0}) {
            card->setFrame(Rect(10, y, 100, 40));
            const QImage& frame = host.renderFrame(ui::Color::whiteColor());
            // A new host has no earlier frame, so it must paint everything. The kept host has to
            // match it pixel for pixel, which catches a shadow or backdrop left behind at the old
            // place.
            const QImage full = ui::OffscreenHost(scene.root, {120, 120}, 3).render(ui::Color::whiteColor());
            EXPECT_EQ(frame, full) << "at " << y;
        }
        // The black and white stripes (a deviation of 127) show through the wide blur as grey.
        if (std::dynamic_pointer_cast<ui::BlurEffect>(material)) {
            // The card's last stop is y 95. The crop, x 20 to 80 and y 100 to 120 in points, lies
            // within it and spans five stripe periods, so a missing blur would show as about 127.
            EXPECT_LT(grayDeviation(host.render(ui::Color::whiteColor()).copy(60, 300, 180, 60)), 20);
        }
    }
}

// A glass rim is drawn for one card, then for others of another place within the pixel, size, corner or scale,
// and for the first moved by whole pixels: each comes out as its own rim stroked afresh (a clipped painter's).
TEST(VisualEffectViewTest, EachGlassRimDrawsAsItsOwnStrokeWouldWhereverItLies) {
    const foundation::PaintingStaysOnThisThread guard;
    ui::ScopedDevice device(ui::Device::current().profile());
    ui::Device::current().setSystemVersion(QVersionNumber(26));
    struct Case {
        ui::Size size;
        double radius, scale;
        QPointF offset;
    };
    // The order matters, since one view draws all cases. The first three differ only in their
    // place within a pixel, and the fourth is the first moved by 7 and 20 whole pixels. The eighth
    // repeats the first after other sizes, corners and scales have been drawn, and the last moves
    // the large card by 12 and 30 pixels.
    const Case cases[] = {
        {{100, 40}, 12, 3, {0.25, 0.5}},  {{100, 40}, 12, 3, {0.75, 0.5}}, {{100, 40}, 12, 3, {0.25, 0.75}},
        {{100, 40}, 12, 3, {7.25, 20.5}},
        {{100, 60}, 12, 3, {0.25, 0.5}},  {{100, 40}, 20, 3, {0.25, 0.5}}, {{100, 40}, 12, 2, {0.25, 0.5}},
        {{100, 40}, 12, 3, {0.25, 0.5}},  {{340, 130}, 24, 3, {0.25, 0.5}}, {{340, 130}, 24, 3, {12.25, 30.5}},
    };
    // The view is shared by all cases on purpose: whatever its rim keeps from one case is still
    // there when the next is drawn. A new view for each case would never meet a stale rim.
    const auto effect = ui::make<ui::VisualEffectView>(ui::GlassEffect::withStyle(ui::GlassEffectStyle::Regular));
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.size.height << " tall, radius " << c.radius << ", at " << c.offset.x() << ", "
                                          << c.offset.y() << " x" << c.scale);
        effect->setFrame(Rect(0, 0, c.size.width, c.size.height));
        effect->setCornerConfiguration(ui::CornerConfiguration::fixed(c.radius));
        // The new frame and corners must be laid out before the rim is drawn, or it could still
        // have the previous case's shape.
        effect->layoutIfNeeded();
        // The rim is found by its position among the subviews, so adding them in another order
        // would make this test draw a different view.
        const auto& rim = effect->subviews().at(1);
        const auto draw = [&](bool clipped) {
            // The margins leave room for the offsets: 340 points at scale 3 are 1020 pixels, and
            // moved by 12.25 they still fit in the 1060 wide picture.
            QImage image(int(c.size.width * c.scale) + 40, int(c.size.height * c.scale) + 80, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
            // Clipping to the whole picture cuts nothing away. It only gives the painter a clip,
            // which makes the rim stroke itself afresh.
            if (clipped) painter.setClipRect(image.rect());
            // Qt applies the left factor first, so points are scaled and then moved by pixels. At
            // scale 3 with an offset of 0.25, x 10 lands on 30.25, whereas the reverse order would
            // give 30.75.
            painter.setTransform(QTransform::fromScale(c.scale, c.scale) * QTransform::fromTranslate(c.offset.x(), c.offset.y()));
            rim->draw(painter, rim->bounds());
            return image;
        };
        const QImage kept = draw(false), stroked = draw(true);
        // Two blank pictures would be equal as well, so this first makes sure that something was
        // drawn.
        EXPECT_GT(meanGray(stroked.convertToFormat(QImage::Format_ARGB32)), 0);
        EXPECT_EQ(kept, stroked);
    }
}

// Live backdrops blur a reduced copy, compared here with the exact blur over stripes 18 pixels
// wide, a worst case for the blocks. A narrow 3 points at 3x reduces by 3 and stays within 4
// levels; a material's 30 points reduces by 22, blocks wider than a stripe, and stays within a
// few levels on average, more where block edges meet stripe edges.
TEST(VisualEffectViewTest, ReducedBackdropBlursStayCloseToTheExactBlur) {
    // The two colours have greys of 58 and 250, so the limits below are to be read against a
    // contrast of 192 levels.
    QImage stripes(360, 180, QImage::Format_ARGB32_Premultiplied);
    for (int x = 0; x < stripes.width(); ++x)
        for (int y = 0; y < stripes.height(); ++y) stripes.setPixel(x, y, (x / 18) % 2 ? qRgb(250, 250, 250) : qRgb(20, 40, 200));
    // The mean must stay below its limit while the largest difference may reach its own. The wide
    // blur gets looser limits because its blocks are coarser.
    const struct {
        double radius, mean;
        int largest;
    } cases[] = {{3, 2, 4}, {30, 5, 24}};
    for (const auto& c : cases) {
        ui::FilterBackdrop backdrop;
        backdrop.setFilters({{ui::backdrop_filter::gaussianBlur, {{ui::backdrop_filter::inputRadius, c.radius}}}});
        const QImage reduced = backdrop.filter(stripes, 3, {});
        // Without a reduction the comparison would say nothing about the reduced path, so the case
        // stops here if the result isn't smaller.
        ASSERT_LT(reduced.width(), stripes.width()) << c.radius;
        // How the rows are shared out must not change a single pixel, or the picture would depend
        // on the runner passed in.
        EXPECT_EQ(backdrop.filter(stripes, 3, imaging::parallelForRows), reduced) << "rows on workers, radius " << c.radius;
        const QImage shown = imaging::bilinearStretched(reduced, stripes.size());
        // Sigma is half the radius in pixels: 3 points at scale 3 give 4.5 pixels, and 30 points
        // give 45.
        const QImage exact = imaging::gaussianBlur(stripes, c.radius * 3 / 2);
        int largest = 0;
        for (int y = 0; y < exact.height(); ++y)
            for (int x = 0; x < exact.width(); ++x) largest = std::max(largest, std::abs(qGray(shown.pixel(x, y)) - qGray(exact.pixel(x, y))));
        EXPECT_LT(meanDifference(shown, exact), c.mean) << c.radius;
        EXPECT_LE(largest, c.largest) << c.radius;
    }
}

// A layer cutting its answer out of a whole picture's sees, away from its edges, what filtering only its own
// area shows: the lens centred on the layer, the blur as wide.
TEST(VisualEffectViewTest, AnAnswerCutFromAWholePictureMatchesTheLayersOwnInside) {
    // Each channel swings between 28 and 228, so none is clipped, and each follows a wave of its
    // own. A lens that is shifted or has the wrong size therefore shows up in the colours in
    // whichever direction it is off.
    QImage picture(600, 320, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(128 + int(100 * std::sin(x / 25.0)), 128 + int(100 * std::cos(y / 20.0)), 128 + int(100 * std::sin((x + y) / 30.0))));
    struct Case {
        const char* name;
        std::vector<ui::BackdropFilter> filters;
        QRect area;
    };
    // The picture's middle is at 300, 160. The second area is centred on 415, 230, so a lens
    // placed by the picture instead of the layer would be far off. All areas keep clear of the
    // picture's edges.
    const Case cases[] = {
        {"glass with its lens", ui::GlassEffect().backdropFilters(ui::TraitCollection()), QRect(60, 70, 420, 150)},
        {"glass off the middle", ui::GlassEffect().backdropFilters(ui::TraitCollection()), QRect(250, 150, 330, 160)},
        {"a plain blur", {{ui::backdrop_filter::gaussianBlur, {{ui::backdrop_filter::inputRadius, 10}}}}, QRect(30, 40, 300, 200)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui::FilterBackdrop effect;
        effect.setFilters(c.filters);
        // The stamp must not be 0 for these filters at scale 3 before an answer for the whole
        // picture is made and cut.
        ASSERT_NE(effect.wholeStamp(3), 0u);
        // The area is copied out first, so this filter can't see a pixel beyond it. That is the
        // layer's own answer, against which the cut one is held.
        const QImage own = imaging::bilinearStretched(effect.filter(picture.copy(c.area), 3, {}), c.area.size());
        const QRect whole = c.area.adjusted(1, 1, -1, -1);
        // The whole picture is filtered once and the layer's part is then cut from it. Both
        // answers are stretched to the area's size, so the same x and y mean the same place in
        // each.
        const QImage cut = imaging::bilinearStretched(effect.cutFromWhole(effect.filterWhole(picture, 3, {}), picture.rect(), c.area, whole, 3),
                                                      c.area.size());
        // Near its edges a layer's own answer repeats its border where the whole picture goes on.
        const QRect inside = QRect(QPoint(0, 0), c.area.size()).adjusted(50, 50, -50, -50);
        int most = 0;
        // The right and bottom of a QRect are inclusive, hence the <=. For the area 150 pixels
        // high the margins leave rows 50 to 99.
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x) {
                const QColor a = own.pixelColor(x, y), b = cut.pixelColor(x, y);
                // The channels are compared one by one, since opposite errors in two of them could
                // cancel out in a grey.
                most = std::max({most, std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
            }
        // A reduced blur aliases a few levels apart with where its blocks start; a lens out of place, tens.
        EXPECT_LE(most, 20);
    }
}

TEST(VisualEffectViewTest, MaterialsTintTheBackdropByStyleAndTraits) {
    struct Case {
        ui::BlurEffectStyle style;
        ui::UserInterfaceStyle traits;
        bool darkensWhite;
    };
    // The fixed dark and light styles are set against the opposite traits and must keep their
    // look. Regular appears under both traits and must follow them.
    const Case cases[] = {
        {ui::BlurEffectStyle::Dark, ui::UserInterfaceStyle::Light, true},
        {ui::BlurEffectStyle::Light, ui::UserInterfaceStyle::Dark, false},
        {ui::BlurEffectStyle::Regular, ui::UserInterfaceStyle::Dark, true},
        {ui::BlurEffectStyle::Regular, ui::UserInterfaceStyle::Light, false},
        {ui::BlurEffectStyle::SystemMaterialDark, ui::UserInterfaceStyle::Light, true},
        {ui::BlurEffectStyle::SystemThickMaterial, ui::UserInterfaceStyle::Light, false},
    };
    for (const auto& c : cases) {
        auto root = ui::make<ui::View>(Rect(0, 0, 40, 40));
        root->setBackgroundColor(ui::Color::white(0.8));
        // The traits are overridden on the root, not on the effect view, so the view has to
        // inherit them.
        root->setOverrideUserInterfaceStyle(c.traits);
        root->addSubview(ui::make<ui::VisualEffectView>(ui::BlurEffect::withStyle(c.style), Rect(0, 0, 40, 40)));
        double gray = meanGray(ui::OffscreenHost(root, {40, 40}, 1).render());
        // The background's grey is 204, so a material counts as darkening when the mean falls
        // below 164. The margin of 40 keeps a slight tint from counting.
        EXPECT_EQ(gray < 0.8 * 255 - 40, c.darkensWhite) << int(c.style) << " gray " << gray;
    }
}

// A material tints with its layer's colour and keeps no frame-sized picture between frames, rounded or not.
TEST(VisualEffectViewTest, AMaterialTintsWithoutAPictureOfItsOwn) {
    for (const double radius : {0.0, 12.0}) {
        SCOPED_TRACE(radius);
        auto root = ui::make<ui::View>(Rect(0, 0, 60, 60));
        root->setBackgroundColor(ui::Color::whiteColor());
        auto material = ui::make<ui::VisualEffectView>(ui::BlurEffect::withStyle(ui::BlurEffectStyle::Dark), Rect(0, 0, 60, 60));
        material->setCornerConfiguration(ui::CornerConfiguration::fixed(radius));
        root->addSubview(material);
        const QImage shown = ui::OffscreenHost(root, {60, 60}, 1).render();
        EXPECT_LT(qGray(shown.pixel(30, 30)), 200);
        // With a radius of 12 the corner pixel lies outside the rounded shape and stays pure
        // white. With square corners the tint covers it.
        EXPECT_EQ(qGray(shown.pixel(0, 0)) == 255, radius > 0);

        ui::RenderMemory memory;
        // Capturing the tree directly lets the test look at the nodes themselves, which a finished
        // picture can't reveal.
        const ui::RenderTree tree =
            ui::captureRenderTree(*root->layer(), 0, ui::Transform3D::identity(), QRect(0, 0, 60, 60), &memory);
        // A picture could sit in a node of this frame or be kept in the memory for the next one,
        // so both places are checked.
        for (const ui::RenderNode* node : tree.nodes) EXPECT_TRUE(node->drawing.isNull());
        for (const auto& kept : memory.drawings) EXPECT_TRUE(kept.image.isNull());
    }
}

TEST(VisualEffectViewTest, IntensityReadsAndChangesTheGaussianRadius) {
    ui::VisualEffectView blurView(ui::BlurEffect::withStyle(ui::BlurEffectStyle::Dark));
    // 20 is the dark style's own radius, read before anything overrides it.
    EXPECT_EQ(blurView.intensity(), 20);
    blurView.setIntensity(10);
    EXPECT_EQ(blurView.intensity(), 10);
    // A trait change builds the filters anew from the effect, so the radius set by hand has to be
    // put back or the view would return to 20.
    blurView.traitCollectionDidChange({});
    EXPECT_EQ(blurView.intensity(), 10);
    ui::VisualEffectView empty;
    // Without a Gaussian blur there is no radius to change. The call must not add a filter, and
    // the intensity still reads 0.
    empty.setIntensity(10);
    EXPECT_EQ(empty.intensity(), 0);
    EXPECT_TRUE(empty.backdropFilters().empty());
}

TEST(VisualEffectViewTest, StyleIdsFollowThePlatformNumbering) {
    EXPECT_EQ(ui::BlurEffect::styleFromId(2), ui::BlurEffectStyle::Dark);
    EXPECT_EQ(ui::BlurEffect::styleFromId(8), ui::BlurEffectStyle::SystemMaterial);
    EXPECT_EQ(ui::BlurEffect::styleFromId(20), ui::BlurEffectStyle::SystemChromeMaterialDark);
    // 20 is still a valid id and 21 is not. Ids outside the range give no style instead of a
    // default, so a caller has to check before using the result.
    EXPECT_FALSE(ui::BlurEffect::styleFromId(21).has_value());
    EXPECT_FALSE(ui::BlurEffect::styleFromId(-1).has_value());
}

TEST(VisualEffectViewTest, ReducedTransparencyShowsTheMaterialOpaque) {
    ui::ScopedDevice device(ui::Device::current().profile());
    ui::Device::current().setReduceTransparency(true);
    StripedScene scene;
    scene.root->addSubview(ui::make<ui::VisualEffectView>(ui::BlurEffect::withStyle(ui::BlurEffectStyle::Dark), Rect(0, 0, 60, 60)));
    QImage shown = scene.render();
    // At x 3 a black stripe lies beneath and at x 9 a white one, both under the 60 point view, so
    // equal pixels mean that neither shows through.
    EXPECT_EQ(shown.pixel(3, 10), shown.pixel(9, 10));  // no stripes through it
    // Being even isn't enough: the colour must also be the material's dark one.
    EXPECT_LT(qGray(shown.pixel(3, 10)), 60);
}

TEST(VisualEffectViewTest, GlassOnlyWhereTheSystemHasIt) {
    ui::ScopedDevice device(ui::Device::current().profile());
    // 25 and 26 lie on either side of the limit. The view is made anew for each, after the version
    // is set.
    for (int version : {25, 26}) {
        ui::Device::current().setSystemVersion(QVersionNumber(version));
        auto view = ui::make<ui::VisualEffectView>(ui::GlassEffect::withStyle(ui::GlassEffectStyle::Regular), Rect(0, 0, 200, 60));
        view->setCornerConfiguration(ui::CornerConfiguration::capsuleShape());
        view->layoutIfNeeded();
        EXPECT_EQ(ui::GlassEffect::isSupported(), version >= 26);
        EXPECT_EQ(view->backdropFilters().front().type, version >= 26 ? "glass" : "gaussianBlur") << version;
        // Half the shorter side of a 200 by 60 view is 30. The cap of 12 below is smaller and
        // wins, and both hold with or without glass.
        EXPECT_EQ(view->layer()->cornerRadius(), 30);
        view->setCornerConfiguration(ui::CornerConfiguration::capsuleShape(12));
        // The layer's radius depends on the size as well as on the configuration, so the view is
        // laid out again before it is read.
        view->layoutIfNeeded();
        EXPECT_EQ(view->layer()->cornerRadius(), 12);
    }
}

TEST(VisualEffectViewTest, GlassLooksByStyle) {
    struct Case {
        ui::GlassEffectStyle style;
        std::optional<ui::Color> tint;
        double overlayAlpha;
    };
    // The two regular cases differ only in the tint, which raises the overlay from 0.18 to 0.35.
    const Case cases[] = {
        {ui::GlassEffectStyle::Clear, std::nullopt, 0.04},
        {ui::GlassEffectStyle::Regular, std::nullopt, 0.18},
        {ui::GlassEffectStyle::Regular, ui::Color(1, 0, 0), 0.35},
        {ui::GlassEffectStyle::Prominent, std::nullopt, 0.85},
    };
    for (const auto& c : cases) {
        ui::GlassEffect glass(c.style);
        glass.setTintColor(c.tint);
        EXPECT_NEAR(glass.overlayColor({}).alpha(), c.overlayAlpha, 1e-9) << int(c.style);
    }
    ui::GlassEffect lensOnly;
    // A blur of 0 must not remove the filter, because the same one also carries the lens.
    lensOnly.setBlurRadius(0);
    EXPECT_EQ(lensOnly.backdropFilters({}).front().value(ui::backdrop_filter::inputBlurRadius), 0);
    EXPECT_GT(lensOnly.backdropFilters({}).front().value(ui::backdrop_filter::inputLensing), 0);
}

// Over stripes 6 points wide, regular glass leaves only an even grey and clear glass softens them
// without hiding them; glass that blurs a point or two leaves the stripes nearly as they are.
TEST(VisualEffectViewTest, RegularGlassFrostsWhatLiesBehindAndClearGlassSoftensIt) {
    ui::ScopedDevice device(ui::Device::current().profile());
    ui::Device::current().setSystemVersion(QVersionNumber(26));
    const auto deviationBehind = [](std::optional<ui::GlassEffectStyle> style) {
        StripedScene scene;
        if (style) scene.root->addSubview(ui::make<ui::VisualEffectView>(ui::GlassEffect::withStyle(*style), Rect(10, 30, 100, 60)));
        // In points the crop is x 30 to 90 and y 45 to 75, at least 15 points inside the view, so
        // neither rim nor corners count. It spans five whole stripe periods, which gives the bare
        // scene its 127.5.
        return grayDeviation(ui::OffscreenHost(scene.root, {120, 120}, 3).render(ui::Color::whiteColor()).copy(90, 135, 180, 90));
    };
    const double bare = deviationBehind(std::nullopt), regular = deviationBehind(ui::GlassEffectStyle::Regular),
                 clear = deviationBehind(ui::GlassEffectStyle::Clear);
    EXPECT_GT(bare, 120);
    EXPECT_LT(regular, 10);
    EXPECT_GT(clear, 25);
    // With the bare scene near 127.5 this limit is about 89, so clear glass has to land between 25
    // and 89: softened but still striped.
    EXPECT_LT(clear, bare * 0.7);
}

TEST(VisualEffectViewTest, GlassFilterChainStaysEditableOnItsLayer) {
    StripedScene scene;
    auto glass = ui::make<ui::VisualEffectView>(ui::GlassEffect::withStyle(ui::GlassEffectStyle::Clear), Rect(10, 10, 100, 100));
    scene.root->addSubview(glass);
    QImage sharp = scene.render();
    auto chain = ui::FilterBackdrop::of(*glass->filterLayer());
    ASSERT_NE(chain, nullptr);
    // This is a copy, so editing it changes nothing on the layer until it is handed back through
    // setFilters.
    auto filters = chain->filters();
    filters.front().values[ui::backdrop_filter::inputBlurOpacity0] = 0.5;
    // Only the first filter goes back. The single filter that the view reports next proves that it
    // reads the chain from its layer and not from its effect.
    chain->setFilters({filters.front()});
    EXPECT_EQ(glass->backdropFilters().size(), 1u);
    EXPECT_EQ(glass->backdropFilters().front().value(ui::backdrop_filter::inputBlurOpacity0), 0.5);
    EXPECT_NE(scene.render(), sharp);
}

TEST(VisualEffectViewTest, VibrantContentBlendsWithTheBlur) {
    auto blur = ui::BlurEffect::withStyle(ui::BlurEffectStyle::Dark);
    ui::VibrancyEffect vibrancy(blur, ui::VibrancyEffectStyle::SecondaryLabel);
    EXPECT_EQ(vibrancy.blendMode({}), "colorDodgeBlendMode");
    // The blend follows the blur that the vibrancy is built on: dark dodges and extra light burns.
    EXPECT_EQ(ui::VibrancyEffect(ui::BlurEffect::withStyle(ui::BlurEffectStyle::ExtraLight)).blendMode({}), "colorBurnBlendMode");
    auto view = ui::make<ui::VisualEffectView>(std::make_shared<ui::VibrancyEffect>(vibrancy), Rect(0, 0, 10, 10));
    view->layoutIfNeeded();
    EXPECT_EQ(view->contentView()->layer()->compositingFilter(), "colorDodgeBlendMode");
    // The secondary label style arrives as the content view's alpha, next to the blend mode on its
    // layer.
    EXPECT_DOUBLE_EQ(view->contentView()->alpha(), 0.7);
}

}  // namespace
