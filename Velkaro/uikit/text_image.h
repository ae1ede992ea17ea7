#pragma once

#include "platform/ui/images/image.h"
#include "platform/ui/values/color.h"
#include "platform/ui/values/font.h"

#include <QString>

#include <optional>

namespace velkaro {

// The text drawn in one line in the font and colour on a clear picture exactly its size, at the
// screen's scale; none when there is nothing to draw.
std::optional<ui::Image> makeTextImage(const ui::Font& font, const ui::Color& colour, const QString& text);

}  // namespace velkaro
