/*
 * Decides after each render whether another should follow before the next tick.
 */
#include "Velkaro/app/inline_frame_pacer.h"

namespace velkaro {

std::optional<int> InlineFramePacer::didRender(qint64 now, bool shown) {
    if (shown) {
        lastShown_ = now;
        followUpUntil_.reset();
        return std::nullopt;
    }
    // A follow-up landing exactly on the limit still counts.
    if (!followUpUntil_ || now + followUpInterval_ > *followUpUntil_) return std::nullopt;
    return followUpInterval_;
}

}  // namespace velkaro
