#pragma once

#include "Orbisk/model/setting_type.h"

#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace orbisk {

class FileSetting;
class Setting;
using SettingPtr = std::shared_ptr<Setting>;

// What one project may hold, far above any real scene (a few hundred cues of a few dozen
// settings each). Reading refuses more as it makes them, before they fill the memory.
inline constexpr quint64 maximumProjectCues = 20'000;
inline constexpr quint64 maximumProjectSettings = 500'000;

// One named, typed value of a cue or a group, with its editing flags.
class Setting : public foundation::Coding {
public:
    static constexpr QLatin1String className{"Setting"};
    Setting() = default;

    static SettingPtr initWithName(const QString& name, SettingTypePtr value);
    // An EnumSetting of the list (first title selected); a non-empty selectedTitle is then
    // selected whether or not the list holds it.
    static SettingPtr makeEnumSetting(const QString& name, const QStringList& list, const QString& selectedTitle);
    // An ImageFileSetting with no file, user images not allowed.
    static SettingPtr makeImageFileSetting(const QString& name, bool autoScale, bool optional);
    static SettingPtr makeAudioFileSetting(const QString& name);
    static SettingPtr makeVideoFileSetting(const QString& name);
    static SettingPtr makeTextFileSetting(const QString& name);

    const QString& settingName() const { return settingName_; }
    void setSettingName(const QString& name) { settingName_ = name; }
    const SettingTypePtr& settingType() const { return settingType_; }
    void setSettingType(SettingTypePtr value) { settingType_ = std::move(value); }
    bool userChangeable() const { return userChangeable_; }
    void setUserChangeable(bool changeable) { userChangeable_ = changeable; }
    bool hideChangeableButton() const { return hideChangeableButton_; }
    void setHideChangeableButton(bool hide) { hideChangeableButton_ = hide; }
    // True for a setting read from a project file: declarations merge into it.
    bool restored() const { return restored_; }

    // Same name and a copy of the value; the flags start afresh (changeable, not restored).
    // Precondition: the setting has a value.
    SettingPtr copy() const;
    // Takes what a declaration refreshes in a stored setting of the same name: a table's
    // column names, or an enum's list of choices (its selection stays). Other values stay.
    void refreshFromDeclaration(const Setting& declaration);
    // The setting's record: "SettingName", "SettingType" (the value's record), "CanEdit".
    // Precondition: the setting has a value.
    foundation::JsonObject exportDictionary() const;

    QString archiveClassName() const override;
    void encodeWithCoder(foundation::KeyedArchiver& coder) const override;
    static foundation::CodingPtr initWithCoder(foundation::KeyedUnarchiver& coder);

    // Reads a list of settings under key, leaving out settings that came without a value
    // (copying, exporting and collecting files need every setting to have one).
    // nullopt when the key does not hold a list of settings.
    static std::optional<std::vector<SettingPtr>> decodeSettingList(foundation::KeyedUnarchiver& coder,
                                                                    const QString& key);
    static void encodeSettingList(foundation::KeyedArchiver& coder, const QString& key,
                                  const std::vector<SettingPtr>& settings);

private:
    static SettingPtr makeFileSetting(const QString& name, std::shared_ptr<FileSetting> value);

    QString settingName_;
    SettingTypePtr settingType_;
    bool userChangeable_ = true;
    bool hideChangeableButton_ = false;
    bool restored_ = false;
};

}  // namespace orbisk
