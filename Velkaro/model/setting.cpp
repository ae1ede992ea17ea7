/*
 * Builds settings from JSON records and writes them back without losing what could not be
 * interpreted. The constructor keeps a copy of its record, and toDictionary lays the current
 * members over that copy, so keys unknown here survive a read and a write. The list functions load
 * settings in order and resolve a name by one rule: its last entry decides.
 */
#include "Velkaro/model/setting.h"

#include "Velkaro/model/asset_folder_setting.h"
#include "Velkaro/model/description_keys.h"
#include "Velkaro/model/record_reading.h"

namespace velkaro {

using foundation::JsonObject;

namespace {

const QString legacyFingersName = QStringLiteral("Number of fingers to tap to advance");
const QString legacyFingersSubName = QStringLiteral("Number of fingers to advance");

}  // namespace

Setting::Setting(const JsonObject& record) : readRecord_(record) {
    settingName = record.string(keys::settingName).value_or(settingName);
    canEdit = record.boolean(keys::canEdit).value_or(canEdit);
    const foundation::JsonValue* valuePart = record.find(keys::settingType);
    // Leaves settingType null and canEdit as read; readRecord_ still holds the odd value for
    // toDictionary.
    if (valuePart && !valuePart->isObject()) return;
    if (valuePart) settingType = SettingType::fromDictionary(valuePart->toObject());
    // A plain asset folder is never editable in the player; an ordered one keeps its flag.
    if (std::dynamic_pointer_cast<AssetFolderSetting>(settingType) &&
        !std::dynamic_pointer_cast<OrderedAssetFolderSetting>(settingType)) {
        canEdit = false;
        editingLockedForDisplay_ = true;
    }
}

JsonObject Setting::toDictionary() const {
    // A flag the player only lowered for display is kept as read.
    const bool canEditAsRead = editingLockedForDisplay_ ? !canEdit : canEdit;
    // Each entry pairs a key with whether the record held it in the right kind and whether the
    // member still has its default. A locked folder passes false and true for CanEdit, the same as
    // a record without that key.
    const QStringList keptAsRead = unreadDefaults({
        {keys::settingName, readRecord_.string(keys::settingName).has_value(), settingName.isEmpty()},
        {keys::canEdit, readRecord_.boolean(keys::canEdit).has_value() && !editingLockedForDisplay_, canEditAsRead},
    });
    JsonObject written{{keys::settingName, settingName}, {keys::canEdit, canEdit}};
    // With no settingType the key stays out of written, so the value record as read survives the
    // overlay.
    if (settingType) {
        const JsonObject* readValue = readRecord_.object(keys::settingType);
        written.insert(keys::settingType, overlaid(readValue ? *readValue : JsonObject{}, settingType->toDictionary()));
    }
    return overlaid(readRecord_, written, keptAsRead);
}

SettingList settingsFromRecord(const JsonObject& record) {
    SettingList settings;
    const auto objects = objectList(record, keys::settings);
    if (!objects) return settings;
    for (const JsonObject* object : *objects) settings.push_back(std::make_shared<Setting>(*object));
    for (const auto& setting : settings) {
        // Only the first match gets the second name; a repeated entry keeps an empty subName.
        if (setting->settingName == legacyFingersName) {
            setting->subName = legacyFingersSubName;
            break;
        }
    }
    return settings;
}

SettingsByName settingsByName(const SettingList& settings) {
    SettingsByName byName;
    for (const auto& setting : settings) {
        if (setting->settingType) {
            byName[setting->settingName] = setting->settingType;
        } else {
            byName.erase(setting->settingName);
        }
    }
    return byName;
}

std::shared_ptr<SettingType> settingValueNamed(const SettingList& settings, const QString& name) {
    // Searching from the back agrees with settingsByName: for B with a value followed by B without
    // one, the result is null, not the earlier value.
    for (auto setting = settings.rbegin(); setting != settings.rend(); ++setting) {
        if ((*setting)->settingName == name) return (*setting)->settingType;
    }
    return nullptr;
}

foundation::JsonArray settingsToArray(const SettingList& settings) {
    foundation::JsonArray array;
    array.reserve(settings.size());
    for (const auto& setting : settings) array.emplace_back(setting->toDictionary());
    return array;
}

}  // namespace velkaro
