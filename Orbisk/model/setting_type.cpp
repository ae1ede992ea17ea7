/*
 * Gives the behaviour of a value with no content: an empty type name, no files and nothing
 * archived, for subclasses to override or extend.
 */
#include "Orbisk/model/setting_type.h"

namespace orbisk {

SettingTypePtr SettingType::copyValue() const {
    return std::make_shared<SettingType>();
}

void SettingType::takeValue(const SettingType&) {}

QString SettingType::typeID() const {
    return {};
}

// Calls the virtual typeID, so a subclass that overrides just that gets a matching cell
// identifier.
QString SettingType::cellIdentifier() const {
    return typeID();
}

scenefile::EntryMap SettingType::assetFiles() {
    return {};
}

foundation::JsonObject SettingType::exportDictionary() {
    return {{typeIDKey, typeID()}};
}

QString SettingType::archiveClassName() const {
    return className;
}

void SettingType::encodeWithCoder(foundation::KeyedArchiver&) const {}

foundation::CodingPtr SettingType::initWithCoder(foundation::KeyedUnarchiver&) {
    return std::make_shared<SettingType>();
}

}  // namespace orbisk
