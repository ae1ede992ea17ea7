#pragma once

#include "Velkaro/cues/cue_registry.h"
#include "Velkaro/cues/screen_cue.h"
#include "Velkaro/cues/overlay_data_lines.h"
#include "platform/ui/images/image.h"

#include <optional>
#include <vector>

namespace velkaro {

// One imitated notification, with the record's defaults for what its settings leave out.
struct NotificationData {
    QString message;
    QString when;
    QString senderName;
    QString appName = QStringLiteral("PHONE");
    QString iconType;
    double messageFontSize = 16;
    double whenFontSize = 12;
    double appNameFontSize = 14;
    double senderFontSize = 16;
    double attachmentSize = 32;
    int groupCount = 0;
    std::optional<ui::Image> customIcon;
    std::optional<ui::Image> attachmentImage;
};

// One notification's settings, as a notification cue, a data line or the banner gives them.
struct NotificationSettings {
    SettingRead message, when, senderName, appName, iconType, customIcon, attachmentImage, notificationAudio;
    SettingRead messageFontSize, senderFontSize, appNameFontSize, attachmentSize;
};
const SettingsTable<NotificationSettings>& notificationSettingsTable();

// "Notification": the lock screen with notifications; the notification screens read notifications.
class NotificationScreenCue : public ScreenCue {
public:
    // The notification itself sits in the group the cue refers to (notificationSettingsTable()).
    struct Settings {
        SettingRead notificationData;
    };
    static const SettingsTable<Settings>& settingsTable();
    static CueTypeRow typeRow();

    using ScreenCue::ScreenCue;
    // Builds one notification from a settings table and appends it.
    void makeNotificationData(const SettingsByName& settings, CuePlayer& player);

    std::vector<NotificationData> notifications;
    int startAnimationIndex = 0;
};

// "MultipleNotification": one notification per line of its "Notification Data" file.
class MultipleNotificationScreenCue : public NotificationScreenCue {
public:
    struct Settings {
        SettingRead notificationData, assetFiles, startingNumber, secondsBetween;
    };
    static const SettingsTable<Settings>& settingsTable();
    static CueTypeRow typeRow();

    using NotificationScreenCue::NotificationScreenCue;
    void calibrateSettings(CuePlayer& player) override;
    void parseNotificationLine(const QString& line, CuePlayer& player);

    // Seconds between two notifications arriving; none when the cue does not say.
    std::optional<double> notificationInterval;
};

}  // namespace velkaro
