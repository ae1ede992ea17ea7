/*
 * Keeps groups by name and counts the references to each, so that a group goes when its last
 * reference is released. Plain references of one name share a group, while a pair reference has an
 * instance of its own. Groups read from an archive start with a count of zero; their references
 * must be bound with bindReadReference before removeUnreferencedGroups runs, which drops whatever
 * is still at zero. Merging moves the groups of another manager here under free names, along with
 * their references. The manager hands itself to references through shared_from_this, so a
 * shared_ptr must own it.
 */
#include "Orbisk/model/group_setting_manager.h"

#include "Orbisk/model/group_setting_reference.h"
#include "Orbisk/model/group_templates.h"

#include <QRegularExpression>

#include <algorithm>
#include <limits>
#include <set>

namespace orbisk {

namespace {
constexpr QLatin1String settingKey{"Setting"};
constexpr QLatin1String instancesKey{"Instances"};
// Made when the program loads rather than on first use, so the first numbered name takes the path
// every later one takes.
const QRegularExpression wholeNumber(QStringLiteral("^[+-]?[0-9]+$"));

// Gives nullptr for a plain reference, and callers branch on that: a pair holds its instance
// itself, a plain reference finds it by name.
GroupSettingPairReference* asPair(GroupSettingReference& reference) {
    return dynamic_cast<GroupSettingPairReference*>(&reference);
}

// QString's own order compares UTF-16 units, which puts characters beyond U+FFFF, stored as
// surrogates, before U+E000 to U+FFFF. By code points U+1F600 comes after U+FF01.
bool precedesByCodePoints(const QString& a, const QString& b) {
    const auto left = a.toUcs4();
    const auto right = b.toUcs4();
    return std::lexicographical_compare(left.begin(), left.end(), right.begin(), right.end());
}
}  // namespace

// GroupSettingInstance

QString GroupSettingInstance::archiveClassName() const {
    return className;
}

void GroupSettingInstance::encodeWithCoder(foundation::KeyedArchiver& coder) const {
    // The count is not written, since binding the references after reading builds it anew.
    coder.encodeObject(settingKey, setting_);
}

foundation::CodingPtr GroupSettingInstance::initWithCoder(foundation::KeyedUnarchiver& coder) {
    // The group may be null here; the manager's initWithCoder skips such an instance.
    return std::make_shared<GroupSettingInstance>(coder.decodeObjectOfClass<GroupSetting>(settingKey), 0);
}

// GroupSettingManager

void GroupSettingManager::storeInstance(const QString& name, GroupSettingInstancePtr instance) {
    instances_[name] = std::move(instance);
}

void GroupSettingManager::removeInstance(const QString& name) {
    instances_.erase(name);
}

void GroupSettingManager::notifyDidUpdate() const {
    if (didUpdateCallback_) didUpdateCallback_();
}

void GroupSettingManager::mergeManager(GroupSettingManager& other,
                                       const std::vector<std::shared_ptr<GroupSettingReference>>& otherReferences) {
    // Names as they were when the merge began: a reference renamed by an earlier group stays with it.
    std::vector<std::pair<GroupSettingReferencePtr, QString>> unmoved;
    for (const auto& reference : otherReferences) unmoved.emplace_back(reference, reference->groupName());

    // The copied map shares its instances with the other manager, so groups are moved and renamed
    // in place, not cloned.
    const Instances otherInstances = other.instances_;
    for (const auto& [key, instance] : otherInstances) {
        const GroupSettingPtr& group = instance->setting();
        const QString oldName = group->groupName();
        QString newName = oldName;
        // With "Intro" and "Intro copy 1" taken, an incoming "Intro" becomes "Intro copy 2".
        // Groups merged earlier in this loop count as taken too.
        for (qint64 number = 1; instances_.contains(newName); ++number) {
            newName = oldName + QStringLiteral(" copy ") + QString::number(number);
        }

        qint64 plainReferences = 0;
        bool ownedByPair = false;
        // The predicate does the moving as well: each matching reference is renamed, handed to
        // this manager and then dropped from the list, so no later group can claim it.
        std::erase_if(unmoved, [&](const auto& entry) {
            if (entry.second != oldName) return false;
            // The other scene's registry is discarded after the import, so the name is stored
            // without rebinding there.
            entry.first->storeGroupName(newName);
            entry.first->setManager(shared_from_this());
            if (asPair(*entry.first)) {
                ownedByPair = true;
            } else {
                ++plainReferences;
            }
            return true;
        });
        // A group that none of the given references uses is not brought over.
        if (!ownedByPair && plainReferences == 0) continue;
        group->setGroupName(newName);
        // The count comes from the references that moved, not from the other manager: three plain
        // references give 3, an owning pair gives 1.
        instance->setReferCount(ownedByPair ? 1 : plainReferences);
        instances_[newName] = instance;
    }
}

GroupSettingPtr GroupSettingManager::groupSettingNamed(const QString& name) const {
    auto found = instances_.find(name);
    return found == instances_.end() ? nullptr : found->second->setting();
}

void GroupSettingManager::releaseReference(GroupSettingReference& reference) {
    if (auto pair = asPair(reference)) {
        const auto& instance = pair->groupSetting();
        if (!instance) return;
        auto stored = instances_.find(instance->setting()->groupName());
        // Only its own group leaves; another group of that name stays.
        if (stored != instances_.end() && stored->second == instance) instances_.erase(stored);
        return;
    }
    auto stored = instances_.find(reference.groupName());
    if (stored == instances_.end()) return;
    // The reference keeps the group before the count falls, so that bindReference can later
    // rebuild it from a copy even if it is erased here.
    reference.setOldSetting(stored->second->setting());
    stored->second->setReferCount(stored->second->referCount() - 1);
    if (stored->second->referCount() <= 0) {
        instances_.erase(stored);
        notifyDidUpdate();
    }
}

void GroupSettingManager::removeUnreferencedGroups() {
    // Before the references of a read manager are bound, its groups are all at zero and would all
    // go.
    std::erase_if(instances_, [](const auto& entry) { return entry.second->referCount() == 0; });
    notifyDidUpdate();
}

void GroupSettingManager::storePairInstance(GroupSettingPairReference& reference) {
    const auto& instance = reference.groupSetting();
    // A pair without an instance changes nothing and sends no notification.
    if (!instance) return;
    instances_[instance->setting()->groupName()] = instance;
    notifyDidUpdate();
}

void GroupSettingManager::bindReference(GroupSettingReference& reference) {
    if (auto pair = asPair(reference)) {
        storePairInstance(*pair);
        return;
    }
    const QString& name = reference.groupName();
    if (auto stored = instances_.find(name); stored != instances_.end()) {
        // Joining an existing group only raises its count; the set of groups stays the same, so
        // nobody is notified.
        stored->second->setReferCount(stored->second->referCount() + 1);
        return;
    }
    GroupSettingPtr group;
    if (reference.oldSetting()) {
        // Copying the old group keeps its values under the new name. It has to be a copy, because
        // other references may still use the old group. Without an old group the new one starts
        // from its template.
        group = std::static_pointer_cast<GroupSetting>(reference.oldSetting()->copyValue());
        group->setGroupName(name);
    } else {
        group = GroupSetting::initWithGroupTypeID(reference.groupTypeID(), name);
    }
    instances_[name] = std::make_shared<GroupSettingInstance>(group, 1);
    notifyDidUpdate();
    reference.setOldSetting(nullptr);
}

void GroupSettingManager::addPairReference(GroupSettingPairReference& reference) {
    // The free name is chosen first, so that the new group shares no entry and its own name equals
    // its key in the map.
    reference.setGroupName(freeNumberedName(reference.groupName()));
    const QString& name = reference.groupName();
    auto instance = std::make_shared<GroupSettingInstance>(
        GroupSetting::initWithGroupTypeID(reference.groupTypeID(), name), 1);
    reference.setGroupSetting(instance);
    instances_[name] = instance;
    notifyDidUpdate();
}

void GroupSettingManager::addReference(GroupSettingReference& reference) {
    if (auto pair = asPair(reference)) {
        addPairReference(*pair);
    } else {
        bindReference(reference);
    }
    reference.setManager(shared_from_this());
}

void GroupSettingManager::bindReadReference(GroupSettingReference& reference) {
    auto pair = asPair(reference);
    if (!pair) {
        addReference(reference);
        return;
    }
    auto stored = instances_.find(pair->groupName());
    // A group already owned by another pair of this scene is not shared: the second pair gets its own.
    if (stored != instances_.end() && stored->second->referCount() == 0) {
        // A count of zero means that no reference has claimed the group yet. If two pairs were
        // stored with "Door", the first takes the group and sets the count to 1; the second finds
        // 1 and, with a registered template, gets a new group named "Door 1".
        stored->second->setReferCount(1);
        pair->setGroupSetting(stored->second);
        pair->setManager(shared_from_this());
    } else if (GroupTemplates::templateFor(pair->groupTypeID())) {
        // A new group is made only from a registered template, as it would otherwise have no
        // settings. Failing that, the pair gets the manager and no group.
        addPairReference(*pair);
        pair->setManager(shared_from_this());
    } else {
        pair->setManager(shared_from_this());
    }
}

std::vector<GroupSettingPtr> GroupSettingManager::sortedGroupSettings() const {
    std::vector<GroupSettingPtr> groups;
    for (const auto& [name, instance] : instances_) groups.push_back(instance->setting());
    std::stable_sort(groups.begin(), groups.end(), [](const GroupSettingPtr& a, const GroupSettingPtr& b) {
        return precedesByCodePoints(a->groupName(), b->groupName());
    });
    return groups;
}

scenefile::EntryMap GroupSettingManager::assetFiles() const {
    scenefile::EntryMap files;
    for (const auto& [name, instance] : instances_) {
        // If two groups give the same entry name, the one visited later supplies the file.
        for (auto& [entry, source] : instance->setting()->assetFiles()) files[entry] = source;
    }
    return files;
}

foundation::JsonArray GroupSettingManager::exportList() const {
    foundation::JsonArray records;
    for (const auto& [name, instance] : instances_) records.emplace_back(instance->setting()->exportDictionary());
    return records;
}

QString GroupSettingManager::freeNumberedName(const QString& name) const {
    if (!instances_.contains(name)) return name;
    QString base = name;
    qint64 number = 1;
    const auto lastBlank = name.lastIndexOf(QLatin1Char(' '));
    if (lastBlank >= 0) {
        const QString suffix = name.mid(lastBlank + 1);
        bool parsed = false;
        // If "Door 4" is taken, counting goes on from 5 with the base "Door"; a taken "Door" or
        // "Door B" gets " 1" appended. A sign is accepted, so "Door -3" goes on with "Door -2".
        // Digits beyond the range of qint64 fail to parse, and the whole name then serves as the
        // base.
        const qint64 value = suffix.toLongLong(&parsed);
        // At the largest integer the next number would overflow: it counts as no number.
        if (wholeNumber.match(suffix).hasMatch() && parsed && value != std::numeric_limits<qint64>::max()) {
            base = name.left(lastBlank);
            number = value + 1;
        }
    }
    QString candidate;
    do {
        candidate = base + QLatin1Char(' ') + QString::number(number++);
    } while (instances_.contains(candidate));
    return candidate;
}

QString GroupSettingManager::archiveClassName() const {
    return className;
}

void GroupSettingManager::encodeWithCoder(foundation::KeyedArchiver& coder) const {
    std::vector<std::pair<QString, foundation::CodingPtr>> entries;
    for (const auto& [name, instance] : instances_) entries.emplace_back(name, instance);
    coder.encodeObjectMap(instancesKey, entries);
}

foundation::CodingPtr GroupSettingManager::initWithCoder(foundation::KeyedUnarchiver& coder) {
    auto manager = std::make_shared<GroupSettingManager>();
    auto entries = coder.decodeObjectMap(instancesKey);
    if (!entries) return manager;
    // Collected apart from the manager, so that an object of another class leaves it empty rather
    // than half filled. An instance without a group is merely skipped.
    Instances instances;
    for (const auto& [name, object] : *entries) {
        auto instance = std::dynamic_pointer_cast<GroupSettingInstance>(object);
        if (!instance) return manager;
        if (!instance->setting()) continue;
        // References find a group by its key; keep the group's own name equal to it.
        instance->setting()->setGroupName(name);
        // Zero marks the group as unclaimed, which bindReadReference needs to see before it gives
        // the group to a pair.
        instance->setReferCount(0);
        instances[name] = instance;
    }
    manager->instances_ = std::move(instances);
    return manager;
}

}  // namespace orbisk
