#pragma once

#include "platform/foundation/lifetime.h"

#include <memory>
#include <utility>

namespace foundation {

// guard for a closure that answers: fn(owner, args...) while owner lives, otherwise(args...) after that.
template <class T, class F, class Otherwise>
auto guard(const std::weak_ptr<T>& owner, F fn, Otherwise otherwise) {
    return [owner, fn = std::move(fn), otherwise = std::move(otherwise)](auto&&... args) {
        if (const std::shared_ptr<T> strong = owner.lock()) return fn(*strong, std::forward<decltype(args)>(args)...);
        return otherwise(std::forward<decltype(args)>(args)...);
    };
}

}  // namespace foundation
