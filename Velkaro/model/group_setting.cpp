/*
 * Reads and writes setting groups, and lets a cue's reference pass cache clearing and calibration
 * on to the group it is linked to. The group is shared, so either call affects every cue that
 * refers to it.
 */
#include "Velkaro/model/group_setting.h"

#include "Velkaro/model/description_keys.h"
#include "Velkaro/model/record_reading.h"

namespace velkaro {

using foundation::JsonObject;

GroupSetting::GroupSetting(const JsonObject& record) : readRecord_(record) {
    groupName = record.string(keys::groupName).value_or(groupName);
    groupTypeID = record.string(keys::groupTypeID).value_or(groupTypeID);
    settings = settingsFromRecord(record);
}

SettingsByName GroupSetting::settingsByName() const { return velkaro::settingsByName(settings); }

JsonObject GroupSetting::toDictionary() const {
    // Each entry holds a key, whether the record had it, and whether its value is now empty, so an
    // absent key can be told from one that was read as empty.
    const QStringList keptAsRead = unreadDefaults({
        {keys::groupTypeID, readRecord_.string(keys::groupTypeID).has_value(), groupTypeID.isEmpty()},
        {keys::groupName, readRecord_.string(keys::groupName).has_value(), groupName.isEmpty()},
        {keys::settings, objectList(readRecord_, keys::settings).has_value(), settings.empty()},
    });
    return overlaid(readRecord_,
                    {{keys::typeID, keys::groupSettingTypeID},
                     {keys::groupTypeID, groupTypeID},
                     {keys::groupName, groupName},
                     {keys::settings, settingsToArray(settings)}},
                    keptAsRead);
}

GroupReferenceSetting::GroupReferenceSetting(const JsonObject& record) {
    groupName = record.string(keys::groupName).value_or(groupName);
    groupTypeID = record.string(keys::groupTypeID).value_or(groupTypeID);
}

JsonObject GroupReferenceSetting::toDictionary() const {
    return {{keys::typeID, typeID}, {keys::groupTypeID, groupTypeID}, {keys::groupName, groupName}};
}

void GroupReferenceSetting::clearCache() {
    // A reference that is not linked yet, or whose group is gone, does nothing.
    const auto group = groupSetting.lock();
    if (!group) return;
    // Walks the full list, so settings replaced by a later one of the same name are cleared too;
    // calibration covers only those that settingsByName yields.
    for (const auto& setting : group->settings) {
        if (setting->settingType) setting->settingType->clearCache();
    }
}

void GroupReferenceSetting::calibrate(const CalibrationContext& context) {
    const auto group = groupSetting.lock();
    if (!group) return;
    for (const auto& [name, value] : group->settingsByName()) value->calibrate(context);
}

}  // namespace velkaro
