#pragma once

#include "platform/ui/values/media_timing_function.h"

#include <functional>
#include <memory>

namespace ui {

class Animation;

// Calls a completion once, after every animation it tracks has stopped and it has been sealed.
// With nothing to wait for it calls it on the clock's next turn, never inside seal().
class CompletionGroup : public std::enable_shared_from_this<CompletionGroup> {
public:
    explicit CompletionGroup(std::function<void(bool finished)> completion) : completion_(std::move(completion)) {}
    // Chains onto the animation's own completion; do it before the animation is added to a layer.
    void track(Animation& animation);
    void seal();

private:
    void finishIfDone();

    std::function<void(bool)> completion_;
    int pending_ = 0;
    bool sealed_ = false;
    bool allFinished_ = true;
};

// Groups layer changes: implicit animations take their duration and curve from the innermost open
// transaction, can be switched off, and a completion runs when all animations added inside have stopped.
class Transaction {
public:
    static void begin();
    static void commit();
    // Changes reach the renderer at once here; kept so callers that flush read naturally.
    static void flush() {}

    static bool disableActions();
    static void setDisableActions(bool disable);
    static double animationDuration();  // 0.25 unless set
    static void setAnimationDuration(double seconds);
    static MediaTimingFunction animationTimingFunction();
    static void setAnimationTimingFunction(const MediaTimingFunction& function);
    static void setCompletionBlock(std::function<void()> completion);

    // Called by layers for every animation they add.
    static void track(Animation& animation);
};

}  // namespace ui
