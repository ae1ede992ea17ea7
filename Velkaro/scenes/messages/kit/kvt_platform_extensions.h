#pragma once

#include "platform/ui/images/image.h"
#include "platform/ui/values/color.h"

#include <QString>

namespace velkaro {

// The kit's colours (hue, saturation, brightness in single precision).
ui::Color kvt_messageBubbleGreenColor();
ui::Color kvt_messageBubbleBlueColor();
ui::Color kvt_messageBubbleRedColor();
ui::Color kvt_messageBubbleLightGrayColor();
// Red, green and blue each lowered by the amount, never below 0; alpha kept.
ui::Color kvt_colorByDarkeningColorWithValue(const ui::Color& color, double amount);

// The picture's silhouette, through its own alpha, in the colour: same size and scale, upright.
ui::Image kvt_imageMaskedWithColor(const ui::Image& image, const ui::Color& color);
// The same picture mirrored left to right, at its scale.
ui::Image kvt_horizontallyFlippedImage(const ui::Image& image);

// Pixel operations on a bitmap of the picture's size in whole points; results at scale 1.
// Transparency and colour inverted: clear pixels become opaque white, opaque ones clear.
ui::Image negativeAlphaImage(const ui::Image& image);
// Without the fully transparent columns every row starts with (rows at the top for cropTopInset).
// A picture with nothing opaque, or less than a point wide, gives an empty picture.
ui::Image cropLeftInset(const ui::Image& image);
ui::Image cropTopInset(const ui::Image& image);

// White space and line breaks removed at both ends.
QString kvt_stringByTrimingWhitespace(const QString& text);
// Every Unicode scalar in the kit's emoji set; true for the empty text.
bool containsOnlyEmoji3(const QString& text);

}  // namespace velkaro
