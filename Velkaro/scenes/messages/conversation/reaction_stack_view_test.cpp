#include "Velkaro/scenes/messages/conversation/reaction_stack_view.h"

#include "platform/foundation/clock.h"

#include <QImage>

#include <gtest/gtest.h>

namespace velkaro {
namespace {

// A reaction picture of the mark's design size (155 points high), one colour.
ui::Image picture(QColor color, int width = 155) {
    QImage pixels(width, 155, QImage::Format_ARGB32);
    pixels.fill(color);
    return ui::Image(pixels, 1);
}

struct Staged {
    std::shared_ptr<ui::View> cell = ui::make<ui::View>();
    std::shared_ptr<ui::ImageView> mark = ui::make<ui::ImageView>();
    std::shared_ptr<ReactionStackView> stack;
    Staged() {
        cell->setFrame({0, 0, 300, 100});
        cell->addSubview(ui::make<ui::View>());
        cell->addSubview(mark);
        mark->setFrame({100, 10, 62, 62});
        stack = ReactionStackView::attach(mark);
    }
};

TEST(ReactionStackViewTest, AttachingPutsOneStackRightUnderTheMarkAndFindsItAgain) {
    EXPECT_EQ(ReactionStackView::attach(ui::make<ui::ImageView>()), nullptr);
    Staged staged;
    ASSERT_NE(staged.stack, nullptr);
    const auto& subviews = staged.cell->subviews();
    ASSERT_EQ(subviews.size(), 3u);
    EXPECT_EQ(subviews[1], staged.stack);
    EXPECT_EQ(subviews[2], staged.mark);
    EXPECT_EQ(staged.stack->frame(), staged.mark->frame());
    EXPECT_FALSE(staged.stack->isUserInteractionEnabled());
    EXPECT_EQ(ReactionStackView::attach(staged.mark), staged.stack);
    EXPECT_EQ(ReactionStackView::findSibling(*staged.mark), staged.stack);
    EXPECT_EQ(staged.cell->subviews().size(), 3u);
}

// Three discs fill slots 1 to 3, running away from the tail side, the first in front.
TEST(ReactionStackViewTest, DiscsTakeTheSlotsAlongTheBubbleAwayFromTheTail) {
    const ui::Image a = picture(Qt::red), b = picture(Qt::green), c = picture(Qt::blue);
    for (const bool tailOnRight : {true, false}) {
        SCOPED_TRACE(tailOnRight ? "tail on the right" : "tail on the left");
        Staged staged;
        staged.stack->setReactions({a, b, c}, picture(Qt::yellow), tailOnRight, 4, ui::Color::whiteColor(), false);
        const double k = 62.0 / 155;
        const double anchorX = tailOnRight ? 62 - 72.5 * k : 72.5 * k;
        const double sign = tailOnRight ? -1 : 1;
        const double steps[] = {1.578, 2.97, 3.325}, scales[] = {0.935, 0.877, 0.794};
        const auto& discs = staged.stack->discs();
        ASSERT_EQ(discs.size(), 3u);
        EXPECT_EQ(staged.stack->subviews().back(), discs[0]);
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            const auto& disc = *discs[i];
            EXPECT_NEAR(disc.center().x, anchorX + sign * steps[i] * 58.7 * k, 1e-9);
            EXPECT_NEAR(disc.center().y, 62 * k, 1e-9);
            EXPECT_NEAR(disc.bounds().width(), 123 * k, 1e-9);
            EXPECT_NEAR(disc.transform().a, scales[i], 1e-9);
            EXPECT_NEAR(disc.layer()->cornerRadius(), 61.5 * k, 1e-9);
            EXPECT_NEAR(disc.layer()->borderWidth(), 2.8 * k, 1e-9);
            // The glyph's centre (72.5 from the tail-side edge, 62 down) sits at the disc's centre.
            const auto glyph = disc.subviews().front()->frame();
            const double glyphX = tailOnRight ? glyph.maxX() - 72.5 * k : glyph.minX() + 72.5 * k;
            EXPECT_NEAR(glyphX, 61.5 * k, 1e-9);
            EXPECT_NEAR(glyph.minY() + 62 * k, 61.5 * k, 1e-9);
        }
        if (tailOnRight) {
            EXPECT_LT(discs[2]->center().x, discs[0]->center().x);
        } else {
            EXPECT_GT(discs[2]->center().x, discs[0]->center().x);
        }
    }
}

TEST(ReactionStackViewTest, OnlyOneReactionPutInFrontOfTheSameRowSlidesTheDiscsOn) {
    const ui::Image a = picture(Qt::red), b = picture(Qt::green), c = picture(Qt::blue);
    struct Case {
        const char* kind;
        std::vector<ui::Image> before;
        int rowBefore;
        std::vector<ui::Image> after;
        int rowAfter;
        bool animate;
        bool slides;
    };
    const Case cases[] = {
        {"the first reaction of a message", {}, 3, {a}, 3, true, true},
        {"one more in front", {a}, 3, {b, a}, 3, true, true},
        {"one more in front of two", {b, a}, 3, {c, b, a}, 3, true, true},
        {"the same list again", {b, a}, 3, {b, a}, 3, true, false},
        {"the same single disc again", {a}, 3, {a}, 3, true, false},
        {"another row", {a}, 2, {b, a}, 3, true, false},
        {"without animation", {a}, 3, {b, a}, 3, false, false},
        {"two put in front", {a}, 3, {c, b, a}, 3, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        foundation::ScopedVirtualClock clock;
        Staged staged;
        const ui::Image front = picture(Qt::yellow);
        if (c.rowBefore >= 0) staged.stack->setReactions(c.before, front, true, c.rowBefore, ui::Color::black(), false);
        staged.stack->setReactions(c.after, front, true, c.rowAfter, ui::Color::black(), c.animate);
        EXPECT_EQ(staged.stack->slotShift(), 1);
        ASSERT_EQ(staged.stack->discs().size(), c.after.size());
        const auto& first = *staged.stack->discs().front();
        EXPECT_EQ(first.layer()->hasAnimations(), c.slides);
        if (!c.slides) continue;
        // The newest disc comes out from under the mark (slot 0) and ends in slot 1.
        const double k = 62.0 / 155;
        const double slot0 = 62 - 72.5 * k, slot1 = slot0 - 1.578 * 58.7 * k;
        EXPECT_NEAR(first.layer()->presentationLayer(clock.clock().now())->position().x, slot0, 1e-6);
        EXPECT_NEAR(first.center().x, slot1, 1e-9);
        clock.advance(0.3);
        EXPECT_NEAR(first.layer()->presentationLayer(clock.clock().now())->position().x, slot1, 1e-6);
    }
}

TEST(ReactionStackViewTest, ClearingEmptiesTheStack) {
    Staged staged;
    staged.stack->setReactions({picture(Qt::red), picture(Qt::green)}, picture(Qt::yellow), true, 1, ui::Color::black(), false);
    ASSERT_EQ(staged.stack->subviews().size(), 2u);
    staged.stack->clear();
    EXPECT_TRUE(staged.stack->discs().empty());
    EXPECT_TRUE(staged.stack->images().empty());
    EXPECT_EQ(staged.stack->row(), -1);
    EXPECT_TRUE(staged.stack->subviews().empty());
}

}  // namespace
}  // namespace velkaro
