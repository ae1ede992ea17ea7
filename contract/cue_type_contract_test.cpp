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
#include "Velkaro/cues/cue_test_support.h"
#include "Velkaro/cues/notification_cues.h"
#include "Velkaro/cues/screen_settings.h"
#include "Velkaro/engine/scene_screen_registry.h"
#include "Velkaro/model/cue_record.h"
#include "platform/foundation/json.h"

#include <gtest/gtest.h>

#include <QHash>

#include <algorithm>

namespace contract {
namespace {

// Types the player plays from scene files that carry them while the catalogue offers none.
const QStringList playerOnlyTags = {"EditableList"};

// The authoring cue of a tag: from the library, or one of the scene-wide cues every scene starts with.
orbisk::CuePtr authoringCue(const QString& tag) {
    if (tag == QStringLiteral("Color")) return orbisk::makeCue<orbisk::ColorCue>();
    if (tag == QStringLiteral("SetTheme")) return orbisk::makeCue<orbisk::ThemeCue>();
    if (tag == QStringLiteral("Settings")) return orbisk::makeCue<orbisk::SceneSettingsCue>();
    return orbisk::CueData::makeCueForTypeTag(tag);
}

// The same, made once per tag, for tests that only read it.
const orbisk::CuePtr& catalogueCue(const QString& tag) {
    static QHash<QString, orbisk::CuePtr> made;
    const auto found = made.find(tag);
    return found != made.end() ? found.value() : made.insert(tag, authoringCue(tag)).value();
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

bool isScreenSetting(const QString& name) {
    const auto fields = velkaro::screenSettingsTable().fields();
    return std::any_of(fields.begin(), fields.end(), [&](const auto& field) { return field.name == name; });
}

// The authoring setting of the field's name, checked for a kind the player accepts and for every choice
// the player compares; none when the authoring cue does not declare it.
orbisk::SettingPtr checkedDeclaration(const orbisk::Cue& authored, const velkaro::SettingField& field) {
    const auto& settings = authored.settings();
    const auto declared = std::find_if(settings.begin(), settings.end(),
                                       [&](const auto& setting) { return setting->settingName() == field.name; });
    if (declared == settings.end()) return nullptr;
    const QString typeID = (*declared)->settingType()->typeID();
    EXPECT_TRUE(field.kind.typeIDs.contains(typeID)) << field.name.toStdString() << " is declared as " << typeID.toStdString();
    const auto choice = std::dynamic_pointer_cast<orbisk::EnumSetting>((*declared)->settingType());
    for (const velkaro::SettingChoice& compared : field.choices) {
        if (!compared.authored) continue;
        EXPECT_TRUE(choice && choice->list().contains(compared.text))
            << field.name.toStdString() << " offers no choice " << compared.text.toStdString();
    }
    return *declared;
}

// Every setting a player cue reads is declared by the authoring side under its name with a TypeID the
// player accepts: a misspelt name fails here instead of reading as a silent default. The settings every
// screen reads are offered only to the types with the part they set, so a type may leave them out.
TEST(CueTypeContractTest, EverySettingThePlayerReadsIsDeclaredWithItsKind) {
    orbisk::registerAllCueClasses();
    for (const auto& row : velkaro::CueRegistry::rows()) {
        SCOPED_TRACE(row.typeTag.toStdString());
        EXPECT_FALSE(row.settings.empty());
        const auto authored = authoringCue(row.typeTag);
        if (playerOnlyTags.contains(row.typeTag)) {
            EXPECT_FALSE(authored);
            continue;
        }
        ASSERT_TRUE(authored);
        for (const auto& field : row.settings) {
            if (!field.authored) continue;
            if (!checkedDeclaration(*authored, field) && !isScreenSetting(field.name)) {
                ADD_FAILURE() << "the authoring side declares no setting " << field.name.toStdString();
            }
        }
    }
}

// Each setting every screen reads is offered, with its kind, by at least one type of the catalogue.
TEST(CueTypeContractTest, TheSettingsEveryScreenReadsAreOfferedByTheCatalogue) {
    orbisk::registerAllCueClasses();
    for (const auto& field : velkaro::screenSettingsTable().fields()) {
        if (!field.authored) continue;
        SCOPED_TRACE(field.name.toStdString());
        int offering = 0;
        for (const auto& row : velkaro::CueRegistry::rows()) {
            if (!row.flags.showsScreen) continue;
            if (const auto& authored = catalogueCue(row.typeTag); authored && checkedDeclaration(*authored, field)) ++offering;
        }
        EXPECT_GT(offering, 0);
    }
}

// Every scene key a screen row can ask for, in every look, names a screen the registry knows: without
// settings, with the authoring side's defaults for the choices the row reads, and with each offered
// choice of one of them in turn.
TEST(CueTypeContractTest, EveryKeyAScreenRowCanAskForInEveryLookIsKnownToTheRegistry) {
    orbisk::registerAllCueClasses();
    const auto record = [](const QString& tag, const QStringList& settings) {
        const QString json = QStringLiteral(R"({"TypeTag": "%1", "Settings": [%2]})").arg(tag, settings.join(u','));
        return foundation::parseJson(json.toUtf8())->toObject();
    };
    // The one type that names its screen by a choice alone: without it there is none to show.
    const QStringList keyedByChoiceOnly = {"Special"};
    for (const auto& row : velkaro::CueRegistry::rows()) {
        if (!row.flags.showsScreen) continue;
        SCOPED_TRACE(row.typeTag.toStdString());
        const auto& authored = catalogueCue(row.typeTag);
        ASSERT_TRUE(authored || playerOnlyTags.contains(row.typeTag));
        std::vector<std::pair<QString, std::shared_ptr<orbisk::EnumSetting>>> choices;
        for (const auto& field : authored ? row.settings : std::vector<velkaro::SettingField>{}) {
            if (!field.kind.typeIDs.contains(QStringLiteral("EnumSetting"))) continue;
            if (auto choice = std::dynamic_pointer_cast<orbisk::EnumSetting>(authored->settingNamed(field.name))) {
                choices.emplace_back(field.name, std::move(choice));
            }
        }
        const auto withSelected = [&](std::size_t varied, const QString& value) {
            QStringList settings;
            for (std::size_t index = 0; index < choices.size(); ++index) {
                const auto& [name, choice] = choices[index];
                settings << velkaro::testing::setting(name, velkaro::testing::choice(index == varied ? value : choice->selectedTitle()));
            }
            return settings;
        };
        std::vector<QStringList> variants;
        if (!keyedByChoiceOnly.contains(row.typeTag)) variants.emplace_back();
        variants.push_back(withSelected(choices.size(), {}));
        for (std::size_t index = 0; index < choices.size(); ++index) {
            for (const QString& value : choices[index].second->list()) variants.push_back(withSelected(index, value));
        }
        for (const QStringList& variant : variants) {
            const auto cue = velkaro::CueRegistry::fromDictionary(record(row.typeTag, variant));
            ASSERT_TRUE(cue);
            for (int order = 0; order <= int(velkaro::Appearance::quillon1); ++order) {
                const auto look = static_cast<velkaro::Appearance>(order);
                velkaro::testing::RecordingPlayer player;
                player.setAppearance(look);
                cue->calibrateSettings(player);
                const QString key = cue->sceneKey(look);
                EXPECT_TRUE(velkaro::SceneScreenRegistry::isKnownKey(key))
                    << key.toStdString() << " in look " << order << " with " << variant.join(u' ').toStdString();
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
    auto notification = orbisk::CueData::makeCueForTypeTag("Notification");
    ASSERT_TRUE(notification);
    scene->insertCues(notification);
    const auto notificationData =
        std::dynamic_pointer_cast<orbisk::GroupSettingReference>(notification->settingNamed("Notification data"));
    ASSERT_TRUE(notificationData);
    const std::pair<orbisk::GroupSettingPtr, std::vector<velkaro::SettingField>> groups[] = {
        {scene->groupSettingManager()->groupSettingNamed(reference->groupName()), velkaro::ThemeCue::themeTable().fields()},
        {scene->sceneData(), velkaro::SceneSettingsCue::sceneDataTable().fields()},
        {scene->groupSettingManager()->groupSettingNamed(callData->groupName()), velkaro::CallGroup::groupTable().fields()},
        {scene->groupSettingManager()->groupSettingNamed(notificationData->groupName()),
         velkaro::notificationSettingsTable().fields()},
        {scene->groupSettingManager()->groupSettingNamed(notificationData->groupName()),
         velkaro::notificationScreenSettingsTable().fields()},
        {scene->groupSettingManager()->groupSettingNamed(notificationData->groupName()),
         velkaro::notificationLockSettingsTable().fields()},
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
