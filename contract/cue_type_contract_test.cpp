#include "Orbisk/cues/catalogue_scene.h"
#include "Orbisk/cues/cue_catalog.h"
#include "Orbisk/cues/scene_wide_cues.h"
#include "Orbisk/model/group_setting.h"
#include "Orbisk/model/group_setting_manager.h"
#include "Orbisk/model/group_setting_reference.h"
#include "Orbisk/model/scene.h"
#include "Velkaro/cues/call_cues.h"
#include "Velkaro/cues/color_cues.h"
#include "Velkaro/cues/theme_cue.h"
#include "Orbisk/model/cue.h"
#include "Orbisk/model/plain_settings.h"
#include "Orbisk/model/setting.h"
#include "Velkaro/cues/cue.h"
#include "Velkaro/cues/cue_registry.h"
#include "Velkaro/model/cue_record.h"
#include "platform/foundation/json.h"

#include <gtest/gtest.h>

namespace contract {
namespace {

// The authoring cue of a tag: from the library, or one of the scene-wide cues every scene starts with.
orbisk::CuePtr authoringCue(const QString& tag) {
    if (tag == QStringLiteral("Color")) return orbisk::makeCue<orbisk::ColorCue>();
    if (tag == QStringLiteral("SetTheme")) return orbisk::makeCue<orbisk::ThemeCue>();
    if (tag == QStringLiteral("Settings")) return orbisk::makeCue<orbisk::SceneSettingsCue>();
    return orbisk::CueData::makeCueForTypeTag(tag);
}

// Every cue the catalogue offers is built by the player's factory as the class of its tag's row; the
// one tag the player drops stays dropped.
TEST(CueTypeContractTest, FactoryBuildsEveryCatalogueCueAsItsOwnClass) {
    orbisk::registerAllCueClasses();
    const QStringList dropped = {"SignalMessages"};
    for (const auto& entry : orbisk::CueData::catalog()) {
        const QString tag = entry.cue->exportTypeTag();
        SCOPED_TRACE(tag.toStdString());
        const auto cue = velkaro::CueRegistry::fromDictionary({{"TypeTag", tag}});
        if (dropped.contains(tag)) {
            EXPECT_FALSE(cue);
            continue;
        }
        ASSERT_TRUE(cue);
        const auto* row = velkaro::CueRegistry::row(tag);
        ASSERT_TRUE(row);
        EXPECT_EQ(cue->typeTag(), tag);
        EXPECT_EQ(&cue->typeRow(), row);
        EXPECT_TRUE(cue->className().endsWith(QStringLiteral("Cue")));
    }
    // The library's own tag list and the registry's are one vocabulary.
    EXPECT_EQ(velkaro::CueRegistry::knownTypeTags(), velkaro::CueRecord::knownTypeTags());
}

// Every setting a player cue reads is declared by the authoring side under its name with a TypeID the
// player accepts: a misspelt name fails here instead of reading as a silent default.
TEST(CueTypeContractTest, EverySettingThePlayerReadsIsDeclaredWithItsKind) {
    orbisk::registerAllCueClasses();
    for (const auto& row : velkaro::CueRegistry::rows()) {
        if (row.settings.empty()) continue;
        SCOPED_TRACE(row.typeTag.toStdString());
        const auto authored = authoringCue(row.typeTag);
        ASSERT_TRUE(authored);
        for (const auto& field : row.settings) {
            if (!field.authored) continue;
            const auto declared = std::find_if(authored->settings().begin(), authored->settings().end(),
                                               [&](const auto& setting) { return setting->settingName() == field.name; });
            if (declared == authored->settings().end()) {
                ADD_FAILURE() << "the authoring side declares no setting " << field.name.toStdString();
                continue;
            }
            const QString typeID = (*declared)->settingType()->typeID();
            EXPECT_TRUE(field.kind.typeIDs.contains(typeID))
                << field.name.toStdString() << " is declared as " << typeID.toStdString();
            const auto choice = std::dynamic_pointer_cast<orbisk::EnumSetting>((*declared)->settingType());
            for (const QString& compared : field.comparedChoices) {
                EXPECT_TRUE(choice && choice->list().contains(compared))
                    << field.name.toStdString() << " offers no choice " << compared.toStdString();
            }
        }
    }
}

// The group tables the player reads (the theme's and the scene data's) against the groups the authoring
// side makes for a new scene.
TEST(CueTypeContractTest, GroupSettingsThePlayerReadsAreDeclaredWithTheirKinds) {
    orbisk::registerAllCueClasses();
    auto scene = orbisk::Scene::make();
    auto theme = orbisk::makeCue<orbisk::ThemeCue>();
    scene->insertCues(theme);
    const auto reference = std::dynamic_pointer_cast<orbisk::GroupSettingReference>(theme->settingNamed("Theme"));
    ASSERT_TRUE(reference);
    auto call = orbisk::CueData::makeCueForTypeTag("Progress");
    ASSERT_TRUE(call);
    scene->insertCues(call);
    const auto callData = std::dynamic_pointer_cast<orbisk::GroupSettingReference>(call->settingNamed("Call data"));
    ASSERT_TRUE(callData);
    const std::pair<orbisk::GroupSettingPtr, std::vector<velkaro::SettingField>> groups[] = {
        {scene->groupSettingManager()->groupSettingNamed(reference->groupName()), velkaro::ThemeCue::themeTable().fields()},
        {scene->sceneData(), velkaro::SceneSettingsCue::sceneDataTable().fields()},
        {scene->groupSettingManager()->groupSettingNamed(callData->groupName()), velkaro::CallGroup::groupTable().fields()},
    };
    for (const auto& [group, fields] : groups) {
        ASSERT_TRUE(group);
        for (const auto& field : fields) {
            if (!field.authored) continue;
            const auto value = group->settingTypeNamed(field.name);
            if (!value) {
                ADD_FAILURE() << "the authoring group declares no setting " << field.name.toStdString();
                continue;
            }
            EXPECT_TRUE(field.kind.typeIDs.contains(value->typeID()))
                << field.name.toStdString() << " is declared as " << value->typeID().toStdString();
        }
    }
}

}  // namespace
}  // namespace contract
