/*
 * Keeps the flag, colours and duration of the typing dots next to the two layers that show them.
 * The flag and colour setters act at once, while geometry and the delay between dots wait for
 * layout.
 */
#pragma once

#include "platform/ui/views/view.h"

#include <memory>

namespace ui {
class ShapeLayer;
class ReplicatorLayer;
}

namespace velkaro {

// Three dots that darken one after the other, rebuilt on every layout pass from the view's width.
class KvtMessagesTypingView : public ui::View {
public:
    static inline const QString darkeningKey = QStringLiteral("darkening");
    static constexpr double defaultAnimationDuration = 1.33;

    bool animated() const { return animated_; }
    void setAnimated(bool animated);
    const ui::Color& dotsColor() const { return dotsColor_; }
    void setDotsColor(const ui::Color& color);
    const ui::Color& animateToColor() const { return animateToColor_; }
    void setAnimateToColor(const ui::Color& color);
    double animationDuration() const { return animationDuration_; }
    // Takes effect at the next layout pass.
    void setAnimationDuration(double seconds) { animationDuration_ = seconds; }
    const std::shared_ptr<ui::ShapeLayer>& dot() const { return dot_; }
    // Null until the first layout pass and replaced by a new object on each later one, so a copy
    // kept across layouts goes stale.
    const std::shared_ptr<ui::ReplicatorLayer>& replicator() const { return replicator_; }

    void layoutSubviews() override;

protected:
    void setUp() override;

private:
    void updateAnimation();

    bool animated_ = false;
    ui::Color dotsColor_{0.667, 0.667, 0.667, 1};
    ui::Color animateToColor_{0.5, 0.5, 0.5, 1};
    double animationDuration_ = defaultAnimationDuration;
    // Made once in setUp and handed to each new replicator, so the setters can use it before any
    // layout.
    std::shared_ptr<ui::ShapeLayer> dot_;
    std::shared_ptr<ui::ReplicatorLayer> replicator_;
};

}  // namespace velkaro
