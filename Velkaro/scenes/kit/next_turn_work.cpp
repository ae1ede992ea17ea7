#include "Velkaro/scenes/kit/next_turn_work.h"

#include "platform/foundation/dispatch.h"

namespace velkaro {

void NextTurnWork::post(std::function<void()> work) {
    lifetime_ = std::make_unique<foundation::Lifetime>();
    pending_ = true;
    // Bound to the lifetime this object owns, so this outlives the call.
    foundation::DispatchQueue::main().async(foundation::bound(lifetime_->token(), [this, work = std::move(work)] {
        pending_ = false;
        work();
    }));
}

void NextTurnWork::drop() {
    lifetime_.reset();
    pending_ = false;
}

}  // namespace velkaro
