#pragma once

#include "platform/ui/controls/slider.h"

namespace velkaro {

// The os26 now-playing time slider: both tracks are capsules of one height in the minimum and maximum
// track colours, and there is no thumb, so the elapsed capsule ends exactly at the value.
class CapsuleTrackSlider : public ui::Slider {
public:
    static constexpr double capsuleHeight = 7;
    static inline const ui::Color remainingColour = ui::Color::white(1, 0.22);

    // The elapsed capsule's width in a track of the given width.
    double elapsedWidth(double trackWidth) const;
    void draw(QPainter& painter, const ui::Rect& rect) override;
};

}  // namespace velkaro
