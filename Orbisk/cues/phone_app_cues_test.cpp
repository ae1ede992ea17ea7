/*
 * Holds the expected settings of the four phone app cues and compares them with what the classes
 * declare. Each expectation is the common rows followed by the cue's own, written in the short row
 * notation of the golden helpers. A second test pins the titles, export tags and icons that the
 * tables leave out.
 */
#include "Orbisk/cues/phone_app_cues.h"

#include <gtest/gtest.h>

#include "Orbisk/cues/cue_golden_rows.h"

namespace orbisk {
namespace {

using namespace golden;

// Passed to commonRows as replacements, matching the bars that the recents and contact card cues
// redeclare. The status bar offers three choices and starts at Black. Voicemail and the dialer are
// expected to keep the unchanged common rows.
const Rows blackStatusBarOverHomeBar = {
    {"StatusBar", en, "None|Black|White;Black"},
    {"Fake Home Bar", sw, "on"},
};

// The rows repeat the declarations by hand instead of reading them from the code, so an unintended
// change to a name, range or default makes the two sides differ.
TEST(PhoneAppCues, DeclareTheirGoldenTables) {
    // The notation maps directly to the declarations: number("Font Size", 5, 100, 40) is expected
    // as "5..100=40", toggle(..., false) as "off", and a choice as its options, a semicolon and
    // the starting option. Table columns are joined with bars after "cols", so renaming or moving
    // a column changes the string. A text declared with just a name is expected with an empty T[]
    // and with "Text" in P[].
    const std::vector<CueGolden> table = {
        golden<RecentsCue>(
            concat(commonRows({}, blackStatusBarOverHomeBar),
                   {
                       {"Type", en, "Recents|Favorites|Contacts;Recents"},
                       {"Data", tbl, "cols Name|Source|Status(outgoing/facetime/missed)|Date|Picture Asset File Name"},
                       {"Section Header Title Font Size", num, "0..100=18"},
                       {"Title Font Size", num, "0..100=17"},
                       {"Subtitle Font Size", num, "0..100=15"},
                       {"Voicemail Badge", txt, "T[]P[Text]"},
                       {"Asset Files", dir, "none"},
                       {"Sort by First Name", sw, "off"},
                       {"User Name", txt, "T[]P[Text]"},
                       {"Samsung Favorites List #", num, "-1..100=-1"},
                       {"Minimize Top UI", sw, "off"},
                       {"Initial Scroll", en, "Top|Bottom;Top"},
                   })),
        golden<VoicemailCue>(concat(commonRows({}),
                                    {
                                        {"Data", tbl,
                                         "cols Name|Source|Duration|Date|Unread(true/false)|"
                                         "Transcription|Audio File Name|Timestamp|Icon File Name"},
                                        {"Section Header Title Font Size", num, "0..100=18"},
                                        {"Title Font Size", num, "0..100=17"},
                                        {"Subtitle Font Size", num, "0..100=15"},
                                        {"Asset Files", dir, "none"},
                                        {"Use proximity", sw, "off"},
                                        {"Speaker", sw, "off"},
                                        {"Start on Message", num, "-1..100=-1"},
                                        {"Volume", flt, "0..500=100"},
                                        {"Tap anywhere to toggle play", sw, "off"},
                                        {"Hide Transcript", sw, "off"},
                                    })),
        golden<DialerCue>(concat(commonRows({}),
                                 {
                                     {"Number to Dial", txt, "T[]P[Text]"},
                                     {"Font Size", num, "5..100=40"},
                                     {"Bold Font", sw, "off"},
                                     {"Generic Video Icon", sw, "off"},
                                 })),
        golden<ContactCardCue>(concat(commonRows({}, blackStatusBarOverHomeBar),
                                      {
                                          {"Contact Name", txt, "T[]P[Text]"},
                                          {"Custom Icon", img, "img u0 s1 o1"},
                                          {"Phone Label", txt, "T[]P[Text]"},
                                          {"Phone Number", txt, "T[]P[Text]"},
                                          {"Email Label", txt, "T[]P[Text]"},
                                          {"Email Address", txt, "T[]P[Text]"},
                                          {"Street Address Label", txt, "T[]P[Text]"},
                                          {"Street Address Line 1", txt, "T[]P[Text]"},
                                          {"Street Address Line 2", txt, "T[]P[Text]"},
                                          {"Street Address Line 3", txt, "T[]P[Text]"},
                                          {"Map Thumbnail", img, "img u0 s1 o1"},
                                          {"FaceTime Available", sw, "off"},
                                          {"Generic User Icon", sw, "off"},
                                      })),
    };
    // Runs the same comparison for all four cues, so a new cue needs just another entry above.
    for (const auto& cue : table) expectGolden(cue);
}

// Covers values that are not settings and so do not appear in the tables.
TEST(PhoneAppCues, NameThemselvesAndTheirIcons) {
    EXPECT_EQ(makeCue<ContactCardCue>()->defaultTitle(), "ContactCard");
    // The tag is derived from the title; checking both catches a change to either, and the tag
    // ends up in the export.
    EXPECT_EQ(makeCue<ContactCardCue>()->exportTypeTag(), "ContactCard");
    // DialerCue overrides its icon, so this checks the override.
    EXPECT_EQ(makeCue<DialerCue>()->iconName(), "CueIcon_Dialer");
    // RecentsCue does not, so this checks the icon it inherits.
    EXPECT_EQ(makeCue<RecentsCue>()->iconName(), "CueIcon_BlankScreen");
}

}  // namespace
}  // namespace orbisk
