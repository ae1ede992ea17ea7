#pragma once

#include <memory>
#include <type_traits>
#include <utility>

namespace ui {

class Buildable;
template <class T, class... Args>
std::shared_ptr<T> make(Args&&... args);

// Views, layers and view controllers are made one way: ui::make<T>(args...) constructs T into a
// shared pointer and then calls its setUp() hook, where shared_from_this() works. A subclass builds
// its subviews, constraints, gestures and actions in setUp() (its base's setUp() first), never in its
// constructor. Anything made another way (std::make_shared, new) asserts as soon as it is put in a
// tree or asked for its view.
class Buildable {
public:
    virtual ~Buildable();
    Buildable(const Buildable&) = delete;
    Buildable& operator=(const Buildable&) = delete;

    bool isMade() const { return made_; }
    // Views, layers and view controllers alive in the process, for leak checks.
    static long liveCount();

protected:
    Buildable();
    // Runs once, right after construction, with the object already owned by its shared pointer.
    // Every override calls its base's setUp() first; one that does not fails loudly.
    virtual void setUp() { baseSetUpRan_ = true; }
    // Fails loudly for an object that did not come from ui::make.
    void assertMade() const;

private:
    template <class T, class... Args>
    friend std::shared_ptr<T> make(Args&&... args);
    void assertSetUpComplete() const;
    bool made_ = false;
    bool baseSetUpRan_ = false;
};

template <class T, class... Args>
std::shared_ptr<T> make(Args&&... args) {
    static_assert(std::is_base_of_v<Buildable, T>, "ui::make is for views, layers and view controllers");
    auto object = std::make_shared<T>(std::forward<Args>(args)...);
    Buildable& buildable = *object;
    buildable.made_ = true;
    buildable.setUp();
    buildable.assertSetUpComplete();
    return object;
}

}  // namespace ui
