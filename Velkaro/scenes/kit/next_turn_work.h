#pragma once

#include "platform/foundation/lifetime.h"

#include <functional>
#include <memory>

namespace velkaro {

// Work put off to the next main-queue turn, such as a row's video load that would wait on the media
// pipeline inside a set-up or a scroll. Newer work replaces it, and it dies with its owner: a row filled
// again or gone never runs its old load.
class NextTurnWork {
public:
    NextTurnWork() = default;
    NextTurnWork(const NextTurnWork&) = delete;
    NextTurnWork& operator=(const NextTurnWork&) = delete;

    // Drops any work still waiting and posts this one.
    void post(std::function<void()> work);
    void drop();
    bool isPending() const { return pending_; }

private:
    // Replaced with each post, so that ending it cancels exactly the work it was made for.
    std::unique_ptr<foundation::Lifetime> lifetime_;
    bool pending_ = false;
};

}  // namespace velkaro
