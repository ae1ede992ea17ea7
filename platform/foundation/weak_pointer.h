#pragma once

#include <memory>
#include <utility>

namespace foundation {

// The weak pointer's calls that happen at once (a destructor, a set-up, a layout pass), beside guard
// for the ones that happen later.

// Calls fn(object) now while weak's object lives; does nothing once it is gone.
template <class T, class F>
void ifLive(const std::weak_ptr<T>& weak, F&& fn) {
    if (const std::shared_ptr<T> strong = weak.lock()) std::forward<F>(fn)(*strong);
}

// True while weak's object lives and test(object) holds.
template <class T, class Test>
bool liveAnd(const std::weak_ptr<T>& weak, Test&& test) {
    const std::shared_ptr<T> strong = weak.lock();
    return strong && std::forward<Test>(test)(*strong);
}

// True when weak was taken from object: identity by owner, so nothing is locked or kept alive, and a
// weak pointer whose object is gone is never the same as a later one (nor as none).
template <class T, class U>
bool refersTo(const std::weak_ptr<T>& weak, const std::shared_ptr<U>& object) {
    return object && !weak.owner_before(object) && !object.owner_before(weak);
}

}  // namespace foundation
