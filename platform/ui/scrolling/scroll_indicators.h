#pragma once

#include "platform/ui/values/geometry.h"

#include <memory>
#include <optional>

namespace foundation {
class Timer;
}

namespace ui {

class Layer;
class ScrollView;

// The thin bars that show where the visible part lies in the content. They appear while the content
// is dragged or glides, and fade out a moment after it comes to rest; they lie along the right and
// bottom edges inside the indicator insets, above everything the scroll view holds.
class ScrollIndicators {
public:
    static constexpr double thickness = 3;
    static constexpr double edgeMargin = 3;
    static constexpr double minimumLength = 36;
    // Rest before fading, and the fade.
    static constexpr double fadeDelay = 0.5;
    static constexpr double fadeDuration = 0.3;

    enum class Axis { Vertical, Horizontal };

    // Where an axis's bar lies in the scroll view's bounds coordinates, or none where the content
    // does not scroll along it. insets are the indicator insets already adjusted for the safe area.
    static std::optional<Rect> barFrame(Axis axis, const Rect& bounds, Size contentSize, const EdgeInsets& contentInsets,
                                        const EdgeInsets& insets);

    ScrollIndicators() = default;
    ScrollIndicators(const ScrollIndicators&) = delete;
    ScrollIndicators& operator=(const ScrollIndicators&) = delete;
    ~ScrollIndicators();

    // The content moved under a finger or its momentum: the shown bars appear where they belong.
    void contentMoved(ScrollView& scroll);
    // Follows the content without showing bars that are faded out.
    void place(ScrollView& scroll);
    void hide();

    const std::shared_ptr<Layer>& layer(Axis axis) const { return axis == Axis::Vertical ? vertical_ : horizontal_; }

private:
    void scheduleFade(ScrollView& scroll);
    void fade(ScrollView& scroll);

    std::shared_ptr<Layer> vertical_, horizontal_;
    std::shared_ptr<foundation::Timer> fadeTimer_;
    double lastMove_ = 0;
};

}  // namespace ui
