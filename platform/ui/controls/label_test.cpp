/*
 * Tests labels by the pixels they draw, the sizes and baselines they report, and how seldom they
 * do work again. Some tests draw a label straight into an image, others go through a host, a
 * renderer or layout constraints. Reuse is checked with two counters: layoutGeneration() for
 * layouts made and rasterizationCount() for the times a layout's pixels were produced. Expected
 * sizes mostly come from separate measurements or font metrics, so font size 17 here must agree
 * with the label's default.
 */
#include "platform/ui/controls/label.h"

#include "platform/ui/layout/layout_anchor.h"
#include "platform/ui/hosts/offscreen_host.h"
#include "platform/ui/rendering/renderer.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <functional>

namespace ui {
namespace {

const QString longText = QStringLiteral("A label with enough words to need several lines at a narrow width");

// Calls draw() directly, with no layout pass or host, so the label needs its frame beforehand. The
// image has two pixels per point, and positions read from it must be halved to compare with label
// coordinates.
QImage paint(Label& label) {
    QImage image(int(label.bounds().width() * 2), int(label.bounds().height() * 2), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.scale(2, 2);
    label.draw(painter, label.bounds());
    return image;
}

// The smallest rectangle around all pixels that are not fully transparent. It stays empty when
// nothing was drawn, which callers check before using its centre.
QRect ink(const QImage& image) {
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0) bounds |= QRect(x, y, 1, 1);
    return bounds;
}

TEST(Label, SettingWhatItShowsKeepsItsDrawing) {
    auto root = make<View>(Rect(0, 0, 200, 60));
    auto label = make<Label>(Rect(10, 10, 180, 40));
    root->addSubview(label);
    label->setFont(Font::systemFont(40));
    label->setText(QStringLiteral("555 5555"));
    const OffscreenHost host(root, {200, 60}, 3);
    // This first frame uses up the damage from setting the label up, so the first case sees only
    // its own change.
    host.renderFrame();
    const Color lightAndDark = Color::dynamic(Color::black(), Color::whiteColor());
    struct Case {
        const char* change;
        std::function<void()> apply;
        bool repaints;
    };
    // The cases run in order on one label, each starting from what the one before left. The "same"
    // cases therefore rely on an earlier case having set that value, and moving one can change its
    // expected result.
    const Case cases[] = {
        {"same font", [&] { label->setFont(Font::systemFont(40)); }, false},
        {"same text", [&] { label->setText(QStringLiteral("555 5555")); }, false},
        {"same text as attributed", [&] { label->setAttributedText(AttributedString(QStringLiteral("555 5555"))); }, true},
        {"same attributed text", [&] { label->setAttributedText(AttributedString(QStringLiteral("555 5555"))); }, false},
        {"other text", [&] { label->setText(QStringLiteral("555 55555")); }, true},
        {"other font", [&] { label->setFont(Font::systemFont(30)); }, true},
        {"same insets", [&] { label->setTextInsets(label->textInsets()); }, false},
        {"other insets", [&] { label->setTextInsets({.left = 4}); }, true},
        {"same colour", [&] { label->setTextColor(Color::black()); }, false},
        {"a dynamic colour of the same light look", [&] { label->setTextColor(lightAndDark); }, true},
        {"the same dynamic colour", [&] { label->setTextColor(lightAndDark); }, false},
        {"other colour", [&] { label->setTextColor(Color(1, 0, 0)); }, true},
        {"same alignment", [&] { label->setTextAlignment(label->textAlignment()); }, false},
        {"other alignment", [&] { label->setTextAlignment(TextAlignment::Center); }, true},
        {"same vertical alignment", [&] { label->setVerticalAlignment(label->verticalAlignment()); }, false},
        {"other vertical alignment", [&] { label->setVerticalAlignment(LabelVerticalAlignment::Bottom); }, true},
        {"a highlighted colour, not highlighted", [&] { label->setHighlightedTextColor(Color(0, 0, 1)); }, false},
        {"highlighted", [&] { label->setHighlighted(true); }, true},
        {"other highlighted colour while highlighted", [&] { label->setHighlightedTextColor(Color(0, 1, 0)); }, true},
        {"same highlight", [&] { label->setHighlighted(true); }, false},
        {"no longer highlighted", [&] { label->setHighlighted(false); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        c.apply();
        host.renderFrame();
        // Damage is what the latest frame had to repaint, so an empty one means the setter
        // returned early or had no visible effect.
        EXPECT_EQ(!host.damage().empty(), c.repaints);
    }
}

// A key's letter drawn again from the same state, as a redraw asks, gives the pixels of its first
// drawing, wherever between pixels the key stands (placements as the renderer gives key letters).
TEST(Label, ALabelDrawnAgainGivesItsFirstPixels) {
    // Offsets in device pixels: whole, fractional, and just under a whole number. 12 - 1e-12 would
    // become 11 if rounded down but 12 if rounded to nearest, so it shows up any step that treats
    // the two differently.
    const QPointF placements[] = {{14, 23.01}, {12 - 1e-12, 23.01}, {14.2, 23.5}, {13.997, 22.75}};
    for (const QPointF& placement : placements) {
        SCOPED_TRACE(placement.x());
        SCOPED_TRACE(placement.y());
        Label label(Rect(0, 0, 32.6667, 45));
        label.setFont(Font::systemFont(25));
        label.setTextAlignment(TextAlignment::Center);
        label.setText(QStringLiteral("e"));
        const auto draw = [&] {
            // Big enough for each placement at scale 3: the label reaches at most 32.6667 * 3 +
            // 14.2, about 112, across and 45 * 3 + 23.5 = 158.5 down.
            QImage image(130, 180, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            painter.setTransform(QTransform(3, 0, 0, 3, placement.x(), placement.y()));
            label.draw(painter, label.bounds());
            return image;
        };
        const QImage first = draw();
        // Without this, blank images would compare equal and the test would pass with nothing
        // drawn.
        ASSERT_FALSE(ink(first).isEmpty());
        for (int redraw = 0; redraw < 2; ++redraw) EXPECT_EQ(draw(), first) << redraw;  // kept, then copied
        // Three draws must have produced the pixels once. Nothing in the layout key changed, so
        // currentLayout() finds the kept layout, and its count covers the earlier draws.
        EXPECT_EQ(label.currentLayout().rasterizationCount(), 1);
    }
}

TEST(Label, IntrinsicSizeIsTheMeasuredTextRoundedUp) {
    auto owner = ui::make<Label>();
    Label& label = *owner;
    label.setText("Hello");
    const Size size = label.intrinsicContentSize();
    // Measured without the label, so an error in its own options cannot hide in both values. Only
    // the rounding up to whole points is expected to differ.
    const Size measured = TextMeasurement(AttributedString("Hello"), {.defaultFont = Font::systemFont(17)}).size();
    EXPECT_EQ(size, (Size{std::ceil(measured.width), std::ceil(measured.height)}));
    // A label without text asks for no room in either direction, not for the height of an empty
    // line.
    EXPECT_EQ(ui::make<Label>()->intrinsicContentSize(), (Size{0, 0}));
}

TEST(Label, LinesWrapAtTheWidthAskedFor) {
    auto owner = ui::make<Label>();
    Label& label = *owner;
    label.setText(longText);
    label.setNumberOfLines(0);
    const double line = std::ceil(Font::systemFont(17).lineHeight());
    // A width of 0 means no limit, so the long text stays on one line although any number of lines
    // is allowed.
    const Size one = label.sizeThatFits({0, 0});
    EXPECT_LE(one.height, line);
    const Size narrow = label.sizeThatFits({120, 0});
    EXPECT_LE(narrow.width, 120);
    // The line height was rounded up by itself, so three of them can come out slightly above three
    // real lines; the 1 taken off allows for that.
    EXPECT_GT(narrow.height, 3 * line - 1);
    label.setNumberOfLines(2);
    EXPECT_LE(label.sizeThatFits({120, 0}).height, 2 * line);
}

TEST(Label, DrawsCentredVerticallyWithinItsBounds) {
    auto owner = ui::make<Label>(Rect(0, 0, 200, 60));
    Label& label = *owner;
    label.setText("Hi");
    label.setTextAlignment(TextAlignment::Center);
    const QRect painted = ink(paint(label));
    ASSERT_FALSE(painted.isEmpty());
    EXPECT_NEAR(painted.center().x() / 2.0, 100, 2);
    // The tolerance is wider than across because the ink of "Hi" does not fill its line evenly
    // above and below.
    EXPECT_NEAR(painted.center().y() / 2.0, 30, 4);
    // The offset is rounded down to a whole point: text 21 high in 60 starts at 19, not 19.5. With
    // no insets the intrinsic height is the text height that textRect() uses.
    EXPECT_EQ(label.textRect().y(), std::floor((60 - label.intrinsicContentSize().height) / 2));
}

TEST(Label, InsetsVerticalAlignmentAndACustomToken) {
    auto label = ui::make<Label>(Rect(0, 0, 120, 80));
    label->setText(longText);
    label->setTextInsets({4, 10, 6, 10});
    const double line = std::ceil(Font::systemFont(17).lineHeight());
    // The 10 added is the top inset of 4 and the bottom inset of 6.
    EXPECT_EQ(label->intrinsicContentSize().height, line + 10);
    label->setVerticalAlignment(LabelVerticalAlignment::Top);
    // Left and right insets of 10 leave 100 of the 120 points for the text.
    EXPECT_EQ(label->textRect(), Rect(10, 4, 100, line));
    label->setVerticalAlignment(LabelVerticalAlignment::Bottom);
    // The bounds are 80 high and the bottom inset is 6, so the text ends at 74 whatever its
    // height.
    EXPECT_EQ(label->textRect().maxY(), 74);
    label->setTruncationToken(AttributedString(" more"));
    // The label still has its default of one line, too short for this text at 100 points.
    EXPECT_TRUE(label->currentLayout().isTruncated());
    const double tokenWidth = TextMeasurement(AttributedString(" more"), {.defaultFont = Font::systemFont(17)}).size().width;
    EXPECT_GE(label->currentLayout().size().width, tokenWidth);
}

TEST(Label, MultiLineLabelsWrapAtTheWidthTheyAreGiven) {
    auto root = ui::make<View>(Rect(0, 0, 200, 400));
    auto label = ui::make<Label>();
    label->setNumberOfLines(0);
    label->setText(longText);
    label->setTranslatesAutoresizingMaskIntoConstraints(false);
    root->addSubview(label);
    const auto l = anchors(label), r = anchors(root);
    std::vector<LayoutConstraintPtr> constraints{l.leading.constraintEqualTo(r.leading), l.trailing.constraintEqualTo(r.trailing),
                                                 l.top.constraintEqualTo(r.top)};
    LayoutConstraint::activate(constraints);
    root->layoutIfNeeded();
    // A second pass is needed because the height depends on the width. The label has no width when
    // first measured; once it is given 200, layoutSubviews() sees that the intrinsic size was
    // wrapped at another width and invalidates it, and this pass takes up the new height.
    root->layoutIfNeeded();
    EXPECT_EQ(label->frame().width(), 200);
    EXPECT_EQ(label->frame().height(), label->sizeThatFits({200, 0}).height);
    // Rules out a label left at its one-line height, which the comparison with sizeThatFits()
    // would not do if the text happened to fit on one line.
    EXPECT_GT(label->frame().height(), 2 * Font::systemFont(17).lineHeight());
    LayoutConstraint::deactivate(constraints);
}

TEST(Label, ShrinksToFitOneLineDownToTheMinimumScale) {
    auto owner = ui::make<Label>(Rect(0, 0, 100, 30));
    Label& label = *owner;
    label.setText(longText);
    label.setAdjustsFontSizeToFitWidth(true);
    // At 0.1 any text up to 1000 points wide can be brought down to the 100 available.
    label.setMinimumScaleFactor(0.1);
    const TextMeasurement shrunk = label.currentLayout();
    EXPECT_LE(shrunk.size().width, 100);
    EXPECT_FALSE(shrunk.isTruncated());
    // Now only text up to 125 points wide could fit, so the shrinking stops at the minimum and the
    // line is truncated. The new minimum is part of the layout key, so the layout made above is
    // not reused.
    label.setMinimumScaleFactor(0.8);
    EXPECT_TRUE(label.currentLayout().isTruncated());
    EXPECT_EQ(label.attributedText().string(), longText);  // the text itself is kept
}

TEST(Label, BaselineConstraintsLineUpTwoLabels) {
    auto root = ui::make<View>(Rect(0, 0, 300, 100));
    auto big = ui::make<Label>(), small = ui::make<Label>();
    big->setFont(Font::systemFont(34));
    big->setText("Big");
    small->setFont(Font::systemFont(12));
    small->setText("small");
    for (const auto& label : {big, small}) {
        label->setTranslatesAutoresizingMaskIntoConstraints(false);
        root->addSubview(label);
    }
    const auto b = anchors(big), s = anchors(small), r = anchors(root);
    // Only the baseline constraint places the small label vertically. Its top thus ends up below
    // the big label's, by the difference between their first baselines.
    std::vector<LayoutConstraintPtr> constraints{b.leading.constraintEqualTo(r.leading), b.top.constraintEqualTo(r.top, 10),
                                                 s.leading.constraintEqualTo(b.trailing, 8),
                                                 s.firstBaseline.constraintEqualTo(b.firstBaseline)};
    LayoutConstraint::activate(constraints);
    root->layoutIfNeeded();
    // Compared with a tolerance because the positions come out of floating-point constraint
    // solving.
    EXPECT_NEAR(small->frame().y() + small->firstBaselineFromTop(), big->frame().y() + big->firstBaselineFromTop(), 1e-6);
    EXPECT_EQ(small->frame().x(), big->frame().maxX() + 8);
    // No constraint sets a size, so the label must take its intrinsic one.
    EXPECT_EQ(big->frame().size, big->intrinsicContentSize());
    LayoutConstraint::deactivate(constraints);
}

// Something done to a label shown in a parent, and whether its text has to be laid out again.
struct LabelChange {
    const char* name;
    std::function<void(Label&, View& parent)> change;
    bool relayout;
};

TEST(Label, KeepsItsLayoutUntilSomethingItDependsOnChanges) {
    // The cases expecting no new layout touch only what textRect() uses to place the text, or set
    // the same text again. Turning on shrinking counts even for text that already fits, since the
    // key then holds a minimum scale where it had none.
    const LabelChange changes[] = {
        {"the same text again", [](Label& l, View&) { l.setText("Hello there"); }, false},
        {"taller bounds", [](Label& l, View&) { l.setFrame(Rect(0, 0, 200, 60)); }, false},
        {"vertical alignment", [](Label& l, View&) { l.setVerticalAlignment(LabelVerticalAlignment::Top); }, false},
        {"text", [](Label& l, View&) { l.setText("Hello where"); }, true},
        {"attributes", [](Label& l, View&) { l.setAttributedText(AttributedString("Hello there", {.kern = 2})); }, true},
        {"font", [](Label& l, View&) { l.setFont(Font::systemFont(20)); }, true},
        {"bounds width", [](Label& l, View&) { l.setFrame(Rect(0, 0, 150, 30)); }, true},
        {"number of lines", [](Label& l, View&) { l.setNumberOfLines(2); }, true},
        {"colour", [](Label& l, View&) { l.setTextColor(Color(1, 0, 0)); }, true},
        {"traits", [](Label&, View& parent) { parent.setOverrideUserInterfaceStyle(UserInterfaceStyle::Dark); }, true},
        {"highlight", [](Label& l, View&) { l.setHighlightedTextColor(Color(0, 0, 1)), l.setHighlighted(true); }, true},
        {"shrinking", [](Label& l, View&) { l.setAdjustsFontSizeToFitWidth(true); }, true},
    };
    for (const auto& [name, change, relayout] : changes) {
        SCOPED_TRACE(name);
        // Each case gets its own parent and label, so these cases, unlike those of the repaint
        // test, can be reordered freely. The parent is there for the traits case, which changes
        // the label only through inheritance.
        auto parent = ui::make<View>(Rect(0, 0, 300, 100));
        auto label = ui::make<Label>(Rect(0, 0, 200, 30));
        parent->addSubview(label);
        label->setText("Hello there");
        label->setTextColor(Color::dynamic(Color::black(), Color::whiteColor()));
        paint(*label);
        // The first paint has made the layout, so the count from here on shows only repeated work.
        const std::uint64_t before = label->layoutGeneration();
        paint(*label);
        EXPECT_EQ(label->layoutGeneration(), before);
        change(*label, *parent);
        paint(*label);
        paint(*label);
        // Two paints follow the change but at most one new layout may: the second paint must reuse
        // what the first made.
        EXPECT_EQ(label->layoutGeneration(), before + (relayout ? 1 : 0));
    }
}

// A row sizing a label unbounded and then at the width it gives it, again and again, lays it out once a width.
TEST(Label, MeasuringAtTwoWidthsInTurnLaysOutOnceForEach) {
    auto label = ui::make<Label>(Rect(0, 0, 200, 30));
    label->setNumberOfLines(0);
    label->setText("Hello there, general Kenobi");
    const Size unbounded = label->sizeThatFits({1e4, 1e4});
    const Size narrow = label->sizeThatFits({60, 1e4});
    ASSERT_GT(narrow.height, unbounded.height);
    // Both widths now fill the two measuring slots, so turns between them must be served without a
    // new layout.
    const std::uint64_t before = label->layoutGeneration();
    for (int turn = 0; turn < 3; ++turn) {
        EXPECT_EQ(label->sizeThatFits({1e4, 1e4}), unbounded);
        EXPECT_EQ(label->sizeThatFits({60, 1e4}), narrow);
    }
    EXPECT_EQ(label->layoutGeneration(), before);

    // The last turn left 60 in front of 1e4. A third width goes in front and pushes out 1e4,
    // leaving 120 and 60, so asking for 1e4 again has to lay out once more.
    label->sizeThatFits({120, 1e4});
    EXPECT_EQ(label->layoutGeneration(), before + 1);
    // The least recently used of the two went.
    label->sizeThatFits({1e4, 1e4});
    EXPECT_EQ(label->layoutGeneration(), before + 2);
}

// A dynamic colour set over a plain one it matches in light still gives the dark look its own ink.
TEST(Label, ADynamicColourOverAPlainOneOfItsLightLookDrawsTheDarkLook) {
    auto parent = ui::make<View>(Rect(0, 0, 300, 100));
    auto label = ui::make<Label>(Rect(0, 0, 200, 30));
    parent->addSubview(label);
    parent->setOverrideUserInterfaceStyle(UserInterfaceStyle::Dark);
    label->setText("Hello there");
    label->setTextColor(Color::black());
    // In light mode both colours are black. A setter comparing only that look would return early
    // and leave the text black on the dark side too.
    label->setTextColor(Color::dynamic(Color::black(), Color::whiteColor()));
    const QImage image = paint(*label);
    int brightest = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) == 255) brightest = std::max(brightest, qRed(image.pixel(x, y)));
    // Only fully opaque pixels were counted, leaving out the blended edges of the letters. White
    // text reaches 255, while text left black would stay at 0.
    EXPECT_EQ(brightest, 255);
}

TEST(Label, DrawsInTheColourOfItsTraitsAfterDrawingFromKeptPixels) {
    auto parent = ui::make<View>(Rect(0, 0, 300, 100));
    auto label = ui::make<Label>(Rect(0, 0, 200, 30));
    parent->addSubview(label);
    label->setText("Hello there");
    label->setTextColor(Color::dynamic(Color(1, 0, 0), Color(0, 0, 1)));
    // The strongest ink of a picture: red in light mode, blue in dark.
    auto strongest = [](const QImage& image) {
        // Starts fully transparent, so any ink replaces it. An image without ink returns 0, whose
        // red and blue are 0, and the colour checks fail.
        QRgb best = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) > qAlpha(best)) best = image.pixel(x, y);
        return best;
    };
    for (int draw = 0; draw < 3; ++draw) EXPECT_EQ(qRed(strongest(paint(*label))), 255);
    // Checked before the style changes, because the dark look has another key and so gets a new
    // layout with a count of its own.
    EXPECT_EQ(label->currentLayout().rasterizationCount(), 1);
    parent->setOverrideUserInterfaceStyle(UserInterfaceStyle::Dark);
    const QRgb dark = strongest(paint(*label));
    EXPECT_EQ(qBlue(dark), 255);
    // Blue alone would not show that the light pixels are gone; any red left would mean they were
    // used again.
    EXPECT_EQ(qRed(dark), 0);
}

}  // namespace
}  // namespace ui

