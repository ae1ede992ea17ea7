#pragma once

#include "Velkaro/cues/player_look.h"
#include "platform/ui/images/image.h"
#include "platform/ui/values/color.h"
#include "platform/ui/values/font.h"

#include <QString>

#include <vector>

namespace velkaro {

// What every os26 audio bubble shares: fonts, colours, the two waveform pictures, and the bubble's width
// and height. Made once, on first use.
class AudioMessageOS26 {
public:
    static constexpr double plainHeight = 76.34;
    static constexpr double captionLineHeight = 16;
    static constexpr double captionTop = 74.36;
    static constexpr double captionBottom = 8.81;
    static constexpr double captionWidth = 230.55;
    // Added when the row is not drawn with its round crop.
    static constexpr double uncroppedExtra = 7;
    static constexpr double waveWidth = 146, waveHeight = 35;

    static const ui::Font& timeFont();
    static const ui::Font& captionFont();
    static const ui::Font& speedTimeFont();
    static const ui::Color incomingTint;
    static const ui::Color outgoingTimeColor;
    static const ui::Color outgoingWaveColor;
    static const ui::Color outgoingUnplayedColor;
    // Bar heights in points, bar 1 first.
    static const std::vector<double>& incomingBarHeights();
    static const std::vector<double>& outgoingBarHeights();
    static const ui::Image& incomingWaveImage();
    static const ui::Image& outgoingWaveImage();

    // One 2-point bar every 4 points, centred in 146 × 35, as a template the waveform view tints.
    static ui::Image makeWaveImage(const std::vector<double>& barHeights);
    // The voice bubble's width in the look.
    static double bubbleWidth(Appearance look);
    // 0 for a caption of only white space, else 1 or 2 (longer ones count as 2).
    static int captionLineCount(const QString& caption);
    // An outgoing bubble without expansion never shows its caption.
    static double bubbleHeight(bool outgoing, double audioExpand, const QString& caption, bool useRoundCrop);
    // The first baseline of the notes under the bubble, below its bottom edge.
    static constexpr double outgoingCaptionBaseline = 16.73;
    static constexpr double incomingCaptionBaseline = 16.33;
    static constexpr double captionBaseline(bool outgoing, bool useRoundCrop) {
        return (outgoing ? outgoingCaptionBaseline : incomingCaptionBaseline) - (useRoundCrop ? 0 : uncroppedExtra);
    }
    // "mm:ss"; the minutes are not capped.
    static QString timeText(int seconds);
};

}  // namespace velkaro
