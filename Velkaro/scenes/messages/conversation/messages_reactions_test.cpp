#include "Velkaro/scenes/messages/conversation/messages_reactions.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

namespace velkaro {
namespace {

// A picture told apart by its grey level; an animation's last frame is one level up.
ui::Image picture(int level, bool animated = false) {
    QImage pixels(2, 2, QImage::Format_ARGB32);
    pixels.fill(QColor(level, level, level));
    if (!animated) return ui::Image(pixels);
    QImage last = pixels.copy();
    last.fill(QColor(level + 1, level + 1, level + 1));
    return ui::Image::animated({ui::Image(pixels), ui::Image(last)}, 0.5);
}

int levelOf(const ui::Image& image) { return qRed(image.pixels().pixel(0, 0)); }

TEST(MessagesReactionsTest, StacksByStackingAndSenderTable) {
    struct Reaction {
        const char* sender;
        int level;
    };
    struct Case {
        const char* name;
        bool stacking;
        std::vector<Reaction> reactions;
        QStringList senders;
        std::vector<int> stacked;
    };
    const Case cases[] = {
        {"a sender's new reaction replaces its earlier one", true, {{"A", 10}, {"B", 20}, {"A", 30}}, {"B", "A"}, {20}},
        {"without stacking every reaction replaces the row's", false, {{"A", 10}, {"B", 20}}, {"B"}, {}},
        {"five senders show the three before the newest, newest first", true,
         {{"A", 10}, {"B", 20}, {"C", 30}, {"D", 40}, {"E", 50}}, {"A", "B", "C", "D", "E"}, {40, 30, 20}},
        {"one reaction stacks nothing behind it", true, {{"A", 10}}, {"A"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MessagesReactions reactions;
        reactions.stacksReactions = c.stacking;
        for (const auto& reaction : c.reactions) EXPECT_TRUE(reactions.add(picture(reaction.level), reaction.sender, 3));
        QStringList senders;
        for (const auto& reaction : reactions.stack(3)) senders << reaction.sender;
        EXPECT_EQ(senders, c.senders);
        std::vector<int> stacked;
        for (const auto& image : reactions.stackedImages(3)) stacked.push_back(levelOf(image));
        EXPECT_EQ(stacked, c.stacked);
        ASSERT_TRUE(reactions.icon(3));
        EXPECT_EQ(levelOf(*reactions.icon(3)), c.reactions.back().level);
        EXPECT_FALSE(reactions.icon(2));
    }
}

TEST(MessagesReactionsTest, APictureLessReactionChangesNothingAndAnAnimationStacksItsLastFrame) {
    MessagesReactions reactions;
    reactions.stacksReactions = true;
    EXPECT_FALSE(reactions.add(std::nullopt, "A", 0));
    EXPECT_FALSE(reactions.add(ui::Image(), "A", 0));
    EXPECT_TRUE(reactions.icons().empty());
    reactions.add(picture(10, true), "A", 0);
    reactions.add(picture(40), "B", 0);
    ASSERT_EQ(reactions.stackedImages(0).size(), 1u);
    EXPECT_EQ(levelOf(reactions.stackedImages(0).front()), 11);
    reactions.clear();
    EXPECT_TRUE(reactions.icons().empty());
    EXPECT_TRUE(reactions.stack(0).empty());
}

}  // namespace
}  // namespace velkaro
