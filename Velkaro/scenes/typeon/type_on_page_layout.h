#pragma once

#include "Velkaro/cues/type_on_cue.h"
#include "platform/ui/values/geometry.h"

#include <optional>

namespace velkaro {

struct TypeOnPageInput {
    TextFramePlacing placing = TextFramePlacing::absolute;
    ui::Rect textFrame;            // the four numbers as given
    ui::Size referenceResolution;  // reference placing only
    ui::Size picturePixels;        // the background picture's size in pixels; zero without one
    ui::Size screen;               // the main screen's bounds
};

// Frames that cannot be computed (a zero scale, a zero reference size, numbers that are not
// numbers) are none, so the views keep what they had.
struct TypeOnPageFrames {
    std::optional<ui::Rect> background;
    std::optional<ui::Rect> text;
    std::optional<ui::Size> contentSize;
};

TypeOnPageFrames typeOnPageFrames(const TypeOnPageInput& input);

struct PhotoFrameInput {
    bool percentage = false;
    ui::Rect frame;                     // whole numbers as given, 0 where missing
    std::optional<double> cornerRadius;  // pixels
    ui::Size screenView;
    double scale = 1;  // pixels per point
};

struct PhotoFrame {
    std::optional<ui::Rect> frame;
    std::optional<double> cornerRadius;  // points
};

PhotoFrame photoFrame(const PhotoFrameInput& input);

}  // namespace velkaro
