#pragma once

#include "platform/imaging/color_calibration.h"

#include <QSizeF>

namespace velkaro {

// What preparing media for a performance needs to know of the player: its colour calibration and the
// display the pictures are shown on (bounds in points and the pixel scale).
struct CalibrationContext {
    imaging::ColorCalibration calibration;
    QSizeF screenSize{390, 844};
    qreal screenScale = 3;
};

}  // namespace velkaro
