/*
 * Supplies the chroma-key panel's fallback preference values and turns its four percentages into
 * an opaque colour.
 */
#include "Velkaro/chrome/chroma_keys.h"

#include "platform/foundation/preferences.h"

namespace velkaro {

void registerChromaDefaults() {
    foundation::Preferences::standard().registerDefaults({
        {ChromaKeys::red, 75.0},
        {ChromaKeys::green, 75.0},
        {ChromaKeys::blue, 75.0},
        {ChromaKeys::bright, 100.0},
        {ChromaKeys::track, 30.0},
        {ChromaKeys::trackSize, 60.0},
    });
}

ui::Color chromaKeyColor(double red, double green, double blue, double bright) {
    // Two percentages multiply to at most 10000, so 75 red at 100 brightness gives 0.75.
    return {red * bright / 10000, green * bright / 10000, blue * bright / 10000, 1};
}

}  // namespace velkaro
