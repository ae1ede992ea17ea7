/*
 * Checks the splitting of numbers into tokens, the text either keypad shows after each key, and
 * the undoing of keys. The formatting cases are tables of a number and the texts expected in turn;
 * a helper types the number to its end through a DialSequence and collects what the formatter
 * gives, so the two are tested together. The classic helper types whole tokens and the newer one
 * digits alone, which is why the same number can give different lists.
 */
#include "Velkaro/scenes/phone/dialer/dial_tokens.h"

#include "Velkaro/cues/cue_test_support.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

TEST(DialTokensTest, SplitsANumberIntoOneTokenPerDigit) {
    const struct {
        QString text;
        QStringList tokens;
    } cases[] = {
        {"", {}},
        {"+1 (555) 123-4567", {"+1", " (5", "5", "5", ") 1", "2", "3", "-4", "5", "6", "7"}},
        {"*#12#", {"*#1", "2"}},
        {"555 1234", {"5", "5", "5", " 1", "2", "3", "4"}},
        {"abc", {}},
        {"9x", {"9"}},
        // A digit with a combining mark is one character but not all digits: it is held.
        {QString::fromUtf8("1\u0301" "2"), {QString::fromUtf8("1\u0301" "2")}},
        // Digits of other scripts are digits too.
        {QString::fromUtf8("\u0661\u0662"), {QString::fromUtf8("\u0661"), QString::fromUtf8("\u0662")}},
    };
    for (const auto& [text, tokens] : cases) EXPECT_EQ(splitDialTokens(text), tokens) << text.toStdString();
}

// The number field after each key of a pre-set number typed to the end.
struct Typing {
    QString number;
    QStringList shown;
};

// The formatter gets the full token list at each key as well as the typed part, because a prefix
// further on already rules out grouping for the first keys.
QStringList classicTexts(const QString& number) {
    DialSequence sequence(true);
    sequence.reset(number);
    QStringList shown;
    while (sequence.typeNext()) shown << classicDialedNumberText(sequence.numbers(), sequence.entered());
    return shown;
}

// Tokens lose their prefixes on entry here, so joining them gives a plain run of digits: "+1 (5"
// arrives as "15".
QStringList groupedTexts(const QString& number) {
    DialSequence sequence(false);
    sequence.reset(number);
    QStringList shown;
    while (sequence.typeNext()) shown << groupedDialedNumberText(sequence.entered().join(QString()));
    return shown;
}

// The cases cross the limits of the grouping. Without a leading 1 a dash comes at the fourth
// digit, brackets at the eighth and no grouping from the eleventh; after a leading 1 the grouping
// lasts through the eleventh.
TEST(DialTokensTest, ClassicKeypadFormatsEachKeyAsThePhoneAppDoes) {
    const Typing cases[] = {
        {"5551234", {"5", "55", "555", "555-1", "555-12", "555-123", "555-1234"}},
        {"5551234567", {"5", "55", "555", "555-1", "555-12", "555-123", "555-1234", "(555) 123-45", "(555) 123-456",
                        "(555) 123-4567"}},
        {"55512345678", {"5", "55", "555", "555-1", "555-12", "555-123", "555-1234", "(555) 123-45", "(555) 123-456",
                         "(555) 123-4567", "55512345678"}},
        {"155512345678", {"1", "1 (5 ) ", "1 (55 ) ", "1 (555)  ", "1 (555)  1", "1 (555)  12", "1 (555)  123",
                          "1 (555)  123-4", "1 (555)  123-45", "1 (555)  123-456", "1 (555)  123-4567",
                          "155512345678"}},
        // A prefixed token anywhere shows every key as typed.
        {"555 1234", {"5", "55", "555", "555 1", "555 12", "555 123", "555 1234"}},
        {"*#12#", {"*#1", "*#12"}},
        {"+1 (555) 123-4567", {"+1", "+1 (5", "+1 (55", "+1 (555", "+1 (555) 1", "+1 (555) 12", "+1 (555) 123",
                               "+1 (555) 123-4", "+1 (555) 123-45", "+1 (555) 123-456", "+1 (555) 123-4567"}},
    };
    for (const auto& [number, shown] : cases) EXPECT_EQ(classicTexts(number), shown) << number.toStdString();
}

// The signs and spaces that stop grouping on the classic keypad have no effect here: "555 1234"
// ends as "555-1234".
TEST(DialTokensTest, NewerKeypadGroupsOnlyTheDigits) {
    const Typing cases[] = {
        {"155512345678", {"1", "1 (5 ) ", "1 (55 ) ", "1 (555) ", "1 (555) 1", "1 (555) 12", "1 (555) 123",
                          "1 (555) 123-4", "1 (555) 123-45", "1 (555) 123-456", "1 (555) 123-4567", "155512345678"}},
        {"+1 (555) 123-4567", {"1", "1 (5 ) ", "1 (55 ) ", "1 (555) ", "1 (555) 1", "1 (555) 12", "1 (555) 123",
                               "1 (555) 123-4", "1 (555) 123-45", "1 (555) 123-456", "1 (555) 123-4567"}},
        // Two digits after "*#" show unbroken; "1" and "12" would read as a country code.
        {"*#25#", {"2", "25"}},
        {"*#12#", {"1", "1 (2 ) "}},
        {"555 1234", {"5", "55", "555", "555-1", "555-12", "555-123", "555-1234"}},
        {"55512345678", {"5", "55", "555", "555-1", "555-12", "555-123", "555-1234", "(555) 123-45", "(555) 123-456",
                         "(555) 123-4567", "55512345678"}},
    };
    for (const auto& [number, shown] : cases) EXPECT_EQ(groupedTexts(number), shown) << number.toStdString();
}

TEST(DialTokensTest, NothingTypedShowsOneSpace) {
    EXPECT_EQ(classicDialedNumberText({}, {}), " ");
    // The formatter has to check for nothing typed before it looks at the first token, which an
    // empty list doesn't have.
    EXPECT_EQ(classicDialedNumberText({"1", "2"}, {}), " ");
    EXPECT_EQ(groupedDialedNumberText({}), " ");
}

TEST(DialTokensTest, TakingKeysBackRetypesThemInOrder) {
    DialSequence sequence(false);
    sequence.reset(QStringLiteral("+12"));
    EXPECT_FALSE(sequence.takeBack());
    ASSERT_TRUE(sequence.typeNext());
    ASSERT_TRUE(sequence.typeNext());
    EXPECT_TRUE(sequence.isComplete());
    EXPECT_FALSE(sequence.typeNext());
    EXPECT_EQ(sequence.entered(), QStringList({"1", "2"}));
    ASSERT_TRUE(sequence.takeBack());
    // The last key goes back first and each is put at the front, so 2 and then 1 end up as 1, 2.
    ASSERT_TRUE(sequence.takeBack());
    EXPECT_TRUE(sequence.entered().isEmpty());
    // The digits come back alone: the sign is not typed again.
    EXPECT_EQ(sequence.rest(), QStringList({"1", "2"}));
    // The full list still has the sign, as neither typing nor taking back touches it.
    EXPECT_EQ(sequence.numbers(), QStringList({"+1", "2"}));

    DialSequence whole(true);
    whole.reset(QStringLiteral("+12"));
    whole.typeNext();
    whole.takeBack();
    // Whole tokens make the step reversible: "+1" goes out and comes back unchanged.
    EXPECT_EQ(whole.rest(), whole.numbers());
}

}  // namespace
}  // namespace velkaro
