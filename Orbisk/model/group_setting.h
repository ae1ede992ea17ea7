#pragma once

#include "Orbisk/model/setting.h"

#include <memory>
#include <vector>

namespace orbisk {

class GroupSetting;
using GroupSettingPtr = std::shared_ptr<GroupSetting>;

// A named block of settings of one group type, made from the type's template.
class GroupSetting : public SettingType {
public:
    static constexpr QLatin1String className{"GroupSetting"};
    // Keys shared by the group and the references to it, in the archive and in the records.
    static constexpr QLatin1String groupTypeIDKey{"GroupTypeID"};
    static constexpr QLatin1String groupNameKey{"GroupName"};
    static constexpr QLatin1String typeName{"GroupSetting"};

    GroupSetting() = default;

    // Settings from the template of the type id; without a registered template the group
    // starts with no settings.
    static GroupSettingPtr initWithGroupTypeID(const QString& groupTypeID, const QString& groupName);

    const QString& groupTypeID() const { return groupTypeID_; }
    void setGroupTypeID(const QString& typeID) { groupTypeID_ = typeID; }
    const QString& groupName() const { return groupName_; }
    void setGroupName(const QString& name) { groupName_ = name; }
    const std::vector<SettingPtr>& settings() const { return settings_; }
    void setSettings(std::vector<SettingPtr> settings) { settings_ = std::move(settings); }

    // The value of the first setting of that name, or nullptr.
    SettingTypePtr settingTypeNamed(const QString& name) const;

    SettingTypePtr copyValue() const override;
    // From another group: each setting takes the value of the other's first namesake.
    void takeValue(const SettingType& other) override;
    QString typeID() const override;
    scenefile::EntryMap assetFiles() override;
    // "TypeID", "GroupTypeID", "GroupName", "Settings" (the settings' records).
    foundation::JsonObject exportDictionary() override;
    QString archiveClassName() const override;
    void encodeWithCoder(foundation::KeyedArchiver& coder) const override;
    // Reconciles the stored settings with the type's current template when one is registered.
    static foundation::CodingPtr initWithCoder(foundation::KeyedUnarchiver& coder);

private:
    void reconcileWithTemplate();

    QString groupTypeID_;
    QString groupName_;
    std::vector<SettingPtr> settings_;
};

}  // namespace orbisk
