#pragma once

#include "platform/foundation/json.h"
#include "platform/foundation/keyed_archive.h"
#include "scenefile/zip.h"

#include <QLatin1String>
#include <QString>

#include <memory>

namespace orbisk {

class SettingType;
using SettingTypePtr = std::shared_ptr<SettingType>;

// The value of a setting. Subclasses fix the kind of value, how it is archived,
// copied, taken over from another value and written into the scene description.
// A bare SettingType has the empty type name and no value.
// Values are always held by shared_ptr, so a value can hand itself on (shared_from_this).
class SettingType : public foundation::Coding, public std::enable_shared_from_this<SettingType> {
public:
    static constexpr QLatin1String className{"SettingType"};
    // Key of the type name in every value record.
    static constexpr QLatin1String typeIDKey{"TypeID"};

    SettingType() = default;
    SettingType(const SettingType&) = delete;
    SettingType& operator=(const SettingType&) = delete;

    // A new value object of the same class with the same value (bare base: a new bare value).
    virtual SettingTypePtr copyValue() const;
    // Takes the value of another object of the same class; another class changes nothing.
    virtual void takeValue(const SettingType& other);
    // The value's name in the scene description.
    virtual QString typeID() const;
    // Identifier of the editor cell that shows the value.
    virtual QString cellIdentifier() const;
    // Entry name in the scene file -> source file path of the files the value needs.
    // Not const: a data table writes its text file here.
    virtual scenefile::EntryMap assetFiles();
    // The value record; every subclass adds its entries to its parent's record.
    virtual foundation::JsonObject exportDictionary();

    QString archiveClassName() const override;
    // Writes the value's coder keys (bare base: none); a subclass writes its parent's first.
    void encodeWithCoder(foundation::KeyedArchiver& coder) const override;

    static foundation::CodingPtr initWithCoder(foundation::KeyedUnarchiver& coder);
};

}  // namespace orbisk
