/*
 * Exercises a label's measuring, wrapping, truncation, shrinking, drawing and constraint layout.
 * Expected values are computed from the same font metrics and text measurement at run time, so the
 * tests hold whichever system font is present. Drawing is checked by painting into a transparent
 * image and finding the box around its ink. The layout tests place labels in a root view and read
 * their frames after a layout pass.
 */
#include "platform/ui/label.h"

#include "platform/ui/layout_anchor.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace ui {
namespace {

const QString longText = QStringLiteral("A label with enough words to need several lines at a narrow width");

// Paints at two pixels a point, so a 200 x 60 label gives a 400 x 120 image and positions found in
// it must be halved to get points.
QImage paint(Label& label) {
    QImage image(int(label.bounds().width() * 2), int(label.bounds().height() * 2), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.scale(2, 2);
    label.draw(painter, label.bounds());
    return image;
}

// The smallest rectangle around every pixel that is not fully transparent. It starts as a null
// rectangle, which a union ignores, so an image without ink gives an empty result.
QRect ink(const QImage& image) {
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0) bounds |= QRect(x, y, 1, 1);
    return bounds;
}

TEST(Label, IntrinsicSizeIsTheMeasuredTextRoundedUp) {
    auto owner = std::make_shared<Label>();
    Label& label = *owner;
    label.setText("Hello");
    const Size size = label.intrinsicContentSize();
    const Size measured = TextMeasurement(AttributedString("Hello"), {.defaultFont = Font::systemFont(17)}).size();
    EXPECT_EQ(size, (Size{std::ceil(measured.width), std::ceil(measured.height)}));
    // A label without text takes no room, not even the height of one line.
    EXPECT_EQ(std::make_shared<Label>()->intrinsicContentSize(), (Size{0, 0}));
}

TEST(Label, LinesWrapAtTheWidthAskedFor) {
    auto owner = std::make_shared<Label>();
    Label& label = *owner;
    label.setText(longText);
    // Zero lifts the limit on lines, so the width alone decides how many there are.
    label.setNumberOfLines(0);
    const double line = std::ceil(Font::systemFont(17).lineHeight());
    // A zero width means no limit, so the long text stays on one line.
    const Size one = label.sizeThatFits({0, 0});
    EXPECT_LE(one.height, line);
    const Size narrow = label.sizeThatFits({120, 0});
    EXPECT_LE(narrow.width, 120);
    // At least three lines, with a point of slack because line is itself rounded up.
    EXPECT_GT(narrow.height, 3 * line - 1);
    label.setNumberOfLines(2);
    EXPECT_LE(label.sizeThatFits({120, 0}).height, 2 * line);
}

TEST(Label, DrawsCentredVerticallyWithinItsBounds) {
    auto owner = std::make_shared<Label>(Rect(0, 0, 200, 60));
    Label& label = *owner;
    label.setText("Hi");
    label.setTextAlignment(TextAlignment::center);
    const QRect painted = ink(paint(label));
    ASSERT_FALSE(painted.isEmpty());
    EXPECT_NEAR(painted.center().x() / 2.0, 100, 2);
    EXPECT_NEAR(painted.center().y() / 2.0, 30, 4);
    // The top edge is rounded down to a whole point: text 21 high in 60 leaves 39, and half of
    // that, 19.5, becomes 19.
    EXPECT_EQ(label.textRect().y(), std::floor((60 - label.intrinsicContentSize().height) / 2));
}

TEST(Label, InsetsVerticalAlignmentAndACustomToken) {
    auto label = std::make_shared<Label>(Rect(0, 0, 120, 80));
    label->setText(longText);
    label->setTextInsets({4, 10, 6, 10});
    const double line = std::ceil(Font::systemFont(17).lineHeight());
    // The top and bottom insets, 4 and 6, add 10 to the single line.
    EXPECT_EQ(label->intrinsicContentSize().height, line + 10);
    label->setVerticalAlignment(LabelVerticalAlignment::top);
    // The side insets leave 120 - 10 - 10 = 100 points of width, and the text starts 4 down.
    EXPECT_EQ(label->textRect(), Rect(10, 4, 100, line));
    label->setVerticalAlignment(LabelVerticalAlignment::bottom);
    // The bottom inset is kept free: 80 - 6 = 74.
    EXPECT_EQ(label->textRect().maxY(), 74);
    label->setTruncationToken(AttributedString(" more"));
    EXPECT_TRUE(label->currentLayout().isTruncated());
    const double tokenWidth = TextMeasurement(AttributedString(" more"), {.defaultFont = Font::systemFont(17)}).size().width;
    // The truncated line must have room for at least the whole token.
    EXPECT_GE(label->currentLayout().size().width, tokenWidth);
}

TEST(Label, MultiLineLabelsWrapAtTheWidthTheyAreGiven) {
    auto root = std::make_shared<View>(Rect(0, 0, 200, 400));
    auto label = std::make_shared<Label>();
    label->setNumberOfLines(0);
    label->setText(longText);
    label->setTranslatesAutoresizingMaskIntoConstraints(false);
    root->addSubview(label);
    const auto l = anchors(label), r = anchors(root);
    // Nothing here fixes the label's height or bottom edge, so its height has to come from its
    // text wrapped at the root's width.
    std::vector<LayoutConstraintPtr> constraints{l.leading.constraintEqualTo(r.leading), l.trailing.constraintEqualTo(r.trailing),
                                                 l.top.constraintEqualTo(r.top)};
    LayoutConstraint::activate(constraints);
    // The wrapped height depends on a width that the constraints themselves settle, so the frames
    // are read after two passes.
    root->layoutIfNeeded();
    root->layoutIfNeeded();
    EXPECT_EQ(label->frame().width(), 200);
    EXPECT_EQ(label->frame().height(), label->sizeThatFits({200, 0}).height);
    EXPECT_GT(label->frame().height(), 2 * Font::systemFont(17).lineHeight());
    LayoutConstraint::deactivate(constraints);
}

TEST(Label, ShrinksToFitOneLineDownToTheMinimumScale) {
    auto owner = std::make_shared<Label>(Rect(0, 0, 100, 30));
    Label& label = *owner;
    label.setText(longText);
    label.setAdjustsFontSizeToFitWidth(true);
    // A tenth of the size is small enough for the whole text to fit in 100 points. At 0.8 below it
    // is not, so the label stops shrinking and truncates.
    label.setMinimumScaleFactor(0.1);
    const TextMeasurement shrunk = label.currentLayout();
    EXPECT_LE(shrunk.size().width, 100);
    EXPECT_FALSE(shrunk.isTruncated());
    label.setMinimumScaleFactor(0.8);
    EXPECT_TRUE(label.currentLayout().isTruncated());
    EXPECT_EQ(label.attributedText().string(), longText);  // the text itself is kept
}

// The small label has no vertical constraint but the shared baseline, so its top edge follows from
// the two fonts' differing ascents.
TEST(Label, BaselineConstraintsLineUpTwoLabels) {
    auto root = std::make_shared<View>(Rect(0, 0, 300, 100));
    auto big = std::make_shared<Label>(), small = std::make_shared<Label>();
    big->setFont(Font::systemFont(34));
    big->setText("Big");
    small->setFont(Font::systemFont(12));
    small->setText("small");
    for (const auto& label : {big, small}) {
        label->setTranslatesAutoresizingMaskIntoConstraints(false);
        root->addSubview(label);
    }
    const auto b = anchors(big), s = anchors(small), r = anchors(root);
    std::vector<LayoutConstraintPtr> constraints{b.leading.constraintEqualTo(r.leading), b.top.constraintEqualTo(r.top, 10),
                                                 s.leading.constraintEqualTo(b.trailing, 8),
                                                 s.firstBaseline.constraintEqualTo(b.firstBaseline)};
    LayoutConstraint::activate(constraints);
    root->layoutIfNeeded();
    // A baseline in the root's coordinates is the frame's top plus the label's own offset to its
    // first line.
    EXPECT_NEAR(small->frame().y() + small->firstBaselineFromTop(), big->frame().y() + big->firstBaselineFromTop(), 1e-6);
    EXPECT_EQ(small->frame().x(), big->frame().maxX() + 8);
    EXPECT_EQ(big->frame().size, big->intrinsicContentSize());
    LayoutConstraint::deactivate(constraints);
}

}  // namespace
}  // namespace ui
