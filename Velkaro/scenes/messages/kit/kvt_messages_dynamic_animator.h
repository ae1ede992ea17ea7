#pragma once

#include "platform/ui/layers/animation.h"
#include "platform/ui/scrolling/collection_view_layout.h"

#include <map>
#include <optional>
#include <vector>

namespace velkaro {

// One list item held to its resting place by a spring: a push moves it along the scroll, and it
// settles back on the shared clock. The motion starts afresh from where the item is at each push.
class KvtMessagesSpringBehavior {
public:
    // An attachment of damping 1 and frequency 1: a critically damped spring of 1 Hz.
    static constexpr double frequency = 1;
    static constexpr double dampingRatio = 1;

    KvtMessagesSpringBehavior(const ui::CollectionViewLayoutAttributes& item, double now);

    // The item at rest and the centre it is attached to.
    const ui::CollectionViewLayoutAttributes& restingItem() const { return item_; }
    ui::Point anchorPoint() const { return item_.center(); }
    // Vertical distance of the item from its anchor at the given clock time.
    double displacementAt(double now) const;
    // The item where the spring holds it at the given clock time.
    ui::CollectionViewLayoutAttributes itemAt(double now) const;
    void push(double distance, double now);
    bool isSettledAt(double now) const { return now - start_ >= spring_.settlingDuration() || displacement_ == 0; }

private:
    ui::CollectionViewLayoutAttributes item_;
    ui::SpringAnimation spring_;
    double displacement_ = 0;  // at start_
    double start_ = 0;
};

// The springs of a list's cells, one per index path.
class KvtMessagesDynamicAnimator {
public:
    void addBehavior(const KvtMessagesSpringBehavior& behavior);
    void removeBehavior(const ui::IndexPath& path) { behaviors_.erase(path); }
    void removeAllBehaviors() { behaviors_.clear(); }
    std::map<ui::IndexPath, KvtMessagesSpringBehavior>& behaviors() { return behaviors_; }
    const std::map<ui::IndexPath, KvtMessagesSpringBehavior>& behaviors() const { return behaviors_; }

    // The held items whose frames meet rect, where the springs hold them now.
    std::vector<ui::CollectionViewLayoutAttributes> itemsInRect(const ui::Rect& rect, double now) const;
    std::optional<ui::CollectionViewLayoutAttributes> layoutAttributesForCellAtIndexPath(const ui::IndexPath& path, double now) const;
    bool isRunningAt(double now) const;

private:
    std::map<ui::IndexPath, KvtMessagesSpringBehavior> behaviors_;
};

}  // namespace velkaro
