#pragma once

#include <QString>

namespace velkaro {

// What the player says when the device refuses it the camera, the microphone or the photo library.
struct PermissionAlertTexts {
    static const QString title;  // "Error"
    static const QString cameraDenied;
    static const QString microphoneForCameraDenied;
    static const QString microphoneDenied;
    static const QString photoLibraryDenied;
};

}  // namespace velkaro
