#include "Velkaro/cues/notification_cues.h"

#include "Velkaro/cues/cue_asset_folder.h"
#include "Velkaro/cues/data_file_text.h"
#include "Velkaro/cues/scene_keys.h"
#include "Velkaro/cues/screen_settings.h"
#include "Velkaro/model/asset_folder_setting.h"
#include "Velkaro/model/calibration_context.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/model/group_setting.h"
#include "Velkaro/model/value_settings.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace velkaro {

namespace {

std::function<QString(Appearance)> notificationKeys() {
    return [](Appearance look) {
        const LookTests looks{look};
        if (looks.os26AndLater()) return scene_keys::notificationScreenOS26;
        if (looks.os16AndLater()) return scene_keys::notificationScreenOS16;
        return scene_keys::notificationScreenOS13;
    };
}

std::shared_ptr<TextSetting> textValue(const QString& text) {
    auto value = std::make_shared<TextSetting>(foundation::JsonObject{});
    value->text = text;
    return value;
}

std::shared_ptr<EnumSetting> choiceValue(const QString& selected) {
    auto value = std::make_shared<EnumSetting>(foundation::JsonObject{});
    value->selectedValue = selected;
    return value;
}

std::optional<ui::Image> pictureOf(const SettingRead& setting, const CuePlayer& player) {
    const auto image = setting.as<ImageFileSetting>();
    if (!image) return std::nullopt;
    const QImage picture = image->loadImage();
    if (picture.isNull()) return std::nullopt;
    return ui::Image(player.calibratedImage(picture));
}

// The notification screens of the newest looks play the charging moment.
std::vector<SettingField> withCharging(std::vector<SettingField> fields) {
    for (auto& field : chargingSettingsTable().fields()) fields.push_back(std::move(field));
    return fields;
}

// Only a scene file that carries one has the group: the authoring side declares none for the type.
std::vector<SettingField> withNotificationGroup(std::vector<SettingField> fields) {
    for (auto field : NotificationScreenCue::settingsTable().fields()) {
        field.authored = false;
        fields.push_back(std::move(field));
    }
    return fields;
}

void readNumber(const SettingRead& setting, double& into) {
    if (setting) into = setting.number();
}

}  // namespace

const SettingsTable<NotificationSettings>& notificationSettingsTable() {
    using S = NotificationSettings;
    static const SettingsTable<NotificationSettings> table{
        {&S::message, {"Message", settingKind<TextSetting>(), {}}},
        {&S::when, {"When", settingKind<TextSetting>(), {}}},
        {&S::senderName, {"Sender name", settingKind<TextSetting>(), {}}},
        {&S::appName, {"App Name", settingKind<TextSetting>(), QStringLiteral("PHONE")}},
        {&S::iconType, {"Icon type", settingKind<EnumSetting>(), {}, true, {"Phone", "Message", "Custom"}}},
        {&S::customIcon, {"Custom icon", settingKind<ImageFileSetting>(), {}}},
        {&S::attachmentImage, {"Attachment Image", settingKind<ImageFileSetting>(), {}}},
        {&S::notificationAudio, {"Notification Audio", settingKind<AudioFileSetting>(), {}}},
        {&S::messageFontSize, {"Message Font Size", settingKind<NumberSetting>(), 16}},
        {&S::senderFontSize, {"Sender Font Size", settingKind<NumberSetting>(), 16}},
        {&S::appNameFontSize, {"App Name Font Size", settingKind<NumberSetting>(), 14}},
        {&S::attachmentSize, {"Attachment Size", settingKind<NumberSetting>(), 32}},
    };
    return table;
}

const SettingsTable<NotificationScreenCue::Settings>& NotificationScreenCue::settingsTable() {
    static const SettingsTable<Settings> table{
        {&Settings::notificationData, {"Notification data", settingKind<GroupReferenceSetting>(), {}}},
    };
    return table;
}

CueTypeRow NotificationScreenCue::typeRow() {
    return {"Notification", "NotificationScreenCue", "Popup Notification", makerOf<NotificationScreenCue>(),
            withCharging(settingsTable().fields()), {.fakeHomeBarAutoHides = false}, notificationKeys()};
}

