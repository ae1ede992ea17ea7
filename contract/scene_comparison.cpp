/*
 * Compares a scene as the authoring model holds it with the same scene as the player loaded it,
 * and reports differences as test failures. expectSameScene rebuilds the expected cue order
 * through exportedCues, then hands the settings of cues and groups to expectSameSettings, which
 * pairs them by position and passes the values to expectSameValue. A place text grows on the way
 * down, so a failure names its cue or group and setting. Fatal checks guard the steps that index
 * or dereference, and leave only the function they stand in.
 */
#include "contract/scene_comparison.h"

#include "Velkaro/cues/cue_registry.h"

#include "Orbisk/model/asset_folder_setting.h"
#include "Orbisk/model/file_setting.h"
#include "Orbisk/model/group_setting.h"
#include "Orbisk/model/group_setting_reference.h"
#include "Orbisk/model/plain_settings.h"
#include "Orbisk/model/scene.h"
#include "Orbisk/model/table_data_setting.h"
#include "Velkaro/model/asset_folder_setting.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/model/group_setting.h"
#include "Velkaro/model/value_settings.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace contract {

namespace {

// The player's value as class Loaded, with a failure naming the place when it is another class.
template <class Loaded>
const Loaded* loadedAs(const velkaro::SettingType& loaded, const QString& where) {
    // The pointer form of the cast gives null for another class instead of throwing. A class
    // derived from Loaded passes as well.
    const auto* value = dynamic_cast<const Loaded*>(&loaded);
    // A fatal check cannot stand in a function that returns a value, so null is still returned
    // after the failure and callers must test it before use.
    EXPECT_NE(value, nullptr) << where.toStdString() << ": the player made another value class";
    return value;
}

void expectSameFileName(const orbisk::FileSetting& authored, const velkaro::SettingType& loaded,
                        const QString& where) {
    if (const auto* file = loadedAs<velkaro::FileSetting>(loaded, where)) {
        EXPECT_EQ(file->fileName, authored.exportFileName()) << where.toStdString();
    }
}

// The player widens a range to take in the chosen number.
template <class Authored, class Loaded>
void expectSameRange(const Authored& authored, const Loaded& loaded, const QString& where) {
    // With an authored range of 0 to 10 and a chosen 15, the player must hold 0 to 15; a chosen -3
    // gives -3 to 10. A chosen number inside the range leaves both ends as authored.
    EXPECT_EQ(loaded.defaultValue, authored.defaultValue()) << where.toStdString();
    EXPECT_EQ(loaded.minimum, std::min(authored.minimum(), authored.defaultValue())) << where.toStdString();
    EXPECT_EQ(loaded.maximum, std::max(authored.maximum(), authored.defaultValue())) << where.toStdString();
}

// The branches run from the narrower class to the wider one, since a cast to a base class also
// succeeds: ordered folders, folders and images are file settings too, and would stop at the
// general file branch if it came first. A new narrower class belongs above its base.
void expectSameValue(orbisk::SettingType& authored, const velkaro::SettingType& loaded, const QString& where) {
    const std::string at = where.toStdString();
    EXPECT_EQ(loaded.typeID, authored.typeID()) << at;
    if (const auto* reference = dynamic_cast<const orbisk::GroupSettingReference*>(&authored)) {
        if (const auto* link = loadedAs<velkaro::GroupReferenceSetting>(loaded, where)) {
            EXPECT_EQ(link->groupName, reference->groupName()) << at;
            EXPECT_EQ(link->groupTypeID, reference->groupTypeID()) << at;
            // The link does not own its group. Locking it keeps the group alive for the checks
            // below, and gives null when the group is gone or was never set.
            const auto group = link->groupSetting.lock();
            ASSERT_NE(group, nullptr) << at << ": the reference is linked to no group";
            EXPECT_EQ(group->groupName, reference->groupName()) << at;
        }
    } else if (const auto* ordered = dynamic_cast<const orbisk::OrderedAssetFolderSetting*>(&authored)) {
        expectSameFileName(*ordered, loaded, where);
        if (const auto* folder = loadedAs<velkaro::OrderedAssetFolderSetting>(loaded, where)) {
            EXPECT_EQ(folder->order, ordered->order()) << at;
        }
    } else if (const auto* folder = dynamic_cast<const orbisk::AssetFolderSetting*>(&authored)) {
        expectSameFileName(*folder, loaded, where);
        // The class check on the next line lets derived classes through, so an ordered folder made
        // from a plain one has to be ruled out separately.
        EXPECT_EQ(dynamic_cast<const velkaro::OrderedAssetFolderSetting*>(&loaded), nullptr) << at;
        // Called only for the failure it records; the returned pointer is not needed.
        loadedAs<velkaro::AssetFolderSetting>(loaded, where);
    } else if (const auto* image = dynamic_cast<const orbisk::ImageFileSetting*>(&authored)) {
        expectSameFileName(*image, loaded, where);
        if (const auto* picture = loadedAs<velkaro::ImageFileSetting>(loaded, where)) {
            EXPECT_EQ(picture->allowsUserImage, image->allowsUserImage()) << at;
            EXPECT_EQ(picture->isAutoImageScalingEnabled, image->autoScale()) << at;
        }
        // Nested rather than a branch of its own: a screen capture setting is also an image
        // setting, so the image checks apply to it first and an else-if after them would not be
        // reached.
        if (const auto* capture = dynamic_cast<const orbisk::ScreenCaptureImageFileSetting*>(&authored)) {
            if (const auto* screen = loadedAs<velkaro::ScreenCaptureImageFileSetting>(loaded, where)) {
                EXPECT_EQ(screen->useNextScreen, capture->useNextScreen()) << at;
            }
        }
    } else if (const auto* file = dynamic_cast<const orbisk::FileSetting*>(&authored)) {
        // Video, audio, text and table files; a table travels as its text file.
        expectSameFileName(*file, loaded, where);
    } else if (const auto* number = dynamic_cast<const orbisk::NumberSetting*>(&authored)) {
        if (const auto* read = loadedAs<velkaro::NumberSetting>(loaded, where)) expectSameRange(*number, *read, where);
    } else if (const auto* decimal = dynamic_cast<const orbisk::FloatSetting*>(&authored)) {
        if (const auto* read = loadedAs<velkaro::FloatSetting>(loaded, where)) expectSameRange(*decimal, *read, where);
    } else if (const auto* slider = dynamic_cast<const orbisk::SliderSetting*>(&authored)) {
        if (const auto* read = loadedAs<velkaro::SliderSetting>(loaded, where)) {
            // The authored value is narrowed to the player's float first, and the comparison
            // allows the few last-digit steps that float rounding brings.
            EXPECT_FLOAT_EQ(read->value, static_cast<float>(slider->value())) << at;
        }
    } else if (const auto* toggle = dynamic_cast<const orbisk::SwitchSetting*>(&authored)) {
        if (const auto* read = loadedAs<velkaro::SwitchSetting>(loaded, where)) {
            EXPECT_EQ(read->on, toggle->isOn()) << at;
        }
    } else if (const auto* choice = dynamic_cast<const orbisk::EnumSetting*>(&authored)) {
        if (const auto* read = loadedAs<velkaro::EnumSetting>(loaded, where)) {
            EXPECT_EQ(read->selectedValue, choice->selectedTitle()) << at;
            EXPECT_EQ(read->selectionList, choice->list()) << at;
        }
    } else if (const auto* color = dynamic_cast<const orbisk::ColorSetting*>(&authored)) {
        if (const auto* read = loadedAs<velkaro::ColorSetting>(loaded, where)) {
            EXPECT_FLOAT_EQ(read->red, color->red()) << at;
            EXPECT_FLOAT_EQ(read->green, color->green()) << at;
            EXPECT_FLOAT_EQ(read->blue, color->blue()) << at;
            EXPECT_FLOAT_EQ(read->alpha, color->alpha()) << at;
        }
    } else if (const auto* text = dynamic_cast<const orbisk::TextSetting*>(&authored)) {
        if (const auto* read = loadedAs<velkaro::TextSetting>(loaded, where)) {
            EXPECT_EQ(read->text, text->text()) << at;
        }
    } else {
        // An authoring class without a branch above fails here, so a new value class cannot pass
        // uncompared.
        ADD_FAILURE() << at << ": no contract for the authoring value class "
                      << authored.archiveClassName().toStdString();
    }
}

}  // namespace

