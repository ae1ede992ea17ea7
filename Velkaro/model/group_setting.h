#pragma once

#include "Velkaro/model/setting.h"
#include "Velkaro/model/setting_type.h"

#include <map>
#include <memory>
#include <vector>

namespace velkaro {

// A named group of settings kept once per scene and shared by several cues.
class GroupSetting {
public:
    explicit GroupSetting(const foundation::JsonObject& record);

    // Later settings of a name replace earlier ones; a setting without a value removes its name.
    SettingsByName settingsByName() const;
    // The record as read with the known keys written over it.
    foundation::JsonObject toDictionary() const;

    QString groupName;
    QString groupTypeID;
    std::vector<std::shared_ptr<Setting>> settings;

private:
    foundation::JsonObject readRecord_;
};

// A cue's value that names a shared group; the scene links it after loading, weakly.
class GroupReferenceSetting : public SettingType {
public:
    explicit GroupReferenceSetting(const foundation::JsonObject& record);
    foundation::JsonObject toDictionary() const override;
    void clearCache() override;
    void calibrate(const CalibrationContext& context) override;

    QString groupName;
    QString groupTypeID;
    std::weak_ptr<GroupSetting> groupSetting;
};

}  // namespace velkaro
