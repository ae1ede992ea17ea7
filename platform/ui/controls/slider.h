#pragma once

#include "platform/ui/controls/control.h"
#include "platform/ui/images/image.h"

#include <QMap>

namespace ui {

// A value between a minimum and a maximum, set by dragging the thumb along the track.
class Slider : public Control {
public:
    static constexpr double thumbDiameter = 28;
    static constexpr double trackHeight = 4;

    Slider();
    explicit Slider(const Rect& frame);

    double value() const { return value_; }
    // Clamped to the range; NaN keeps the value. Setting in code sends no action.
    void setValue(double value, bool animated = false);
    double minimumValue() const { return minimum_; }
    void setMinimumValue(double minimum);
    double maximumValue() const { return maximum_; }
    void setMaximumValue(double maximum);
    // Continuous sliders send value-changed during the drag, others once at the end.
    bool isContinuous() const { return continuous_; }
    void setContinuous(bool continuous) { continuous_ = continuous; }

    std::optional<Color> minimumTrackTintColor() const { return minimumTint_; }
    void setMinimumTrackTintColor(std::optional<Color> color) { setNeedsDisplay(); minimumTint_ = color; }
    std::optional<Color> maximumTrackTintColor() const { return maximumTint_; }
    void setMaximumTrackTintColor(std::optional<Color> color) { setNeedsDisplay(); maximumTint_ = color; }
    std::optional<Color> thumbTintColor() const { return thumbTint_; }
    void setThumbTintColor(std::optional<Color> color) { setNeedsDisplay(); thumbTint_ = color; }
    void setThumbImage(const Image& image, unsigned state) { setNeedsDisplay(); thumbImages_.insert(state, image); }
    Image thumbImage(unsigned state) const;
    Image currentThumbImage() const { return thumbImage(state()); }

    Rect trackRect(const Rect& bounds) const;
    Rect thumbRect(const Rect& bounds, const Rect& track, double value) const;

    bool beginTracking(const Touch& touch, const Event& event) override;
    bool continueTracking(const Touch& touch, const Event& event) override;
    void endTracking(const Touch* touch, const Event* event) override;
    Size intrinsicContentSize() const override { return {noIntrinsicMetric, thumbDiameter + 3}; }
    void draw(QPainter& painter, const Rect& rect) override;

private:
    double valueAt(Point point) const;

    double value_ = 0;
    double minimum_ = 0;
    double maximum_ = 1;
    bool continuous_ = true;
    bool changedDuringDrag_ = false;
    double grabOffset_ = 0;
    std::optional<Color> minimumTint_;
    std::optional<Color> maximumTint_;
    std::optional<Color> thumbTint_;
    QMap<unsigned, Image> thumbImages_;
};

}  // namespace ui
