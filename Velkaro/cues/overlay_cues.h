#pragma once

#include "Velkaro/cues/cue.h"
#include "Velkaro/cues/cue_registry.h"

namespace velkaro {

// "Flashlight": switches the phone's torch and completes at once; the scene end switches it off.
class FlashlightCue : public Cue {
public:
    enum class Switch { on, off, toggle };
    struct Settings {
        SettingRead flashlight;
    };
    static const SettingsTable<Settings>& settingsTable();
    static CueTypeRow typeRow();

    using Cue::Cue;
    void run(CuePlayer& player, bool animated, Completion completion) override;
    void clearCaches() override;
};

// What an overlay's "On Dismiss" choice asks: only "Next Cue" moves the scene on.
enum class DismissAction { nextCue };

// "Alert": an imitated system alert over the screen; completes on the next step or when a button ends
// the alert.
class AlertCue : public Cue {
public:
    // The "Type" choice: "Alert"; anything else is an action sheet.
    enum class Style { alert };
    struct Settings {
        SettingRead title, message, type, onDismiss, buttonDataFile;
    };
    static const SettingsTable<Settings>& settingsTable();
    static CueTypeRow typeRow();

    using Cue::Cue;
    void run(CuePlayer& player, bool animated, Completion completion) override;
};

// "OverlayImage": the overlay picture over the screen; completes on the next step or when the overlay
// ends by itself.
class OverlayImageCue : public Cue {
public:
    // "Tap Action": what a tap on the picture does; "None" lets taps through to the screen.
    enum class TapAction { dismissOverlay, gotoNextCue, none };
    struct Settings {
        SettingRead image, introImages, loopImages, frameRate, enableAnimation, hideWhenGotoNextCue, enableAppearAnimation,
            transitionType, enableDisappearAnimation, tapAction;
    };
    static const SettingsTable<Settings>& settingsTable();
    static CueTypeRow typeRow();

    using Cue::Cue;
    void run(CuePlayer& player, bool animated, Completion completion) override;
};

// "NotificationOverlay": a notification banner over the screen; completes on the next step or when the
// banner ends by itself, and at once (the banner without an end action) before a wait or tap overlay.
class NotificationOverlayCue : public Cue {
public:
    // What the banner reads beside the notification's own settings.
    struct Settings {
        SettingRead whenFontSize, vibrate, timeToStay, onDismiss;
    };
    static const SettingsTable<Settings>& settingsTable();
    static CueTypeRow typeRow();

    using Cue::Cue;
    void run(CuePlayer& player, bool animated, Completion completion) override;
};

}  // namespace velkaro
