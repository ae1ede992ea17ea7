#pragma once

#include <vector>

#include "Orbisk/model/cue.h"

namespace orbisk {

// The call cues name their caller through a shared "CallData" group.
class IncomingCallCue : public Cue {
public:
    static constexpr QLatin1String callDataGroupTypeID{"CallData"};

    QString defaultTitle() const override { return QStringLiteral("Incoming Call"); }
    QString exportTypeTag() const override { return QStringLiteral("Incoming"); }
    QString archiveClassName() const override { return QStringLiteral("IncomingCallCue"); }
    QString defaultSummary() const override;
    void setupSettings() override;

    // The 42 settings of a new call group, built afresh on every call.
    static std::vector<SettingPtr> makeCallDataSettings();
    // Puts the builder above into the group templates (also done by every setupSettings).
    static void registerGroupTemplate();
};

class CallInProgressCue : public Cue {
public:
    QString defaultTitle() const override { return QStringLiteral("Call In Progress"); }
    QString exportTypeTag() const override { return QStringLiteral("Progress"); }
    QString iconName() const override;
    QString archiveClassName() const override { return QStringLiteral("CallInProgressCue"); }
    QString defaultSummary() const override;
    void setupSettings() override;
};

// Two calls at once: the talking one and the one on hold.
class MultipleCallInProgressCue : public Cue {
public:
    QString defaultTitle() const override { return QStringLiteral("Multiple Call In Progress"); }
    QString exportTypeTag() const override { return QStringLiteral("MultipleCallInProgress"); }
    QString iconName() const override;
    QString archiveClassName() const override { return QStringLiteral("MultipleCallInProgressCue"); }
    void setupSettings() override;
};

class CallWaitingCue : public Cue {
public:
    QString defaultTitle() const override { return QStringLiteral("Call Waiting"); }
    QString exportTypeTag() const override { return QStringLiteral("CallWaiting"); }
    QString iconName() const override;
    QString archiveClassName() const override { return QStringLiteral("CallWaitingCue"); }
    QString defaultSummary() const override;
    void setupSettings() override;
};

class CallFailedCue : public Cue {
public:
    QString defaultTitle() const override { return QStringLiteral("Call Failed"); }
    QString exportTypeTag() const override { return QStringLiteral("CallFailed"); }
    QString iconName() const override;
    QString archiveClassName() const override { return QStringLiteral("CallFailedCue"); }
    QString defaultSummary() const override;
    void setupSettings() override;
};

// An incoming-call banner over the current screen.
class IncomingCallPopupCue : public Cue {
public:
    QString defaultTitle() const override { return QStringLiteral("Incoming Call Popup"); }
    QString exportTypeTag() const override { return QStringLiteral("IncomingCallPopup"); }
    QString archiveClassName() const override { return QStringLiteral("IncomingCallPopupCue"); }
    QString defaultSummary() const override;
    void setupSettings() override;
};

}  // namespace orbisk
