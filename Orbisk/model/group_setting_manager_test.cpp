/*
 * Exercises the group registry of a scene through the references that bind to it: counting,
 * renaming, free names, merging, archiving and export. The fixture registers two small group
 * templates, then adds plain and pair references to a manager whose change action increments a
 * counter. Tests write a text through a reference's bound group and read it back elsewhere to tell
 * a shared group from a copied one. Archive tests send managers and references through separate
 * round trips and bind them again, since the link between them is not restored by reading.
 */
#include "Orbisk/model/group_setting_manager.h"

#include "Orbisk/model/file_setting.h"
#include "Orbisk/model/group_setting_reference.h"
#include "Orbisk/model/group_templates.h"
#include "Orbisk/model/plain_settings.h"
#include "Orbisk/model/setting_test_support.h"

#include <gtest/gtest.h>

using namespace orbisk;
using orbisk::testing::HandWrittenObject;
using orbisk::testing::roundTrip;

namespace {
const QString callType = QStringLiteral("ManagerTestCall");
const QString notifType = QStringLiteral("ManagerTestNotif");

class GroupSettingManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The factory builds its settings on every call, so two groups made from one template do
        // not share a TextSetting and a text set in one cannot show up in the other.
        GroupTemplates::registerTemplate(callType, [] {
            return std::vector<SettingPtr>{Setting::initWithName("Caller", std::make_shared<TextSetting>())};
        });
        GroupTemplates::registerTemplate(notifType, [] {
            return std::vector<SettingPtr>{Setting::initWithName("Sender", std::make_shared<TextSetting>())};
        });
        // The action belongs to this one manager object; a test that replaces the manager no
        // longer moves the counter.
        manager->setDidUpdateCallback([this] { ++changes; });
    }

    GroupSettingReferencePtr addCall(const QString& name) {
        auto reference = GroupSettingReference::initWithGroupTypeID(callType, name);
        manager->addReference(*reference);
        return reference;
    }
    GroupSettingPairReferencePtr addNotification(const QString& name) {
        auto reference = GroupSettingPairReference::initWithGroupTypeID(notifType, name);
        manager->addReference(*reference);
        return reference;
    }
    // Gives -1 when no group has the name, which keeps a removed group apart from one that is
    // still registered with count 0.
    qint64 countOf(const QString& name) const {
        auto found = manager->instances().find(name);
        return found == manager->instances().end() ? -1 : found->second->referCount();
    }
    // The cast gives null when the named setting is not a TextSetting, and the tests dereference
    // the result directly, so the name has to fit the template: "Caller" for calls, "Sender" for
    // notifications.
    static std::shared_ptr<TextSetting> textOf(const GroupSettingPtr& group, const QString& name) {
        return std::dynamic_pointer_cast<TextSetting>(group->settingTypeNamed(name));
    }
    QStringList names() const {
        QStringList result;
        for (const auto& group : manager->sortedGroupSettings()) result.append(group->groupName());
        return result;
    }

    // Held by shared_ptr because bound references share ownership of their manager. The test
    // framework builds a new fixture for each test, so the registry starts empty and the counter
    // at 0.
    GroupSettingManagerPtr manager = std::make_shared<GroupSettingManager>();
    int changes = 0;
};
}  // namespace

// The count goes 1, 2, 1 and then the group disappears. The change action is expected only at the
// two ends, when the group is created and when its last plain reference leaves.
TEST_F(GroupSettingManagerTest, ReferencesOfOneNameShareOneCountedGroup) {
    auto first = addCall("call 1");
    auto second = addCall("call 1");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(countOf("call 1"), 2);
    EXPECT_EQ(first->manager(), manager);
    textOf(first->boundGroup(), "Caller")->setText("Mum");
    EXPECT_EQ(textOf(second->boundGroup(), "Caller")->text(), QStringLiteral("Mum"));

    manager->releaseReference(*first);
    EXPECT_EQ(countOf("call 1"), 1);
    EXPECT_EQ(changes, 1);
    manager->releaseReference(*second);
    EXPECT_EQ(countOf("call 1"), -1);
    EXPECT_EQ(changes, 2);
}

