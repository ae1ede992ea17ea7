/*
 * Defines the one title and the four messages that RootViewController's permission checks show in
 * alerts, as fixed strings used without translation.
 */
#include "Velkaro/library/permission_alert_texts.h"

namespace velkaro {

const QString PermissionAlertTexts::title = QStringLiteral("Error");
const QString PermissionAlertTexts::cameraDenied =
    QStringLiteral("Accessing Camera is denied. If you want to play this scene, please allow Camera in Settings app");
// Chosen when the microphone is denied and the camera is not, because checkPermissions tests the
// camera first and shows just one alert.
const QString PermissionAlertTexts::microphoneForCameraDenied = QStringLiteral(
    "Accessing Microphone is denied that's required to use Camera feature. If you want to play this scene, please allow "
    "Microphone in Settings app");
const QString PermissionAlertTexts::microphoneDenied =
    QStringLiteral("Accessing Microphone is denied. If you want to play this scene, please allow microphone in Settings app");
const QString PermissionAlertTexts::photoLibraryDenied = QStringLiteral(
    "Accessing Photo library is denied. If you want to save picture that you will take, please allow photo library access "
    "in Settings app");

}  // namespace velkaro
