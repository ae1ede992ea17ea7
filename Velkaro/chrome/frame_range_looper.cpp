/*
 * Plays numbered frames on an image view: an intro range once, then a loop range over and over,
 * each at its own pace. start shows the first frame and creates a display link; each refresh goes
 * to tick, which turns elapsed time into whole steps, and advance moves the index by them. Slow
 * refreshes therefore skip frames instead of slowing the animation.
 */
#include "Velkaro/chrome/frame_range_looper.h"

#include "platform/ui/controls/image_view.h"
#include "platform/ui/layers/display_link.h"
#include "platform/ui/layers/layer.h"
#include "platform/foundation/lifetime.h"
#include "platform/foundation/weak_pointer.h"

#include <cmath>

namespace velkaro {

namespace {

// Tolerates the rounding of summed frame times, so a frame due at exactly its interval is not late.
constexpr double stepTolerance = 1e-9;

}  // namespace

FrameRangeLooper::FrameRangeLooper(std::weak_ptr<ui::ImageView> imageView, FrameRange introRange, FrameRange loopRange,
                                   double introDuration, double loopDuration, FrameProvider frameProvider)
    : imageView_(std::move(imageView)),
      introRange_(introRange),
      loopRange_(loopRange),
      introDuration_(introDuration),
      loopDuration_(loopDuration),
      frameProvider_(std::move(frameProvider)) {}

FrameRangeLooper::~FrameRangeLooper() {
    if (displayLink_) displayLink_->invalidate();
}

void FrameRangeLooper::start() {
    // Ends an earlier run first, so two links never drive the same index. The picture is cleared
    // even if both ranges are empty.
    stop(true);
    inIntro_ = !introRange_.isEmpty();
    currentIndex_ = inIntro_ ? introRange_.lower : loopRange_.lower;
    lastTimestamp_ = 0;
    accumulator_ = 0;
    if (introRange_.isEmpty() && loopRange_.isEmpty()) return;
    showCurrentFrame();
    // The link gets only a weak pointer and does not keep the looper alive; this needs a looper
    // owned by a shared pointer.
    std::weak_ptr<FrameRangeLooper> weak = weak_from_this();
    displayLink_ = ui::DisplayLink::create(weak, foundation::guard(weak, [](FrameRangeLooper& self, ui::DisplayLink& link) { self.tick(link.timestamp()); }));
    displayLink_->start();
}

// Without clearImage the last frame stays on the view.
void FrameRangeLooper::stop(bool clearImage) {
    if (displayLink_) displayLink_->invalidate();
    displayLink_.reset();
    lastTimestamp_ = 0;
    accumulator_ = 0;
    if (!clearImage) return;
    foundation::ifLive(imageView_, [](ui::ImageView& view) {
        view.stopAnimating();
        view.setAnimationImages({});
        view.setImage({});
        view.setHighlightedImage({});
        view.layer()->setContents({});
    });
}

// Seconds per frame of the current phase: 2 s over 40 frames give 0.05. Returns 0 for a phase that
// cannot advance, so an intro without a usable duration never reaches the loop.
double FrameRangeLooper::interval() const {
    const FrameRange& range = inIntro_ ? introRange_ : loopRange_;
    const double duration = inIntro_ ? introDuration_ : loopDuration_;
    if (range.isEmpty() || !std::isfinite(duration) || duration <= 0) return 0;
    return duration / range.count();
}

void FrameRangeLooper::tick(double timestamp) {
    // The first refresh only sets the starting time; 0 stands for none yet.
    if (lastTimestamp_ == 0) {
        lastTimestamp_ = timestamp;
        return;
    }
    accumulator_ += timestamp - lastTimestamp_;
    lastTimestamp_ = timestamp;
    // The phase at the start of the refresh paces every step of it.
    const double step = interval();
    // A phase that cannot advance holds its frame.
    if (step <= 0) {
        accumulator_ = 0;
        return;
    }
    const double due = std::floor(accumulator_ / step + stepTolerance);
    if (due < 1) return;
    // Keeps the remainder for the next refresh: with a step of 0.04 and 0.05 gathered, one frame
    // is due and 0.01 stays. The tolerance can count a step slightly early, hence the floor at 0.
    accumulator_ = std::max(0.0, accumulator_ - due * step);
    const int before = currentIndex_;
    const bool wasIntro = inIntro_;
    // The cap keeps the conversion to an integer defined after a huge time gap.
    advance(due > 1e15 ? static_cast<long long>(1e15) : static_cast<long long>(due));
    if (before != currentIndex_ || wasIntro != inIntro_) showCurrentFrame();
}

void FrameRangeLooper::advance(long long steps) {
    if (inIntro_) {
        const long long left = introRange_.upper - currentIndex_;
        if (steps <= left) {
            currentIndex_ += static_cast<int>(steps);
            return;
        }
        // An intro without a loop stays on its last frame.
        if (loopRange_.isEmpty()) {
            currentIndex_ = introRange_.upper;
            return;
        }
        // Leaving the intro costs one step itself. From frame 8 of an intro ending at 9, four
        // steps into a loop from 10 to 19 leave 4 - 2 = 2, which ends on frame 12.
        steps -= left + 1;
        inIntro_ = false;
        currentIndex_ = loopRange_.lower;
    }
    if (loopRange_.isEmpty()) return;
    // The remainder wraps any number of whole rounds at once.
    const long long offset = (currentIndex_ - loopRange_.lower + steps) % loopRange_.count();
    currentIndex_ = loopRange_.lower + static_cast<int>(offset);
}

void FrameRangeLooper::showCurrentFrame() {
    foundation::ifLive(imageView_, [&](ui::ImageView& view) { view.setImage(frameProvider_ ? frameProvider_(currentIndex_) : ui::Image()); });
}

}  // namespace velkaro
