#pragma once

#include "platform/ui/controls/label.h"
#include "platform/ui/layers/gradient_layer.h"

#include <memory>

namespace velkaro {

// A label whose dim text carries a soft bright band that sweeps from left to right every two seconds:
// the newest power-off sliders' texts. The band is an overlay of the same text in gleamColor, seen through
// a mask of two bright humps; labels given the same phaseOrigin move their bands in step.
class GleamLabel : public ui::Label {
public:
    static inline const QString gleamKey = QStringLiteral("gleam");
    static constexpr double sweepDuration = 2;
    // The humps are this far apart, the distance of one sweep, so each pass takes up where the last left off.
    static constexpr double sweepDistance = 316;
    static constexpr double bandWidth = 478;
    static constexpr double bandStart = -497;

    std::shared_ptr<ui::Label> gleamLabel;
    std::shared_ptr<ui::GradientLayer> bandLayer;

    void setText(const QString& text);
    void setFont(const ui::Font& font);
    void setTextAlignment(ui::TextAlignment alignment);
    const ui::Color& gleamColor() const { return gleamColor_; }
    void setGleamColor(const ui::Color& color);
    double phaseOrigin() const { return phaseOrigin_; }
    // The clock time the cycle counts from; setting it restarts the sweep.
    void setPhaseOrigin(double origin);
    // Starts the sweep afresh from the phase origin, when the label is in a window and has a width.
    void restartGleam();

    void layoutSubviews() override;
    void didMoveToWindow() override;

protected:
    void setUp() override;

private:
    ui::Color gleamColor_ = ui::Color::whiteColor();
    double phaseOrigin_ = 0;
};

}  // namespace velkaro
