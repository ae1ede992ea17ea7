/*
 * Turns a step's video call settings into the values the calls work with. Reading overwrites a
 * value where the step gives a usable one, so earlier steps' values carry over, while the call
 * flags are cleared and set apart from that.
 */
#include "Velkaro/scenes/calls/common/video_call_state.h"

#include <algorithm>
#include <cmath>

namespace velkaro {

namespace {

// A percentage of the screen: a number within 0…100, else none.
std::optional<double> percentage(const SettingRead& setting) {
    const auto value = setting.numberIfSet();
    // Infinity counts as no value here, while 140 becomes 100 and -5 becomes 0.
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return std::clamp(*value, 0.0, 100.0);
}

}  // namespace

// Out of range numbers are pulled in, not refused: -3 gives 0 and infinity gives 86400. NaN is
// refused first, because clamp would hand it through.
std::optional<double> VideoCallState::seconds(const SettingRead& setting) {
    const auto value = setting.numberIfSet();
    if (!value || std::isnan(*value)) return std::nullopt;
    // A day is as long as any step waits; beyond it a timer would overflow the clock's arithmetic.
    return std::clamp(*value, 0.0, 86400.0);
}

void VideoCallState::clearCallFlags() {
    isOutgoing = isIncomingOnly = isOutgoingOnly = didDecline = isInProgress = false;
}

void VideoCallState::read(const VideoCallSettings& settings) {
    if (const auto resolution = settings.saveCameraResolution.choice<SaveCameraResolution>()) recordResolution = *resolution;
    if (const auto filter = settings.recordWithColorFilter.onIfSet()) recordWithFilter = *filter;
    if (const auto width = percentage(settings.cameraViewWidth)) cameraViewWidthPer = *width;
    if (const auto height = percentage(settings.cameraViewHeight)) cameraViewHeightPer = *height;
    if (const auto live = settings.showLiveCamera.onIfSet()) useLiveCamera = *live;
    if (const auto connecting = seconds(settings.connectingDuration)) connectingDuration = *connecting;
    if (const auto delay = seconds(settings.moveToInProgressDelay)) moveToInProgressDelay = *delay;
    if (const auto saving = settings.saveToDevice.onIfSet()) save = *saving;
    if (const auto darker = settings.darkerCameraView.onIfSet()) darkerCameraView = *darker;
    // Unlike the values around it, the choice is assigned without a check of its own: a location
    // that is set but not recognised empties the kept one, and a missing one leaves it.
    if (settings.cameraViewLocation) cameraViewLocation = settings.cameraViewLocation.choice<CameraViewLocation>();
    if (const auto controls = settings.displayUIControls.onIfSet()) shouldShowUI = *controls;
}

VideoCallStart VideoCallState::start(const VideoCallSettings& settings) {
    return settings.whereToStart.choice<VideoCallStart>().value_or(VideoCallStart::incoming);
}

// Flags are only raised here, never lowered, so clearCallFlags has to come first or those of the
// previous call stay on.
void VideoCallState::begin(VideoCallStart start) {
    switch (start) {
    case VideoCallStart::incomingOnly: isIncomingOnly = true; break;
    // An outgoing-only call is an outgoing call too, so a test of isOutgoing covers both starts.
    case VideoCallStart::outgoingOnly:
        isOutgoingOnly = true;
        isOutgoing = true;
        break;
    case VideoCallStart::outgoing: isOutgoing = true; break;
    case VideoCallStart::incoming:
    case VideoCallStart::inProgress: break;
    }
}

}  // namespace velkaro
