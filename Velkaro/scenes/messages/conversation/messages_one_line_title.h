#pragma once

#include "platform/ui/controls/label.h"
#include "platform/ui/values/color.h"

#include <QString>

namespace velkaro {

// The header's title in landscape: the name in 18-point semibold with a small arrow after it,
// centred on the text.
void setOneLineTitle(ui::Label& label, const QString& name, const ui::Color& color);

}  // namespace velkaro
