#pragma once

#include "platform/ui/images/image.h"

#include <functional>
#include <memory>

namespace ui {
class DisplayLink;
class ImageView;
}  // namespace ui

namespace velkaro {

// A closed range of frame indexes; empty when upper < lower.
struct FrameRange {
    int lower = 0;
    int upper = -1;
    int count() const { return upper < lower ? 0 : upper - lower + 1; }
    bool isEmpty() const { return count() == 0; }
};

// Plays an intro range of numbered frames once, then a loop range until stopped, paced on the display
// link with its own clock so the frame rate is the one asked for. It keeps no images: the provider
// makes each frame when it is due.
//
// Unplayable inputs still play sensibly: an empty intro starts in the loop, an empty loop holds the last
// intro frame, a phase without a positive finite duration holds its frame, and after a stall the
// looper jumps to the frame that is due, making only that one.
class FrameRangeLooper : public std::enable_shared_from_this<FrameRangeLooper> {
public:
    using FrameProvider = std::function<ui::Image(int index)>;

    FrameRangeLooper(std::weak_ptr<ui::ImageView> imageView, FrameRange introRange, FrameRange loopRange,
                     double introDuration, double loopDuration, FrameProvider frameProvider);
    ~FrameRangeLooper();

    // Begins (or restarts) playback from the first frame.
    void start();
    // Ends playback; clearImage also empties the view of every image and image animation.
    void stop(bool clearImage);
    // One refresh at clock time timestamp (the display link's callback).
    void tick(double timestamp);

    bool isRunning() const { return displayLink_ != nullptr; }
    int currentIndex() const { return currentIndex_; }
    bool inIntro() const { return inIntro_; }

private:
    double interval() const;
    void advance(long long steps);
    void showCurrentFrame();

    std::weak_ptr<ui::ImageView> imageView_;
    FrameRange introRange_;
    FrameRange loopRange_;
    double introDuration_;
    double loopDuration_;
    FrameProvider frameProvider_;
    std::shared_ptr<ui::DisplayLink> displayLink_;
    double lastTimestamp_ = 0;
    double accumulator_ = 0;
    int currentIndex_ = 0;
    bool inIntro_ = true;
};

}  // namespace velkaro