std::vector<orbisk::CuePtr> exportedCues(const orbisk::Scene& scene) {
    std::vector<orbisk::CuePtr> cues = scene.uniqueCues();
    for (const auto& child : scene.root()->cues()) {
        // Kept in a local so that begin and end come from one and the same list.
        const auto flat = child->flattenedCues();
        cues.insert(cues.end(), flat.begin(), flat.end());
    }
    return cues;
}

void expectSameSettings(const std::vector<orbisk::SettingPtr>& authored, const velkaro::SettingList& loaded,
                        const QString& where) {
    QStringList authoredNames;
    for (const auto& setting : authored) authoredNames << setting->settingName();
    QStringList loadedNames;
    for (const auto& setting : loaded) loadedNames << setting->settingName;
    // Equal name lists also mean equal lengths, which makes indexing both sides by one counter
    // valid below. A mismatch ends this list only; the caller goes on with its next cue or group.
    ASSERT_EQ(loadedNames, authoredNames) << where.toStdString();
    for (size_t index = 0; index < authored.size(); ++index) {
        const QString at = where + u'/' + authoredNames[static_cast<qsizetype>(index)];
        const auto& value = authored[index]->settingType();
        const auto& setting = *loaded[index];
        // A plain asset folder is never editable in the player.
        const bool plainFolder = dynamic_cast<const orbisk::AssetFolderSetting*>(value.get()) &&
                                 !dynamic_cast<const orbisk::OrderedAssetFolderSetting*>(value.get());
        // A plain folder marked changeable by the author is therefore expected as not editable,
        // while an ordered folder keeps the author's choice.
        EXPECT_EQ(setting.canEdit, authored[index]->userChangeable() && !plainFolder) << at.toStdString();
        if (!setting.settingType) {
            ADD_FAILURE() << at.toStdString() << ": the player read no value for TypeID "
                          << value->typeID().toStdString();
            // Nothing is left to dereference for this setting, but the ones after it are still
            // compared.
            continue;
        }
        expectSameValue(*value, *setting.settingType, at);
    }
}

