#pragma once

#include "platform/ui/controls/label.h"
#include "platform/ui/layers/gradient_layer.h"

namespace velkaro {

// Dim text swept again and again by a bright band from left to right (the slide hint of the call
// and alarm screens). An overlay label with the same text in the bright colour shows through a
// moving gradient mask; the text itself is never redrawn for the effect.
class ShimmerLabel : public ui::Label {
public:
    static inline const QString shimmerKey = QStringLiteral("shimmer");

    using ui::Label::Label;

    const std::shared_ptr<ui::Label>& whiteLabel() const { return whiteLabel_; }
    const std::shared_ptr<ui::GradientLayer>& shimmerMaskLayer() const { return shimmerMaskLayer_; }

    std::vector<double> shimmerLocations{0.35, 0.5, 0.65};
    // A new duration takes effect at the next startShimmer().
    double shimmerDuration = 1.8;
    // Changing these recolours nothing by itself: the owner sets both labels' text colours.
    ui::Color baseTextColor = ui::Color::white(1, 0.35);
    ui::Color shimmerTextColor = ui::Color::whiteColor();

    // Each setter keeps the overlay in step with the label.
    void setText(const QString& text);
    void setFont(const ui::Font& font);
    void setTextAlignment(ui::TextAlignment alignment);
    void setNumberOfLines(int lines);
    void setLineBreakMode(ui::LineBreakMode mode);

    void startShimmer();
    void layoutSubviews() override;
    void didMoveToWindow() override;

protected:
    void setUp() override;

private:
    std::shared_ptr<ui::Label> whiteLabel_;
    std::shared_ptr<ui::GradientLayer> shimmerMaskLayer_;
};

}  // namespace velkaro