TEST_F(GroupSettingManagerTest, RenamingAPlainReferenceCopiesTheGroupItLeft) {
    auto first = addCall("call 1");
    auto second = addCall("call 1");
    textOf(first->boundGroup(), "Caller")->setText("Mum");

    // The release takes "call 1" from 2 to 1, and "call 2" does not exist yet, so binding has to
    // create it with the values of the group just left. The two groups are separate objects
    // afterwards, and the reference no longer keeps the old one.
    second->setGroupName("call 2");
    EXPECT_EQ(countOf("call 1"), 1);
    EXPECT_EQ(countOf("call 2"), 1);
    auto copied = second->boundGroup();
    EXPECT_EQ(copied->groupName(), QStringLiteral("call 2"));
    EXPECT_EQ(textOf(copied, "Caller")->text(), QStringLiteral("Mum"));
    EXPECT_NE(copied, first->boundGroup());
    EXPECT_FALSE(second->oldSetting());

    // Here the target name exists, so the reference joins that group instead of copying its own
    // into it; "call 2" loses its last reference and goes.
    second->setGroupName("call 1");
    EXPECT_EQ(countOf("call 1"), 2);
    EXPECT_EQ(countOf("call 2"), -1);
}

// The same name is no shortcut: the only reference is released, which drops the count to 0 and
// removes the group, and then binds again. The text survives only because the values of the group
// left behind are carried into the new one.
TEST_F(GroupSettingManagerTest, WritingTheSameNameReleasesAndRebinds) {
    auto only = addCall("call 1");
    textOf(only->boundGroup(), "Caller")->setText("Bob");
    only->setGroupName("call 1");
    EXPECT_EQ(countOf("call 1"), 1);
    EXPECT_EQ(textOf(only->boundGroup(), "Caller")->text(), QStringLiteral("Bob"));
}

