#pragma once

#include "Velkaro/model/setting_type.h"

#include <QString>

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace velkaro {

// One named setting of a cue or group.
class Setting {
public:
    explicit Setting(const foundation::JsonObject& record);

    // The record as read with the known parts written over it: keys the player does not know, an unknown
    // value record and a "SettingType" that is no object stay as they were, and a "CanEdit" the player
    // only overrides for display is not written.
    foundation::JsonObject toDictionary() const;

    QString settingName;
    // Shown in place of settingName when not empty; never used for lookups, never written.
    QString subName;
    std::shared_ptr<SettingType> settingType;
    bool canEdit = true;

private:
    foundation::JsonObject readRecord_;
    // Set when the player turned editing off for display only.
    bool editingLockedForDisplay_ = false;
};

using SettingList = std::vector<std::shared_ptr<Setting>>;
// Setting name to value, as screens and overlays are handed a cue's settings.
using SettingsByName = std::map<QString, std::shared_ptr<SettingType>>;

// Settings read from a record's "Settings" (a list of objects only; anything else gives none), with the
// legacy second name applied.
SettingList settingsFromRecord(const foundation::JsonObject& record);
foundation::JsonArray settingsToArray(const SettingList& settings);
// Each name's value; a later setting of a name replaces an earlier one, and one without a value drops it.
// Every read of a cue's or group's settings follows this one rule.
SettingsByName settingsByName(const SettingList& settings);

// The value settingsByName gives the name: the last setting of that exact name decides.
std::shared_ptr<SettingType> settingValueNamed(const SettingList& settings, const QString& name);

// The same value when it has the expected type.
template <typename Value>
std::shared_ptr<Value> settingValue(const SettingList& settings, const QString& name) {
    return std::dynamic_pointer_cast<Value>(settingValueNamed(settings, name));
}

}  // namespace velkaro
