#pragma once

#include "Velkaro/cues/cue.h"
#include "Velkaro/cues/cue_registry.h"
#include "platform/ui/images/image.h"

#include <optional>

namespace velkaro {

class GroupReferenceSetting;

// The caller's group of settings that the call cues share through their "Call data" setting.
struct CallGroup {
    // "Name Font Style"; Auto leaves the screen's own weight.
    enum class NameFontStyle { bold, semibold, regular, light, automatic };
    // "Audio source".
    enum class AudioSource { bluetooth, airPods, airPodsPro };

    // What the call cues and the call pop-up read of the group (the call screens read the rest).
    struct Settings {
        SettingRead unknownFaceTimeStatus, hideFaceTimeButton;
        SettingRead callerName, nameFontSize, callSource, sourceFontSize, vibrate, bubbleProfilePic, faceTime, useGlobalTimer;
        // What every call screen sets up from.
        SettingRead emergencyCall, contactPoster, nameFontStyle, hangUpWithRemote, isIncomingCall, audioSource,
            disableWallpaperBlur, largeProfilePic, wasLocked, bubbleProfilePicSize;
        // What the call-in-progress screen adds.
        SettingRead preCallingDuration, callEndedDuration, startingTime, timerVisibility, preCallAudio, incomingAudio,
            callingText, muteState, buttonFontSize, autoEnableAudioButton, assetFiles, audioOutputList,
            defaultAudioOutputIndex;
        // What the call-waiting screen adds (the incoming call rings with it too).
        SettingRead customRingtone;
        // What the incoming call adds.
        SettingRead blinkFlashlight, showMessageIcon;
    };
    static const SettingsTable<Settings>& groupTable();
    static const QString callDataName;
    static const SettingField& callDataField();
    // The cue's "Call data" reference when it is one.
    static std::shared_ptr<GroupReferenceSetting> reference(const Cue& cue);
    // The cue's settings with the group's added where the cue has none of the name; none when there is
    // no reference or its group is gone.
    static std::optional<SettingsByName> mergedSettings(const Cue& cue);
    // plain, or prefix + the reference's group name when the cue has a reference (its group may be gone).
    static QString displayName(const Cue& cue, const QString& plain, const QString& prefix);
};

// The call run: presents the scene key's screen with the merged settings (always animated), or nothing
// without a group; then waits for the next step unless a wait or tap overlay follows.
class CallCue : public Cue {
public:
    using Cue::Cue;
    QString displayName() const override;
    void run(CuePlayer& player, bool animated, Completion completion) override;
};

// One call button drawn while the scene is prepared: its icon padded for the round button and, once
// the call screens installed their drawer, the button's two pictures of it.
// Named apart from the kit's CallSceneButtonCache: two types of one name in one program break both.
struct CallButtonPicture {
    QString assetName;
    ui::Image image;
    std::optional<ui::Color> selectedColor;
    ui::Image normalImage, selectedImage;
};

// "Progress": the call in progress, its six buttons drawn while the scene is prepared.
class CallInProgressCue : public CallCue {
public:
    // The cue's own settings beside its call group's.
    struct Settings {
        SettingRead resetGlobalTimer, defaultLastAudio;
    };
    static const SettingsTable<Settings>& settingsTable();

    // Draws a cache's two pictures from its icon; the call screens install it, so preparing the scene
    // draws them instead of every set-up.
    static std::function<void(CallButtonPicture&)>& drawButton();

    using CallCue::CallCue;
    void calibrateSettings(CuePlayer& player) override;

    std::optional<CallButtonPicture> muteButtonCache, keyPadButtonCache, speakerButtonCache, callButtonCache,
        facetimeButtonCache, contactButtonCache;
};

// "MultipleCallInProgress": two calls, one on hold; its name names both groups.
class MultipleCallInProgressCue : public CallCue {
public:
    // The cue's own settings beside its call group's; the held call's group reads its timer switch
    // through the same table.
    struct Settings {
        SettingRead holdCallData, secondCallOnly, resetGlobalTimer, defaultLastAudio;
    };
    static const SettingsTable<Settings>& settingsTable();
    // The held call's group's settings; empty when the reference is missing or its group is gone.
    static SettingsByName heldCallSettings(const Cue& cue);

    using CallCue::CallCue;
    QString displayName() const override;
};

struct CallCueRows {
    static CueTypeRow incoming();
    static CueTypeRow inProgress();
    static CueTypeRow multipleInProgress();
    static CueTypeRow failed();
    static CueTypeRow waiting();
};

}  // namespace velkaro
