#include "Velkaro/cues/contact_initials.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

struct InitialsCase {
    const char* name;  // UTF-8
    const char* initials;
};

TEST(ContactInitials, TakeTheWholeFirstCharacterOfTheFirstTwoWords) {
    const InitialsCase cases[] = {
        {"ann lee smith", "AL"},
        {"  ann   lee ", "AL"},
        {"", ""},
        {"   ", ""},
        {"cher", "C"},
        // Outside the basic plane: a surrogate pair stays whole.
        {"\xF0\x9F\x98\x80 smile", "\xF0\x9F\x98\x80S"},
        // An emoji sequence joined by zero-width joiners is one character.
        {"\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x92\xBB coder", "\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x92\xBB" "C"},
        // A flag is two regional indicators.
        {"\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7 team", "\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7T"},
        // A letter with a combining acute keeps its mark, upper-cased.
        {"e\xCC\x81lodie ola", "E\xCC\x81O"},
        // Precomposed accents upper-case as one letter.
        {"\xC3\xA9mile \xC3\xB8ystein", "\xC3\x89\xC3\x98"},
        // A letter whose upper case is two letters, or a ligature, stays one initial.
        {"\xC3\x9F", "\xC3\x9F"},
        {"\xEF\xAC\x81sh \xC3\x9F" "en", "\xEF\xAC\x81\xC3\x9F"},
        // CJK has no case.
        {"\xE7\x8E\x8B \xE5\xB0\x8F\xE6\x98\x8E", "\xE7\x8E\x8B\xE5\xB0\x8F"},
    };
    for (const auto& [name, initials] : cases)
        EXPECT_EQ(contactInitials(QString::fromUtf8(name)), QString::fromUtf8(initials)) << name;
}

TEST(ContactInitials, AllInitialsKeepsEveryWordWhole) {
    EXPECT_EQ(allInitials(QString::fromUtf8("a\xCC\x8A b \xF0\x9F\x98\x80 c")), QString::fromUtf8("A\xCC\x8A" "B\xF0\x9F\x98\x80" "C"));
}

}  // namespace
}  // namespace velkaro
