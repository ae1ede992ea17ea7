#pragma once

#include "platform/ui/images/image.h"

namespace ui {

// The circular centre-square crop of a picture of w x h points: the square of the shorter side, the longer
// side cut equally at both ends (an odd unit from the right or bottom end), inside the circle that fills it,
// transparent outside it; s x s points at the picture's scale. The crop rectangle takes the point size as
// bitmap coordinates, with neither the scale nor the orientation applied to it, so a picture at scale 2 or 3
// gives a square cut from the upper left part of its bitmap, stretched to s points. No bitmap, or a rectangle
// outside the bitmap: an empty picture.
Image squareCropped(const Image& image);

}  // namespace ui
