#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace foundation {

// The rule for closures that outlive the call that made them (timers, delayed calls, display links,
// control actions, notification observers, animation completions):
// - Whatever is scheduled for a screen is bound to that screen's Lifetime. When the lifetime ends
//   (its owner ends it or goes away) everything bound to it is cancelled and its closures are
//   destroyed at once, so nothing fires for an ended screen and no capture outlives it.
// - A closure handed to an API that takes no lifetime (an animation completion, a callback of
//   some other object) is wrapped in bound(lifetime, fn): it is destroyed when the lifetime ends.
// - A closure that needs its owner and is bound to nothing takes it through guard(owner, fn): the
//   owner is held weakly and handed to fn while it lives.
// Every view controller and screen owns a Lifetime; bind to lifetime().token().

class LifetimeBinding;

// A weak handle on a Lifetime that scheduled work binds to. The default one is bound to nothing:
// it never ends. Copies are cheap; any thread.
class LifetimeToken {
public:
    LifetimeToken() = default;

    // True for a token of a lifetime that has ended (or whose owner is gone).
    bool hasEnded() const;
    bool isBound() const { return bound_; }

    // Runs cancel once when the lifetime ends (at once, inline, if it already has). Dropping the
    // returned binding first unbinds it: cancel is destroyed without running.
    [[nodiscard]] LifetimeBinding bind(std::function<void()> cancel) const;

private:
    friend class Lifetime;
    friend class LifetimeBinding;
    struct State;
    explicit LifetimeToken(std::weak_ptr<State> state) : state_(std::move(state)), bound_(true) {}
    std::weak_ptr<State> state_;
    bool bound_ = false;
};

// Unbinds its cancellation when it goes away; move-only.
class LifetimeBinding {
public:
    LifetimeBinding() = default;
    LifetimeBinding(LifetimeBinding&& other) noexcept { *this = std::move(other); }
    LifetimeBinding& operator=(LifetimeBinding&& other) noexcept;
    ~LifetimeBinding() { reset(); }
    void reset();

private:
    friend class LifetimeToken;
    LifetimeBinding(std::weak_ptr<LifetimeToken::State> state, std::uint64_t id) : state_(std::move(state)), id_(id) {}
    std::weak_ptr<LifetimeToken::State> state_;
    std::uint64_t id_ = 0;
};

// Owned by a screen, view controller or scene: ends when its owner says so, or at the latest when
// it is destroyed. Ending runs every bound cancellation once, on the ending thread.
class Lifetime {
public:
    Lifetime();
    ~Lifetime() { end(); }
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    LifetimeToken token() const { return LifetimeToken(state_); }
    bool hasEnded() const;
    // Cancels everything bound; later bindings are cancelled as they are made.
    void end();

private:
    std::shared_ptr<LifetimeToken::State> state_;
};

// A closure that calls fn until lifetime ends, when fn and its captures are destroyed; after that it
// does nothing. For the main thread.
template <class F>
auto bound(const LifetimeToken& lifetime, F fn) {
    struct Held {
        std::shared_ptr<F> fn;
        LifetimeBinding binding;
    };
    auto held = std::make_shared<Held>();
    held->fn = std::make_shared<F>(std::move(fn));
    held->binding = lifetime.bind([weak = std::weak_ptr<Held>(held)] {
        if (const auto ending = weak.lock()) ending->fn.reset();
    });
    return [held](auto&&... args) {
        // A local reference: the call may end the lifetime and so drop held->fn.
        if (const std::shared_ptr<F> call = held->fn) (*call)(std::forward<decltype(args)>(args)...);
    };
}

// A closure that holds owner weakly and calls fn(owner, args...) while owner lives; after that it
// does nothing. For closures that need their owner but bind to no lifetime.
template <class T, class F>
auto guard(const std::weak_ptr<T>& owner, F fn) {
    return [owner, fn = std::move(fn)](auto&&... args) {
        if (const std::shared_ptr<T> strong = owner.lock()) fn(*strong, std::forward<decltype(args)>(args)...);
    };
}
template <class T, class F>
auto guard(const std::shared_ptr<T>& owner, F fn) {
    return guard(std::weak_ptr<T>(owner), std::move(fn));
}

}  // namespace foundation
