#pragma once

#include "platform/ui/controls/label.h"
#include "platform/ui/images/image.h"

#include <QString>

#include <functional>

namespace velkaro {

// How a clock drawn from digit pictures is set: each digit and ":" becomes the picture named prefix + that
// character, heightFactor × the font's cap height tall (times its scale), centred on the cap height plus
// baselineOffset, followed by a hair space kerned by spacing; every other character stays text.
struct InlineImageText {
    QString prefix;
    double heightFactor = 1;
    double baselineOffset = 0;
    double spacing = 0;
    double digitScale = 1;
    double colonScale = 1;
};

// The characters a clock's text keeps; more never fit a screen.
inline constexpr qsizetype maximumInlineImageTextLength = 64;

// The label's attributed text for text; picture looks a name up (an empty image drops the character).
// A text past maximumInlineImageTextLength is cut there, said once.
void setTextWithInlineImages(ui::Label& label, const QString& text, const InlineImageText& style,
                             const std::function<ui::Image(const QString& name)>& picture);

}  // namespace velkaro
