#pragma once

#include "Orbisk/model/group_setting.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace orbisk {

class GroupSettingReference;
class GroupSettingPairReference;

// One group in a scene's registry with the number of plain references bound to it
// (1 for a group owned by a pair reference).
class GroupSettingInstance : public foundation::Coding {
public:
    static constexpr QLatin1String className{"GroupSettingInstance"};
    GroupSettingInstance(GroupSettingPtr setting, qint64 referCount)
        : referCount_(referCount), setting_(std::move(setting)) {}

    qint64 referCount() const { return referCount_; }
    void setReferCount(qint64 count) { referCount_ = count; }
    const GroupSettingPtr& setting() const { return setting_; }

    QString archiveClassName() const override;
    // Writes "Setting"; the count is rebuilt from the references when a scene is read.
    void encodeWithCoder(foundation::KeyedArchiver& coder) const override;
    // Count 0; the setting is nullptr when "Setting" holds no group (the manager drops such instances).
    static foundation::CodingPtr initWithCoder(foundation::KeyedUnarchiver& coder);

private:
    qint64 referCount_;
    GroupSettingPtr setting_;
};
using GroupSettingInstancePtr = std::shared_ptr<GroupSettingInstance>;

class GroupSettingManager;
using GroupSettingManagerPtr = std::shared_ptr<GroupSettingManager>;

// A scene's groups under their unique names, with reference counting, renaming and merging.
// Always held by shared_ptr: bound references keep their manager alive.
class GroupSettingManager : public foundation::Coding, public std::enable_shared_from_this<GroupSettingManager> {
public:
    static constexpr QLatin1String className{"GroupSettingManager"};
    using Instances = std::map<QString, GroupSettingInstancePtr>;

    GroupSettingManager() = default;
    GroupSettingManager(const GroupSettingManager&) = delete;
    GroupSettingManager& operator=(const GroupSettingManager&) = delete;

    const Instances& instances() const { return instances_; }
    // Direct access for moving a group between scenes; callers keep key == group name.
    void storeInstance(const QString& name, GroupSettingInstancePtr instance);
    void removeInstance(const QString& name);

    // Run after the set of groups changed.
    void setDidUpdateCallback(std::function<void()> callback) { didUpdateCallback_ = std::move(callback); }
    void notifyDidUpdate() const;

    // Takes over the groups of another scene being imported into this one. otherReferences are
    // the group references of every cue of that scene (folders included); each group that one of
    // them names comes over under a free name (name, or name + " copy " + n) and those references
    // are renamed and bound here. Runs no change action.
    void mergeManager(GroupSettingManager& other,
                      const std::vector<std::shared_ptr<GroupSettingReference>>& otherReferences);
    GroupSettingPtr groupSettingNamed(const QString& name) const;
    void releaseReference(GroupSettingReference& reference);
    // Drops every group with count 0, then runs the change action.
    void removeUnreferencedGroups();
    void bindReference(GroupSettingReference& reference);
    // Binds a reference entering the scene; a pair reference gets a new group under a free name.
    void addReference(GroupSettingReference& reference);
    // Binds a reference of a scene being read: a pair reference takes the instance stored under
    // its name (count 1), or a new group from its template when none is stored; a plain one is added.
    void bindReadReference(GroupSettingReference& reference);
    // Groups ordered by name in plain code-point order ("call 10" before "call 2").
    std::vector<GroupSettingPtr> sortedGroupSettings() const;
    scenefile::EntryMap assetFiles() const;
    foundation::JsonArray exportList() const;

    // The name itself when no group has it, else the first free "base n" (see addReference).
    QString freeNumberedName(const QString& name) const;

    QString archiveClassName() const override;
    void encodeWithCoder(foundation::KeyedArchiver& coder) const override;
    // Every instance with count 0 and no change action; instances without a group are dropped.
    static foundation::CodingPtr initWithCoder(foundation::KeyedUnarchiver& coder);

private:
    void storePairInstance(GroupSettingPairReference& reference);
    void addPairReference(GroupSettingPairReference& reference);

    Instances instances_;
    std::function<void()> didUpdateCallback_;
};

}  // namespace orbisk
