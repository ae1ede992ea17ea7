#pragma once

#include "platform/ui/images/image.h"

#include <QString>

namespace velkaro {

// The first character (a whole grapheme, never half of one), upper-cased, of every word of a name
// (empty words skipped).
QString allInitials(const QString& name);
// The same, of the first two words only.
QString contactInitials(const QString& name);
// A disc with white initials, as the phone draws a contact without a picture: grey, or the background
// picture when one is given.
ui::Image makeContactInitialsImage(const QString& initials, double scale = 1, const QImage& background = {});

}  // namespace velkaro
