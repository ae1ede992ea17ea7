/*
 * Declares the cue classes for screens that imitate the phone's own system views. They differ in
 * the names they return and in the rows that setupSettings declares; the row lists themselves are
 * in the source file, out of sight of users of this header. Each class gives a title, an export
 * tag and an archive class name as separate strings, and two of them also name an icon.
 */
#pragma once

#include "Orbisk/model/cue.h"

namespace orbisk {

// One home-screen page with a dock, its icons and texts from tables.
class HomeScreenCue : public Cue {
public:
    // Title and export tag happen to be equal here, but they are separate values, as the scrolling
    // cue below shows.
    QString defaultTitle() const override { return QStringLiteral("HomeScreen"); }
    QString exportTypeTag() const override { return QStringLiteral("HomeScreen"); }
    QString archiveClassName() const override { return QStringLiteral("HomeScreenCue"); }
    void setupSettings() override;
};

// Five home-screen pages the performer scrolls through.
class ScrollingHomeScreenCue : public Cue {
public:
    // The title has a space that the tag lacks, so neither can be used in place of the other.
    QString defaultTitle() const override { return QStringLiteral("Scrolling HomeScreen"); }
    QString exportTypeTag() const override { return QStringLiteral("ScrollingHomeScreen"); }
    QString archiveClassName() const override { return QStringLiteral("ScrollingHomeScreenCue"); }
    void setupSettings() override;
};

// Declares two tables, one for the apps and one for the dock, next to an asset folder and a home
// animation switch that starts off.
class AppSwitcherCue : public Cue {
public:
    QString defaultTitle() const override { return QStringLiteral("App Switcher"); }
    QString exportTypeTag() const override { return QStringLiteral("AppSwitcher"); }
    QString archiveClassName() const override { return QStringLiteral("AppSwitcherCue"); }
    void setupSettings() override;
};

// Swipeable cards over a background.
class SwipeRightCue : public Cue {
public:
    QString defaultTitle() const override { return QStringLiteral("Swipe Right"); }
    QString exportTypeTag() const override { return QStringLiteral("SwipeRight"); }
    QString archiveClassName() const override { return QStringLiteral("SwipeRightCue"); }
    void setupSettings() override;
};

// One colour over the whole screen, with tracking marks for a filming camera.
class SolidColorCue : public Cue {
public:
    QString defaultTitle() const override { return QStringLiteral("Solid Color"); }
    QString exportTypeTag() const override { return QStringLiteral("SolidColor"); }
    QString iconName() const override { return QStringLiteral("CueIcon_SolidColor"); }
    QString archiveClassName() const override { return QStringLiteral("SolidColorCue"); }
    void setupSettings() override;
};

// Differs from its neighbours in turning the status bar off before the common rows are declared,
// so it has no such row.
class SleepCue : public Cue {
public:
    QString defaultTitle() const override { return QStringLiteral("Sleep"); }
    QString exportTypeTag() const override { return QStringLiteral("Sleep"); }
    QString archiveClassName() const override { return QStringLiteral("SleepCue"); }
    void setupSettings() override;
};

// Adds two switches to the common rows: the medical ID one starts on, the location one off.
class PowerOffCue : public Cue {
public:
    // Written as one word, unlike "App Switcher" above, and thus equal to the export tag.
    QString defaultTitle() const override { return QStringLiteral("PowerOff"); }
    QString exportTypeTag() const override { return QStringLiteral("PowerOff"); }
    QString archiveClassName() const override { return QStringLiteral("PowerOffCue"); }
    void setupSettings() override;
};

// Adds two decimal rows, both from 0 to 9999 and starting at 0.
class StopwatchCue : public Cue {
public:
    QString defaultTitle() const override { return QStringLiteral("Stopwatch"); }
    QString exportTypeTag() const override { return QStringLiteral("Stopwatch"); }
    // Names the blank screen icon and not one of its own; a test pins this string.
    QString iconName() const override { return QStringLiteral("CueIcon_BlankScreen"); }
    QString archiveClassName() const override { return QStringLiteral("StopwatchCue"); }
    void setupSettings() override;
};

// The ringing alarm, unlocked after a delay.
class AlarmCue : public Cue {
public:
    QString defaultTitle() const override { return QStringLiteral("Alarm"); }
    QString exportTypeTag() const override { return QStringLiteral("Alarm"); }
    QString archiveClassName() const override { return QStringLiteral("AlarmCue"); }
    void setupSettings() override;
};

}  // namespace orbisk