TEST_F(GroupSettingManagerTest, AddedPairReferencesGetAFreeName) {
    struct Case {
        QStringList taken;
        QString requested;
        QString expected;
    };
    // A trailing number after a space is counted up until a name is free: with "notif 9" and
    // "notif 10" taken, 10 fails and 11 is used. Signs are read as part of the number, so -1 gives
    // 0 and +4 gives 5. Where there is no such number ("5", "call 2b"), or its successor does not
    // fit 64 signed bits, the whole name becomes the base and " 1" is appended.
    const Case cases[] = {
        {{}, "currentTheme", "currentTheme"},
        {{"currentTheme"}, "currentTheme", "currentTheme 1"},
        {{"5"}, "5", "5 1"},
        {{"notif 9", "notif 10"}, "notif 9", "notif 11"},
        {{"notif -1"}, "notif -1", "notif 0"},
        {{"notif 1", "notif 2"}, "notif 1", "notif 3"},
        {{"a +4"}, "a +4", "a 5"},
        {{"x 9223372036854775807"}, "x 9223372036854775807", "x 9223372036854775807 1"},
        {{"x 99999999999999999999"}, "x 99999999999999999999", "x 99999999999999999999 1"},
        {{"call 2b"}, "call 2b", "call 2b 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.requested.toStdString());
        manager = std::make_shared<GroupSettingManager>();
        // The returned references are dropped at once, but destroying a reference does not release
        // it, so these names stay taken.
        for (const auto& name : c.taken) addNotification(name);
        auto reference = addNotification(c.requested);
        EXPECT_EQ(reference->groupName(), c.expected);
        ASSERT_TRUE(reference->groupSetting());
        EXPECT_EQ(reference->groupSetting()->referCount(), 1);
        EXPECT_EQ(reference->groupSetting()->setting()->groupName(), c.expected);
        // The registry and the pair reference must hold the same group object, not two groups with
        // equal names.
        EXPECT_EQ(manager->groupSettingNamed(c.expected), reference->groupSetting()->setting());
    }
}

TEST_F(GroupSettingManagerTest, RenamedPairTakesItsGroupAlongWithoutPushingAnotherOut) {
    auto own = addNotification("notif 1");
    auto other = addNotification("notif 2");
    textOf(own->boundGroup(), "Sender")->setText("Ann");
    const int before = changes;

    own->setGroupName("news");
    EXPECT_EQ(names(), (QStringList{"news", "notif 2"}));
    EXPECT_EQ(textOf(manager->groupSettingNamed("news"), "Sender")->text(), QStringLiteral("Ann"));
    // Only a rise is checked, as a rename both releases and binds; the exact number of runs is
    // left open.
    EXPECT_GT(changes, before);

    // "notif 2" belongs to the other pair, so the name is counted up to "notif 3" and the other
    // group stays where it was.
    own->setGroupName("notif 2");
    EXPECT_EQ(own->groupName(), QStringLiteral("notif 3"));
    EXPECT_EQ(names(), (QStringList{"notif 2", "notif 3"}));
    EXPECT_EQ(manager->groupSettingNamed("notif 2"), other->groupSetting()->setting());

    manager->releaseReference(*own);
    EXPECT_EQ(names(), (QStringList{"notif 2"}));
}

// Upper case sorts before lower case ("B" is 66, "a" is 97), and digits compare one by one, so
// "call 10" precedes "call 2".
TEST_F(GroupSettingManagerTest, SortedByCodePoints) {
    for (const char* name : {"call 2", "call 10", "a", "B", "call 1"}) addCall(name);
    EXPECT_EQ(names(), (QStringList{"B", "a", "call 1", "call 10", "call 2"}));
}

TEST_F(GroupSettingManagerTest, TakeValueBetweenReferencesCopiesNamesakes) {
    auto source = addCall("call 1");
    auto target = addCall("call 2");
    textOf(source->boundGroup(), "Caller")->setText("Zoe");
    // Values move between settings of the same name, here "Caller", while the target group keeps
    // its own name.
    target->takeValue(*source);
    EXPECT_EQ(textOf(target->boundGroup(), "Caller")->text(), QStringLiteral("Zoe"));
    EXPECT_EQ(target->groupName(), QStringLiteral("call 2"));

    // This reference names an existing group but has no manager, so it resolves to no group and
    // the target must keep its text.
    auto unbound = GroupSettingReference::initWithGroupTypeID(callType, "call 1");
    target->takeValue(*unbound);
    EXPECT_EQ(textOf(target->boundGroup(), "Caller")->text(), QStringLiteral("Zoe"));
}

TEST_F(GroupSettingManagerTest, MergeRenamesCollidingGroupsAndTheirReferences) {
    addCall("call 1");
    auto other = std::make_shared<GroupSettingManager>();
    auto importedCall = GroupSettingReference::initWithGroupTypeID(callType, "call 1");
    auto importedSecond = GroupSettingReference::initWithGroupTypeID(callType, "call 1");
    auto importedCopy = GroupSettingReference::initWithGroupTypeID(callType, "call 1 copy 1");
    auto importedNotif = GroupSettingPairReference::initWithGroupTypeID(notifType, "notif 1");
    for (const auto& reference : {importedCall, importedSecond, importedCopy}) other->addReference(*reference);
    // Added apart from the loop above because a braced list in a range-for needs a single element
    // type, and this pointer is of the pair type.
    other->addReference(*importedNotif);
    // Bound in the other manager but left out of the list passed to the merge, so its group must
    // not come over.
    auto orphan = GroupSettingReference::initWithGroupTypeID(callType, "orphan");
    other->addReference(*orphan);
    textOf(importedCall->boundGroup(), "Caller")->setText("Imported");
    const int before = changes;

    manager->mergeManager(*other, {importedCall, importedSecond, importedCopy, importedNotif});
    EXPECT_EQ(changes, before);
    // "call 1" is taken and comes over as "call 1 copy 1". That in turn occupies the name of the
    // second imported group, which becomes "call 1 copy 1 copy 1". Both references to the imported
    // "call 1" follow the same rename, hence the count of 2 below.
    EXPECT_EQ(names(), (QStringList{"call 1", "call 1 copy 1", "call 1 copy 1 copy 1", "notif 1"}));
    EXPECT_EQ(importedCall->groupName(), QStringLiteral("call 1 copy 1"));
    EXPECT_EQ(importedSecond->groupName(), QStringLiteral("call 1 copy 1"));
    EXPECT_EQ(importedCopy->groupName(), QStringLiteral("call 1 copy 1 copy 1"));
    EXPECT_EQ(importedCall->manager(), manager);
    EXPECT_EQ(importedNotif->manager(), manager);
    EXPECT_EQ(countOf("call 1"), 1);
    EXPECT_EQ(countOf("call 1 copy 1"), 2);
    EXPECT_EQ(countOf("call 1 copy 1 copy 1"), 1);
    EXPECT_EQ(countOf("notif 1"), 1);
    EXPECT_EQ(textOf(importedCall->boundGroup(), "Caller")->text(), QStringLiteral("Imported"));
    EXPECT_EQ(manager->groupSettingNamed("notif 1"), importedNotif->groupSetting()->setting());
}

TEST_F(GroupSettingManagerTest, ChangeActionRunsOnlyWhenTheSetOfGroupsMayChange) {
    auto first = addCall("call 1");
    EXPECT_EQ(changes, 1);
    addCall("call 1");
    EXPECT_EQ(changes, 1);
    manager->releaseReference(*first);
    EXPECT_EQ(changes, 1);
    auto pair = addNotification("notif 1");
    EXPECT_EQ(changes, 2);
    // Releasing a pair reference removes its group without running the change action, unlike the
    // last release of a plain one.
    manager->releaseReference(*pair);
    EXPECT_EQ(changes, 2);
    // The action runs here although "call 1" still has a reference and nothing is dropped.
    manager->removeUnreferencedGroups();
    EXPECT_EQ(changes, 3);
}

TEST_F(GroupSettingManagerTest, ReadingRebuildsCountsFromTheReferences) {
    auto call = addCall("call 1");
    addCall("unused");
    auto notif = addNotification("notif 1");
    textOf(notif->boundGroup(), "Sender")->setText("Ann");

    auto read = roundTrip<GroupSettingManager>(manager);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->instances().size(), 3u);
    // Counts are not archived, so even groups that were in use come back with 0.
    for (const auto& [name, instance] : read->instances()) EXPECT_EQ(instance->referCount(), 0) << name.toStdString();

    auto readCall = roundTrip<GroupSettingReference>(call);
    auto readNotif = roundTrip<GroupSettingPairReference>(notif);
    auto missingNotif = GroupSettingPairReference::initWithGroupTypeID(notifType, "notif 7");
    ASSERT_TRUE(readCall);
    ASSERT_TRUE(readNotif);
    EXPECT_FALSE(readCall->manager());
    EXPECT_FALSE(readNotif->groupSetting());
    for (const auto& reference : std::vector<GroupSettingReferencePtr>{readCall, readNotif, missingNotif}) {
        read->bindReadReference(*reference);
    }
    // Has to follow the binding of every reference: straight after reading all counts are 0, and
    // an earlier call would drop the groups still needed. Now only "unused" goes, while "notif 7",
    // which was not stored, has been built from its template.
    read->removeUnreferencedGroups();

    QStringList readNames;
    for (const auto& group : read->sortedGroupSettings()) readNames.append(group->groupName());
    EXPECT_EQ(readNames, (QStringList{"call 1", "notif 1", "notif 7"}));
    EXPECT_EQ(read->instances().at("call 1")->referCount(), 1);
    EXPECT_EQ(readNotif->groupSetting(), read->instances().at("notif 1"));
    EXPECT_EQ(textOf(readNotif->boundGroup(), "Sender")->text(), QStringLiteral("Ann"));
    ASSERT_TRUE(missingNotif->groupSetting());
    EXPECT_EQ(missingNotif->manager(), read);
}

