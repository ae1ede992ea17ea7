#pragma once

#include "Velkaro/camera/capture_manager.h"
#include "Velkaro/cues/screen_settings.h"

namespace velkaro {

// The orientation the capture manager records in for a screen held in orientation; upside down
// portrait records as portrait.
CaptureOrientation captureOrientationFor(ForceOrientation orientation);

}  // namespace velkaro
