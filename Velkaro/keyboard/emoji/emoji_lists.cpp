/*
 * Builds the emoji page's two lists from constant tables of code points. The frequently used list
 * is kept as places in the smileys table and is read through the smileys function, so its entries
 * are the same strings. Each list is made at its first call and then handed out by reference for
 * the rest of the program.
 */
#include "Velkaro/keyboard/emoji/emoji_lists.h"

#include <array>

namespace velkaro {

namespace {

// One emoji per entry: its scalar, and a second one where the emoji is written with a presentation
// selector.
struct EmojiEntry {
    char32_t scalar;
    // Zero means the emoji has no selector; text() leaves it out.
    char32_t selector = 0;
};

constexpr char32_t textAsEmoji = 0xFE0F;

// frequentlyUsedPlaces refers to these entries by index, up to place 56, so inserting, removing or
// moving an entry before that changes the default frequently used list.
constexpr std::array<EmojiEntry, 70> smileys = {{
    {0x1F600}, {0x1F62C}, {0x1F601}, {0x1F602}, {0x1F603}, {0x1F604}, {0x1F605}, {0x1F606}, {0x1F607}, {0x1F609},
    {0x1F60A}, {0x1F642}, {0x1F643}, {0x263A, textAsEmoji}, {0x1F60B}, {0x1F60C}, {0x1F60D}, {0x1F618}, {0x1F617},
    {0x1F619}, {0x1F61A}, {0x1F61C}, {0x1F61D}, {0x1F61B}, {0x1F911}, {0x1F913}, {0x1F60E}, {0x1F917}, {0x1F60F},
    {0x1F636}, {0x1F610}, {0x1F611}, {0x1F612}, {0x1F644}, {0x1F914}, {0x1F633}, {0x1F61E}, {0x1F61F}, {0x1F620},
    {0x1F621}, {0x1F614}, {0x1F615}, {0x1F641}, {0x2639, textAsEmoji}, {0x1F623}, {0x1F616}, {0x1F62B}, {0x1F629},
    {0x1F624}, {0x1F62E}, {0x1F631}, {0x1F628}, {0x1F630}, {0x1F62F}, {0x1F626}, {0x1F627}, {0x1F622}, {0x1F625},
    {0x1F62A}, {0x1F613}, {0x1F62D}, {0x1F635}, {0x1F632}, {0x1F910}, {0x1F637}, {0x1F912}, {0x1F915}, {0x1F634},
    {0x1F4A4}, {0x1F4A9},
}};

// The frequently used emoji at creation, as places in the smileys table.
constexpr std::array<int, 30> frequentlyUsedPlaces = {0,  4,  5,  2,  7,  6,  3,  56, 10, 8,  23, 24, 25, 26, 27,
                                                      28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42};

QString text(const EmojiEntry& entry) {
    QString result;
    // Place 13 gives U+263A and U+FE0F in one string. Place 0 gives U+1F600 alone, which still
    // takes two UTF-16 units, so the string's length does not tell the two kinds apart.
    for (const char32_t scalar : {entry.scalar, entry.selector})
        if (scalar != 0) result += QString::fromUcs4(&scalar, 1);
    return result;
}

}  // namespace

const QStringList& smileysAndPeopleEmoji() {
    static const QStringList list = [] {
        QStringList made;
        for (const EmojiEntry& entry : smileys) made.append(text(entry));
        return made;
    }();
    return list;
}

const QStringList& defaultFrequentlyUsedEmoji() {
    static const QStringList list = [] {
        QStringList made;
        for (const int place : frequentlyUsedPlaces) made.append(smileysAndPeopleEmoji().at(place));
        return made;
    }();
    return list;
}

}  // namespace velkaro
