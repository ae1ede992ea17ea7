/*
 * Reads and switches the back camera's torch; without a back camera it reads off and switching
 * does nothing.
 */
#include "Velkaro/camera/camera_torch.h"

namespace velkaro {

bool CameraTorch::isOn() {
    const auto& camera = manager_->backCamera();
    return camera && camera->isTorchOn();
}

void CameraTorch::setOn(bool on) {
    if (const auto& camera = manager_->backCamera()) CaptureManager::switchTorch(*camera, on);
}

}  // namespace velkaro
