/*
 * Checks how a group of named settings is built from a template, copied, merged, archived and
 * described. Many tests register a template under a type id, make a GroupSetting from that id and
 * look its values up by name through valueNamed. Registered templates outlast a single test, so a
 * test uses an id of its own or registers the id again before use. The archive tests send a group
 * through roundTrip, and the result depends on the template registered at the moment of reading.
 */
#include "Orbisk/model/group_setting.h"

#include "Orbisk/model/file_setting.h"
#include "Orbisk/model/group_templates.h"
#include "Orbisk/model/plain_settings.h"
#include "Orbisk/model/setting_test_support.h"

#include <gtest/gtest.h>

using namespace orbisk;
using orbisk::testing::roundTrip;

namespace {
// The text value is made anew on each call, so groups built from this template do not share it.
// The argument lets a test register a changed choice list under the same setting names.
std::vector<SettingPtr> callTemplate(const QStringList& appearances) {
    auto caller = std::make_shared<TextSetting>();
    caller->setText("Mum");
    return {
        Setting::initWithName("Caller", caller),
        Setting::makeEnumSetting("Look", appearances, ""),
    };
}

// The result is null both when the group has no such name and when the value is of another class
// than T.
template <class T>
std::shared_ptr<T> valueNamed(const GroupSetting& group, const QString& name) {
    return std::dynamic_pointer_cast<T>(group.settingTypeNamed(name));
}
}  // namespace

TEST(GroupTemplates, RegisteringAgainReplacesTheTemplate) {
    GroupTemplates::registerTemplate("GroupTestReplace", [] { return callTemplate({"A"}); });
    // An empty list is still a template: makeSettings then returns an optional that holds an empty
    // vector, while an id never registered gives nullopt.
    GroupTemplates::registerTemplate("GroupTestReplace", [] { return std::vector<SettingPtr>{}; });
    auto settings = GroupTemplates::makeSettings("GroupTestReplace");
    ASSERT_TRUE(settings);
    EXPECT_TRUE(settings->empty());
    EXPECT_FALSE(GroupTemplates::makeSettings("GroupTestNeverRegistered"));
}

TEST(GroupSetting, MadeFromItsTemplateWithFreshSettings) {
    GroupTemplates::registerTemplate("GroupTestCall", [] { return callTemplate({"Light", "Dark"}); });
    auto first = GroupSetting::initWithGroupTypeID("GroupTestCall", "call 1");
    auto second = GroupSetting::initWithGroupTypeID("GroupTestCall", "call 2");
    ASSERT_EQ(first->settings().size(), 2u);
    EXPECT_EQ(first->groupName(), QStringLiteral("call 1"));
    // This compares pointers, not contents: each group ran the template for itself, so the two
    // hold different Setting objects.
    EXPECT_NE(first->settings()[0], second->settings()[0]);
    EXPECT_EQ(valueNamed<TextSetting>(*first, "Caller")->text(), QStringLiteral("Mum"));
    // Lookup by name is case-sensitive, so "caller" does not find "Caller".
    EXPECT_FALSE(first->settingTypeNamed("caller"));
}

TEST(GroupSetting, TypeWithoutTemplateMakesAnEmptyGroupAndCopiesKeepSettings) {
    auto group = GroupSetting::initWithGroupTypeID("GroupTestUnknown", "x");
    EXPECT_TRUE(group->settings().empty());
    // No template stands behind this type id, so a copy that was merely rebuilt from its template
    // would be empty. "Kept" can reach the copy only from the group itself.
    group->setSettings({Setting::initWithName("Kept", std::make_shared<SwitchSetting>(true))});
    auto copy = std::dynamic_pointer_cast<GroupSetting>(group->copyValue());
    ASSERT_TRUE(copy);
    ASSERT_EQ(copy->settings().size(), 1u);
    EXPECT_TRUE(valueNamed<SwitchSetting>(*copy, "Kept")->isOn());
}

TEST(GroupSetting, CopyHasCopiesOfTheValues) {
    GroupTemplates::registerTemplate("GroupTestCall", [] { return callTemplate({"Light", "Dark"}); });
    auto group = GroupSetting::initWithGroupTypeID("GroupTestCall", "call 1");
    // The template gives "Mum". Changing it first lets the check below tell a copy of the current
    // value from a fresh run of the template.
    valueNamed<TextSetting>(*group, "Caller")->setText("Bob");
    auto copy = std::dynamic_pointer_cast<GroupSetting>(group->copyValue());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->groupName(), QStringLiteral("call 1"));
    EXPECT_EQ(valueNamed<TextSetting>(*copy, "Caller")->text(), QStringLiteral("Bob"));
    EXPECT_NE(copy->settingTypeNamed("Caller"), group->settingTypeNamed("Caller"));
}

