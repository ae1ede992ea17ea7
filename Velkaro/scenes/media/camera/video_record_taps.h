#pragma once

#include "platform/ui/values/geometry.h"

#include <QString>

namespace velkaro {

// The reset corner's mirror image, whose tap ends the video record step: left and right swap; any
// other mode gives the lower-left corner.
QString mirroredResetCorner(const QString& resetMode);

// The record button's area: below 0.6 of the height upright, right of 0.6 of the width on its side.
bool isInRecordArea(ui::Point point, ui::Size size, bool landscape);

// The zoom a pinch of that scale gives from the level of the last pinch: 1 to 5, and never past what
// the camera can do.
double pinchedZoomLevel(double previousLevel, double scale, double cameraMaximum);

}  // namespace velkaro
