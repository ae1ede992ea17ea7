/*
 * Makes, copies, merges and archives settings, each a name, a shared pointer to a value and a few
 * flags. The factories prepare a value and pass it to initWithName, and copy ends there too, so
 * new settings start with the same default flags. encodeWithCoder and initWithCoder agree on three
 * keys, and the list functions carry whole vectors through an archive. A setting can come back
 * without a value, which copy and exportDictionary cannot take, so decodeSettingList drops such
 * settings.
 */
#include "Orbisk/model/setting.h"

#include "Orbisk/model/file_setting.h"
#include "Orbisk/model/plain_settings.h"
#include "Orbisk/model/table_data_setting.h"

namespace orbisk {

namespace {
// These strings are stored in archives: after a rename, existing data reads as if the key were
// absent.
constexpr QLatin1String nameKey{"Name"};
constexpr QLatin1String typeKey{"Type"};
constexpr QLatin1String userChangeableKey{"UserChangeable"};
}  // namespace

// Stores the pointer itself, so a caller that keeps the value shares it with the setting. Null is
// accepted.
SettingPtr Setting::initWithName(const QString& name, SettingTypePtr value) {
    auto setting = std::make_shared<Setting>();
    setting->settingName_ = name;
    setting->settingType_ = std::move(value);
    return setting;
}

SettingPtr Setting::makeEnumSetting(const QString& name, const QStringList& list, const QString& selectedTitle) {
    auto value = std::make_shared<EnumSetting>(list);
    if (!selectedTitle.isEmpty()) value->setSelectedTitle(selectedTitle);
    return initWithName(name, value);
}

SettingPtr Setting::makeImageFileSetting(const QString& name, bool autoScale, bool optional) {
    auto value = ImageFileSetting::initWithAuthoringPath(std::nullopt);
    value->setAllowsUserImage(false);
    value->setAutoScale(autoScale);
    value->setOptional(optional);
    return initWithName(name, value);
}

SettingPtr Setting::makeAudioFileSetting(const QString& name) {
    return makeFileSetting(name, std::make_shared<AudioFileSetting>());
}

SettingPtr Setting::makeVideoFileSetting(const QString& name) {
    return makeFileSetting(name, std::make_shared<VideoFileSetting>());
}

SettingPtr Setting::makeTextFileSetting(const QString& name) {
    return makeFileSetting(name, std::make_shared<TextFileSetting>());
}

SettingPtr Setting::makeFileSetting(const QString& name, std::shared_ptr<FileSetting> value) {
    value->setAuthoringPath(std::nullopt);
    value->setCanSetPathAction({});
    return initWithName(name, std::move(value));
}

SettingPtr Setting::copy() const {
    return initWithName(settingName_, settingType_->copyValue());
}

// Changes the stored value object in place, so other holders of it see the new list. With choices
// None and 90 and 90 selected, a declared list of None, 0 and 180 replaces the choices while 90
// stays selected. A null value on either side fails the cast and changes nothing.
void Setting::refreshFromDeclaration(const Setting& declaration) {
    if (auto stored = std::dynamic_pointer_cast<TableDataSetting>(settingType_)) {
        if (auto declared = std::dynamic_pointer_cast<TableDataSetting>(declaration.settingType_)) {
            stored->setColumnNameList(declared->columnNameList());
        }
        return;
    }
    auto stored = std::dynamic_pointer_cast<EnumSetting>(settingType_);
    auto declared = std::dynamic_pointer_cast<EnumSetting>(declaration.settingType_);
    if (stored && declared) stored->setList(declared->list());
}

foundation::JsonObject Setting::exportDictionary() const {
    return {
        {QStringLiteral("SettingName"), settingName_},
        {QStringLiteral("SettingType"), settingType_->exportDictionary()},
        {QStringLiteral("CanEdit"), userChangeable_},
    };
}

QString Setting::archiveClassName() const {
    return className;
}

// hideChangeableButton_ and restored_ are not written: the first comes back as false, the second
// is set by reading.
void Setting::encodeWithCoder(foundation::KeyedArchiver& coder) const {
    coder.encodeString(nameKey, settingName_);
    coder.encodeObject(typeKey, settingType_);
    coder.encodeBool(userChangeableKey, userChangeable_);
}

foundation::CodingPtr Setting::initWithCoder(foundation::KeyedUnarchiver& coder) {
    auto setting = std::make_shared<Setting>();
    if (auto name = coder.decodeString(nameKey)) setting->settingName_ = *name;
    // An absent key reads as false, which replaces the member's default of true.
    setting->userChangeable_ = coder.decodeBool(userChangeableKey);
    setting->settingType_ = coder.decodeObjectOfClass<SettingType>(typeKey);
    setting->restored_ = true;
    return setting;
}

std::optional<std::vector<SettingPtr>> Setting::decodeSettingList(foundation::KeyedUnarchiver& coder,
                                                                  const QString& key) {
    auto decoded = coder.decodeObjectListOfClass<Setting>(key);
    if (!decoded) return std::nullopt;
    // Keeps the order of the rest. If no setting has a value, the result is an empty list, not
    // nullopt.
    std::erase_if(*decoded, [](const SettingPtr& setting) { return !setting->settingType(); });
    return decoded;
}

void Setting::encodeSettingList(foundation::KeyedArchiver& coder, const QString& key,
                                const std::vector<SettingPtr>& settings) {
    // The archiver takes base pointers, so the pointers are copied into a new vector. Settings
    // without a value are written too and drop out on reading.
    coder.encodeObjectList(key, std::vector<foundation::CodingPtr>(settings.begin(), settings.end()));
}

}  // namespace orbisk
