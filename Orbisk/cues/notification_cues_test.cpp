/*
 * Compares the settings that the notification and lock screen cues declare with tables of expected
 * rows, then checks summaries and a save and reload. Rows that several expectations have in common
 * are constants at the top, so an edit to one of them reaches each table it is joined into. The
 * expectations for the cues go through one table and one loop, while the "NotificationData" group
 * is fetched from the group templates and compared row by row. The last two tests look at the
 * summary text and at a setting whose name contains quote characters.
 */
#include "Orbisk/cues/notification_cues.h"

#include <gtest/gtest.h>

#include "Orbisk/cues/cue_golden_rows.h"
#include "Orbisk/cues/cue_test_archive.h"
#include "Orbisk/model/group_templates.h"

namespace orbisk {
namespace {

using namespace golden;

// The double quotes are part of the setting's name. The tables and the save test share this
// constant because a lookup without the quotes would ask for a different name.
const QString whenFontSize = QStringLiteral("\"When\" Font Size");
// Choices are parted by bars and the starting choice follows the semicolon, so this row offers
// three and starts at Once.
const Row vibrate{"Vibrate", en, "Off|Once|Continuously;Once"};
// These rows are handed to commonRows instead of being appended after it, because they concern
// bars that belong to the common part of a cue. The overlay and the audio player lock screen call
// commonRows without them.
const Rows whiteBars = {
    {"Fake Home Bar", sw, "on"},
    {"Fake Home Bar Color", en, "Black|White|Gray|Custom;White"},
    {"Android Nav Bar", en, "Black|White|None;White"},
};
// A number row reads lowest..highest=start, so both counts run from 1 to 5 and start at 1.
// LockScreenCue lists its own "Tap to continue" row because it has neither of the two counts.
const Rows tapToContinue = {
    {"Tap to continue", sw, "on"},
    {"Number of fingers to tap to advance", num, "1..5=1"},
    {"Number of taps to advance", num, "1..5=1"},
};
// Sixteen rows that the multiple notification cue and the notification group have in common.
// LockScreenCue repeats many of these names but writes them out itself: its "Swipe to Unlock"
// starts on where this one is off, and it lacks rows such as "Group Count" and "Extra Title".
const Rows unlockBlock = {
    {"Delay before unlock", flt, "0..100=2"},
    {"Swipe to Unlock", sw, "off"},
    {"Remove space on top", sw, "off"},
    {"Background after Swipe", img, "img u0 s1 o1"},
    {"Enable Animation", sw, "on"},
    {"Disable Unlock", sw, "off"},
    {"Hide Bottom Icons", sw, "off"},
    {"Group Count", num, "0..2=0"},
    {"Delay for bottom text", flt, "0..100=1"},
    {"Always Use System Font", sw, "off"},
    {"Extra Title", txt, "T[]P[Text]"},
    {"Use Passcode", sw, "off"},
    {"Passcode", num, "0..999999=0"},
    {"Failed Unlock", sw, "off"},
    {"Any Passcode", sw, "on"},
    {"Use 4 Digits Passcode", sw, "off"},
};

// Covers the five cue classes of the header. A new, removed or renamed setting, or a changed range
// or default, has to be matched by an edit here.
TEST(NotificationCues, DeclareTheirGoldenTables) {
    // Used for the two full notification screens; the other three cues pass empty flags and so
    // keep the defaults of CommonFlags.
    const CommonFlags noRotation{.rotation = false};
    // Every entry starts with the common rows and adds the cue's own, with concat for two lists
    // and join for more. Similar rows are not always equal: "Icon type" starts at Phone in the
    // overlay but at Message in the notification group, which is why such rows are spelled out in
    // both places.
    const std::vector<CueGolden> table = {
        golden<NotificationScreenCue>(concat(commonRows(noRotation, whiteBars),
                                             {
                                                 {"Notification data", grp, "pair NotificationData/notif 1"},
                                                 {"Use Transition", sw, "on"},
                                                 {"Dynamic Island Charging", sw, "off"},
                                             })),
        golden<MultipleNotificationScreenCue>(join({
            commonRows(noRotation, whiteBars),
            {
                {"Notification Data", tbl,
                 "cols Message|Sender Name|When|Type(Phone/Messages/Custom)|Custom Icon|Attachment"},
                {"Asset Files", dir, "none"},
                {"Message Font Size", num, "0..99=16"},
                {whenFontSize, num, "0..99=13"},
                vibrate,
                {"Clear Previous Notifications", sw, "on"},
                {"Attachment Size", num, "0..200=33"},
            },
            tapToContinue,
            unlockBlock,
            {
                {"Use Transition", sw, "on"},
                {"Starting Notification Number", num, "0..100=0"},
                {"Seconds Between Notifications", flt, "0..10=0.3"},
                {"Reduce unlock animation", sw, "on"},
                {"Dynamic Island Charging", sw, "off"},
            },
        })),
        golden<NotificationOverlayCue>(concat(commonRows({}),
                                              {
                                                  {"Message", txt, "T[]P[Text]", "fixed hidden"},
                                                  {"Message Font Size", num, "0..99=16"},
                                                  {"When", txt, "T[now]P[]"},
                                                  {whenFontSize, num, "0..99=13"},
                                                  {"Sender name", txt, "T[]P[Text]", "fixed hidden"},
                                                  {"Sender Font Size", num, "0..99=16"},
                                                  {"Icon type", en, "Phone|Message|Custom;Phone"},
                                                  {"Custom icon", img, "img u0 s1 o1"},
                                                  vibrate,
                                                  {"App Name", txt, "T[PHONE]P[Text]"},
                                                  {"App Name Font Size", num, "0..99=14"},
                                                  {"Time to Stay", num, "0..99=3"},
                                                  {"Attachment Image", img, "img u0 s1 o1"},
                                                  {"On Dismiss", en, "Next Cue|None;Next Cue"},
                                              })),
        golden<LockScreenCue>(
            concat(commonRows({}, whiteBars),
                   {
                       {"Delay before unlock", flt, "0..100=2"},
                       {"Swipe to Unlock", sw, "on"},
                       {"Use Passcode", sw, "off"},
                       {"Passcode", num, "0..999999=0"},
                       {"Background after Swipe", img, "img u0 s1 o1"},
                       {"Use Transition", sw, "on"},
                       {"Failed Unlock", sw, "off"},
                       {"Any Passcode", sw, "on"},
                       {"Disable Unlock", sw, "off"},
                       {"Use FaceID", sw, "on"},
                       {"Status Label", txt, "T[Your passcode is required\nwhen iPhone restarts]P[Text]"},
                       {"Advance After Passcode", sw, "on"},
                       {"Failed Passcode", sw, "off"},
                       {"Use 4 Digits Passcode", sw, "off"},
                       {"Always Use System Font", sw, "off"},
                       {"Delay for bottom text", flt, "0..100=1"},
                       {"Reduce unlock animation", sw, "on"},
                       {"Hide bottom text animation", sw, "off"},
                       {"Hide top text animation", sw, "on"},
                       {"Tap to continue", sw, "on"},
                       {"Hide Time on Lock Screen", sw, "off"},
                       {"Dynamic Island Charging", sw, "off"},
                   })),
        golden<AudioPlayerLockScreenCue>(
            concat(commonRows({}),
                   {
                       {"Song Name", txt, "T[]P[Text]"},
                       {"Album Name", txt, "T[]P[Text]"},
                       {"Song Image", img, "img u0 s1 o1"},
                       {"Duration in seconds", txt, "T[]P[Text]"},
                       {"Playing Audio", aud, "none"},
                       {"Audio Output", en, "Speaker|AirPods|AirPods Pro|AirPods Max;Speaker"},
                   })),
    };
    // Adding a cue to the table is enough to have it checked.
    for (const auto& cue : table) expectGolden(cue);
}

// The group's settings are not among the cue's own rows, where they appear as the single
// "Notification data" entry, so they need a table of their own.
TEST(NotificationCues, NotificationDataTemplateHasItsGoldenTable) {
    // The cue itself is thrown away. Making it runs setupSettings, which registers the group
    // template, so this test does not rely on another one having run before it.
    makeCue<NotificationScreenCue>();
    const Rows expected = join({
        {
            {"Custom Notification", img, "img u0 s1 o1"},
            {"Message", txt, "T[]P[Text]", "fixed hidden"},
            {"Message Font Size", num, "0..99=16"},
            {"When", txt, "T[now]P[]"},
            {whenFontSize, num, "0..99=13"},
            {"Sender name", txt, "T[]P[Text]", "fixed hidden"},
            {"Sender Font Size", num, "0..99=16"},
            {"Icon type", en, "Phone|Message|Custom;Message"},
            {"Custom icon", img, "img u0 s1 o1"},
            {"Reply text", txt, "T[slide to reply]P[]"},
            vibrate,
            {"Notification Audio", aud, "none"},
            {"Clear Previous Notifications", sw, "on"},
            {"App Name", txt, "T[PHONE]P[Text]"},
            {"App Name Font Size", num, "0..99=14"},
            {"Attachment Image", img, "img u0 s1 o1"},
            {"Attachment Size", num, "0..200=33"},
        },
        tapToContinue,
        {{"Detail Message (Android Only)", txt, "T[]P[Text]"}},
        unlockBlock,
        {
            {"Reduce unlock animation", sw, "on"},
            {"Icon Color (Android Only)", col, "0,0,0,1"},
            {"Hide Time on Lock Screen", sw, "off"},
        },
    });
    // Checks the expectation itself: 17 rows, 3 for tapping, 1 detail message, 16 for unlocking
    // and 3 more give 40. A row lost from a shared list shows up here, before the comparison.
    ASSERT_EQ(expected.size(), 40u);
    const auto settings = GroupTemplates::makeSettings("NotificationData");
    // An unregistered name gives an empty optional, and the assertion stops the test before it is
    // dereferenced below.
    ASSERT_TRUE(settings.has_value());
    expectRows(*settings, expected, "NotificationData");
}

// The summary names the notification group when the cue has one and falls back to the bare text
// when it has not.
TEST(NotificationCues, SummariseTheirNotification) {
    auto withoutGroup = makeCue<NotificationScreenCue>();
    // Taking the group setting away is what leads to the fallback expected below.
    withoutGroup->removeSetting("Notification data");
    // This cue is made after withoutGroup and is still expected to hold "notif 1", so the
    // numbering must not run on from one loose cue to the next.
    EXPECT_EQ(makeCue<NotificationScreenCue>()->defaultSummary(), "Popup Notification: notif 1");
    EXPECT_EQ(withoutGroup->defaultSummary(), "Popup Notification");
    EXPECT_EQ(makeCue<MultipleNotificationScreenCue>()->defaultSummary(), "Multiple Notification");
    // LockScreenCue does not override defaultSummary, so this pins the inherited result, which
    // equals the cue's title.
    EXPECT_EQ(makeCue<LockScreenCue>()->defaultSummary(), "Lock Screen");
}

// Quote characters have a meaning of their own in JSON, so a name containing them is followed
// through the archive and then through the export.
TEST(NotificationCues, TheQuotedSettingNameSurvivesSavingAndExport) {
    auto cue = makeCue<NotificationOverlayCue>();
    // The declared default is 13. With 21, a reread that merely declared the settings again and
    // ignored the stored value would fail.
    std::dynamic_pointer_cast<NumberSetting>(cue->settingNamed(whenFontSize))->setDefaultValue(21);
    auto read = testarchive::reread(cue);
    ASSERT_TRUE(read);
    auto size = std::dynamic_pointer_cast<NumberSetting>(read->settingNamed(whenFontSize));
    ASSERT_TRUE(size);
    EXPECT_EQ(size->defaultValue(), 21);
    // Counts the settings with this name, each match adding 1. The result must be exactly 1,
    // because a stored setting that failed to match the declared one could end up beside it as a
    // second entry.
    int namesakes = 0;
    for (const auto& setting : read->settings()) namesakes += setting->settingName() == whenFontSize;
    EXPECT_EQ(namesakes, 1);

    bool exported = false;
    // Exports the reread cue, not the first one, so the name has been through both steps by now.
    const foundation::JsonObject description = read->exportDictionary();
    for (const auto& record : description.value("Settings").toArray()) {
        // Once true, the flag stays true, so records after the match cannot reset it.
        exported = exported || record.toObject().value("SettingName").toString() == whenFontSize;
    }
    EXPECT_TRUE(exported);
}

}  // namespace
}  // namespace orbisk
