#pragma once

#include "Velkaro/cues/cue_registry.h"
#include "Velkaro/cues/screen_cue.h"
#include "Velkaro/cues/overlay_data_lines.h"
#include "platform/ui/images/image.h"
#include "platform/ui/text/attributed_string.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace velkaro {

class ImageFileSetting;

// One imitated notification, with the record's defaults for what its settings leave out. The cue's list
// and the screens showing it share each record; a screen sets didDisplay once it has started, or chosen to
// skip, the record's arrival, and animates only records whose flag is still clear.
struct NotificationData {
    bool didDisplay = false;
    // The text without its link markup, each backslash-n a line break; as shown, the links underlined in
    // the player's calibrated black and the rest without attributes.
    QString message;
    ui::AttributedString attributedMessage;
    double messageFontSize = 16;
    QString when;
    double whenFontSize = 12;
    // Each "<br>" and backslash-n a line break.
    QString senderName;
    double appNameFontSize = 14;
    QString appName = QStringLiteral("PHONE");
    double senderFontSize = 16;
    // The app icon, the custom icon or a contact picture; over a contact picture the app's badge.
    std::optional<ui::Image> icon;
    std::optional<ui::Image> subIcon;
    QString replyText;
    std::optional<ui::Image> attachment;
    double attachmentSize = 32;
    // The notifications stacked behind this one; 0 for a single one.
    int groupCount = 0;
    // Not empty: the cells' extra-title variants.
    QString extraTitle;
    // A whole notification drawn beforehand, for the screens that show custom notifications.
    std::optional<ui::Image> customImage;
};

// "Icon type".
enum class NotificationIconType { phone, message, custom };

// One notification's settings, as a notification cue, a data line or the banner gives them. The banner
// offers neither the sound nor the rows after it.
struct NotificationSettings {
    SettingRead message, when, senderName, appName, iconType, customIcon, attachmentImage, notificationAudio;
    SettingRead messageFontSize, senderFontSize, appNameFontSize, attachmentSize;
    SettingRead customNotification, whenFontSize, extraTitle, replyText, groupCount;
};
const SettingsTable<NotificationSettings>& notificationSettingsTable();

// What the notification screens read of the presenting cue, beside the lock screen's own settings.
struct NotificationScreenSettings {
    SettingRead useTransition, clearPreviousNotifications, makeNewNotification, tapToContinue, numberOfTaps;
    SettingRead numberOfFingers, alwaysUseSystemFont, hideBottomIcons, vibrate, enableAnimation;
};
const SettingsTable<NotificationScreenSettings>& notificationScreenSettingsTable();

// What the OS13 and classic notification screens read of their lock screen beside those.
struct NotificationLockSettings {
    SettingRead delayForBottomText, removeSpaceOnTop, delayBeforeUnlock, backgroundAfterSwipe, disableUnlock;
};
const SettingsTable<NotificationLockSettings>& notificationLockSettingsTable();

// What one step of a notification screen reads of its cue in one pass, beside its lock screen's step: the
// screen's rows, the lock rows of the older screens and the notification the cue describes (its sound).
struct NotificationScreenStepSettings : NotificationScreenSettings, NotificationLockSettings, NotificationSettings {};
const SettingsTable<NotificationScreenStepSettings>& notificationScreenStepSettingsTable();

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
    // "Popup Notification", followed by the group's name when the cue refers to one.
    QString displayName() const override;
    // One record from the cue's settings over its group's; only "Custom Notification" is calibrated.
    void calibrateSettings(CuePlayer& player) override;
    // Presents the screen with the cue's settings over its group's (none when the group is gone) and
    // completes on the next step command.
    void run(CuePlayer& player, bool animated, Completion completion) override;

    // What a notification of the cue reads: the cue's own settings, with each of its group's whose name
    // they lack; only its own when it refers to no group; none when the group it refers to is gone.
    std::optional<SettingsByName> notificationTable() const;
    // Builds one notification from a settings table and appends it.
    void makeNotificationData(const SettingsByName& settings, CuePlayer& player);

    std::vector<std::shared_ptr<NotificationData>> notifications;
    int startAnimationIndex = 0;

protected:
    // The pictures the notifications of one preparation load, by file: thousands of lines often name one
    // icon or attachment, and each would decode and calibrate its own copy.
    std::map<QString, std::optional<ui::Image>> loadedPictures;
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
    QString displayName() const override { return Cue::displayName(); }
    void calibrateSettings(CuePlayer& player) override;
    void run(CuePlayer& player, bool animated, Completion completion) override {
        runStandardScreen(player, animated, completion);
    }
    // The lines' pictures by file, calibrated once for the pass: thousands of lines often name one.
    using LinePictures = std::map<std::optional<QString>, std::shared_ptr<ImageFileSetting>>;
    void parseNotificationLine(const QString& line, CuePlayer& player, LinePictures& pictures);

    // Seconds between two notifications arriving; none when the cue does not say.
    std::optional<double> notificationInterval;
};

}  // namespace velkaro