TEST_F(GroupSettingManagerTest, SecondReadPairOfOneNameGetsItsOwnGroup) {
    addNotification("notif 1");
    auto read = roundTrip<GroupSettingManager>(manager);
    ASSERT_TRUE(read);
    // The first pair takes the stored instance. The second finds it in use and may not share it,
    // so it gets a new group under the next free name.
    auto first = GroupSettingPairReference::initWithGroupTypeID(notifType, "notif 1");
    auto second = GroupSettingPairReference::initWithGroupTypeID(notifType, "notif 1");
    read->bindReadReference(*first);
    read->bindReadReference(*second);
    EXPECT_EQ(second->groupName(), QStringLiteral("notif 2"));
    EXPECT_NE(first->groupSetting(), second->groupSetting());
}

TEST_F(GroupSettingManagerTest, ReadInstancesWithoutGroupAreDropped) {
    auto handWritten = std::make_shared<HandWrittenObject>("GroupSettingManager", [](foundation::KeyedArchiver& coder) {
        // The map key "call 1" wins over the name stored inside the group. The second entry has no
        // "Setting" key, so it decodes to an instance without a group and is left out.
        auto good = std::make_shared<GroupSettingInstance>(GroupSetting::initWithGroupTypeID(callType, "stale name"), 3);
        auto empty = std::make_shared<HandWrittenObject>("GroupSettingInstance", [](foundation::KeyedArchiver&) {});
        coder.encodeObjectMap("Instances", {{"call 1", good}, {"broken", empty}});
    });
    auto read = roundTrip<GroupSettingManager>(handWritten);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->instances().size(), 1u);
    EXPECT_EQ(read->instances().at("call 1")->setting()->groupName(), QStringLiteral("call 1"));
}