void NotificationScreenCue::makeNotificationData(const SettingsByName& settings, CuePlayer& player) {
    const NotificationSettings values = notificationSettingsTable().read(settings);
    NotificationData notification;
    if (values.message) notification.message = values.message.text();
    if (values.when) notification.when = values.when.text();
    if (values.senderName) notification.senderName = values.senderName.text();
    if (values.appName) notification.appName = values.appName.text();
    if (values.iconType) notification.iconType = values.iconType.text();
    readNumber(values.messageFontSize, notification.messageFontSize);
    readNumber(values.senderFontSize, notification.senderFontSize);
    readNumber(values.appNameFontSize, notification.appNameFontSize);
    readNumber(values.attachmentSize, notification.attachmentSize);
    if (notification.iconType == QStringLiteral("Custom")) notification.customIcon = pictureOf(values.customIcon, player);
    notification.attachmentImage = pictureOf(values.attachmentImage, player);
    notifications.push_back(std::move(notification));
}

const SettingsTable<MultipleNotificationScreenCue::Settings>& MultipleNotificationScreenCue::settingsTable() {
    using S = Settings;
    static const SettingsTable<Settings> table{
        {&S::notificationData, {"Notification Data", settingKind<TextFileSetting>(), {}}},
        {&S::assetFiles, {"Asset Files", settingKind<AssetFolderSetting>(), {}}},
        {&S::startingNumber, {"Starting Notification Number", settingKind<NumberSetting>(), 0}},
        {&S::secondsBetween, {"Seconds Between Notifications", settingKind<FloatSetting>(), {}}},
    };
    return table;
}

CueTypeRow MultipleNotificationScreenCue::typeRow() {
    return {"MultipleNotification", "MultipleNotificationScreenCue", "Multiple Notification",
            makerOf<MultipleNotificationScreenCue>(), withCharging(withNotificationGroup(settingsTable().fields())),
            {.keepsOwnScreenshot = true, .reusesSceneViewController = true, .fakeHomeBarAutoHides = false,
             .presentationDelay = 0.5},
            notificationKeys()};
}

void MultipleNotificationScreenCue::calibrateSettings(CuePlayer& player) {
    notifications.clear();
    const Settings values = settingsTable().read(settings);
    if (const auto file = values.notificationData.as<TextFileSetting>()) {
        for (const QString& line : dataFileLines(readDataFileText(file->path))) parseNotificationLine(line, player);
    }
    if (values.startingNumber) startAnimationIndex = static_cast<int>(std::clamp<double>(values.startingNumber.number(), INT_MIN, INT_MAX));
    notificationInterval.reset();
    if (const auto seconds = values.secondsBetween.as<FloatSetting>()) {
        const double interval = seconds->defaultValue;
        notificationInterval = std::isnan(interval) || interval < 0 ? 0 : interval;
    }
}

void MultipleNotificationScreenCue::parseNotificationLine(const QString& line, CuePlayer& player) {
    const Settings values = settingsTable().read(settings);
    const CueAssetFolder folder(values.assetFiles.as<AssetFolderSetting>());
    const auto fields = NotificationLine::parse(line);
    if (!fields) return;

    SettingsByName table = settingsByName();
    if (const auto link = NotificationScreenCue::settingsTable().read(table).notificationData.as<GroupReferenceSetting>()) {
        const auto group = link->groupSetting.lock();
        if (group) {
            for (auto& entry : group->settingsByName()) table.insert(entry);
        } else {
            table.clear();
        }
    }
    const CalibrationContext context;
    const auto& names = notificationSettingsTable();
    table[names.name(&NotificationSettings::message)] = textValue(fields->message);
    table[names.name(&NotificationSettings::senderName)] = textValue(fields->senderName);
    table[names.name(&NotificationSettings::when)] = textValue(fields->when);
    table[names.name(&NotificationSettings::iconType)] = choiceValue(fields->iconType);
    table[names.name(&NotificationSettings::customIcon)] = ImageFileSetting::withPath(folder.fileNamed(fields->customIcon), context);
    table[names.name(&NotificationSettings::attachmentImage)] =
        ImageFileSetting::withPath(folder.fileNamed(fields->attachmentImage), context);
    makeNotificationData(table, player);
}

}  // namespace velkaro
