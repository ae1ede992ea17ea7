/*
 * Holds the measurements for placing keys, gaps and pop-ups. Fixed measurements are compile-time
 * constants, while those that depend on size are functions that mostly go through thresholdValue.
 * Portrait, landscape, tablet and newer looks have separate entries, so the caller has to choose
 * the one that fits; few functions make that choice themselves.
 */
#pragma once

#include "platform/ui/values/geometry.h"

#include <initializer_list>

namespace velkaro {

// Threshold lookup: thresholds ascend and values has one entry more. The highest threshold the
// measurement reaches picks the value after it; below every threshold the first value.
double thresholdValue(std::initializer_list<double> values, std::initializer_list<double> thresholds, double measurement);

// The numbers that place the imitated keyboard's keys. Widths are the keyboard bounds' width.
struct LayoutConstants {
    static constexpr double landscapeAspectThreshold = 2;

    // A threshold belongs to the step above it: 399 gives 3, 400 gives 4.
    static double sideEdgePortrait(double width) { return thresholdValue({3, 4}, {400}, width); }
    static constexpr double sideEdgeLandscape = 3;
    static constexpr double tabletSideEdge = 12;
    static constexpr double tabletBottomEdge = 28;
    static constexpr double os27SideEdge = 6.5;
    static constexpr double os27BottomEdge = 18;
    static constexpr double notchedLandscapeSideEdge = 64;
    // Unlike its neighbours this takes the content width: 699 gives 522 and 700 gives 524.
    static double shrunkWidth(double contentWidth) { return thresholdValue({522, 524}, {700}, contentWidth); }
    static constexpr double shrinkMinimumWidth = 600;
    static double topEdgePortrait(double width) { return thresholdValue({12, 10, 8}, {350, 400}, width); }
    static constexpr double topEdgeLandscape = 6;
    static constexpr double os27TopEdge = 26;
    // Wider keyboards get tighter rows: 320 gives 15, 375 gives 11 and 430 gives 10.
    static double rowGapPortrait(double width) { return thresholdValue({15, 11, 10}, {350, 400}, width); }
    static constexpr double rowGapLandscape = 7;
    static constexpr double os27RowGap = 11;
    static double lastRowGapPortrait(double width);
    static constexpr double lastRowGapLandscape = 7;
    static constexpr double os27LastRowGap = 11;
    static constexpr double os27KeyHeight = 45;
    // The count is the number of keys, and matters only off tablets: 11 keys at 320 get a gap of
    // 5, but 10 keys at the same width get 6.
    static double keyGapPortrait(int count, double width, bool tablet);
    static double keyGapLandscape(int count, double width, bool tablet);

    static constexpr int sidedRowStandardCount = 10;
    static constexpr int sidedRowMinimumKeys = 7;
    static constexpr double sidedRowSpecialSlopePortrait = 1;
    static constexpr double sidedRowSpecialOffsetPortrait = -14;
    static constexpr double sidedRowSpecialSlopeLandscape = 0.9231;
    static constexpr double sidedRowSpecialOffsetLandscape = -9.4615;

    struct BottomRowRatios {
        double left;
        double right;
    };
    // The style is tested first, then the home button; landscape counts only when neither applies.
    static BottomRowRatios bottomRowRatios(bool os27PhoneStyle, bool homeButtonPhone, bool landscape);
    static constexpr double bottomRowKeyGapPortrait = 6;
    // The gap shrinks as the width grows: 480 gives 8, 568 gives 7 and 700 gives 5.
    static double bottomRowKeyGapLandscape(double width) { return thresholdValue({8, 7, 5}, {500, 700}, width); }
    static constexpr double micKeyRatio = 0.765;

    static constexpr double tabletFlexibleKeyMargin = 4;

    // Measured against the screen, not the keyboard bounds: 320 gives 102, 350 and up gives 108.
    static double popupTotalHeight(double screenWidth) { return thresholdValue({102, 108}, {350}, screenWidth); }
    static constexpr double popupGap = 8;
    static constexpr double popupWidthIncrement = 26;
    static constexpr ui::Size os27PopupSize{59.33, 65.67};
    static constexpr double os27PopupLift = 3.17;
    static constexpr ui::Size os27EmojiPopupSize{67.33, 63.33};
    static constexpr double os27EmojiPopupLift = 5.67;
    static constexpr double popupEdgeMargin = 3;
    static double os26PopupOffset(bool os26AndLater) { return os26AndLater ? 8 : 0; }
};

}  // namespace velkaro
