/*
 * Checks the control cues' settings against golden tables, then their titles, tags, icons and
 * summaries. DelayCue has a test of its own because its summary depends on the type and value of a
 * setting. That test swaps or removes the setting to reach each branch.
 */
#include "Orbisk/cues/control_cues.h"

#include <gtest/gtest.h>

#include "Orbisk/cues/cue_golden_rows.h"

namespace orbisk {
namespace {

using namespace golden;

TEST(ControlCues, DeclareTheirGoldenTables) {
    // For the cues that set exceptsRotation to true and hasScreen to false before the base setup:
    // the wait, both jumps and the flashlight. The rotation flag here has the opposite sense, so
    // false stands for excepted.
    const CommonFlags noCommon{.rotation = false, .screen = false};
    // Each entry lists the common rows first and then the cue's own, in declaration order. Ranges
    // read minimum..maximum=default, so "0..99=5" is a delay of 5 within 0 to 99. The tap area's
    // image ends in o0 where the overlay's ends in o1, following .optional = false in its
    // declaration. The two kinds of folder row, dir and odir, are kept apart because assetFolder()
    // and orderedAssetFolder() declare different settings.
    const std::vector<CueGolden> table = {
        golden<DelayCue>(concat(commonRows(noCommon),
                                {
                                    {"Delay seconds", flt, "0..99=5"},
                                    {"After previous cue", sw, "off"},
                                })),
        golden<GotoCue>(concat(commonRows(noCommon), {{"Tag name", txt, "T[]P[Text]"}})),
        golden<GotoStepCue>(concat(commonRows(noCommon), {{"Step", num, "0..99=0"}})),
        golden<TapToAdvanceOverlayCue>(concat(commonRows({}),
                                              {
                                                  {"Tap Area Image", img, "img u0 s1 o0"},
                                                  {"Debug Mode", sw, "off"},
                                                  {"Tap Type", en, "Single Tap|Swipe;Single Tap"},
                                              })),
        golden<TapToAdvanceMultipleOverlayCue>(concat(commonRows({}),
                                                      {
                                                          {"Area Image Folder", dir, "none"},
                                                          {"Area Image List", tbl, "cols Image Name|Tag to Advance to"},
                                                          {"Debug Mode", sw, "off"},
                                                      })),
        golden<InstructionsCue>(concat(commonRows({}),
                                       {
                                           {"Text", txt, "T[]P[Text]"},
                                           {"Font Size", num, "1..50=20"},
                                       })),
        golden<SpecialCue>(concat(commonRows({}), {{"Type", en, "Smart Home Light Control;Smart Home Light Control"}})),
        golden<AlertCue>(
            concat(commonRows({}),
                   {
                       {"Title", txt, "T[]P[Text]"},
                       {"Message", txt, "T[]P[Text]", "fixed hidden"},
                       {"Type", en, "Alert|Sheet;Alert"},
                       {"Button Data File", tbl, "cols Title|Enabled(y/n)|Style (default/cancel/destructive)"},
                       {"On Dismiss", en, "Next Cue|None;Next Cue"},
                   })),
        golden<OverlayImageCue>(concat(commonRows({}),
                                       {
                                           {"Image", img, "img u0 s1 o1"},
                                           {"Tap Action", en, "Dismiss Overlay|Goto Next Cue|None;Dismiss Overlay"},
                                           {"Intro Animation Images", odir, "none"},
                                           {"Loop Animation Images", odir, "none"},
                                           {"Animation Image Frame Rate", flt, "1..60=60"},
                                           {"Enable Animation", sw, "on"},
                                           {"Enable Appear Animation", sw, "on"},
                                           {"Enable Disappear Animation", sw, "on"},
                                           {"Hide When Goto Next Cue", sw, "on"},
                                       })),
        golden<FlashlightCue>(concat(commonRows(noCommon), {{"Flashlight", en, "On|Off|Toggle;On"}})),
        golden<ScreenOffCue>(concat(commonRows({}),
                                    {
                                        {"Backlight", sw, "off"},
                                        {"Timer seconds", num, "0..99=5"},
                                        {"Tap to continue", sw, "off"},
                                        {"Number of fingers to tap to advance", num, "1..5=1"},
                                        {"Number of taps to advance", num, "1..5=1"},
                                    })),
    };
    for (const auto& cue : table) expectGolden(cue);
}

// The first two cues name an icon of their own. The last two don't override iconName(), so they
// show the icon inherited from the base class.
TEST(ControlCues, NameThemselvesAndTheirIcons) {
    struct Case {
        CuePtr cue;
        QString title, tag, icon;
    };
    const std::vector<Case> cases = {
        {makeCue<GotoStepCue>(), "Goto Step", "GotoStep", "CueIcon_GoToStep"},
        {makeCue<ScreenOffCue>(), "Screen Off", "ScreenOff", "CueIcon_ScreenOff"},
        {makeCue<GotoCue>(), "Goto Tag", "Goto", "CueIcon_BlankScreen"},
        {makeCue<TapToAdvanceMultipleOverlayCue>(), "Tap to Advance Multiple Overlay", "TapToAdvanceMultipleOverlay",
         "CueIcon_BlankScreen"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.cue->defaultTitle(), c.title);
        EXPECT_EQ(c.cue->exportTypeTag(), c.tag);
        EXPECT_EQ(c.cue->iconName(), c.icon);
        // None of these classes overrides defaultSummary(), so the inherited summary has to be the
        // title.
        EXPECT_EQ(c.cue->defaultSummary(), c.title);
    }
}

// Covers a float, a whole number, a setting of an unsuitable type and no setting at all. The last
// two must both give the plain "Wait".
TEST(DelayCue, SummarisesItsDelay) {
    const QString delay = QStringLiteral("Delay seconds");
    // Makes a new cue on each call, so one value can't carry over into the next expectation.
    auto withFloat = [&](float seconds) {
        auto cue = makeCue<DelayCue>();
        // Relies on DelayCue declaring its delay with decimal(); with any other setting type the
        // cast would give an empty pointer.
        std::dynamic_pointer_cast<FloatSetting>(cue->settingNamed(delay))->setDefaultValue(seconds);
        return cue;
    };
    auto withNumber = makeCue<DelayCue>();
    // The declared row is removed first, so that looking up the name can find only the
    // replacement.
    withNumber->removeSetting(delay);
    withNumber->addSetting(Setting::initWithName(delay, std::make_shared<NumberSetting>(0, 99, 3)));
    auto withText = makeCue<DelayCue>();
    withText->removeSetting(delay);
    // A text setting keeps the name but is neither a NumberSetting nor a FloatSetting, so both
    // casts in defaultSummary() fail.
    withText->addSetting(Setting::initWithName(delay, std::make_shared<TextSetting>()));
    auto without = makeCue<DelayCue>();
    without->removeSetting(delay);

    // The declared default of 5 gains a fractional digit because the setting is a float.
    EXPECT_EQ(makeCue<DelayCue>()->defaultSummary(), "Wait for 5.0 seconds");
    EXPECT_EQ(withFloat(2.5f)->defaultSummary(), "Wait for 2.5 seconds");
    // 0.1 has no exact float value; printing it with full precision would show extra digits, so
    // this pins the shortest form.
    EXPECT_EQ(withFloat(0.1f)->defaultSummary(), "Wait for 0.1 seconds");
    EXPECT_EQ(withFloat(12.0f)->defaultSummary(), "Wait for 12.0 seconds");
    // An integer delay is printed as it is, without the ".0" that the float 12 gets above.
    EXPECT_EQ(withNumber->defaultSummary(), "Wait for 3 seconds");
    EXPECT_EQ(withText->defaultSummary(), "Wait");
    EXPECT_EQ(without->defaultSummary(), "Wait");
}

}  // namespace
}  // namespace orbisk
