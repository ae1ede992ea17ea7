#pragma once

#include "Velkaro/cues/cue_settings.h"

namespace velkaro {

// Where a video call starts.
enum class VideoCallStart { incoming, outgoing, inProgress, incomingOnly, outgoingOnly };
// The corner the local camera picture sits in while the call runs.
enum class CameraViewLocation { topRight, topLeft, bottomRight, bottomLeft };
enum class CameraInputSource { front, back };
enum class SaveCameraResolution { r720, r1080, r4k };

// The settings the FaceTime and Signal screens read beside the call settings; FaceTime alone reads
// the end screen, the input source and the caller picture's hiding.
struct VideoCallSettings {
    SettingRead saveCameraResolution, recordWithColorFilter, useRawVideo, cameraViewWidth, cameraViewHeight, showLiveCamera,
        fps, connectingDuration, moveToInProgressDelay, saveToDevice;
    SettingRead cornerTrackingMarks, centerTrackingMark, trackingMarkColor, trackingMarkTransparency, trackingMarkSize;
    SettingRead trackingTopLeftX, trackingTopLeftY, trackingTopRightX, trackingTopRightY, trackingBottomLeftX,
        trackingBottomLeftY, trackingBottomRightX, trackingBottomRightY;
    SettingRead solidColor, selfieSolidColor, inProgressImageFile, darkerCameraView, cameraViewLocation, displayUIControls,
        inProgressVideoFile, whereToStart, outgoingDuration;
    SettingRead useEndScreen, endScreenOverlay, inputSource, hideBubbleProfilePic;

    static const SettingsTable<VideoCallSettings>& table();
    // The rows a FaceTime cue declares (all of them) and a Signal cue declares beside its caller picture's.
    static std::vector<SettingField> faceTimeFields();
    static std::vector<SettingField> signalFields();
};

}  // namespace velkaro
