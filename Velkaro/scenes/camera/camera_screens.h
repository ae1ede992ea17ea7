#pragma once

namespace velkaro {

// Registers the camera app's screen.
void registerCameraScreens();

}  // namespace velkaro
