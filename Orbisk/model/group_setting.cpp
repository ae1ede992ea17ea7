/*
 * Carries out operations on a group by passing them on to its settings: copying, taking values,
 * exporting, collecting files and archiving. The settings come from the template of the group's
 * type id when a group is created, and are brought in line with that template again when a stored
 * group is read. Settings are matched by name and the first of equal names wins, so the order of
 * the list matters.
 */
#include "Orbisk/model/group_setting.h"

#include "Orbisk/model/group_templates.h"

namespace orbisk {

namespace {
constexpr QLatin1String settingsKey{"Settings"};

SettingPtr firstSettingNamed(const std::vector<SettingPtr>& settings, const QString& name) {
    for (const auto& setting : settings) {
        if (setting->settingName() == name) return setting;
    }
    return nullptr;
}
}  // namespace

GroupSettingPtr GroupSetting::initWithGroupTypeID(const QString& groupTypeID, const QString& groupName) {
    auto group = std::make_shared<GroupSetting>();
    group->groupTypeID_ = groupTypeID;
    group->groupName_ = groupName;
    group->settings_ = GroupTemplates::makeSettings(groupTypeID).value_or(std::vector<SettingPtr>{});
    return group;
}

SettingTypePtr GroupSetting::settingTypeNamed(const QString& name) const {
    auto setting = firstSettingNamed(settings_, name);
    return setting ? setting->settingType() : nullptr;
}

SettingTypePtr GroupSetting::copyValue() const {
    auto copy = initWithGroupTypeID(groupTypeID_, groupName_);
    std::vector<SettingPtr> copiedSettings;
    for (const auto& setting : settings_) copiedSettings.push_back(setting->copy());
    // The settings made from the template give way to copies of the present ones, so the copy
    // matches this group even when the template differs or is not registered.
    copy->settings_ = std::move(copiedSettings);
    return copy;
}

void GroupSetting::takeValue(const SettingType& other) {
    auto source = dynamic_cast<const GroupSetting*>(&other);
    if (!source) return;
    // A setting without a namesake in the source keeps its value, and settings found only in the
    // source are ignored.
    for (const auto& setting : settings_) {
        if (auto namesake = firstSettingNamed(source->settings_, setting->settingName())) {
            setting->settingType()->takeValue(*namesake->settingType());
        }
    }
}

QString GroupSetting::typeID() const {
    return typeName;
}

scenefile::EntryMap GroupSetting::assetFiles() {
    scenefile::EntryMap files;
    for (const auto& setting : settings_) {
        // When two settings give the same entry name, the file of the later one stays.
        for (auto& [name, source] : setting->settingType()->assetFiles()) files[name] = source;
    }
    return files;
}

foundation::JsonObject GroupSetting::exportDictionary() {
    auto record = SettingType::exportDictionary();
    record.insert(groupTypeIDKey, groupTypeID_);
    record.insert(groupNameKey, groupName_);
    foundation::JsonArray settingRecords;
    for (const auto& setting : settings_) settingRecords.emplace_back(setting->exportDictionary());
    record.insert(settingsKey, std::move(settingRecords));
    return record;
}

QString GroupSetting::archiveClassName() const {
    return className;
}

void GroupSetting::encodeWithCoder(foundation::KeyedArchiver& coder) const {
    SettingType::encodeWithCoder(coder);
    coder.encodeString(groupTypeIDKey, groupTypeID_);
    coder.encodeString(groupNameKey, groupName_);
    Setting::encodeSettingList(coder, settingsKey, settings_);
}

foundation::CodingPtr GroupSetting::initWithCoder(foundation::KeyedUnarchiver& coder) {
    auto group = std::make_shared<GroupSetting>();
    if (auto typeID = coder.decodeString(groupTypeIDKey)) group->groupTypeID_ = *typeID;
    if (auto name = coder.decodeString(groupNameKey)) group->groupName_ = *name;
    if (auto settings = Setting::decodeSettingList(coder, settingsKey)) group->settings_ = std::move(*settings);
    group->reconcileWithTemplate();
    // Counted after reconciling, so that settings added from the template count towards the limit
    // too.
    coder.spendAllowance(QStringLiteral("settings"), group->settings_.size(), maximumProjectSettings);
    return group;
}

void GroupSetting::reconcileWithTemplate() {
    auto declared = GroupTemplates::makeSettings(groupTypeID_);
    // Without a registered template the stored settings stay as they were read.
    if (!declared) return;
    for (auto& declaration : *declared) {
        // Stored settings keep their places, even those the template does not declare, and missing
        // ones go to the end: stored A, C with a template of A, B gives A, C, B.
        if (auto stored = firstSettingNamed(settings_, declaration->settingName())) {
            stored->refreshFromDeclaration(*declaration);
        } else {
            settings_.push_back(std::move(declaration));
        }
    }
}

}  // namespace orbisk
