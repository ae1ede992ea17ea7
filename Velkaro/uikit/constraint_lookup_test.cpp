/*
 * Builds a small set of real constraints and runs both lookups over lists picked from it. Each
 * table row puts in one near miss, such as another letter case or the view in second place, so a
 * failing row names the rule that broke. The lookups read just items, attributes and identifiers,
 * so no layout pass is run.
 */
#include "Velkaro/uikit/constraint_lookup.h"

#include "platform/ui/layers/make.h"
#include "platform/ui/layout/layout_anchor.h"
#include "platform/ui/views/view.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

// A bubble and a neighbour in one superview, with the constraints a cell would place on them.
struct Placed {
    std::shared_ptr<ui::View> outer = ui::make<ui::View>();
    std::shared_ptr<ui::View> bubble = ui::make<ui::View>();
    std::shared_ptr<ui::View> other = ui::make<ui::View>();
    ui::LayoutConstraintPtr bubbleTop, bubbleCenter, bubbleCenterAgain, otherCenter, centerOnBubble;

    Placed() {
        outer->addSubview(bubble);
        outer->addSubview(other);
        const auto b = ui::anchors(bubble), o = ui::anchors(other), s = ui::anchors(outer);
        bubbleTop = b.top.constraintEqualTo(s.top, 4);
        bubbleTop->setIdentifier(QStringLiteral("bubbleTop"));
        bubbleCenter = b.centerY.constraintEqualTo(s.centerY);
        // A second centring of the same bubble, against its neighbour, so that a list can hold two
        // matches.
        bubbleCenterAgain = b.centerY.constraintEqualTo(o.centerY);
        otherCenter = o.centerY.constraintEqualTo(s.centerY);
        // The bubble is the second item here, never the first.
        centerOnBubble = s.centerY.constraintEqualTo(b.centerY);
    }
};

TEST(ConstraintLookupTest, IdentifiersMatchExactlyAndOnlyWhenSet) {
    const Placed placed;
    // The unnamed constraint comes first: the search has to go past it to find the named one, and
    // an empty identifier must not match it.
    const std::vector<ui::LayoutConstraintPtr> list{placed.bubbleCenter, placed.bubbleTop};
    struct Case {
        const char* name;
        std::vector<ui::LayoutConstraintPtr> constraints;
        QString identifier;
        bool found;
    };
    const Case cases[] = {
        {"exact", list, QStringLiteral("bubbleTop"), true},
        {"other case", list, QStringLiteral("BubbleTop"), false},
        {"a prefix", list, QStringLiteral("bubble"), false},
        {"empty identifier against unnamed constraints", list, QString(), false},
        {"empty list", {}, QStringLiteral("bubbleTop"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(hasConstraintWithIdentifier(c.constraints, c.identifier), c.found);
    }
}

TEST(ConstraintLookupTest, TheFirstVerticalCentreOfTheViewItselfIsFound) {
    const Placed placed;
    struct Case {
        const char* name;
        std::vector<ui::LayoutConstraintPtr> constraints;
        ui::LayoutConstraintPtr expected;
    };
    // The row with two matches lists them in the reverse of the order they were made in, so the
    // answer must follow the list.
    const Case cases[] = {
        {"another view's centre and the view's top", {placed.otherCenter, placed.bubbleTop}, nullptr},
        {"the view only as second item", {placed.centerOnBubble}, nullptr},
        {"two matches: the earlier", {placed.bubbleTop, placed.bubbleCenterAgain, placed.bubbleCenter}, placed.bubbleCenterAgain},
        {"empty list", {}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Compares pointers: the very constraint from the list is expected, not one like it.
        EXPECT_EQ(constraintMatching(c.constraints, *placed.bubble), c.expected);
    }
}

}  // namespace
}  // namespace velkaro
