/*
 * Pins down which settings the two cues declare, in which order and with which ranges and
 * defaults, and checks that changed values survive being stored and read again. The expected rows
 * are written out by hand instead of being derived from the declaration tables, so a change to a
 * table fails here until its row is changed too. The second test reuses a fresh cue's rows as its
 * baseline and overrides just the values it changed.
 */
#include "Orbisk/cues/list_cues.h"

#include "Orbisk/cues/cue_media_test_rows.h"
#include "Orbisk/model/plain_settings.h"

#include <gtest/gtest.h>

namespace orbisk {
namespace {

using namespace golden;

// Each row gives a setting's name, its kind and a compact description. Numbers read as range and
// default, so 0..99=17 comes from number(name, 0, 99, 17). Choices list their options, then the
// selected one after the semicolon; Keyboard Type declares no default and is expected to select
// its first option. Colors carry a fourth component, expected to be 1 for a color declared with
// three.
TEST(ListCues, DeclareTheirGoldenTables) {
    const std::vector<CueGolden> table = {
        golden<TypeOnCue>(join({commonRows({}),
                                {
                                    {"Background Image", img, "img u0 s1 o1"},
                                    {"Overlay Image", img, "img u0 s1 o1"},
                                    {"Font", en, fontList},
                                    {"Text Size", num, "0..99=17"},
                                    {"Text Color", col, "0,0,0,1"},
                                    {"Cursor Color", col, "0,0.5,1,1"},
                                    {"Hero Text", txt, "T[]P[Text]"},
                                    {"Text List", "TextFileSetting", "none"},
                                    {"Text Frame Type", en, "Percentage|Absolute|Reference;Percentage"},
                                    {"Text Frame Origin X", flt, "0..10000=0"},
                                    {"Text Frame Origin Y", flt, "0..10000=0"},
                                    {"Text Frame Size Width", flt, "0..10000=100"},
                                    {"Text Frame Size Height", flt, "0..10000=100"},
                                    {"Reference Resolution Width", flt, "0..10000=1080"},
                                    {"Reference Resolution Height", flt, "0..10000=1920"},
                                    {"Clear Previous Texts", sw, "on"},
                                    {"Save Previous Text List", sw, "off"},
                                    {"Show Keyboard at Start", sw, "off"},
                                    {"Hide Keyboard", sw, "off"},
                                    {"Auto Advance", sw, "off"},
                                    {"Keyboard Type", en, "Default|Number|Phone;Default"},
                                    {"Use Space Key for Period", sw, "off"},
                                    {"Use Password", sw, "off"},
                                    {"Background Image Content Mode", en,
                                     "Aspect Fit|Aspect Fill|Scale Fill;Aspect Fit"},
                                    {"Number of characters to type", num, "0..99=1"},
                                    {"Enable Free Input", sw, "off"},
                                },
                                photoFrameRows,
                                {
                                    {"Disable Scroll", sw, "off"},
                                    {"Invisible Keyboard", sw, "off"},
                                    {"Force Dark Mode", sw, "off"},
                                    {"Voice to Text", sw, "off"},
                                    {"Siri Dictation Speed", flt, "0..99=1"},
                                    {"Use All Bluetooth Keys for Typing", sw, "off"},
                                }})),
        golden<MessageThreadsCue>(concat(commonRows({}, {{"StatusBar", en, "None|Black|White;Black"}}),
                                         {
                                             {"Thread Data", tbl, "cols Name|Message|Date|Icon Asset File Name|Unread"},
                                             {"Asset Files", dir, "none"},
                                             {"Stay in Cue", sw, "off"},
                                             {"Name Font Size", num, "1..100=17"},
                                             {"Message Font Size", num, "1..100=14"},
                                         })),
    };
    for (const auto& cue : table) expectGolden(cue);
    // The type-on tables supply 26 and 6 settings, so the other 18 come from the common settings
    // and the photo frame. Adding a setting to any of these changes the total.
    EXPECT_EQ(makeCue<TypeOnCue>()->settings().size(), 50u);
    // The icon name is a method override and not a setting, so it is compared directly.
    EXPECT_EQ(makeCue<MessageThreadsCue>()->iconName(), "CueIcon_MessageThreads");
}

// Changes one number and one choice to values that differ from their declared defaults, 17 and
// Black; otherwise a cue that lost them in storage would look the same. StatusBar is the telling
// case, as it is declared as replacing and the stored White must still win.
TEST(ListCues, ReadBackKeepsStoredValues) {
    auto cue = makeCue<MessageThreadsCue>();
    std::dynamic_pointer_cast<NumberSetting>(cue->settingNamed("Name Font Size"))->setDefaultValue(30);
    std::dynamic_pointer_cast<EnumSetting>(cue->settingNamed("StatusBar"))->setSelectedTitle("White");
    const CuePtr read = rereadMedia(cue);
    // Stops the test here if reading fails, because the next statement dereferences the result.
    ASSERT_TRUE(read);
    // Comparing the full list also shows that nothing else moved: the font size keeps its range
    // 1..100 and the status bar its three options.
    expectRows(read->settings(),
               withRows(describe(makeCue<MessageThreadsCue>()->settings()),
                        {{"Name Font Size", num, "1..100=30"}, {"StatusBar", en, "None|Black|White;White"}}),
               "read back");
}

}  // namespace
}  // namespace orbisk
