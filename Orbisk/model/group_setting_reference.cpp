/*
 * Links a cue to a group by type and name, leaving the groups themselves to the manager. Renaming
 * releases the old name and then calls the virtual rebind(), which for a pair reference also moves
 * its own group to the new name. Archives and export records carry just the type and the name, so
 * a reference that was read stays unbound until a manager binds it.
 */
#include "Orbisk/model/group_setting_reference.h"

namespace orbisk {

// GroupSettingReference

std::shared_ptr<GroupSettingReference> GroupSettingReference::initWithGroupTypeID(const QString& groupTypeID,
                                                                                  const QString& groupName) {
    auto reference = std::make_shared<GroupSettingReference>();
    reference->groupTypeID_ = groupTypeID;
    reference->groupName_ = groupName;
    return reference;
}

void GroupSettingReference::setGroupName(const QString& name) {
    // The release has to come before the name changes, because the manager is handed only the
    // reference and must still find the old name in it.
    if (!initializing_ && manager_) manager_->releaseReference(*this);
    groupName_ = name;
    if (!initializing_) rebind();
}

void GroupSettingReference::rebind() {
    if (manager_) manager_->bindReference(*this);
}

GroupSettingPtr GroupSettingReference::boundGroup() const {
    return manager_ ? manager_->groupSettingNamed(groupName_) : nullptr;
}

void GroupSettingReference::takeValue(const SettingType& other) {
    auto source = dynamic_cast<const GroupSettingReference*>(&other);
    if (!source) return;
    // Nothing is copied unless both references resolve to a group; an unbound one gives nullptr.
    auto group = boundGroup();
    auto sourceGroup = source->boundGroup();
    if (group && sourceGroup) group->takeValue(*sourceGroup);
}

QString GroupSettingReference::typeID() const {
    return GroupSetting::typeName;
}

foundation::JsonObject GroupSettingReference::exportDictionary() {
    auto record = SettingType::exportDictionary();
    record.insert(GroupSetting::groupTypeIDKey, groupTypeID_);
    record.insert(GroupSetting::groupNameKey, groupName_);
    return record;
}

QString GroupSettingReference::archiveClassName() const {
    return className;
}

void GroupSettingReference::encodeWithCoder(foundation::KeyedArchiver& coder) const {
    SettingType::encodeWithCoder(coder);
    coder.encodeString(GroupSetting::groupTypeIDKey, groupTypeID_);
    coder.encodeString(GroupSetting::groupNameKey, groupName_);
}

void GroupSettingReference::decodeKeys(foundation::KeyedUnarchiver& coder) {
    // While the flag is set, setGroupName() just stores the name. A missing key leaves its field
    // unchanged.
    initializing_ = true;
    if (auto typeID = coder.decodeString(GroupSetting::groupTypeIDKey)) groupTypeID_ = *typeID;
    if (auto name = coder.decodeString(GroupSetting::groupNameKey)) setGroupName(*name);
    initializing_ = false;
}

foundation::CodingPtr GroupSettingReference::initWithCoder(foundation::KeyedUnarchiver& coder) {
    auto reference = std::make_shared<GroupSettingReference>();
    reference->decodeKeys(coder);
    return reference;
}

// GroupSettingPairReference

std::shared_ptr<GroupSettingPairReference> GroupSettingPairReference::initWithGroupTypeID(
    const QString& groupTypeID, const QString& groupName) {
    auto reference = std::make_shared<GroupSettingPairReference>();
    reference->setGroupTypeID(groupTypeID);
    reference->storeGroupName(groupName);
    return reference;
}

void GroupSettingPairReference::rebind() {
    const auto& registry = manager();
    if (registry && groupSetting_) {
        auto taken = registry->instances().find(groupName());
        // Finding its own instance under the name is no collision. If "notif 2" belongs to another
        // pair, this reference moves on to, say, "notif 3".
        if (taken != registry->instances().end() && taken->second != groupSetting_) {
            storeGroupName(registry->freeNumberedName(groupName()));
        }
    }
    // Runs after the name is settled and before binding, so that the group's name matches the key
    // it is registered under.
    if (groupSetting_) groupSetting_->setting()->setGroupName(groupName());
    if (registry) registry->bindReference(*this);
}

QString GroupSettingPairReference::archiveClassName() const {
    return className;
}

foundation::CodingPtr GroupSettingPairReference::initWithCoder(foundation::KeyedUnarchiver& coder) {
    auto reference = std::make_shared<GroupSettingPairReference>();
    reference->decodeKeys(coder);
    return reference;
}

}  // namespace orbisk