// Values are matched by setting name: "Caller" is in both groups and takes over "Eve", while
// "Video" has no namesake in the source and keeps its false.
TEST(GroupSetting, TakeValueChangesOnlyNamesakes) {
    GroupSetting target;
    target.setSettings({Setting::initWithName("Caller", std::make_shared<TextSetting>()),
                        Setting::initWithName("Video", std::make_shared<SwitchSetting>(false))});
    GroupSetting source;
    auto sourceCaller = std::make_shared<TextSetting>();
    sourceCaller->setText("Eve");
    source.setSettings({Setting::initWithName("Caller", sourceCaller),
                        Setting::initWithName("Other", std::make_shared<SwitchSetting>(true))});
    target.takeValue(source);
    EXPECT_EQ(valueNamed<TextSetting>(target, "Caller")->text(), QStringLiteral("Eve"));
    EXPECT_FALSE(valueNamed<SwitchSetting>(target, "Video")->isOn());
}

TEST(GroupSetting, ReadingReconcilesWithTheCurrentTemplate) {
    GroupTemplates::registerTemplate("GroupTestGrow", [] { return callTemplate({"Light", "Dark"}); });
    auto stored = GroupSetting::initWithGroupTypeID("GroupTestGrow", "notif 1");
    // "Dark" is not the first title, so finding it after the read shows that the selection came
    // from the archive and not from a newly made setting.
    std::dynamic_pointer_cast<EnumSetting>(stored->settingTypeNamed("Look"))->setSelectedTitle("Dark");
    auto retired = std::make_shared<SwitchSetting>(true);
    auto settings = stored->settings();
    // The extra setting goes to the front, where the template has nothing like it, so the order
    // check below can tell stored order from template order.
    settings.insert(settings.begin(), Setting::initWithName("Retired", retired));
    stored->setSettings(settings);

    // Replacing the template between storing and reading stands for an archive written under an
    // earlier template: "Look" gains a title and "Badge" is new.
    GroupTemplates::registerTemplate("GroupTestGrow", [] {
        auto settings = callTemplate({"Light", "Dark", "Auto"});
        settings.push_back(Setting::initWithName("Badge", std::make_shared<NumberSetting>(0, 9, 3)));
        return settings;
    });
    auto read = roundTrip<GroupSetting>(stored);
    ASSERT_TRUE(read);
    QStringList names;
    for (const auto& setting : read->settings()) names.append(setting->settingName());
    // Stored settings come first in their stored order, including "Retired", which the template
    // does not list. "Badge", known only to the template, is appended.
    EXPECT_EQ(names, (QStringList{"Retired", "Caller", "Look", "Badge"}));
    auto look = valueNamed<EnumSetting>(*read, "Look");
    // The two halves of the choice have different sources: the list of titles follows the current
    // template, the selected title follows the archive.
    EXPECT_EQ(look->list(), (QStringList{"Light", "Dark", "Auto"}));
    EXPECT_EQ(look->selectedTitle(), QStringLiteral("Dark"));
    EXPECT_EQ(valueNamed<NumberSetting>(*read, "Badge")->defaultValue(), 3);
    // Index 3 is "Badge", which was filled in from the template and not decoded, so it does not
    // count as restored.
    EXPECT_FALSE(read->settings()[3]->restored());
}

TEST(GroupSetting, ReadingWithoutTemplateKeepsTheStoredSettings) {
    auto stored = std::make_shared<GroupSetting>();
    // The id is set directly and has no template, so reading has nothing to reconcile with and
    // must keep both the id and the stored setting.
    stored->setGroupTypeID("GroupTestOtherVersion");
    stored->setGroupName("g");
    stored->setSettings({Setting::initWithName("Only", std::make_shared<SwitchSetting>(true))});
    auto read = roundTrip<GroupSetting>(stored);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->groupTypeID(), QStringLiteral("GroupTestOtherVersion"));
    ASSERT_EQ(read->settings().size(), 1u);
    EXPECT_TRUE(read->settings()[0]->restored());
}

TEST(GroupSetting, RecordAndFiles) {
    // Both files are called x.png, so both map to the entry "Images/x.png". The map holds one
    // source per entry, and the later setting's /b/x.png is the one that stays.
    auto first = ImageFileSetting::initWithAuthoringPath(QUrl::fromLocalFile("/a/x.png"));
    auto second = ImageFileSetting::initWithAuthoringPath(QUrl::fromLocalFile("/b/x.png"));
    GroupSetting group;
    group.setGroupTypeID("CallData");
    group.setGroupName("call 1");
    group.setSettings({Setting::initWithName("Photo", first), Setting::initWithName("Other photo", second)});
    EXPECT_EQ(group.assetFiles(), (scenefile::EntryMap{{"Images/x.png", "/b/x.png"}}));

    auto record = group.exportDictionary();
    EXPECT_EQ(record.string("TypeID"), QStringLiteral("GroupSetting"));
    EXPECT_EQ(record.string("GroupTypeID"), QStringLiteral("CallData"));
    EXPECT_EQ(record.string("GroupName"), QStringLiteral("call 1"));
    ASSERT_TRUE(record.array("Settings"));
    ASSERT_EQ(record.array("Settings")->size(), 2u);
    EXPECT_EQ(record.array("Settings")->at(1).toObject().string("SettingName"), QStringLiteral("Other photo"));
    EXPECT_EQ(group.cellIdentifier(), QStringLiteral("GroupSetting"));
}
