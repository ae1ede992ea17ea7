/*
 * Checks the settings that MessagesCue declares, how it migrates and reads back older ones, and
 * how its colour presets apply. Each test builds its own cue with makeCue, changes settings
 * through the model classes, then compares them with expected rows. Those rows are text, so a
 * number setting reads as minimum..maximum=default. Migration is tested directly through
 * migratePhotoSendDelay and again through rereadMedia.
 */
#include "Orbisk/cues/messages_cues.h"

#include "Orbisk/cues/cue_media_test_rows.h"
#include "Orbisk/model/plain_settings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace orbisk {
namespace {

using namespace golden;

// The row count is pinned apart from the comparison, so a row dropped from both the declaration
// and the expected table still fails.
TEST(MessagesCue, DeclaresItsGoldenTable) {
    const Rows expected = messagesRows();
    EXPECT_EQ(expected.size(), 59u);
    expectGolden(golden<MessagesCue>(expected));
    EXPECT_EQ(messageFontList().size(), 76);
}

// The decimal range and default put in, then the whole numbers expected after migration.
struct PhotoSendDelayCase {
    float minimum, maximum, defaultValue;
    qint64 wholeMinimum, wholeMaximum, wholeDefault;
};

// Rounding comes first, then raising to the minimum, then lowering to the maximum. With 10, 5 and
// 7, the default 7 goes up to 10 and then down to 5.
TEST(MessagesCue, TurnsADecimalPhotoSendDelayIntoAWholeNumber) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // 2.5 is a tie and must become 3, so halves round away from zero, not to the even number. The
    // last case expects 2^63 - 1024, the largest double below 2^63, because 1e30 does not fit a
    // qint64; a NaN default becomes 0.
    const std::vector<PhotoSendDelayCase> cases = {
        {0, 99, 2.5f, 0, 99, 3},
        {0, 99, -0.5f, 0, 99, 0},      // rounds to -1, then raised to the minimum
        {-1.7f, 3.9f, 3.5f, -1, 3, 3},  // cut towards zero; 4 lowered to the maximum
        {10, 5, 7, 10, 5, 5},          // the maximum wins over the minimum
        {0, 1e30f, nan, 0, std::numeric_limits<qint64>::max() - 1023, 0},
    };
    for (const auto& c : cases) {
        auto cue = makeCue<MessagesCue>();
        const SettingPtr setting = firstSettingNamed(*cue, "Photo Send Delay");
        // A non-default flag, set so the check after migration can tell a kept setting from a
        // rebuilt one.
        setting->setUserChangeable(false);
        setting->setSettingType(std::make_shared<FloatSetting>(c.minimum, c.maximum, c.defaultValue));
        cue->migratePhotoSendDelay();
        auto number = std::dynamic_pointer_cast<NumberSetting>(setting->settingType());
        ASSERT_TRUE(number) << c.defaultValue;
        EXPECT_EQ(number->minimum(), c.wholeMinimum) << c.defaultValue;
        EXPECT_EQ(number->maximum(), c.wholeMaximum) << c.defaultValue;
        EXPECT_EQ(number->defaultValue(), c.wholeDefault) << c.defaultValue;
        EXPECT_FALSE(setting->userChangeable());
        // Compares pointers: migration swaps the type inside the same Setting object, so pointers
        // held elsewhere stay valid.
        EXPECT_EQ(firstSettingNamed(*cue, "Photo Send Delay"), setting);
    }
}

// Gives a cue the older shapes, then reads it back. The decimal delay 2.5 becomes 3 and the badge
// maximum 99 becomes 999, while the stored badge default 42 and the chosen status bar title
// survive.
TEST(MessagesCue, ReadBackMigratesOldSettingsAndKeepsStoredValues) {
    auto cue = makeCue<MessagesCue>();
    firstSettingNamed(*cue, "Photo Send Delay")->setSettingType(std::make_shared<FloatSetting>(0, 99, 2.5f));
    auto badge = std::dynamic_pointer_cast<NumberSetting>(cue->settingNamed("Unread Badge Number"));
    badge->setMaximum(99);
    badge->setDefaultValue(42);
    std::dynamic_pointer_cast<EnumSetting>(cue->settingNamed("StatusBar"))->setSelectedTitle("None");
    // Stored as false but expected back as on, after the Messages rows.
    cue->addSetting(Setting::initWithName("Portrait Only", std::make_shared<SwitchSetting>(false)));

    const CuePtr read = rereadMedia(cue);
    ASSERT_TRUE(read);
    expectRows(read->settings(),
               concat(withRows(messagesRows(), {{"Photo Send Delay", num, "0..99=3"},
                                                {"Unread Badge Number", num, "0..999=42"},
                                                {"StatusBar", en, "None|Black|White;None"}}),
                      {{"Portrait Only", sw, "on"}}),
               "read back");
}

