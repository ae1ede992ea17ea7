#pragma once

#include "Orbisk/model/cue.h"

namespace orbisk {

// Waits, then goes on to the next cue.
class DelayCue : public Cue {
public:
    QString defaultTitle() const override { return QStringLiteral("Wait"); }
    QString exportTypeTag() const override { return QStringLiteral("Wait"); }
    QString archiveClassName() const override { return QStringLiteral("DelayCue"); }
    // "Wait for <seconds> seconds", or "Wait" without a number of seconds.
    QString defaultSummary() const override;
    void setupSettings() override;
};

// Jumps to the cue whose label tag is "Tag name".
class GotoCue : public Cue {
public:
    QString defaultTitle() const override { return QStringLiteral("Goto Tag"); }
    QString exportTypeTag() const override { return QStringLiteral("Goto"); }
    QString archiveClassName() const override { return QStringLiteral("GotoCue"); }
    void setupSettings() override;
};

// Jumps to a cue by its step number.
class GotoStepCue : public Cue {
public:
    QString defaultTitle() const override { return QStringLiteral("Goto Step"); }
    QString exportTypeTag() const override { return QStringLiteral("GotoStep"); }
    QString iconName() const override { return QStringLiteral("CueIcon_GoToStep"); }
    QString archiveClassName() const override { return QStringLiteral("GotoStepCue"); }
    void setupSettings() override;
};

// An invisible tap or swipe area over the current screen.
class TapToAdvanceOverlayCue : public Cue {
public:
    QString defaultTitle() const override { return QStringLiteral("Tap to Advance Overlay"); }
    QString exportTypeTag() const override { return QStringLiteral("TapToAdvanceOverlay"); }
    QString archiveClassName() const override { return QStringLiteral("TapToAdvanceOverlayCue"); }
    void setupSettings() override;
};

// Several tap areas, each leading to its own tag.
class TapToAdvanceMultipleOverlayCue : public Cue {
public:
    QString defaultTitle() const override { return QStringLiteral("Tap to Advance Multiple Overlay"); }
    QString exportTypeTag() const override { return QStringLiteral("TapToAdvanceMultipleOverlay"); }
    QString archiveClassName() const override { return QStringLiteral("TapToAdvanceMultipleOverlayCue"); }
    void setupSettings() override;
};

// A screen of instruction text for the performer.
class InstructionsCue : public Cue {
public:
    QString defaultTitle() const override { return QStringLiteral("Instructions"); }
    QString exportTypeTag() const override { return QStringLiteral("Instructions"); }
    QString archiveClassName() const override { return QStringLiteral("InstructionsCue"); }
    void setupSettings() override;
};

// A special screen chosen by "Type".
class SpecialCue : public Cue {
public:
    QString defaultTitle() const override { return QStringLiteral("Special"); }
    QString exportTypeTag() const override { return QStringLiteral("Special"); }
    QString archiveClassName() const override { return QStringLiteral("SpecialCue"); }
    void setupSettings() override;
};

// A system alert or action sheet over the current screen.
class AlertCue : public Cue {
public:
    QString defaultTitle() const override { return QStringLiteral("Alert"); }
    QString exportTypeTag() const override { return QStringLiteral("Alert"); }
    QString archiveClassName() const override { return QStringLiteral("AlertCue"); }
    void setupSettings() override;
};

// An image laid over the screen, optionally animated.
class OverlayImageCue : public Cue {
public:
    QString defaultTitle() const override { return QStringLiteral("Overlay Image"); }
    QString exportTypeTag() const override { return QStringLiteral("OverlayImage"); }
    QString archiveClassName() const override { return QStringLiteral("OverlayImageCue"); }
    void setupSettings() override;
};

// Switches the phone's torch.
class FlashlightCue : public Cue {
public:
    QString defaultTitle() const override { return QStringLiteral("Flashlight"); }
    QString exportTypeTag() const override { return QStringLiteral("Flashlight"); }
    QString archiveClassName() const override { return QStringLiteral("FlashlightCue"); }
    void setupSettings() override;
};

// A black screen until a timer runs out or the performer taps.
class ScreenOffCue : public Cue {
public:
    QString defaultTitle() const override { return QStringLiteral("Screen Off"); }
    QString exportTypeTag() const override { return QStringLiteral("ScreenOff"); }
    QString iconName() const override { return QStringLiteral("CueIcon_ScreenOff"); }
    QString archiveClassName() const override { return QStringLiteral("ScreenOffCue"); }
    void setupSettings() override;
};

}  // namespace orbisk
