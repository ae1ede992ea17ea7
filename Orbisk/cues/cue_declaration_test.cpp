/*
 * Checks how declared rows become settings on a cue, and how those settings come through a write
 * to an archive and a read back. The SettingDeclaration tests build settings or add rows to a new
 * cue, then look at flags, order and values. The CueRoundTrip tests change a cue, pass it through
 * testarchive::reread and compare the result with what was stored and with what a new cue
 * declares. Settings are looked up by their name, so the strings here must match the declared
 * names exactly.
 */
#include "Orbisk/cues/cue_declaration.h"

#include <gtest/gtest.h>

#include "Orbisk/cues/call_cues.h"
#include "Orbisk/cues/control_cues.h"
#include "Orbisk/cues/cue_test_archive.h"
#include "Orbisk/cues/phone_app_cues.h"
#include "Orbisk/cues/system_screen_cues.h"
#include "Orbisk/model/group_setting.h"
#include "Orbisk/model/plain_settings.h"
#include "Orbisk/model/table_data_setting.h"

namespace orbisk {
namespace {

// The cast gives null when the value is of another kind than T. Callers that use the result at
// once therefore rely on the setting being there with that kind.
template <class T>
std::shared_ptr<T> valueOf(const Cue& cue, const QString& name) {
    return std::dynamic_pointer_cast<T>(cue.settingNamed(name));
}

// Keeps the cue's own order, which the insertion, replacement and read-back tests depend on.
QStringList namesOf(const Cue& cue) {
    QStringList names;
    for (const auto& setting : cue.settings()) names << setting->settingName();
    return names;
}

TEST(SettingDeclaration, MakesNewSettingsWithItsFlags) {
    const auto row = declare::text("Message").fixed().hideChangeableButton();
    const SettingPtr first = row.makeSetting();
    const SettingPtr second = row.makeSetting();
    // One declaration serves many cues, so the two settings must not share a value object;
    // otherwise an edit in one cue would change another.
    EXPECT_NE(first->settingType(), second->settingType());
    EXPECT_EQ(first->settingName(), "Message");
    EXPECT_FALSE(first->userChangeable());
    EXPECT_TRUE(first->hideChangeableButton());
    EXPECT_FALSE(first->restored());

    const SettingPtr plain = declare::text("Title").makeSetting();
    EXPECT_TRUE(plain->userChangeable());
    EXPECT_FALSE(plain->hideChangeableButton());
}

TEST(SettingDeclaration, EmptySelectionSelectsTheFirstTitle) {
    auto choice =
        std::dynamic_pointer_cast<EnumSetting>(declare::choice("Pick", {"A", "B"}).makeSetting()->settingType());
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->selectedTitle(), "A");
    // With no titles there is no first one to select, so the selected title is empty.
    auto empty = std::dynamic_pointer_cast<EnumSetting>(declare::choice("Pick", {}).makeSetting()->settingType());
    EXPECT_EQ(empty->selectedTitle(), "");
}

TEST(SettingDeclaration, AddingACommonNameAgainOnlyRefreshesItsChoices) {
    auto cue = makeCue<InstructionsCue>();
    const QStringList before = namesOf(*cue);
    // Both names are already on the cue, so neither row adds a setting. StatusBar keeps "White"
    // although "None" is declared, and Transition Type keeps "Fade" although "Cut" is declared,
    // because the current selection outlives the new choice list.
    declareSettings(*cue, {common::statusBar("None"), declare::choice("Transition Type", {"Fade", "Cut"}, "Cut")});
    EXPECT_EQ(namesOf(*cue), before);
    EXPECT_EQ(valueOf<EnumSetting>(*cue, "StatusBar")->selectedTitle(), "White");
    EXPECT_EQ(valueOf<EnumSetting>(*cue, "Transition Type")->list(), QStringList({"Fade", "Cut"}));
    EXPECT_EQ(valueOf<EnumSetting>(*cue, "Transition Type")->selectedTitle(), "Fade");
}

TEST(SettingDeclaration, ReplacingTakesTheCommonSettingsPlaceOnANewCue) {
    // PowerOffCue serves as the reference for where the common settings stand.
    auto plain = makeCue<PowerOffCue>();
    auto alarm = makeCue<AlarmCue>();
    const QStringList plainNames = namesOf(*plain);
    const QStringList alarmNames = namesOf(*alarm);
    EXPECT_EQ(alarmNames.indexOf("StatusBar"), plainNames.indexOf("StatusBar"));
    EXPECT_EQ(valueOf<EnumSetting>(*alarm, "StatusBar")->selectedTitle(), "None");
    // Exactly one entry shows that the old setting was replaced and not doubled. It also rules out
    // two equal positions of -1, which missing names would give.
    EXPECT_EQ(alarmNames.count("StatusBar"), 1);
}

TEST(SettingDeclaration, InsertingPlacesANewSettingAndKeepsAStoredOne) {
    auto cue = makeCue<GotoCue>();
    // "First" is new and goes to position 0, which pushes "Tag name" to 1. "Tag name" is already
    // there, so its own insertedAt(0) neither moves it nor puts "x" in place of its empty text.
    declareSettings(*cue, {declare::toggle("First", true).insertedAt(0), declare::text("Tag name", "x").insertedAt(0)});
    EXPECT_EQ(namesOf(*cue), QStringList({"First", "Tag name"}));
    EXPECT_EQ(valueOf<TextSetting>(*cue, "Tag name")->text(), "");
    // A position past a shorter list goes to its end.
    declareSettings(*cue, {declare::toggle("Late", false).insertedAt(9)});
    EXPECT_EQ(namesOf(*cue).last(), "Late");
}

TEST(SettingDeclaration, RegisteringATemplateAgainKeepsOneFreshBuilder) {
    const QString type = QStringLiteral("DeclarationTestGroup");
    const SettingDeclarations rows = {declare::text("Name"), declare::toggle("On", true)};
    registerGroupTemplate(type, rows);
    registerGroupTemplate(type, rows);
    auto first = GroupSetting::initWithGroupTypeID(type, "a");
    auto second = GroupSetting::initWithGroupTypeID(type, "b");
    // Two registrations of two rows must still give 2 settings, not 4. This is an ASSERT because
    // the next lines index into the list.
    ASSERT_EQ(first->settings().size(), 2u);
    EXPECT_NE(first->settings()[0], second->settings()[0]);
    EXPECT_NE(first->settings()[0]->settingType(), second->settings()[0]->settingType());
}

// A recents cue as an older program saved it: an older column list, a choice list that
// has changed since, a setting that was declared later, and one that is no longer declared.
TEST(CueRoundTrip, StoredValuesWinAndNewSettingsAppear) {
    auto saved = makeCue<RecentsCue>();
    valueOf<EnumSetting>(*saved, "StatusBar")->setSelectedTitle("White");
    valueOf<EnumSetting>(*saved, "Force Orientation")->setSelectedTitle("90");
    auto type = valueOf<EnumSetting>(*saved, "Type");
    type->setList({"Recents", "Calls"});
    type->setSelectedTitle("Calls");
    auto data = valueOf<TableDataSetting>(*saved, "Data");
    data->setColumnNameList({"Name", "Number"});
    data->setDataList({{"Ada", "555"}, {"", ""}});
    valueOf<NumberSetting>(*saved, "Title Font Size")->setDefaultValue(21);
    // Leaving this setting out of the archive stands for one that was declared after the cue was
    // saved.
    saved->removeSetting("Initial Scroll");
    saved->addSetting(Setting::initWithName("Retired", std::make_shared<SwitchSetting>(true)));

    auto read = testarchive::reread(saved);
    ASSERT_TRUE(std::dynamic_pointer_cast<RecentsCue>(read));
    EXPECT_EQ(valueOf<EnumSetting>(*read, "StatusBar")->selectedTitle(), "White");
    EXPECT_EQ(valueOf<EnumSetting>(*read, "Force Orientation")->selectedTitle(), "90");
    EXPECT_EQ(valueOf<EnumSetting>(*read, "Type")->list(), QStringList({"Recents", "Favorites", "Contacts"}));
    // The choice list comes from the current declaration, yet the stored "Calls" stays selected
    // even though that list no longer has it.
    EXPECT_EQ(valueOf<EnumSetting>(*read, "Type")->selectedTitle(), "Calls");
    auto readData = valueOf<TableDataSetting>(*read, "Data");
    // Two columns were stored and five are declared now; the stored row keeps its two cells.
    EXPECT_EQ(readData->columnNameList().size(), 5);
    EXPECT_EQ(readData->columnNameList().first(), "Name");
    EXPECT_EQ(readData->dataList().first(), QStringList({"Ada", "555"}));
    EXPECT_EQ(valueOf<NumberSetting>(*read, "Title Font Size")->defaultValue(), 21);
    EXPECT_TRUE(valueOf<SwitchSetting>(*read, "Retired")->isOn());

    const QStringList names = namesOf(*read);
    // Stored settings keep their stored order and the missing declared one is added at the end, so
    // "Retired", last when saved, is now second to last.
    EXPECT_EQ(names.last(), "Initial Scroll");
    EXPECT_EQ(names.indexOf("Retired"), names.size() - 2);
    EXPECT_EQ(valueOf<EnumSetting>(*read, "Initial Scroll")->selectedTitle(), "Top");
    EXPECT_EQ(names.count("StatusBar"), 1);
    // Initial Scroll was removed and came back, which evens out; Retired accounts for the one
    // extra.
    EXPECT_EQ(names.size(), namesOf(*makeCue<RecentsCue>()).size() + 1);
}

TEST(CueRoundTrip, ReplacedSettingsKeepTheirStoredChoice) {
    auto solid = makeCue<SolidColorCue>();
    valueOf<EnumSetting>(*solid, "StatusBar")->setSelectedTitle("Black");
    valueOf<EnumSetting>(*solid, "Android Nav Bar")->setSelectedTitle("White");
    auto incoming = makeCue<IncomingCallCue>();
    valueOf<SwitchSetting>(*incoming, "Fake Home Bar")->setIsOn(false);

    auto readSolid = testarchive::reread(solid);
    auto readIncoming = testarchive::reread(incoming);
    ASSERT_TRUE(readSolid && readIncoming);
    EXPECT_EQ(valueOf<EnumSetting>(*readSolid, "StatusBar")->selectedTitle(), "Black");
    EXPECT_EQ(valueOf<EnumSetting>(*readSolid, "Android Nav Bar")->selectedTitle(), "White");
    // Comparing the whole name lists would reveal a setting that reading had moved, dropped or
    // added twice.
    EXPECT_EQ(namesOf(*readSolid), namesOf(*solid));
    EXPECT_FALSE(valueOf<SwitchSetting>(*readIncoming, "Fake Home Bar")->isOn());
    EXPECT_EQ(namesOf(*readIncoming), namesOf(*incoming));
}

}  // namespace
}  // namespace orbisk
