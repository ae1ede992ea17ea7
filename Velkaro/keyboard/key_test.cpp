/*
 * Pins down the rules of Key and Keyboard that the key sets build on: how the keyboard grows, what
 * a copy shares, how one case stands in for the other and which values addKey() fills in.
 */
#include "Velkaro/keyboard/key.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

TEST(KeyModel, AddingToALaterRowAndPageGrowsTheKeyboard) {
    Keyboard keyboard;
    const auto key = Key::make(Key::KeyType::space);
    keyboard.addKey(key, 3, 1);
    // These two sizes are asserted because the checks below index into them. Page 1 and row 3 need
    // two pages and four rows.
    ASSERT_EQ(keyboard.pages.size(), 2u);
    ASSERT_EQ(keyboard.pages[1].rows.size(), 4u);
    for (int row = 0; row < 3; ++row) EXPECT_TRUE(keyboard.pages[1].rows[row].empty());
    EXPECT_EQ(keyboard.pages[1].rows[3].front(), key);
}

TEST(KeyModel, CopiesAreNewKeysWithTheSameSettings) {
    const auto key = Key::make(Key::KeyType::character);
    key->assignCharacter(QStringLiteral("q"));
    key->widthPercentage = 1.5;
    const auto copy = key->copyKey();
    // A copy gets a later hashValue, so it counts as a key of its own.
    EXPECT_GT(copy->hashValue, key->hashValue);
    EXPECT_EQ(copy->lowercaseKeyCap, key->lowercaseKeyCap);
    EXPECT_EQ(copy->widthPercentage, 1.5);
    // Changing the copy must leave the source alone, as the sets adjust copies of keys already
    // placed.
    copy->lowercaseKeyCap = QStringLiteral("w");
    EXPECT_EQ(key->lowercaseKeyCap, QStringLiteral("q"));
}

TEST(KeyModel, CasesFallBackToTheOtherCaseAndThenToNothing) {
    Key onlyLower(Key::KeyType::character);
    onlyLower.lowercaseOutput = QStringLiteral("x");
    onlyLower.uppercaseKeyCap = QStringLiteral("space");
    EXPECT_EQ(onlyLower.outputForCase(true), QStringLiteral("x"));
    EXPECT_EQ(onlyLower.keyCapForCase(false), QStringLiteral("space"));
    // With neither case set the result is an empty string.
    EXPECT_EQ(Key(Key::KeyType::other).outputForCase(false), QString());
    EXPECT_EQ(Key(Key::KeyType::other).subKeyCapForCase(true), QString());
}

TEST(KeyModel, AssignedCharactersAreCaseMappedUnlessKeptAsGiven) {
    Key sharpS(Key::KeyType::character);
    sharpS.assignCharacter(QStringLiteral("ß"));
    EXPECT_EQ(sharpS.lowercaseKeyCap, QStringLiteral("ß"));
    // Compared with Qt's own mapping, as the uppercase of ß can be longer than one character.
    EXPECT_EQ(sharpS.uppercaseOutput, QStringLiteral("ß").toUpper());
    Key accent(Key::KeyType::character);
    accent.assignCharacter(QStringLiteral("ˊ"), true);
    EXPECT_EQ(accent.uppercaseKeyCap, QStringLiteral("ˊ"));
    EXPECT_EQ(accent.lowercaseOutput, QStringLiteral("ˊ"));
}

TEST(KeyModel, AddingFillsOnlyMissingPortraitValues) {
    Keyboard keyboard;
    const auto plain = Key::make(Key::KeyType::character);
    plain->font = ui::Font::systemFont(30);
    const auto ownPortrait = Key::make(Key::KeyType::character);
    ownPortrait->font = ui::Font::systemFont(30);
    ownPortrait->portraitFont = ui::Font::systemFont(20);
    keyboard.addKey(plain, 0, 0);
    keyboard.addKey(ownPortrait, 0, 0);
    EXPECT_EQ(plain->portraitFont->pointSize(), 30);
    // Neither offset is set in this test, so -3 and -1 come from the key's defaults.
    EXPECT_EQ(plain->portraitLowercaseOffset, -3);
    EXPECT_EQ(plain->portraitUppercaseOffset, -1);
    // A portrait font given beforehand stays at 20 and is not replaced by the 30 of the normal
    // font.
    EXPECT_EQ(ownPortrait->portraitFont->pointSize(), 20);
}

}  // namespace
}  // namespace velkaro
