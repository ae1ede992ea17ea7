/*
 * Works out, without keeping any state, which corner mirrors a reset corner, whether a point lies
 * in the record area and how far a pinch zooms.
 */
#include "Velkaro/scenes/media/camera/video_record_taps.h"

#include "Velkaro/camera/screen/camera_screen_look.h"
#include "Velkaro/engine/reset_gestures.h"

#include <algorithm>

namespace velkaro {

namespace {

constexpr double recordAreaStart = 0.6;

}  // namespace

QString mirroredResetCorner(const QString& resetMode) {
    using namespace reset_modes;
    if (resetMode == upperLeft) return upperRight;
    if (resetMode == upperRight) return upperLeft;
    if (resetMode == lowerRight) return lowerLeft;
    if (resetMode == lowerLeft) return lowerRight;
    return lowerLeft;
}

bool isInRecordArea(ui::Point point, ui::Size size, bool landscape) {
    // Both comparisons are strict, so a point exactly on the boundary is outside.
    return landscape ? point.x > recordAreaStart * size.width : point.y > recordAreaStart * size.height;
}

double pinchedZoomLevel(double previousLevel, double scale, double cameraMaximum) {
    // Raising the camera's maximum to at least 1 first keeps a reported 0 from giving a zoom of 0.
    return std::min(pinchZoom(previousLevel, scale).level, std::max(cameraMaximum, 1.0));
}

}  // namespace velkaro
