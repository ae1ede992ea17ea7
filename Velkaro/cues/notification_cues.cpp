#include "Velkaro/cues/notification_cues.h"

#include "Velkaro/cues/cue_asset_folder.h"
#include "Velkaro/cues/data_file_text.h"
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

const QString messageKey = QStringLiteral("Message");
const QString senderNameKey = QStringLiteral("Sender name");
const QString whenKey = QStringLiteral("When");
const QString iconTypeKey = QStringLiteral("Icon type");
const QString customIconKey = QStringLiteral("Custom icon");
const QString attachmentImageKey = QStringLiteral("Attachment Image");

std::function<QString(Appearance)> notificationKeys() {
    return [](Appearance look) {
        const LookTests looks{look};
        if (looks.os26AndLater()) return QStringLiteral("NotificationScreenOS26");
        if (looks.os16AndLater()) return QStringLiteral("NotificationScreenOS16");
        return QStringLiteral("NotificationScreenOS13");
    };
}

template <class Value>
std::shared_ptr<Value> valueNamed(const Cue::SettingsByName& settings, const QString& name) {
    const auto found = settings.find(name);
    return found == settings.end() ? nullptr : std::dynamic_pointer_cast<Value>(found->second);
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

std::optional<ui::Image> pictureOf(const Cue::SettingsByName& settings, const QString& name, const CuePlayer& player) {
    const auto image = valueNamed<ImageFileSetting>(settings, name);
    if (!image) return std::nullopt;
    const QImage picture = image->loadImage();
    if (picture.isNull()) return std::nullopt;
    return ui::Image(player.calibratedImage(picture));
}

void readNumber(const Cue::SettingsByName& settings, const QString& name, double& into) {
    if (const auto whole = valueNamed<NumberSetting>(settings, name)) into = static_cast<double>(whole->defaultValue);
}

}  // namespace

CueTypeRow NotificationScreenCue::typeRow() {
    return {"Notification", "NotificationScreenCue", "Popup Notification", makerOf<NotificationScreenCue>(), {},
            {.fakeHomeBarAutoHides = false}, notificationKeys()};
}

void NotificationScreenCue::makeNotificationData(const SettingsByName& settings, CuePlayer& player) {
    NotificationData notification;
    if (const auto text = valueNamed<TextSetting>(settings, messageKey)) notification.message = text->text;
    if (const auto text = valueNamed<TextSetting>(settings, whenKey)) notification.when = text->text;
    if (const auto text = valueNamed<TextSetting>(settings, senderNameKey)) notification.senderName = text->text;
    if (const auto text = valueNamed<TextSetting>(settings, QStringLiteral("App Name"))) notification.appName = text->text;
    if (const auto icon = valueNamed<EnumSetting>(settings, iconTypeKey)) notification.iconType = icon->selectedValue;
    readNumber(settings, QStringLiteral("Message Font Size"), notification.messageFontSize);
    readNumber(settings, QStringLiteral("Sender Font Size"), notification.senderFontSize);
    readNumber(settings, QStringLiteral("App Name Font Size"), notification.appNameFontSize);
    readNumber(settings, QStringLiteral("Attachment Size"), notification.attachmentSize);
    if (notification.iconType == QStringLiteral("Custom")) notification.customIcon = pictureOf(settings, customIconKey, player);
    notification.attachmentImage = pictureOf(settings, attachmentImageKey, player);
    notifications.push_back(std::move(notification));
}

const SettingsTable<MultipleNotificationScreenCue::Settings>& MultipleNotificationScreenCue::settingsTable() {
    using S = Settings;
    static const SettingsTable<Settings> table{
        {&S::notificationData, {"Notification Data", settingKind<TextFileSetting>(), {}}},
        {&S::assetFiles, {"Asset Files", settingKind<AssetFolderSetting>(), {}}},
        // Only a scene file that carries one has it: the authoring side declares none for the type.
        {&S::notificationGroup, {"Notification data", settingKind<GroupReferenceSetting>(), {}, false}},
        {&S::startingNumber, {"Starting Notification Number", settingKind<NumberSetting>(), 0}},
        {&S::secondsBetween, {"Seconds Between Notifications", settingKind<FloatSetting>(), {}}},
    };
    return table;
}

CueTypeRow MultipleNotificationScreenCue::typeRow() {
    return {"MultipleNotification", "MultipleNotificationScreenCue", "Multiple Notification",
            makerOf<MultipleNotificationScreenCue>(), settingsTable().fields(),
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
    if (const auto link = values.notificationGroup.as<GroupReferenceSetting>()) {
        const auto group = link->groupSetting.lock();
        if (group) {
            for (auto& entry : group->settingsByName()) table.insert(entry);
        } else {
            table.clear();
        }
    }
    const CalibrationContext context;
    table[messageKey] = textValue(fields->message);
    table[senderNameKey] = textValue(fields->senderName);
    table[whenKey] = textValue(fields->when);
    table[iconTypeKey] = choiceValue(fields->iconType);
    table[customIconKey] = ImageFileSetting::withPath(folder.fileNamed(fields->customIcon), context);
    table[attachmentImageKey] = ImageFileSetting::withPath(folder.fileNamed(fields->attachmentImage), context);
    makeNotificationData(table, player);
}

}  // namespace velkaro