namespace ui {
namespace {

TEST(Label, CentredTextDrawnFromKeptPixelsKeepsItsWholeWidth) {
    auto root = ui::make<View>(Rect(0, 0, 120, 40));
    auto label = ui::make<Label>(Rect(0, 5, 120, 30));
    label->setText("Tab 0");
    label->setTextColor(Color(0, 0, 0));
    label->setTextAlignment(TextAlignment::Center);
    root->addSubview(label);
    // Painted afresh every time (no retained frame), so the label draws each frame itself.
    const Color white(1, 1, 1);
    auto render = [&] { return Renderer(3).render(*root->layer(), Size(120, 40), white); };
    // The columns holding dark text pixels: kept pixels cut short would lose the right part.
    auto textColumns = [](const QImage& image) {
        // Start values that any dark column replaces. With no text found, right - left is negative
        // and the width check below fails instead of passing on a blank picture.
        int left = image.width(), right = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qRed(image.pixel(x, y)) < 128) left = std::min(left, x), right = std::max(right, x);
        return std::pair{left, right};
    };
    const auto drawn = textColumns(render());
    ASSERT_GT(drawn.second - drawn.first, 60);
    for (int frame = 0; frame < 3; ++frame) {  // the second frame on draws the kept pixels
        const auto again = textColumns(render());
        // One column of difference is allowed for edge pixels near the threshold; lost text at the
        // right would move the second value much further.
        EXPECT_NEAR(again.first, drawn.first, 1) << frame;
        EXPECT_NEAR(again.second, drawn.second, 1) << frame;
    }
    // Confirms that the later frames did use kept pixels; otherwise the comparison above would
    // only have shown fresh drawings to be alike.
    EXPECT_EQ(label->currentLayout().rasterizationCount(), 1);
}

}  // namespace
}  // namespace ui
