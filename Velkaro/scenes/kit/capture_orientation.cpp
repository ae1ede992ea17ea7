#include "Velkaro/scenes/kit/capture_orientation.h"

namespace velkaro {

CaptureOrientation captureOrientationFor(ForceOrientation orientation) {
    switch (orientation) {
    case ForceOrientation::none: return CaptureOrientation::none;
    case ForceOrientation::landscapeLeft: return CaptureOrientation::landscapeLeft;
    case ForceOrientation::landscapeRight: return CaptureOrientation::landscapeRight;
    case ForceOrientation::portrait:
    case ForceOrientation::portraitUpsideDown: return CaptureOrientation::portrait;
    }
    return CaptureOrientation::none;
}

}  // namespace velkaro
