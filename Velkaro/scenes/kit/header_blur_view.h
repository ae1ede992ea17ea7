#pragma once

#include "Velkaro/scenes/kit/backdrop_effect_view.h"
#include "Velkaro/scenes/kit/masked_blur_backdrop.h"
#include "platform/ui/layers/gradient_layer.h"
#include "platform/ui/values/color.h"
#include "platform/ui/views/view.h"

#include <QImage>

#include <memory>
#include <optional>
#include <vector>

namespace velkaro {

// One stop of the band: a position in points from the top and a strength or opacity 0...1.
struct HeaderBlurStop {
    double position = 0;
    double value = 0;
    friend bool operator==(const HeaderBlurStop&, const HeaderBlurStop&) = default;
};

// The band under a see-through header: the content scrolling beneath fades into a blur whose
// strength follows blurStops, under a veil of veilColor whose opacity follows veilStops. Stop
// positions are points from the top, multiplied by scale, so one list fits headers of other heights.
// Where the masked blur is switched off only the veil is drawn. Touches pass through.
class HeaderBlurView : public ui::View {
public:
    HeaderBlurView(std::vector<HeaderBlurStop> blurStops, std::vector<HeaderBlurStop> veilStops, double radius);

    // The conversation screen's band.
    static std::vector<HeaderBlurStop> conversationBlurStops();
    static std::vector<HeaderBlurStop> conversationVeilStops();
    static constexpr double conversationRadius = 0.36;

    // Off: new bands draw the veil alone (the fallback where the masked blur is not wanted).
    static bool isVariableBlurEnabled();
    static void setVariableBlurEnabled(bool enabled);

    double scale() const { return scale_; }
    void setScale(double scale) { scale_ = scale; }
    const ui::Color& veilColor() const { return veilColor_; }
    void setVeilColor(const ui::Color& color) { veilColor_ = color; }

    const std::shared_ptr<BackdropEffectView>& effectView() const { return effectView_; }
    const std::shared_ptr<ui::GradientLayer>& veil() const { return veil_; }
    // The blur laid on the backdrop; none when only the veil is drawn.
    const std::shared_ptr<MaskedBlurBackdrop>& filter() const { return filter_; }
    const std::vector<HeaderBlurStop>& blurStops() const { return blurStops_; }
    const std::vector<HeaderBlurStop>& veilStops() const { return veilStops_; }

    // Lays the blur on the backdrop again and keeps the material's own colour layers out of it.
    void applyVariableBlur();
    // The mask for the blur: black at each stop's strength as alpha, from the top of a w x h picture down.
    static QImage makeMaskImage(const std::vector<HeaderBlurStop>& stops, ui::Size size, double scale);

    void layoutSubviews() override;

protected:
    void setUp() override;

private:
    struct LaidOut {
        ui::Size size;
        double scale;
        ui::Color veilColor;
    };

    double scale_ = 1;
    ui::Color veilColor_ = ui::Color::white(1);
    std::shared_ptr<BackdropEffectView> effectView_;
    std::shared_ptr<ui::GradientLayer> veil_;
    std::shared_ptr<MaskedBlurBackdrop> filter_;
    std::optional<LaidOut> laidOut_;
    std::vector<HeaderBlurStop> blurStops_;
    std::vector<HeaderBlurStop> veilStops_;
    double radius_;
};

}  // namespace velkaro
