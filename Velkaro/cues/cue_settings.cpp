/*
 * Turns a stored setting into the plain value a cue works with. readSetting looks the name up and
 * keeps the value only when its class is one the row accepts; the getters then cast it, or give
 * the row's fallback when no cast fits. The type names are what settingKind lists for the
 * authoring side.
 */
#include "Velkaro/cues/cue_settings.h"

#include "Velkaro/model/shown_text.h"
#include "Velkaro/model/asset_folder_setting.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/model/group_setting.h"
#include "Velkaro/model/value_settings.h"

namespace velkaro {

template <> QString typeIDOf<TextSetting>() { return QStringLiteral("TextSetting"); }
template <> QString typeIDOf<NumberSetting>() { return QStringLiteral("NumberSetting"); }
template <> QString typeIDOf<FloatSetting>() { return QStringLiteral("FloatSetting"); }
template <> QString typeIDOf<EnumSetting>() { return QStringLiteral("EnumSetting"); }
template <> QString typeIDOf<SwitchSetting>() { return QStringLiteral("SwitchSetting"); }
template <> QString typeIDOf<ColorSetting>() { return QStringLiteral("ColorSetting"); }
template <> QString typeIDOf<ImageFileSetting>() { return QStringLiteral("ImageFileSetting"); }
template <> QString typeIDOf<TextFileSetting>() { return QStringLiteral("TextFileSetting"); }
template <> QString typeIDOf<AssetFolderSetting>() { return QStringLiteral("AssetFolderSetting"); }
template <> QString typeIDOf<AudioFileSetting>() { return QStringLiteral("AudioFileSetting"); }
template <> QString typeIDOf<VideoFileSetting>() { return QStringLiteral("VideoFileSetting"); }
template <> QString typeIDOf<OrderedAssetFolderSetting>() { return QStringLiteral("OrderedAssetFolderSetting"); }
template <> QString typeIDOf<ScreenCaptureImageFileSetting>() { return QStringLiteral("ScreenCaptureImageFileSetting"); }
// The one name here that differs from its class: a reference to a group is declared as a group.
template <> QString typeIDOf<GroupReferenceSetting>() { return QStringLiteral("GroupSetting"); }

double SettingRead::number() const {
    if (const auto whole = as<NumberSetting>()) return static_cast<double>(whole->defaultValue);
    if (const auto fraction = as<FloatSetting>()) return static_cast<double>(fraction->defaultValue);
    return fallback().toDouble();
}

// Only a SwitchSetting counts: a row that also accepts NumberSetting and holds the number 0 gives
// its fallback here, not false.
bool SettingRead::on() const {
    if (const auto toggle = as<SwitchSetting>()) return toggle->on;
    return fallback().toBool();
}

QString SettingRead::text() const {
    if (const auto plain = as<TextSetting>()) return boundedShownText(plain->text, field_ ? QStringLiteral("the setting \"%1\"").arg(field_->name) : QStringLiteral("a setting"));
    if (const auto choice = as<EnumSetting>()) return choice->selectedValue;
    return fallback().toString();
}

std::optional<int> SettingRead::choiceValue() const {
    // Without this test a missing setting would compare its fallback text with the choices and
    // could parse to a value.
    if (!*this || !field_) return std::nullopt;
    const QString selected = text();
    for (const SettingChoice& choice : field_->choices) {
        if (choice.value && choice.text == selected) return choice.value;
    }
    return std::nullopt;
}

// The result keeps a pointer to the field, so the field must outlive it; the fallback and the
// choices are read through it later.
SettingRead readSetting(const SettingsByName& settings, const SettingField& field) {
    const auto found = settings.find(field.name);
    if (found == settings.end() || !found->second || !field.kind.accepts(*found->second)) return {&field, nullptr};
    return {&field, found->second};
}

}  // namespace velkaro
