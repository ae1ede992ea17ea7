#pragma once

#include <QString>

namespace velkaro::photo_frame_settings {

// The names of the photo-frame settings the picture screens share: where the frame or the last photo
// is laid over the screen, in percent of the screen or in pixels.
inline const QString usePercentage = QStringLiteral("Use Percentage for Overlay Frame");
inline const QString originX = QStringLiteral("Photo Frame Origin X");
inline const QString originY = QStringLiteral("Photo Frame Origin Y");
inline const QString width = QStringLiteral("Photo Frame Size Width");
inline const QString height = QStringLiteral("Photo Frame Size Height");
inline const QString cornerRadius = QStringLiteral("Photo Frame Corner Radius");
inline const QString overlayLastPhoto = QStringLiteral("Overlay Last Photo");

}  // namespace velkaro::photo_frame_settings
