#pragma once

#include "Velkaro/model/setting_type.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace velkaro {

// One named setting of a cue or group.
class Setting {
public:
    explicit Setting(const foundation::JsonObject& record);

    // A setting without a value writes back the value record it was read with (an unknown type keeps its
    // data), or no "SettingType" at all; either reads back as a setting without a value.
    foundation::JsonObject toDictionary() const;

    QString settingName;
    // Shown in place of settingName when not empty; never used for lookups, never written.
    QString subName;
    std::shared_ptr<SettingType> settingType;
    bool canEdit = true;

private:
    std::optional<foundation::JsonObject> unreadValueRecord_;
};

using SettingList = std::vector<std::shared_ptr<Setting>>;

// Settings read from a record's "Settings" (a list of objects only; anything else gives none), with the
// legacy second name applied.
SettingList settingsFromRecord(const foundation::JsonObject& record);
foundation::JsonArray settingsToArray(const SettingList& settings);

// The value of the first setting of that exact name, when it has the expected type.
template <typename Value>
std::shared_ptr<Value> settingValue(const SettingList& settings, const QString& name) {
    for (const auto& setting : settings) {
        if (setting->settingName == name) return std::dynamic_pointer_cast<Value>(setting->settingType);
    }
    return nullptr;
}

}  // namespace velkaro
