#pragma once

#include "platform/ui/images/image.h"

#include <QString>

#include <optional>

namespace velkaro {

// The header's back chevron with the unread count cut out of a round badge after it, as a template
// picture that takes the bar's tint. None when the chevron cannot be drawn.
std::optional<ui::Image> makeBackBadgeImage(const QString& text);

}  // namespace velkaro
