/*
 * Checks the built key sets in two ways: through the harness, which loads a model for a device,
 * language and international flag, and by calling the builders directly. The helpers read a page
 * by key type, so the language cases do not depend on where function keys stand. Other tests index
 * rows by position and therefore break when a key is inserted before the one they look at.
 */
#include "Velkaro/keyboard/key_sets.h"
#include "Velkaro/keyboard/keyboard_test_support.h"

#include <gtest/gtest.h>

#include <QSet>

namespace velkaro {
namespace {

using testing::KeyboardHarness;
using KeyType = Key::KeyType;

// Joins the uppercase caps of the character keys only, so shift and backspace drop out. The third
// French row reads "WXCVBNˊ" because the accent key has the character type too.
QString rowCaps(const KeyRow& row) {
    QString caps;
    for (const KeyPtr& key : row)
        if (key->type == KeyType::character) caps += key->uppercaseKeyCap.value_or(QString());
    return caps;
}

bool hasType(const Page& page, KeyType type) {
    for (const KeyRow& row : page.rows)
        for (const KeyPtr& key : row)
            if (key->type == type) return true;
    return false;
}

// Returns a reference to a key that the page's keyboard owns, so the keyboard must outlive it. A
// missing key throws, which fails the test with a message instead of reading through nothing.
const Key& firstOfType(const Page& page, KeyType type) {
    for (const KeyRow& row : page.rows)
        for (const KeyPtr& key : row)
            if (key->type == type) return *key;
    throw std::logic_error("no such key");
}

// One expectation: the inputs that select a set, then what its letters page must show.
// emojiOnLetters is checked against the numbers page as well.
struct KeySetCase {
    const char* device;
    std::shared_ptr<Language> language;
    bool international;
    QString rows[3];
    QString spaceCaption;
    bool emojiOnLetters;
};

TEST(KeySets, EachLanguageAndDeviceGetsItsLetters) {
    const auto english = std::make_shared<EnglishLanguage>();
    const auto german = std::make_shared<GermanLanguage>();
    const auto french = std::make_shared<FrenchLanguage>();
    const auto spanish = std::make_shared<SpanishLanguage>();
    const auto russian = std::make_shared<RussianLanguage>();
    // On iPhone8,1 each case expects the QWERTY rows with an emoji key, whatever the language. On
    // iPhone14,2 the language counts: German keeps its own rows in international mode and gains
    // the emoji key, while French falls back to QWERTY.
    const std::vector<KeySetCase> cases{
        {"iPhone8,1", english, false, {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"}, "space", true},
        {"iPhone8,1", german, false, {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"}, "space", true},
        {"iPhone8,1", french, true, {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"}, "space", true},
        {"iPhone14,2", english, false, {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"}, "space", false},
        {"iPhone14,2", english, true, {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"}, "space", true},
        {"iPhone14,2", russian, false, {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"}, "space", false},
        {"iPhone14,2", german, false, {"QWERTZUIOPÜ", "ASDFGHJKLÖÄ", "YXCVBNM"}, "Leerzeichen", false},
        {"iPhone14,2", german, true, {"QWERTZUIOPÜ", "ASDFGHJKLÖÄ", "YXCVBNM"}, "Leerzeichen", true},
        {"iPhone14,2", french, false, {"AZERTYUIOP", "QSDFGHJKLM", "WXCVBNˊ"}, "espace", false},
        {"iPhone14,2", french, true, {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"}, "space", true},
        {"iPhone14,2", spanish, false, {"QWERTYUIOP", "ASDFGHJKLÑ", "ZXCVBNM"}, "espacio", false},
    };
    for (const KeySetCase& c : cases) {
        // Names the device and the first row in failure messages, as the cases share one loop.
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QString::fromLatin1(c.device), c.rows[0]).toStdString());
        KeyboardHarness harness(testing::phoneProfile(QString::fromLatin1(c.device)), Appearance::os18, c.language);
        // Set before the model is loaded, so that the checks see the set chosen under this flag.
        harness.keyboard->useInternationalMode = c.international;
        harness.keyboard->loadKeyboardModel();
        const Keyboard& model = *harness.keyboard->keyboard;
        // An assertion, because the lines after it index the pages and must not run on a shorter
        // list.
        ASSERT_EQ(model.pages.size(), 3u);
        for (int row = 0; row < 3; ++row) EXPECT_EQ(rowCaps(model.pages[0].rows[row]), c.rows[row]);
        EXPECT_EQ(firstOfType(model.pages[0], KeyType::space).uppercaseKeyCap, c.spaceCaption);
        EXPECT_EQ(hasType(model.pages[0], KeyType::emoji), c.emojiOnLetters);
        EXPECT_EQ(hasType(model.pages[1], KeyType::emoji), c.emojiOnLetters);
        for (const Page& page : model.pages) EXPECT_EQ(page.rows.size(), 4u);
    }
}

TEST(KeySets, NoKeyObjectOccursTwice) {
    KeyboardHarness harness(testing::phoneProfile(QStringLiteral("iPhone8,1")));
    // defaultKeyboard() is the strictest phone case here, as its emoji and mic keys appear on all
    // three pages and need a copy for two of them.
    for (const auto& model : {defaultKeyboard(harness.keyboard->environment()), defaultKeyboardX(harness.keyboard->environment(), true),
                              germanKeyboard(harness.keyboard->environment(), true), iPadKeyboard()}) {
        QSet<quint64> seen;
        int backspaces = 0;
        model->forEachKey([&](const KeyPtr& key) {
            EXPECT_FALSE(seen.contains(key->hashValue));
            seen.insert(key->hashValue);
            backspaces += key->type == KeyType::backspace;
        });
        // One backspace per page. The count also proves that the loop visited keys, since an empty
        // keyboard would pass the check for repeats.
        EXPECT_EQ(backspaces, 3);
    }
}

TEST(KeySets, NotchedEnglishCaptionsFollowTheLook) {
    KeyboardHarness harness(testing::phoneProfile(QStringLiteral("iPhone14,2")), Appearance::os18);
    const auto before = defaultKeyboardX(harness.keyboard->environment(), true);
    // The first set is already built and keeps its captions, because the look is read only while
    // building.
    harness.player->setAppearance(Appearance::os26);
    const auto after = defaultKeyboardX(harness.keyboard->environment(), true);
    EXPECT_EQ(firstOfType(before->pages[0], KeyType::space).uppercaseKeyCap, QStringLiteral("space"));
    EXPECT_EQ(firstOfType(before->pages[0], KeyType::return_).uppercaseKeyCap, QStringLiteral("return"));
    EXPECT_FALSE(firstOfType(before->pages[0], KeyType::backspace).uppercaseKeyCap);
    // Tests for an unset caption. The two checks below differ: an unset optional never equals a
    // QString, so they demand a caption that is present and empty.
    EXPECT_FALSE(firstOfType(after->pages[0], KeyType::space).uppercaseKeyCap);
    EXPECT_EQ(firstOfType(after->pages[0], KeyType::return_).uppercaseKeyCap, QString());
    EXPECT_EQ(firstOfType(after->pages[0], KeyType::backspace).uppercaseKeyCap, QString());
    // The symbols page never has the emoji key on notched phones.
    EXPECT_FALSE(hasType(after->pages[2], KeyType::emoji));
    EXPECT_FALSE(hasType(after->pages[0], KeyType::mic));
}

TEST(KeySets, FrenchAccentKeyTypesItselfInBothCases) {
    KeyboardHarness harness(testing::phoneProfile(QStringLiteral("iPhone14,2")));
    const auto french = frenchKeyboard(harness.keyboard->environment(), false);
    const KeyPtr accent = french->pages[0].rows[2][7];  // after shift and W X C V B N
    EXPECT_EQ(accent->uppercaseOutput, QStringLiteral("ˊ"));
    EXPECT_EQ(accent->lowercaseKeyCap, QStringLiteral("ˊ"));
    EXPECT_EQ(accent->lowercaseOffset, accent->uppercaseOffset);
    // Index 5 follows the page switch at 0 and the marks . , ? ! at 1 to 4.
    EXPECT_EQ(french->pages[2].rows[2][5]->lowercaseKeyCap, QStringLiteral("′"));
}

TEST(KeySets, TabletPagesAndPairedKeys) {
    const auto tablet = iPadKeyboard();
    const Page& letters = tablet->pages[0];
    // Shift is at 0 and Z to M take 1 to 7, which puts the comma at 8.
    const KeyPtr& comma = letters.rows[2][8];
    EXPECT_EQ(comma->keyCapForCase(true), QStringLiteral("!"));
    EXPECT_EQ(comma->subKeyCapForCase(true), QString());
    EXPECT_EQ(comma->keyCapForCase(false), QStringLiteral(","));
    EXPECT_EQ(comma->subKeyCapForCase(false), QStringLiteral("!"));
    // The shifted cap changes to "!" but the output remains the main text.
    EXPECT_EQ(comma->outputForCase(true), QStringLiteral(","));
    EXPECT_EQ(comma->subColor, ui::Color::black());
    EXPECT_EQ(letters.rows[0][1]->lowercaseSubKeyCap, QStringLiteral("1"));
    EXPECT_FALSE(letters.rows[1][0]->toMode);  // "abc" switches nowhere
    const KeyRow& numbersBottom = tablet->pages[1].rows[3];
    // Page 0 is a real target: the optional holds 0, which is not the same as the unset toMode of
    // "abc" above. Indexes 1 and 4 are the ABC keys on either side of dictation and space.
    EXPECT_EQ(numbersBottom[1]->toMode, 0);
    EXPECT_EQ(numbersBottom[4]->toMode, 0);
    EXPECT_EQ(numbersBottom[1]->uppercaseKeyCap, QStringLiteral("ABC"));
    EXPECT_EQ(letters.rows[3][3]->widthPercentage, Key::flexibleWidth);
}

}  // namespace
}  // namespace velkaro
