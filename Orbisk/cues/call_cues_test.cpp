/*
 * Compares the settings that each call cue declares with tables written out by hand, then checks
 * summaries, icons and the groups that appear in a scene. Cues come from makeCue with their
 * settings already declared, and building an IncomingCallCue also registers the "CallData"
 * template. Tests that need the template therefore build one first, even though they do not use
 * the cue itself. A change to a declared name, default or order has to be repeated in these
 * tables.
 */
#include "Orbisk/cues/call_cues.h"

#include <gtest/gtest.h>

#include "Orbisk/cues/cue_golden_rows.h"
#include "Orbisk/cues/cue_registration_core.h"
#include "Orbisk/model/group_templates.h"
#include "Orbisk/model/scene.h"

namespace orbisk {
namespace {

using namespace golden;

// Matches the setExceptsRotation(true) call in each cue's setup.
const CommonFlags noRotation{.rotation = false};
// A row holds the setting's name, its kind and its value as text. A reference is written as type
// ID, slash, group name; a choice lists its options and puts the default after the semicolon.
const Row callOne{"Call data", grp, "ref CallData/call 1"};
const Row micIndicator{"Camera Mic Indicator", en, "None|Microphone|Camera;Microphone"};
const Row whiteHomeBarColor{"Fake Home Bar Color", en, "Black|White|Gray|Custom;White"};

TEST(CallCues, DeclareTheirGoldenTables) {
    // Rows follow declaration order: the common ones first, with the given rows standing in for
    // those of the same name, then the cue's own. IncomingCallCue thus has its three replaced rows
    // inside the common block and "Call data" at the end.
    const std::vector<CueGolden> table = {
        golden<IncomingCallCue>(concat(commonRows(noRotation, {{"Fake Home Bar", sw, "on"},
                                                               whiteHomeBarColor,
                                                               {"Android Nav Bar", en, "Black|White|None;White"}}),
                                       {callOne})),
        golden<CallInProgressCue>(concat(commonRows(noRotation, {micIndicator, whiteHomeBarColor}),
                                         {
                                             callOne,
                                             {"Reset Global Timer", sw, "off"},
                                             {"Default Last Audio If available", sw, "off"},
                                         })),
        golden<MultipleCallInProgressCue>(concat(commonRows(noRotation, {micIndicator}),
                                                 {
                                                     callOne,
                                                     {"Hold Call data", grp, "ref CallData/call 2"},
                                                     {"Second Call Only", sw, "off"},
                                                     {"Reset Global Timer", sw, "off"},
                                                     {"Default Last Audio If available", sw, "off"},
                                                 })),
        golden<CallWaitingCue>(concat(commonRows(noRotation), {callOne})),
        golden<CallFailedCue>(concat(commonRows(noRotation), {callOne})),
        golden<IncomingCallPopupCue>(
            concat(commonRows(noRotation), {{"End Action", en, "Automatic|Next Cue|Hide;Automatic"}, callOne})),
    };
    for (const auto& cue : table) expectGolden(cue);
}

TEST(CallCues, CallDataTemplateHasItsGoldenTable) {
    // Built for its side effect: setting up the cue registers the template that makeSettings looks
    // up below. Without it the test would depend on another test having run first.
    makeCue<IncomingCallCue>();
    // Numbers read as minimum..maximum=default, so "0..9999=0" starts at 0. Texts show the content
    // after T and the placeholder after P: "Caller name" is empty with the placeholder "Text",
    // while "Call Source" holds "mobile" and has no placeholder.
    const Rows expected = {
        {"Caller name", txt, "T[]P[Text]", "fixed hidden"},
        {"Name Font Size", num, "0..99=34"},
        {"Name Font Style", en, "Bold|Semibold|Regular|Light|Auto;Regular"},
        {"Call Source", txt, "T[mobile]P[]"},
        {"Source Font Size", num, "0..99=19"},
        {"Vibrate", en, "Off|Once|Continuously;Once"},
        {"Is incoming call", sw, "on"},
        {"Was locked", sw, "on"},
        {"Audio source", en, "Phone|Bluetooth|AirPods|AirPods Pro;Phone"},
        {"Use proximity", sw, "on"},
        {"LargeProfilePic", img, "img u0 s1 o1"},
        {"BubbleProfilePic", img, "img u0 s1 o1"},
        {"BubbleProfilePic Size (%)", num, "1..500=100"},
        {"Timer Visibility", sw, "on"},
        {"Starting Time for Timer in Second", num, "0..9999=0"},
        {"Custom Ringtone", aud, "none"},
        {"Pre-Calling Duration", num, "0..99=0"},
        {"Call Ended Duration", num, "0..99=1"},
        {"Hide FaceTime Button", sw, "off"},
        {"Hang up with Remote", sw, "on"},
        {"Unknown FaceTime Status", sw, "off"},
        {"Show Message Icon", sw, "on"},
        {"Auto-Enable Audio Button", sw, "off"},
        {"Asset Files", dir, "none"},
        {"Audio Output List", tbl, "cols Name|Icon|Button Image|Seleted Button Image|Selected Button Label"},
        {"Default Audio Output Index", num, "0..99=0"},
        {"Incoming Audio", aud, "none"},
        {"Pre Call Audio", aud, "none"},
        {"Calling Text", txt, QStringLiteral("T[Calling mobile\u2026]P[Text]")},
        {"Mute State", sw, "off"},
        {"FaceTime", sw, "off"},
        {"Button Font Size", num, "0..99=14"},
        {"Disable Unlock", sw, "off"},
        {"Contact Poster", sw, "off"},
        {"Disable Wallpaper Blur", sw, "off"},
        {"Background Image", img, "img u0 s1 o1"},
        {"Use Global Timer", sw, "off"},
        {"Blink Flashlight", sw, "off"},
        {"Emergency Call", sw, "off"},
        {"Android Generic Video Icon", sw, "off"},
        {"Hide Samsung End Call White Screen", sw, "on"},
        {"Incoming Call Font Size", num, "0..99=14"},
    };
    const auto settings = GroupTemplates::makeSettings("CallData");
    // Must stop the test on failure, because the next step dereferences the optional.
    ASSERT_TRUE(settings.has_value());
    expectRows(*settings, expected, "CallData");
}

TEST(CallCues, SummariseTheirCallGroup) {
    auto renamed = makeCue<CallInProgressCue>();
    // Gives the reference another group name, which shows that the summary reads the current name
    // and not the declared "call 1".
    std::dynamic_pointer_cast<GroupSettingReference>(renamed->settingNamed("Call data"))->storeGroupName("call 2");
    auto withoutCall = makeCue<CallFailedCue>();
    // With the setting gone there is no group name to show, so the summary falls back to "Call
    // Failed" without a colon.
    withoutCall->removeSetting("Call data");

    struct Case {
        CuePtr cue;
        QString summary;
    };
    const std::vector<Case> cases = {
        {makeCue<IncomingCallCue>(), "Incoming Call: call 1"},
        {renamed, "Call In Progrss: call 2"},
        {makeCue<CallWaitingCue>(), "Call Waiting: call 1"},
        {withoutCall, "Call Failed"},
        {makeCue<IncomingCallPopupCue>(), "Incoming Call Popup: call 1"},
        {makeCue<MultipleCallInProgressCue>(), "Multiple Call In Progress"},
    };
    // The class name in the message tells which row failed, since all cases share this one check.
    for (const auto& c : cases)
        EXPECT_EQ(c.cue->defaultSummary(), c.summary) << c.cue->archiveClassName().toStdString();
}

TEST(CallCues, ShareTheInProgressIcon) {
    EXPECT_EQ(makeCue<CallFailedCue>()->iconName(), "CueIcon_CallinProgress");
    EXPECT_EQ(makeCue<MultipleCallInProgressCue>()->iconName(), "CueIcon_CallinProgress");
    // IncomingCallCue does not override iconName, so it shows the icon it inherits from Cue.
    EXPECT_EQ(makeCue<IncomingCallCue>()->iconName(), "CueIcon_BlankScreen");
}

TEST(CallCues, TwoCallsInASceneMakeTwoSeparateGroups) {
    registerCoreCueClasses();
    // Registers the group template before the scene has to build groups; the cue itself is
    // dropped.
    makeCue<IncomingCallCue>();
    auto scene = Scene::make();
    // A single cue is enough for two groups, because it refers to both "call 1" and "call 2".
    scene->insertCues(makeCue<MultipleCallInProgressCue>());

    auto first = scene->groupSettingManager()->groupSettingNamed("call 1");
    auto second = scene->groupSettingManager()->groupSettingNamed("call 2");
    // Both pointers are dereferenced below, so a missing group has to end the test here.
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->groupTypeID(), "CallData");
    // The count equals the number of rows in the template table and changes with it.
    EXPECT_EQ(first->settings().size(), 42u);
    // Writes to the first group and reads the second: if both shared their setting objects, "Ada"
    // would show up there instead of the empty text.
    std::dynamic_pointer_cast<TextSetting>(first->settingTypeNamed("Caller name"))->setText("Ada");
    EXPECT_EQ(std::dynamic_pointer_cast<TextSetting>(second->settingTypeNamed("Caller name"))->text(), "");
}

}  // namespace
}  // namespace orbisk
