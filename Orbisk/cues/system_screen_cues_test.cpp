/*
 * Pins the setting rows, names and table file names of the system-screen cues. The golden test
 * spells out the rows of each cue as text, in order, and lets expectGolden compare them with what
 * the cue declares. The expected rows are written by hand and not taken from the declarations, so
 * an edit to a declaration fails here until both sides agree. The last test looks at the file
 * names that new cues give their tables.
 */
#include "Orbisk/cues/system_screen_cues.h"

#include <gtest/gtest.h>

#include <set>

#include "Orbisk/cues/cue_golden_rows.h"

namespace orbisk {
namespace {

using namespace golden;

// A table is described by "cols " and its column names joined with "|". The constant has the same
// name as the list in the source file but is an independent copy, so a changed column is noticed.
const QString iconOrderColumns = "cols Image Name|Title|Target(true/false)|Badge";

// Mirrors the shared end of both home-screen cues. In the text of a number row the range comes
// first and the default after "=", so "0..100=0" is a row from 0 to 100 that starts at 0.
Rows homeScreenTail() {
    return {
        {"Dock Icon Names", tbl, "cols Image Name|Target(true/false)|Badge"},
        {"Launch Image", cap, "img u0 s1 o1 next1"},
        {"Title Color", col, "1,1,1,1"},
        {"Tap any to launch", sw, "off"},
        {"Use Zoom Out Transition", sw, "off"},
        {"Zoom Out Index", num, "0..100=0"},
        {"Force Use Zoom In Transition", sw, "on"},
    };
}

// Each entry joins the common rows with the cue's own rows, in the order in which setupSettings
// declares them. The second argument of commonRows holds the rows whose defaults a cue replaces;
// they are given there and not among the cue's own rows, since a replaced row keeps its place in
// the common part.
TEST(SystemScreenCues, DeclareTheirGoldenTables) {
    // The options stand before ";" and the default after it. The cue changes just the default to
    // None, while Black and White stay on offer. The solid colour and the alarm share this row.
    const Row statusBarNone{"StatusBar", en, "None|Black|White;None"};
    const std::vector<CueGolden> table = {
        golden<HomeScreenCue>(concat(commonRows({}), concat(
                                                         {
                                                             {"Image Assets", dir, "none"},
                                                             {"Icon Order Names", tbl, iconOrderColumns},
                                                         },
                                                         homeScreenTail()))),
        golden<ScrollingHomeScreenCue>(
            concat(commonRows({}), concat(concat(
                                              {
                                                  {"Image Assets", dir, "none"},
                                                  {"Page 1 Icon Order Names", tbl, iconOrderColumns},
                                                  {"Page 2 Icon Order Names", tbl, iconOrderColumns},
                                                  {"Page 3 Icon Order Names", tbl, iconOrderColumns},
                                                  {"Page 4 Icon Order Names", tbl, iconOrderColumns},
                                                  {"Page 5 Icon Order Names", tbl, iconOrderColumns},
                                              },
                                              homeScreenTail()),
                                          {{"Starting Page", num, "0..4=0"}}))),
        golden<AppSwitcherCue>(concat(commonRows({}),
                                      {
                                          {"Asset Files", dir, "none"},
                                          {"App Data", tbl, "cols Name|Subtitle|Icon|Image"},
                                          {"Dock Data", tbl, "cols Icon"},
                                          {"Use Home Animation", sw, "off"},
                                      })),
        golden<SwipeRightCue>(concat(commonRows({}),
                                     {
                                         {"Background Image", img, "img u0 s1 o1"},
                                         {"Overlay Image", img, "img u0 s1 o1"},
                                         {"Left Swipe Image", img, "img u0 s1 o1"},
                                         {"Right Swipe Image", img, "img u0 s1 o1"},
                                         {"Use Swipe Overlay", sw, "off"},
                                         {"Stack of Images", odir, "none"},
                                         {"Loop", sw, "off"},
                                         {"Tap Action", en, "None|Next Cue;Next Cue"},
                                         {"Tap Type", en,
                                          "None|Single Tap|Two Finger Tap|Double Tap|Three Finger Tap|Triple Tap|"
                                          "Four Finger Tap;Two Finger Tap"},
                                         {"Advance on Photo Index", num, "-1..999=-1"},
                                     })),
        golden<SolidColorCue>(concat(commonRows({}, {statusBarNone, {"Android Nav Bar", en, "Black|White|None;None"}}),
                                     {
                                         {"Red", num, "0..100=0"},
                                         {"Green", num, "0..100=50"},
                                         {"Blue", num, "0..100=0"},
                                         {"Tap to continue", sw, "on"},
                                         {"Number of fingers to tap to advance", num, "1..5=1"},
                                         {"Number of taps to advance", num, "1..5=1"},
                                         {"Corner Tracking Marks", sw, "off"},
                                         {"Center Tracking Mark", sw, "off"},
                                         {"Tracking Mark Color", col, "0,0,0,1"},
                                         {"Tracking Mark Transparency", num, "0..100=50"},
                                         {"Tracking Mark Size", num, "0..100=50"},
                                         {"Use proximity", sw, "on"},
                                     })),
        golden<SleepCue>(concat(commonRows({.statusBar = false}),
                                {
                                    {"Backlight", sw, "on"},
                                    {"Tap to continue", sw, "on"},
                                })),
        golden<PowerOffCue>(
            concat(commonRows({}),
                   {
                       {"Use Medical ID", sw, "on"},
                       {"Hide Location", sw, "off"},
                   })),
        golden<StopwatchCue>(concat(commonRows({}),
                                    {
                                        {"Start At", flt, "0..9999=0"},
                                        {"Skip ahead", flt, "0..9999=0"},
                                    })),
        golden<AlarmCue>(concat(commonRows({}, {statusBarNone}),
                                {
                                    {"Delay before unlock", flt, "0..100=2"},
                                    {"Label", txt, "T[Alarm]P[Text]"},
                                    {"Audio", aud, "none"},
                                    {"Vibrate", en, "Off|Once|Continuously;Once"},
                                    {"Loop", sw, "off"},
                                    {"Reduce unlock animation", sw, "on"},
                                })),
    };
    // Compares after the whole table is built, one cue at a time.
    for (const auto& cue : table) expectGolden(cue);
}

// Samples strings that are easy to get wrong: two icon names, a title with a space and a tag
// without one. The stopwatch is worth the check because its icon is named after a blank screen.
TEST(SystemScreenCues, NameThemselvesAndTheirIcons) {
    EXPECT_EQ(makeCue<SolidColorCue>()->iconName(), "CueIcon_SolidColor");
    EXPECT_EQ(makeCue<StopwatchCue>()->iconName(), "CueIcon_BlankScreen");
    EXPECT_EQ(makeCue<ScrollingHomeScreenCue>()->defaultTitle(), "Scrolling HomeScreen");
    EXPECT_EQ(makeCue<PowerOffCue>()->exportTypeTag(), "PowerOff");
}

// Collects the names of a cue's table settings. As the result is a set, two tables with the same
// name count once, which is how the test below finds duplicates by size alone.
std::set<QString> tableFileNames(const Cue& cue) {
    std::set<QString> names;
    for (const auto& setting : cue.settings()) {
        // The cast gives null for settings of other types, such as switches and numbers, and these
        // are passed over.
        if (auto table = std::dynamic_pointer_cast<TableDataSetting>(setting->settingType()))
            names.insert(table->name());
    }
    return names;
}

// Makes one new cue of each home-screen kind and checks its tables for clashes, first within the
// cue and then between the two cues.
TEST(SystemScreenCues, EveryTableOfANewCueHasItsOwnFileName) {
    const auto home = tableFileNames(*makeCue<HomeScreenCue>());
    const auto scrolling = tableFileNames(*makeCue<ScrollingHomeScreenCue>());
    // One table for the icon order and one for the dock. A shared file name would make this 1.
    EXPECT_EQ(home.size(), 2u);
    // Five page tables and the dock table. Had all the pages one name, the set would hold 2 names
    // and not 6.
    EXPECT_EQ(scrolling.size(), 6u);
    for (const auto& name : home) {
        EXPECT_TRUE(name.endsWith(".txt")) << name.toStdString();
        // Both cues have a table called Dock Icon Names, so a file name made from the setting name
        // alone would turn up in both sets and fail here.
        EXPECT_FALSE(scrolling.contains(name)) << name.toStdString();
    }
}

}  // namespace
}  // namespace orbisk
