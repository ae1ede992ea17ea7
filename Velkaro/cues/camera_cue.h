#pragma once

#include "Velkaro/cues/cue_registry.h"
#include "Velkaro/cues/screen_cue.h"

namespace velkaro {

// The back lens a camera screen asks for ("Camera Lens").
enum class CameraLensChoice { normal, wide, telephoto };
// The size of a real recording ("Save Camera Resolution").
enum class RecordResolutionChoice { r720, r1080, r4k };

// "Photo": the imitated camera app for one shot, kept as the player's last photo.
class CameraCue : public ScreenCue {
public:
    struct Settings {
        SettingRead defaultSelfieCamera, stayInCue, useLastPhoto, zoomMode, saveToDevice, flashOn;
    };
    static const SettingsTable<Settings>& settingsTable();
    static CueTypeRow typeRow();

    using ScreenCue::ScreenCue;
};

// "Camera": another app's camera drawn by two overlay pictures over the live camera; the next step
// completes the cue only after the current command has been handled.
class CustomCameraCue : public Cue {
public:
    enum class TapAction { gotoNextCue, none };
    struct Settings {
        SettingRead selfie, cameraLens, saveToDevice, tapAction, standbyOverlay, shutterClicked, shutterTapAreaImage;
    };
    static const SettingsTable<Settings>& settingsTable();
    static CueTypeRow typeRow();

    using Cue::Cue;
    void run(CuePlayer& player, bool animated, Completion completion) override;
};

// "VideoRecord": a video-recording app over the live camera, its recording real when it is kept.
class VideoRecordCue : public ScreenCue {
public:
    enum class InputSource { front, back };
    enum class AfterRecord { idle, nextCue };
    struct Settings {
        SettingRead saveCameraResolution, hideTimecodeAtIdle, recordWithColorFilter, cameraLens, inputSource, idle, recording,
            frameRate, useSolidColor, solidColor, labelOpacity, labelSize, idleLabel, recordLabel, alwaysShowLabel, saveToDevice,
            ignoreTaps, afterRecord, showTimecode, timecodeOriginX, timecodeOriginY, timecodeSizeWidth, timecodeSizeHeight,
            flashlight, autoStartRecording;
    };
    static const SettingsTable<Settings>& settingsTable();
    static CueTypeRow typeRow();

    using ScreenCue::ScreenCue;
};

// "VideoCamera": the newest look's camera app in video mode.
class VideoCameraCue : public ScreenCue {
public:
    struct Settings {
        SettingRead saveToDevice, zoomMode, flashOn, saveCameraResolution, recordWithColorFilter, frameRate, useLastPhoto,
            defaultSelfieCamera, stayInCue;
    };
    static const SettingsTable<Settings>& settingsTable();
    static CueTypeRow typeRow();

    using ScreenCue::ScreenCue;
};

}  // namespace velkaro
