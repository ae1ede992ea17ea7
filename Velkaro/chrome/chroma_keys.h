#pragma once

#include "platform/ui/values/color.h"

#include <QString>

namespace velkaro {

// The chroma-key panel's preferences, shared with the full-screen chroma-key screen.
struct ChromaKeys {
    static inline const QString red = QStringLiteral("chromaSliderRed");
    static inline const QString green = QStringLiteral("chromaSliderGreen");
    static inline const QString blue = QStringLiteral("chromaSliderBlue");
    static inline const QString bright = QStringLiteral("chromaSliderBright");
    static inline const QString track = QStringLiteral("chromaSliderTrack");
    static inline const QString trackSize = QStringLiteral("chromaSliderTrackSize");
};
// Registers their defaults (75, 75, 75 percent colour, 100 brightness, 30 marker opacity, 60 marker size).
void registerChromaDefaults();
// The key colour of percentages: each channel × brightness ÷ 10000.
ui::Color chromaKeyColor(double red, double green, double blue, double bright);

// Where the panel finds the full-screen chroma-key screen: the app registers it under these names, so the
// panel opens it without knowing its class.
struct ChromaScreen {
    static inline const QString storyboardName = QStringLiteral("Main");
    static inline const QString identifier = QStringLiteral("ChromaMain");
};

// What the chroma-key screen tells the controller that opened it: it has closed, so whatever showed that
// controller can take it down too.
class ChromaScreenOpener {
public:
    virtual ~ChromaScreenOpener() = default;
    virtual void chromaScreenDidClose() = 0;
};

}  // namespace velkaro
