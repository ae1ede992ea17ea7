#pragma once

#include "Velkaro/cues/video_call_settings.h"

#include <optional>

namespace velkaro {

// What the FaceTime and Signal calls keep between their steps: the call's flags, which each set-up
// clears, and the camera and timing values, which a step without their settings leaves as they were.
struct VideoCallState {
    bool isOutgoing = false;
    bool isIncomingOnly = false;
    bool isOutgoingOnly = false;
    bool didDecline = false;
    // Set once when the call starts to connect.
    bool isInProgress = false;

    bool useLiveCamera = false;
    bool save = false;
    bool shouldShowUI = true;
    bool recordWithFilter = true;
    bool darkerCameraView = false;
    SaveCameraResolution recordResolution = SaveCameraResolution::r720;
    double cameraViewWidthPer = 33;
    double cameraViewHeightPer = 33;
    double connectingDuration = 0.1;
    double moveToInProgressDelay = 1.5;
    std::optional<CameraViewLocation> cameraViewLocation;

    void clearCallFlags();
    // The step's camera, timing and recording values; a missing one keeps what was there.
    void read(const VideoCallSettings& settings);
    // The start the step asks for: "Incoming" for a missing or unknown choice.
    static VideoCallStart start(const VideoCallSettings& settings);
    // Sets the flags of a start; the caller moves an "In progress" start on itself.
    void begin(VideoCallStart start);
    // Seconds of a duration setting: a number from 0 on, else none.
    static std::optional<double> seconds(const SettingRead& setting);
};

}  // namespace velkaro
