#pragma once

#include "platform/ui/values/font.h"
#include "platform/ui/images/image.h"

#include <QString>
#include <QStringList>

namespace ui {

enum class SymbolScale { Small, Medium, Large };

// How a symbol is drawn: its point size (the cap height of text at that size is the glyph's
// reference), stroke weight and relative scale.
struct SymbolConfiguration {
    double pointSize = 17;
    FontWeight weight = FontWeight::Regular;
    SymbolScale scale = SymbolScale::Medium;

    friend bool operator==(const SymbolConfiguration&, const SymbolConfiguration&) = default;
};

// System symbols by name, drawn from our own SVG set (":/ui/symbols"). Symbol images are template
// images: whoever draws them fills them with its tint colour.
class Symbol {
public:
    static bool exists(const QString& name);
    // An empty image for an unknown name.
    static Image image(const QString& name, const SymbolConfiguration& configuration = {}, double displayScale = 3);
    static QStringList names();
};

}  // namespace ui
