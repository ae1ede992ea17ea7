#pragma once

#include "Velkaro/camera/messages_camera_controller.h"
#include "Velkaro/cues/camera_cue.h"
#include "Velkaro/engine/screen_host.h"

#include <memory>
#include <optional>

namespace ui {
class View;
}

namespace velkaro {

// The live preview is one view shared by every camera screen: the one set up last takes it, at the
// back of holder and filling it.
void movePreviewInto(const std::shared_ptr<ui::View>& holder, MessagesCameraController& camera);

// Starts the shared camera with its best format, unless it runs or the player prepares a scene (then
// the screens are only being pictured).
void startCameraUnlessPreparing(MessagesCameraController& camera, const ScreenHost& host);

// Flips to the front camera when wanted and not facing it, or back when facing it and not wanted.
void faceCamera(MessagesCameraController& camera, bool front);

// The back lens a cue asks for, applied while a back camera is active (kept for later otherwise).
void applyLensChoice(MessagesCameraController& camera, CameraLensChoice lens);

// The movie size a cue's resolution choice stands for.
CaptureManager::RecordResolution recordResolution(RecordResolutionChoice choice);

// A cue's frame rate for the camera; none, 0 or a rate past any camera's keeps the one in force.
void applyFrameRate(MessagesCameraController& camera, std::optional<double> framesPerSecond);

// The photo as later screens keep it: the width kept and the middle cut to three by four.
QImage portraitCrop(const QImage& photo);

}  // namespace velkaro
