#pragma once

#include "Velkaro/cues/player_look.h"

#include <array>

namespace velkaro {

// The numbers that make the clock's glass look, fixed per system look. Lengths are in points.
struct GlassDigitStyle {
    double dilation;
    double cornerRadius;
    double bevelWidth;
    double normalStrength;
    double refractionOffset;
    double heavyBlurRadius;
    double lightBlurRadius;
    std::array<double, 3> gain;
    double tintAmount;
    std::array<double, 3> tint;
    double coverageMix;
    double rampTop;
    double rampBottom;
    double haloWidth;
    double haloStrength;
    double haloGain;
    double highlightSide;
    bool bothHorizontalEdges;
    double edgeLightStrength;
    double edgeLightExponent;
    double edgeLightReach;
    double edgeLightGain;
    double sideGloss;
    std::array<double, 3> shadeWeights;
    double rimWidth;
    double shadeWidth;
    double topEdgeShade;
    double bottomEdgeShade;
    double sideHighlight;
    double topEdgeHighlight;
    double sideShade;
    double coherenceExponent;
    double edgeDarkening;
    double streakStrength;
    double streakAngle;
    double streakExponent;
    double streakAsymmetry;
    double streakWidth;
    // The later digits: the rounded bold face, its tracking, colon lift and narrower 1.
    bool laterDigits;

    static const GlassDigitStyle os26;
    // os27 and every later look.
    static const GlassDigitStyle os27;
    static const GlassDigitStyle& forLook(Appearance look);
    // The glass clock starts with os26; earlier looks draw their own clock.
    static bool drawsGlass(Appearance look);
};

}  // namespace velkaro
