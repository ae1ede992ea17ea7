#pragma once

#include <QtGlobal>

#include <optional>

namespace velkaro {

// When the preview child renders its next frame. Frames that show a change go out at most one per
// interval. The first render after a touch often paints an animation at its start, the same pixels as
// before; for an interval after input such a render is followed closely by another, so the first
// changed frame does not wait for the next tick. Times are in milliseconds on one clock.
class InlineFramePacer {
public:
    InlineFramePacer(int frameInterval, int followUpInterval) : frameInterval_(frameInterval), followUpInterval_(followUpInterval) {}

    void didReceiveInput(qint64 now) { followUpUntil_ = now + frameInterval_; }
    // False while the frame last shown is younger than an interval: the tick is near.
    bool mayRenderNow(qint64 now) const { return !lastShown_ || now - *lastShown_ >= frameInterval_; }
    // Told after every render, whether it showed a change; the delay to the render that follows up
    // one that changed nothing after input, none when the tick takes over.
    std::optional<int> didRender(qint64 now, bool shown);

private:
    int frameInterval_;
    int followUpInterval_;
    std::optional<qint64> lastShown_;
    std::optional<qint64> followUpUntil_;
};

}  // namespace velkaro
