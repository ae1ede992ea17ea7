/*
 * Checks the composer's sizing rules as tables and then on fields whose text is set directly. The
 * tests that set text give the field a frame first, because the measured height depends on its
 * width.
 */
#include "Velkaro/scenes/messages/kit/kvt_messages_composer_text_view2.h"

#include "platform/ui/layers/make.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

TEST(KvtMessagesComposerTextView2Test, MinimumHeightByLookTable) {
    // os15 and os16 lie on either side of the change; os26 shows that later looks keep the last
    // entry.
    for (const auto& [look, height] : {std::pair{Appearance::os15, 27.0}, {Appearance::os16, 33.0}, {Appearance::os26, 33.0}}) {
        EXPECT_EQ(KvtMessagesComposerTextView2::defaultHeight(look), height);
        auto composer = ui::make<KvtMessagesComposerTextView2>(look);
        EXPECT_EQ(composer->heightAttribute()->constant(), height);
        EXPECT_EQ(composer->textContainerInset(), (ui::EdgeInsets{4, 2, 4, 30}));
    }
}

TEST(KvtMessagesComposerTextView2Test, SizingTable) {
    struct Case {
        double content, minimum, height, topInset;
    };
    const Case cases[] = {
        {20, 33, 33, 6.5},    // short text in the middle of the minimum
        {20, 27, 27, 3.5},
        {29, 33, 33, 2},      // exactly the minimum once padded
        {60, 33, 64, 2},      // grows with the text
        {300, 33, 144, 2},    // never above the cap
    };
    for (const auto& c : cases) {
        // The padding adds 4 to the content: 60 becomes 64, while 300 becomes 304 and is cut to
        // 144.
        const auto sizing = KvtMessagesComposerTextView2::sizingForContentHeight(c.content, c.minimum);
        EXPECT_EQ(sizing.height, c.height) << c.content;
        EXPECT_EQ(sizing.topInset, c.topInset) << c.content;
    }
}

TEST(KvtMessagesComposerTextView2Test, GrowsWithTypedLinesAndTellsOnlyOnChange) {
    auto composer = ui::make<KvtMessagesComposerTextView2>(Appearance::os18);
    composer->setFrame(ui::Rect(0, 0, 250, 33));
    int told = 0;
    composer->didUpdateHeight = [&] { ++told; };
    composer->setText(QStringLiteral("one line"));
    EXPECT_EQ(composer->heightAttribute()->constant(), 33);
    // One line fits the minimum, so the constraint keeps its value and the callback is not called.
    EXPECT_EQ(told, 0);
    composer->setText(QStringLiteral("one\ntwo\nthree\nfour"));
    const double grown = composer->heightAttribute()->constant();
    EXPECT_GT(grown, 33);
    EXPECT_LE(grown, 144);
    // The four lines arrive in one setText(), so the height moves once and one call is counted.
    EXPECT_EQ(told, 1);
    // Forty line breaks ask for far more than the cap, and the inset is then the fixed one of a
    // grown field.
    composer->setText(QString(40, QLatin1Char('\n')));
    EXPECT_EQ(composer->heightAttribute()->constant(), 144);
    EXPECT_EQ(composer->contentInset().top, 2);
}

TEST(KvtMessagesComposerTextView2Test, PlaceholderShowsWhileEmptyAndBlankTextIsNoText) {
    auto composer = ui::make<KvtMessagesComposerTextView2>(Appearance::os18);
    composer->setFrame(ui::Rect(0, 0, 250, 33));
    composer->setPlaceHolder(QStringLiteral("iMessage"));
    composer->layoutIfNeeded();
    EXPECT_FALSE(composer->placeholderLabel()->isHidden());
    // The left padding of 7 plus the text container's left inset of 2.
    EXPECT_EQ(composer->placeholderLabel()->frame().x(), 7 + 2);
    composer->setText(QStringLiteral(" "));
    EXPECT_FALSE(composer->placeholderLabel()->isHidden()) << "a single space still shows it";
    EXPECT_FALSE(composer->hasBlankFreeText());
    // Trimming leaves "hi", so the text counts as not blank, and it is neither empty nor a single
    // space, so the placeholder goes.
    composer->setText(QStringLiteral(" hi\n"));
    EXPECT_TRUE(composer->placeholderLabel()->isHidden());
    EXPECT_TRUE(composer->hasBlankFreeText());
}

}  // namespace
}  // namespace velkaro