// Just above the old maximum of 99, 100 must stay, so the widening cannot be a plain "raise
// anything below 999".
TEST(MessagesCue, KeepsAnUnreadBadgeMaximumOtherThanTheOldOne) {
    auto cue = makeCue<MessagesCue>();
    std::dynamic_pointer_cast<NumberSetting>(cue->settingNamed("Unread Badge Number"))->setMaximum(100);
    const CuePtr read = rereadMedia(cue);
    ASSERT_TRUE(read);
    EXPECT_EQ(std::dynamic_pointer_cast<NumberSetting>(read->settingNamed("Unread Badge Number"))->maximum(), 100);
}

// The number in an action is not its menu position: presetColor31 stands third, before
// presetColor3.
TEST(MessagesCue, OffersThePresetsInMenuOrder) {
    QStringList titles, actions;
    for (const auto& preset : MessagesCue::colorPresets()) {
        titles << preset.title;
        actions << preset.action;
    }
    EXPECT_EQ(titles, QStringList({"iOS to iOS", "iOS to Android", "Dark Mode iOS 26 to iOS", "Dark Mode iOS to iOS",
                                   "Dark Mode iOS to Android", "Android to Android", "RCS Android", "iOS 26 to iOS"}));
    EXPECT_EQ(actions, QStringList({"presetColor1:", "presetColor2:", "presetColor31:", "presetColor3:",
                                    "presetColor4:", "presetColor5:", "presetColor6:", "presetColor7:"}));
}

// Leaves out a setting the cue lacks, so a removed one shows as a shorter list.
Rows presetRows(const Cue& cue) {
    Rows rows;
    for (const QString name : {"Recipient Bubble Color", "Recipient Text Color", "Sender Bubble Color",
                               "Sender Text Color", "TextField Placeholder"}) {
        if (auto setting = firstSettingNamed(cue, name)) rows.push_back(describe(*setting));
    }
    return rows;
}

TEST(MessagesCue, APresetSetsTheColoursAndThePlaceholder) {
    auto cue = makeCue<MessagesCue>();
    ASSERT_TRUE(cue->performPresetAction("presetColor6:"));
    EXPECT_EQ(presetRows(*cue), (Rows{
                                    {"Recipient Bubble Color", col, rgb255(253, 253, 255)},
                                    {"Recipient Text Color", col, rgb255(27, 27, 27)},
                                    {"Sender Bubble Color", col, rgb255(59, 107, 156)},
                                    {"Sender Text Color", col, "1,1,1,1"},
                                    {"TextField Placeholder", txt, "T[RCS message]P[Text]", "fixed"},
                                }));
    EXPECT_FALSE(cue->performPresetAction("presetColor8:"));
}

// One target is removed and another turned into a switch. The switch must stay on and the
// remaining three rows must still change, so a skipped setting does not end the preset.
TEST(MessagesCue, APresetSkipsMissingSettingsAndOtherKinds) {
    auto cue = makeCue<MessagesCue>();
    cue->removeSetting("Sender Text Color");
    firstSettingNamed(*cue, "Recipient Text Color")->setSettingType(std::make_shared<SwitchSetting>(true));
    ASSERT_TRUE(cue->performPresetAction("presetColor5:"));
    EXPECT_EQ(presetRows(*cue), (Rows{
                                    {"Recipient Bubble Color", col, rgb255(241, 241, 241)},
                                    {"Recipient Text Color", sw, "on"},
                                    {"Sender Bubble Color", col, rgb255(216, 228, 245)},
                                    {"TextField Placeholder", txt, "T[Text Message]P[Text]", "fixed"},
                                }));
}

}  // namespace
}  // namespace orbisk
