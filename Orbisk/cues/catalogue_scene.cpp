/*
 * Turns the cue catalogue into a scene, a project file or lines of JSON. All of these walk
 * CueData::catalog() in its own order, so the n-th cue and the n-th line describe the same entry.
 */
#include "Orbisk/cues/catalogue_scene.h"

#include "Orbisk/cues/cue_catalog.h"
#include "Orbisk/model/scene.h"
#include "Orbisk/model/setting_type.h"
#include "platform/foundation/json.h"

namespace orbisk {

namespace {

foundation::JsonObject settingLine(const Setting& setting) {
    foundation::JsonObject value = setting.settingType()->exportDictionary();
    // The type ID is written beside "default", so it is dropped from the value record to avoid
    // stating it twice.
    value.remove(SettingType::typeIDKey);
    return {
        {QStringLiteral("name"), setting.settingName()},
        {QStringLiteral("TypeID"), setting.settingType()->typeID()},
        {QStringLiteral("default"), std::move(value)},
    };
}

}  // namespace

std::shared_ptr<Scene> makeCatalogueScene() {
    auto scene = Scene::make();
    for (const auto& entry : CueData::catalog()) {
        // "Goto Tag" becomes "GOTO TAG", for example.
        entry.cue->setTitle(entry.cue->defaultTitle().toUpper());
        entry.cue->setIcon(entry.icon);
        scene->insertCues(entry.cue);
    }
    return scene;
}

std::expected<void, ProjectFileError> writeCatalogueScene(const QString& path) {
    return writeProjectFile(makeCatalogueScene(), path);
}

QByteArrayList catalogueJsonLines() {
    QByteArrayList lines;
    for (const auto& entry : CueData::catalog()) {
        foundation::JsonArray settings;
        for (const auto& setting : entry.cue->settings()) settings.emplace_back(settingLine(*setting));
        // The title is the catalogue entry's own, not the upper-case one that makeCatalogueScene()
        // sets.
        const foundation::JsonObject line = {
            {QStringLiteral("tag"), entry.cue->exportTypeTag()},
            {QStringLiteral("title"), entry.title},
            {QStringLiteral("settings"), std::move(settings)},
        };
        lines.append(foundation::writeJson(line, foundation::JsonFormat::Compact));
    }
    return lines;
}

}  // namespace orbisk
