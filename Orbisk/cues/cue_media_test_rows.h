/*
 * Supplies expected rows and a read-back helper for tests of the media cues. messagesRows puts the
 * common rows, with the Messages overrides applied, in front of messagesOwnRows; withRows then
 * swaps single rows by name for a class that differs in a few defaults. The string constants hold
 * long choice lists in the text form that describeValue produces. Everything here ends up in a
 * comparison by position and exact text, so both the order and the spelling of the rows count.
 */
#pragma once

// Test support for the messaging, image, camera, social and reading cues: colours given out
// of 255 as golden text, the Messages table the messaging apps build on, and a read-back
// through a project archive that knows these classes.

#include "Orbisk/cues/cue_golden_rows.h"
#include "Orbisk/cues/cue_registration_media.h"
#include "Orbisk/cues/cue_test_archive.h"
#include "Orbisk/cues/media_cue_rules.h"

namespace orbisk::golden {

// "r,g,b,1" with each component r/255 stored as a float.
inline QString rgb255(int red, int green, int blue) {
    // Divides as float and widens afterwards, so the digits match those describeValue prints for a
    // stored float component. For example, rgb255(233, 232, 234) gives
    // "0.913725,0.909804,0.917647,1".
    return QStringLiteral("%1,%2,%3,1")
        .arg(double(red / 255.0f))
        .arg(double(green / 255.0f))
        .arg(double(blue / 255.0f));
}

inline CuePtr rereadMedia(const CuePtr& cue) {
    // Registration comes first because the reader has to know a class before it can make the cue
    // again. Doing it here spares each test from having to call it.
    registerMediaCueClasses();
    return testarchive::reread(cue);
}

// This is a complete enum value: the titles in their declared order, then ";" and the selected
// title. It can stand in a row as it is, and a font added to the setting must be added here at the
// same position.
inline const QString fontList =
    "System Default|Copperplate|Heiti SC|Kohinoor Telugu|Thonburi|Heiti TC|Courier New|Gill Sans|"
    "Apple SD Gothic Neo|Marker Felt|Avenir Next Condensed|Tamil Sangam MN|Helvetica Neue|Gurmukhi MN|"
    "Times New Roman|Georgia|Apple Color Emoji|Arial Rounded MT Bold|Kailasa|Kohinoor Devanagari|Kohinoor Bangla|"
    "Chalkboard SE|Sinhala Sangam MN|PingFang TC|Gujarati Sangam MN|Damascus|Noteworthy|Geeza Pro|Avenir|"
    "Academy Engraved LET|Mishafi|Futura|Farah|Kannada Sangam MN|Arial Hebrew|Arial|Party LET|Chalkduster|"
    "Hoefler Text|Optima|Palatino|Lao Sangam MN|Malayalam Sangam MN|Al Nile|Bradley Hand|PingFang HK|Trebuchet MS|"
    "Helvetica|Courier|Cochin|Hiragino Mincho ProN|Devanagari Sangam MN|Oriya Sangam MN|Snell Roundhand|"
    "Zapf Dingbats|Bodoni 72|Verdana|American Typewriter|Avenir Next|Baskerville|Khmer Sangam MN|Didot|Savoye LET|"
    "Bodoni Ornaments|Symbol|Menlo|Bodoni 72 Smallcaps|Papyrus|Hiragino Sans|PingFang SC|Myanmar Sangam MN|"
    "Euphemia UCAS|Telugu Sangam MN|Bangla Sangam MN|Zapfino|Bodoni 72 Oldstyle;System Default";

// Against the defaults in commonRows, the home bar goes from off to on and the status bar from
// White to Black.
inline const Rows messagesCommonOverrides = {
    {"Fake Home Bar", sw, "on"},
    {"StatusBar", en, "None|Black|White;Black"},
};

// The Messages settings after the common ones, as a new cue holds them.
inline Rows messagesOwnRows() {
    // The rows follow the order of the settings on the cue, so a new setting needs its row at the
    // same position or all later rows will differ. In the value texts, "T[]P[Text]" is an empty
    // text with the placeholder "Text", and "img u0 s1 o1" is an image that takes no user image,
    // scales itself and is optional.
    return {
        {"User Name", txt, "T[]P[Text]", "fixed"},
        {"Recipient Name for Title", txt, "T[]P[Text]", "fixed"},
        {"Recipient Name Size for Title", num, "0..99=14"},
        {"Use Full Name for Title", sw, "off"},
        {"Recipient Image", img, "img u0 s1 o1"},
        {"Recipient Bubble Color", col, rgb255(233, 232, 234)},
        {"Recipient Text Color", col, "0,0,0,1"},
        {"Sender Bubble Color", col, "0,0.5,1,1"},
        {"Sender Text Color", col, "1,1,1,1"},
        {"Message Font Size", num, "0..99=17"},
        {"Message Thread Data", tbl, "cols Name or Tag|Contents"},
        {"Reply Delay", num, "0..99=3"},
        {"Show Bubbles", sw, "on"},
        {"Bubbles Delay", num, "0..99=3"},
        {"Photo Send Delay", num, "0..99=0"},
        {"Starting Message", num, "0..99=0"},
        {"Show Keyboard at Start", sw, "off"},
        {"Number of characters to type", num, "0..99=1"},
        {"Number of delete characters", num, "0..99=1"},
        {"Asset Files", dir, "none"},
        {"TextField Placeholder", txt, "T[iMessage]P[Text]", "fixed"},
        {"TextField Font Size", num, "0..99=16"},
        {"Status Delay", num, "0..99=3"},
        {"Remove Status After Next Line", sw, "on"},
        {"Status and Time Font Size", num, "0..99=12"},
        {"Use remote trigger", sw, "off"},
        {"User Image", img, "img u0 s1 o1"},
        {"Skip Preview After Taking A Shot", sw, "on"},
        {"Recipient Name Size", num, "0..99=12"},
        {"Recipient Name Text Color", col, "0.667,0.667,0.667,1"},
        {"iOS App Bar", en, "Hidden|Visible;Hidden"},
        {"Use Space Key for Period", sw, "off"},
        {"Always Send Complete Text", sw, "on"},
        {"Use Circle Crop in Top Icon", sw, "on"},
        {"Siri Dictation Speed", flt, "0..99=1"},
        {"Header Image Size (%)", num, "1..999=100"},
        {"Header Title Size (%)", num, "1..999=100"},
        {"Photo Size (%)", num, "1..999=100"},
        {"Recipient Icon Color (Android Only)", col, "0,0,0,1"},
        {"Force MMS Mode", sw, "off"},
        {"Disable Tap to Enlarge photo", sw, "off"},
        {"International Keyboard", sw, "off"},
        {"Start with first Message typed", sw, "off"},
        {"Unread Badge Number", num, "0..999=0"},
        {"Move Next Message With Any Delete", sw, "off"},
        {"Font", en, fontList},
        {"Real time counter", sw, "off"},
        {"Volume", flt, "0..500=100"},
    };
}

// The empty braces stand for CommonFlags with all three flags on, so 11 common rows come before
// the Messages rows.
inline Rows messagesRows() { return concat(commonRows({}, messagesCommonOverrides), messagesOwnRows()); }

// Rows with some put in place by name.
inline Rows withRows(Rows rows, const Rows& replacements) {
    // Works on its own copy of the rows, so a shared table passed in stays unchanged for the next
    // test.
    for (const auto& replacement : replacements) {
        auto found =
            std::find_if(rows.begin(), rows.end(), [&](const Row& row) { return row.name == replacement.name; });
        // Unlike the overrides in commonRows, a name that is not found fails the test here, which
        // catches a misspelt or renamed setting. The check does not stop the function, so the next
        // line still has to guard against writing through the end iterator.
        EXPECT_NE(found, rows.end()) << replacement.name.toStdString();
        if (found != rows.end()) *found = replacement;
    }
    return rows;
}

// The photo frame rows of the image cues and the type-on cue.
inline const Rows photoFrameRows = {
    {"Overlay Last Photo", sw, "off"},
    {"Use Percentage for Overlay Frame", sw, "on"},
    {"Photo Frame Origin X", num, "0..1000=0"},
    {"Photo Frame Origin Y", num, "0..1000=0"},
    {"Photo Frame Size Width", num, "0..1000=100"},
    {"Photo Frame Size Height", num, "0..1000=100"},
    {"Photo Frame Corner Radius", num, "0..1000=8"},
};

// Holds titles only, with no selection. A row has to append one, as in tapTypes + ";None", to
// match the text of an enum value.
inline const QString tapTypes = "None|Single Tap|Two Finger Tap|Double Tap|Three Finger Tap|Triple Tap|Four Finger Tap";

}  // namespace orbisk::golden
