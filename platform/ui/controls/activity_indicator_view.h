/*
 * Declares a spinner whose size comes from its style alone and whose motion is switched by a start
 * and stop pair. Both calls do nothing if the view is already in the wanted state.
 */
#pragma once

#include "platform/ui/views/view.h"

namespace ui {

// The spinning spokes; turns on the shared clock while animating and hides when stopped if asked.
class ActivityIndicatorView : public View {
public:
    enum class Style { Medium, Large };
    static constexpr int spokeCount = 8;
    static constexpr double revolutionDuration = 1.0;
    // The key under which the animation is added and later removed, so both sides must use the
    // same one.
    static inline const QString spinAnimationKey = QStringLiteral("spin");

    explicit ActivityIndicatorView(Style style = Style::Medium);

    Style style() const { return style_; }
    void setStyle(Style style);
    std::optional<Color> color() const { return color_; }
    void setColor(std::optional<Color> color) { setNeedsDisplay(); color_ = color; }
    bool hidesWhenStopped() const { return hidesWhenStopped_; }
    void setHidesWhenStopped(bool hides);

    void startAnimating();
    void stopAnimating();
    bool isAnimating() const { return animating_; }

    Size intrinsicContentSize() const override;
    Size sizeThatFits(Size) const override { return intrinsicContentSize(); }
    void draw(QPainter& painter, const Rect& rect) override;

private:
    Style style_;
    // With no value, draw picks a default grey that depends on the traits.
    std::optional<Color> color_;
    bool hidesWhenStopped_ = true;
    bool animating_ = false;
};

}  // namespace ui
