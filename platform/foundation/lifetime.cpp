/*
 * Keeps cancellations in a mutex-guarded State that the Lifetime owns and that tokens and bindings
 * reach weakly. bind() files a cancellation under a fresh id, a binding's reset() takes it out
 * again, and end() takes whatever is left and runs it. Cancellations run and are destroyed with
 * the mutex released, since they may call back into these methods.
 */
#include "platform/foundation/lifetime.h"


#include <map>
#include <mutex>

namespace foundation {

struct LifetimeToken::State {
    std::mutex mutex;
    bool ended = false;
    std::uint64_t nextId = 1;
    std::map<std::uint64_t, std::function<void()>> cancellations;
};

bool LifetimeToken::hasEnded() const {
    if (!bound_) return false;
    const auto state = state_.lock();
    if (!state) return true;
    std::lock_guard lock(state->mutex);
    return state->ended;
}

LifetimeBinding LifetimeToken::bind(std::function<void()> cancel) const {
    if (!bound_ || !cancel) return {};
    if (const auto state = state_.lock()) {
        std::unique_lock lock(state->mutex);
        if (!state->ended) {
            // Ids start at 1, so 0 can mean no binding in reset(), and they rise, so the map's
            // order is binding order.
            const std::uint64_t id = state->nextId++;
            state->cancellations.emplace(id, std::move(cancel));
            return LifetimeBinding(state, id);
        }
    }
    cancel();
    return {};
}

LifetimeBinding& LifetimeBinding::operator=(LifetimeBinding&& other) noexcept {
    if (this == &other) return *this;
    reset();
    state_ = std::exchange(other.state_, {});
    id_ = std::exchange(other.id_, 0);
    return *this;
}

void LifetimeBinding::reset() {
    const auto state = std::exchange(state_, {}).lock();
    const std::uint64_t id = std::exchange(id_, 0);
    if (!state || id == 0) return;
    std::function<void()> dropped;
    {
        std::lock_guard lock(state->mutex);
        const auto found = state->cancellations.find(id);
        // Once end() has swapped the map out the id is missing here, so a reset during end() no
        // longer stops its cancellation.
        if (found == state->cancellations.end()) return;
        dropped = std::move(found->second);
        state->cancellations.erase(found);
    }
    // dropped goes out of scope here, outside the lock: its captures may unbind others.
}

Lifetime::Lifetime() : state_(std::make_shared<LifetimeToken::State>()) {}

bool Lifetime::hasEnded() const {
    std::lock_guard lock(state_->mutex);
    return state_->ended;
}

void Lifetime::end() {
    // Cancellations run outside the lock, in binding order: one may cancel work that unbinds others
    // or binds anew (which is then cancelled at once).
    std::map<std::uint64_t, std::function<void()>> cancellations;
    {
        std::lock_guard lock(state_->mutex);
        // Set under the same lock as the swap: a concurrent bind() either lands in the map before
        // it or sees ended and cancels inline.
        state_->ended = true;
        cancellations.swap(state_->cancellations);
    }
    for (auto& [id, cancel] : cancellations) {
        std::function<void()> running = std::move(cancel);
        running();
    }
}

}  // namespace foundation
