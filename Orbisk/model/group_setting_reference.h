#pragma once

#include "Orbisk/model/group_setting_manager.h"

namespace orbisk {

// A cue's link to a group of its scene by type and name. References of one name share one group.
// No copy of its own: copying gives a bare value (cues are duplicated through archiving).
class GroupSettingReference : public SettingType {
public:
    static constexpr QLatin1String className{"GroupSettingReference"};
    GroupSettingReference() = default;

    // Unbound, no kept group; the fields are set without rebinding.
    static std::shared_ptr<GroupSettingReference> initWithGroupTypeID(const QString& groupTypeID,
                                                                      const QString& groupName);

    const GroupSettingManagerPtr& manager() const { return manager_; }
    void setManager(GroupSettingManagerPtr manager) { manager_ = std::move(manager); }
    const QString& groupTypeID() const { return groupTypeID_; }
    void setGroupTypeID(const QString& typeID) { groupTypeID_ = typeID; }
    const GroupSettingPtr& oldSetting() const { return oldSetting_; }
    void setOldSetting(GroupSettingPtr setting) { oldSetting_ = std::move(setting); }
    const QString& groupName() const { return groupName_; }
    // Leaves the group of the old name and rebinds under the new one (unless initializing),
    // also when the name does not change.
    void setGroupName(const QString& name);
    // Stores the name without releasing or rebinding.
    void storeGroupName(const QString& name) { groupName_ = name; }
    bool initializing() const { return initializing_; }

    // Binds this reference to its registry under its current name.
    virtual void rebind();

    // The group of this name in the reference's registry, or nullptr.
    GroupSettingPtr boundGroup() const;

    // This reference's group takes the values of the other reference's group.
    void takeValue(const SettingType& other) override;
    QString typeID() const override;
    // "TypeID", "GroupTypeID", "GroupName".
    foundation::JsonObject exportDictionary() override;
    QString archiveClassName() const override;
    void encodeWithCoder(foundation::KeyedArchiver& coder) const override;
    static foundation::CodingPtr initWithCoder(foundation::KeyedUnarchiver& coder);

protected:
    void decodeKeys(foundation::KeyedUnarchiver& coder);

private:
    GroupSettingManagerPtr manager_;
    QString groupTypeID_;
    GroupSettingPtr oldSetting_;
    QString groupName_;
    bool initializing_ = false;
};
using GroupSettingReferencePtr = std::shared_ptr<GroupSettingReference>;

// A reference that owns its group outright (theme, scene data, notification data).
class GroupSettingPairReference : public GroupSettingReference {
public:
    static constexpr QLatin1String className{"GroupSettingPairReference"};
    GroupSettingPairReference() = default;

    static std::shared_ptr<GroupSettingPairReference> initWithGroupTypeID(const QString& groupTypeID,
                                                                          const QString& groupName);

    const GroupSettingInstancePtr& groupSetting() const { return groupSetting_; }
    void setGroupSetting(GroupSettingInstancePtr instance) { groupSetting_ = std::move(instance); }

    // Takes its own group along to the current name; a name that another group of the registry
    // holds is numbered as adding a pair reference does, so no group is pushed out.
    void rebind() override;

    QString archiveClassName() const override;
    static foundation::CodingPtr initWithCoder(foundation::KeyedUnarchiver& coder);

private:
    GroupSettingInstancePtr groupSetting_;
};
using GroupSettingPairReferencePtr = std::shared_ptr<GroupSettingPairReference>;

}  // namespace orbisk
