#pragma once

#include <vector>

#include "Orbisk/model/cue.h"

namespace orbisk {

// A notification arriving on the lock screen; its content lives in a "NotificationData" group.
class NotificationScreenCue : public Cue {
public:
    static constexpr QLatin1String notificationDataGroupTypeID{"NotificationData"};

    QString defaultTitle() const override { return QStringLiteral("Notification Screen"); }
    QString exportTypeTag() const override { return QStringLiteral("Notification"); }
    QString archiveClassName() const override { return QStringLiteral("NotificationScreenCue"); }
    QString defaultSummary() const override;
    void setupSettings() override;

    // The 40 settings of a new notification group, built afresh on every call.
    static std::vector<SettingPtr> makeNotificationDataSettings();
    // Puts the builder above into the group templates (also done by every setupSettings).
    static void registerGroupTemplate();
};

// A run of notifications taken from a data table.
class MultipleNotificationScreenCue : public Cue {
public:
    QString defaultTitle() const override { return QStringLiteral("Multiple Notification Screen"); }
    QString exportTypeTag() const override { return QStringLiteral("MultipleNotification"); }
    QString archiveClassName() const override { return QStringLiteral("MultipleNotificationScreenCue"); }
    QString defaultSummary() const override { return QStringLiteral("Multiple Notification"); }
    void setupSettings() override;
};

// A notification banner over the current screen.
class NotificationOverlayCue : public Cue {
public:
    QString defaultTitle() const override { return QStringLiteral("Notification Overlay"); }
    QString exportTypeTag() const override { return QStringLiteral("NotificationOverlay"); }
    QString archiveClassName() const override { return QStringLiteral("NotificationOverlayCue"); }
    void setupSettings() override;
};

// The lock screen with its unlock: swipe, passcode or face recognition.
class LockScreenCue : public Cue {
public:
    QString defaultTitle() const override { return QStringLiteral("Lock Screen"); }
    QString exportTypeTag() const override { return QStringLiteral("LockScreen"); }
    QString archiveClassName() const override { return QStringLiteral("LockScreenCue"); }
    void setupSettings() override;
};

// The lock screen with a now-playing audio widget.
class AudioPlayerLockScreenCue : public Cue {
public:
    QString defaultTitle() const override { return QStringLiteral("Audio Player Lock Screen"); }
    QString exportTypeTag() const override { return QStringLiteral("AudioPlayerLockScreen"); }
    QString archiveClassName() const override { return QStringLiteral("AudioPlayerLockScreenCue"); }
    void setupSettings() override;
};

}  // namespace orbisk
