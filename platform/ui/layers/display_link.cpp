/*
 * Runs a repeating timer on the shared clock and calls back on each tick. Starting, pausing and
 * changing the rate all go through schedule, which replaces the timer. The running timer owns the
 * link, and invalidate ends that ownership for good.
 */
#include "platform/ui/layers/display_link.h"

#include "platform/foundation/clock.h"

#include <QtGlobal>

#include <algorithm>

namespace ui {

namespace {

// Links fire on the main thread only.
std::uint64_t delivered = 0;

}  // namespace

std::uint64_t DisplayLink::framesDelivered() { return delivered; }

std::shared_ptr<DisplayLink> DisplayLink::create(std::weak_ptr<void> target, Callback callback) {
    std::shared_ptr<DisplayLink> link(new DisplayLink(std::move(callback)));
    link->target_ = std::move(target);
    // An empty weak pointer also counts as expired, so without this flag a link made for a
    // lifetime would stop at its first frame.
    link->hasTarget_ = true;
    return link;
}

std::shared_ptr<DisplayLink> DisplayLink::create(const foundation::LifetimeToken& lifetime, Callback callback) {
    Q_ASSERT_X(lifetime.isBound(), "DisplayLink::create", "a link needs a lifetime that ends, or it runs forever");
    std::shared_ptr<DisplayLink> link(new DisplayLink(std::move(callback)));
    // The link owns the binding, so a strong capture could keep it alive through itself.
    link->binding_ = lifetime.bind([weak = std::weak_ptr<DisplayLink>(link)] {
        if (const auto bound = weak.lock()) bound->invalidate();
    });
    return link;
}

DisplayLink::~DisplayLink() {
    if (timer_) timer_->invalidate();
}

void DisplayLink::setPreferredFramesPerSecond(int framesPerSecond) {
    int fps = framesPerSecond > 0 ? std::min(framesPerSecond, 120) : 60;
    if (fps == framesPerSecond_) return;
    framesPerSecond_ = fps;
    schedule();
}

void DisplayLink::setPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    schedule();
}

void DisplayLink::start() {
    if (started_ || !valid_) return;
    started_ = true;
    schedule();
}

void DisplayLink::invalidate() {
    valid_ = false;
    if (timer_) timer_->invalidate();
    timer_.reset();
    callback_ = nullptr;
}

// Each call starts a full interval afresh, so the next frame comes one duration after the change.
void DisplayLink::schedule() {
    if (timer_) timer_->invalidate();
    timer_.reset();
    if (!valid_ || !started_ || paused_) return;
    // The timer holds the link, as a run loop holds a running link, until invalidate().
    timer_ = foundation::Clock::shared().schedule(duration(), [self = shared_from_this()] { self->fire(); }, duration());
}

void DisplayLink::fire() {
    if (!valid_) return;
    if (hasTarget_ && target_.expired()) {
        invalidate();
        return;
    }
    timestamp_ = foundation::Clock::shared().now();
    ++delivered;
    // The callback may invalidate the link, which drops the timer's hold on it.
    auto keepAlive = shared_from_this();
    if (callback_) callback_(*this);
}

}  // namespace ui
