#pragma once

#include "Velkaro/cues/player_look.h"

#include <functional>
#include <optional>

namespace velkaro {

// The height of the conversation header, before the settings add theirs, and what the phone's kind
// changes about its parts.
struct MessagesHeaderMetrics {
    double height = 84;
    double extraScrollInset = 0;
    double buttonTopInset = 0;
    double centerTopOffset = 0;
    double centerLabelOffset = 0;
    bool oneLineTitle = false;  // landscape: the name and a small arrow in one line
};

struct MessagesHeaderDevice {
    bool notched = false;
    bool dynamicIsland = false;
    bool landscape = false;
};

MessagesHeaderMetrics messagesHeaderMetrics(Appearance look, const MessagesHeaderDevice& device);

// The picture's height, the height the header grows by and the title's font, from the look and the
// "Header Image Size (%)" and "Header Title Size (%)" settings.
struct MessagesHeaderSizes {
    double pictureHeight = 38;
    double extraHeight = 0;
    double titleSize = 14;
    bool boldTitle = false;
};

struct MessagesHeaderSizeRequest {
    bool landscape = false;
    double titleSize = 14;
    std::optional<double> imagePercent;
    std::optional<double> titlePercent;
    // The title's fitting height in the font of that size (bold or not).
    std::function<double(double size, bool bold)> titleHeight;
};

MessagesHeaderSizes messagesHeaderSizes(Appearance look, const MessagesHeaderSizeRequest& request);

}  // namespace velkaro
