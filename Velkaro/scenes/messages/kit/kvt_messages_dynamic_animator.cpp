/*
 * Works out spring motion from a clock time passed in by the caller, so nothing has to be stepped
 * between calls. A behavior keeps the resting attributes, a displacement and the time that
 * displacement was set, and derives the item's position from them. The animator stores behaviors
 * by index path and queries them at the time it is given.
 */
#include "Velkaro/scenes/messages/kit/kvt_messages_dynamic_animator.h"

#include <cmath>
#include <numbers>

namespace velkaro {

namespace {
ui::SpringAnimation attachmentSpring() {
    const double omega = 2 * std::numbers::pi * KvtMessagesSpringBehavior::frequency;
    ui::SpringAnimation spring;
    spring.mass = 1;
    spring.stiffness = omega * omega;
    // With mass 1 the square root of the stiffness is omega, so a ratio of 1 is critical damping.
    // At 1 Hz the stiffness is about 39.5 and the damping about 12.6.
    spring.damping = 2 * KvtMessagesSpringBehavior::dampingRatio * omega;
    return spring;
}
}  // namespace

KvtMessagesSpringBehavior::KvtMessagesSpringBehavior(const ui::CollectionViewLayoutAttributes& item, double now)
    : item_(item), spring_(attachmentSpring()), start_(now) {}

double KvtMessagesSpringBehavior::displacementAt(double now) const {
    // The spring curve only nears its end, so this check is what brings the item to exactly 0.
    if (isSettledAt(now)) return 0;
    return displacement_ * (1 - spring_.fractionAt(std::max(0.0, now - start_)));
}

ui::CollectionViewLayoutAttributes KvtMessagesSpringBehavior::itemAt(double now) const {
    auto item = item_;
    item.frame.origin.y += displacementAt(now);
    return item;
}

void KvtMessagesSpringBehavior::push(double distance, double now) {
    // A NaN or infinity would stay in displacement_ through every later push, since each one adds
    // to it.
    if (!std::isfinite(distance)) return;
    // Must come before start_ changes, because displacementAt() reads start_.
    displacement_ = displacementAt(now) + distance;
    start_ = now;
}

void KvtMessagesDynamicAnimator::addBehavior(const KvtMessagesSpringBehavior& behavior) {
    // A behavior already held for this path is replaced, and its motion is lost with it.
    behaviors_.insert_or_assign(behavior.restingItem().indexPath, behavior);
}

std::vector<ui::CollectionViewLayoutAttributes> KvtMessagesDynamicAnimator::itemsInRect(const ui::Rect& rect, double now) const {
    std::vector<ui::CollectionViewLayoutAttributes> items;
    for (const auto& [path, behavior] : behaviors_) {
        auto item = behavior.itemAt(now);
        if (item.frame.intersects(rect)) items.push_back(std::move(item));
    }
    return items;
}

std::optional<ui::CollectionViewLayoutAttributes> KvtMessagesDynamicAnimator::layoutAttributesForCellAtIndexPath(
    const ui::IndexPath& path, double now) const {
    const auto found = behaviors_.find(path);
    if (found == behaviors_.end()) return std::nullopt;
    return found->second.itemAt(now);
}

bool KvtMessagesDynamicAnimator::isRunningAt(double now) const {
    for (const auto& [path, behavior] : behaviors_)
        if (!behavior.isSettledAt(now)) return true;
    return false;
}

}  // namespace velkaro
