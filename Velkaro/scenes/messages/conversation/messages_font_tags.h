#pragma once

#include "platform/ui/text/attributed_string.h"
#include "platform/ui/values/color.h"
#include "platform/ui/values/font.h"

#include <QString>

#include <map>
#include <optional>

namespace velkaro {

// Fonts by lower-case key ("bold", "semibold", "regular"), for the tags of date headers and status lines.
using MessagesFontTable = std::map<QString, ui::Font>;

// The three weights at a size: of the system font, or of the list's own font when one was chosen.
MessagesFontTable messagesStatusFonts(double size, const std::optional<ui::Font>& chosenFont);

// A script's tagged text: "\n" (backslash, n) breaks the line, and "<key>" switches to the table's
// font for the text after it. Untagged text, unknown keys and pieces with more than one ">" take the
// semibold font, else the regular one, else the fallback.
ui::AttributedString fontTaggedText(const QString& source, const MessagesFontTable& fonts, const ui::Font& fallback,
                                    const ui::Color& color);

}  // namespace velkaro