void expectSameScene(const orbisk::Scene& authored, const velkaro::Scene& loaded, const QStringList& droppedTags) {
    // An entry the player has since learned to read fails here; otherwise the list would go on
    // hiding that cue from the comparison.
    for (const auto& tag : droppedTags) {
        EXPECT_FALSE(velkaro::CueRegistry::knownTypeTags().contains(tag)) << "the player now reads " << tag.toStdString();
    }
    std::vector<orbisk::CuePtr> cues = exportedCues(authored);
    std::erase_if(cues, [&](const orbisk::CuePtr& cue) { return droppedTags.contains(cue->exportTypeTag()); });
    QStringList authoredTags;
    for (const auto& cue : cues) authoredTags << cue->exportTypeTag();
    QStringList loadedTags;
    for (const auto& cue : loaded.cues) loadedTags << cue->typeTag();
    // Runs before the fatal comparison of the whole lists, so that a tag the player does not know
    // is named on its own before the function may return.
    for (const auto& tag : authoredTags) {
        EXPECT_TRUE(velkaro::CueRegistry::knownTypeTags().contains(tag))
            << "the player drops the tag " << tag.toStdString();
    }
    ASSERT_EQ(loadedTags, authoredTags);
    for (size_t index = 0; index < cues.size(); ++index) {
        // The number counts the cues left after the dropped ones are removed: of three cues with
        // the second dropped, the third is reported as cue 1.
        const QString where = QStringLiteral("cue %1 %2").arg(index).arg(authoredTags[static_cast<qsizetype>(index)]);
        EXPECT_EQ(loaded.cues[index]->labelTag, cues[index]->labelTag()) << where.toStdString();
        expectSameSettings(cues[index]->settings(), loaded.cues[index]->settings, where);
    }

    const auto groups = authored.groupSettingManager()->sortedGroupSettings();
    ASSERT_EQ(loaded.groupSettings.size(), groups.size());
    for (const auto& group : groups) {
        // Groups are matched by name, so their order in the loaded scene is free; the equal counts
        // checked above expose a missing or surplus one.
        const auto match = std::find_if(loaded.groupSettings.begin(), loaded.groupSettings.end(),
                                        [&](const auto& read) { return read->groupName == group->groupName(); });
        // Must be fatal, as the end iterator may not be dereferenced below. The groups after a
        // missing one are then not compared.
        ASSERT_NE(match, loaded.groupSettings.end()) << "group " << group->groupName().toStdString();
        EXPECT_EQ((*match)->groupTypeID, group->groupTypeID()) << "group " << group->groupName().toStdString();
        expectSameSettings(group->settings(), (*match)->settings, "group " + group->groupName());
    }
}

orbisk::MissingFileQuestion::Answer NoMissingFiles::ask(const QString& message, const QString& missingPath) {
    // Records the failure at the question itself, so the test fails with the export's own message
    // whatever the caller does with the cancelled answer.
    ADD_FAILURE() << message.toStdString();
    return {Button::cancel, {}};
}

}  // namespace contract