TEST_F(GroupSettingManagerTest, ReferenceRecordAndArchive) {
    auto reference = GroupSettingPairReference::initWithGroupTypeID("Theme", "currentTheme");
    const foundation::JsonObject expected{{"TypeID", "GroupSetting"}, {"GroupTypeID", "Theme"}, {"GroupName", "currentTheme"}};
    EXPECT_EQ(reference->exportDictionary(), expected);
    EXPECT_EQ(reference->cellIdentifier(), QStringLiteral("GroupSetting"));
    auto read = roundTrip<GroupSettingPairReference>(reference);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->groupName(), QStringLiteral("currentTheme"));
    EXPECT_EQ(read->groupTypeID(), QStringLiteral("Theme"));
    // The flag must be down again after decoding, or later renames would store the name without
    // rebinding.
    EXPECT_FALSE(read->initializing());
    // A reference has no copy of its own.
    EXPECT_TRUE(reference->copyValue()->typeID().isEmpty());
}

TEST_F(GroupSettingManagerTest, ExportListAndFilesCoverEveryGroup) {
    auto first = addCall("call 1");
    addCall("call 2");
    auto photo = ImageFileSetting::initWithAuthoringPath(QUrl::fromLocalFile("/media/face.png"));
    // This is a copy of the list, so the extended list has to be set back on the group. The group
    // is shared with the manager, which therefore sees the photo.
    auto settings = first->boundGroup()->settings();
    settings.push_back(Setting::initWithName("Photo", photo));
    first->boundGroup()->setSettings(settings);

    EXPECT_EQ(manager->assetFiles(), (scenefile::EntryMap{{"Images/face.png", "/media/face.png"}}));
    const auto records = manager->exportList();
    ASSERT_EQ(records.size(), 2u);
    QStringList recordNames;
    for (const auto& record : records) recordNames.append(record.toObject().string("GroupName").value_or(""));
    // Sorted first so that the check does not depend on the order of the exported records.
    recordNames.sort();
    EXPECT_EQ(recordNames, (QStringList{"call 1", "call 2"}));
}
