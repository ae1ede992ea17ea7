#include "platform/ui/effects/visual_effect_view.h"

#include "platform/ui/effects/blur_effect.h"
#include "platform/ui/values/device.h"
#include "platform/ui/effects/glass_effect.h"
#include "platform/ui/effects/vibrancy_effect.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

namespace ui {

namespace {

// The material colour over the filtered backdrop, and glass's rim. The colour is the layer's own
// background, so a full-screen material keeps no picture of its own between frames.
class EffectOverlayView : public View {
public:
    void setLook(const Color& fill, bool rim) {
        setBackgroundColor(fill);
        if (rim != rim_) setNeedsDisplay();
        rim_ = rim;
    }
    void draw(QPainter& painter, const Rect& rect) override {
        if (!rim_) return;
        Rect b = bounds();
        double radius = layer()->cornerRadius();
        QLinearGradient sheen(b.toQt().topLeft(), b.toQt().bottomRight());
        sheen.setColorAt(0, QColor(255, 255, 255, 150));
        sheen.setColorAt(0.45, QColor(255, 255, 255, 20));
        sheen.setColorAt(1, QColor(255, 255, 255, 110));
        double width = 1;
        painter.strokePath(roundedRectPath(b.insetBy(width / 2, width / 2), std::max(0.0, radius - width / 2), CornerCurve::Continuous),
                           QPen(QBrush(sheen), width));
    }

private:
    bool rim_ = false;
};

Color opaqueFallback(const Color& tint, bool dark) {
    if (tint.alpha() >= 0.2) return tint.withAlpha(1);
    return dark ? Color::white(0.17) : Color::white(0.93);
}

}  // namespace

double CornerConfiguration::radiusFor(Size size) const {
    if (!capsule) return std::max(0.0, radius);
    double half = std::max(0.0, std::min(size.width, size.height) / 2);
    return maximumRadius ? std::min(half, std::max(0.0, *maximumRadius)) : half;
}

VisualEffectView::VisualEffectView(std::shared_ptr<VisualEffect> effect, const Rect& frame)
    : View(frame), effect_(std::move(effect)), backdropView_(ui::make<View>()),
      overlayView_(ui::make<EffectOverlayView>()), contentView_(ui::make<View>()),
      backdrop_(std::make_shared<FilterBackdrop>()) {
    backdropView_->setUserInteractionEnabled(false);
    overlayView_->setUserInteractionEnabled(false);
    backdropView_->layer()->setBackdropEffect(backdrop_);
    applyEffect();
}

void VisualEffectView::setUp() {
    View::setUp();
    insertSubview(backdropView_, 0);
    insertSubview(overlayView_, 1);
    insertSubview(contentView_, 2);
}

void VisualEffectView::setEffect(std::shared_ptr<VisualEffect> effect) {
    effect_ = std::move(effect);
    intensity_.reset();
    applyEffect();
}

void VisualEffectView::setCornerConfiguration(const CornerConfiguration& corners) {
    corners_ = corners;
    setNeedsLayout();
}

void VisualEffectView::traitCollectionDidChange(const TraitCollection& previous) { applyEffect(); }

void VisualEffectView::layoutSubviews() {
    View::layoutSubviews();
    Rect b = bounds();
    double radius = corners_.radiusFor(b.size);
    layer()->setCornerRadius(radius);
    layer()->setCornerCurve(CornerCurve::Continuous);
    if (radius > 0) setClipsToBounds(true);
    for (const auto& view : {backdropView_, overlayView_, contentView_}) {
        view->setFrame(b);
        view->layer()->setCornerRadius(radius);
        view->layer()->setCornerCurve(CornerCurve::Continuous);
    }
    applyEffect();
}

void VisualEffectView::applyEffect() {
    TraitCollection traits = traitCollection();
    std::shared_ptr<VisualEffect> shown = effect_;
    if (std::dynamic_pointer_cast<GlassEffect>(shown) && !GlassEffect::isSupported())
        shown = BlurEffect::withStyle(BlurEffectStyle::SystemThinMaterial);
    auto vibrancy = std::dynamic_pointer_cast<VibrancyEffect>(shown);
    std::vector<BackdropFilter> filters = shown ? shown->backdropFilters(traits) : std::vector<BackdropFilter>{};
    Color fill = shown ? shown->overlayColor(traits) : Color::clear();
    if (intensity_)
        for (auto& filter : filters)
            if (filter.type == backdrop_filter::gaussianBlur) {
                filter.values[backdrop_filter::inputRadius] = *intensity_;
                break;
            }
    bool reduced = Device::current().reduceTransparency();
    if (reduced && shown && !vibrancy) {
        filters.clear();
        fill = opaqueFallback(fill, traits.isDark());
    }
    // Without filters the backdrop would be read and painted back unchanged, at the cost of a phase.
    backdropView_->layer()->setBackdropEffect(filters.empty() ? nullptr : backdrop_);
    backdrop_->setFilters(std::move(filters));
    auto overlay = std::static_pointer_cast<EffectOverlayView>(overlayView_);
    overlay->setLook(fill, shown && shown->drawsRimHighlight() && !reduced);
    contentView_->layer()->setCompositingFilter(vibrancy && !reduced ? vibrancy->blendMode(traits) : QString());
    contentView_->setAlpha(vibrancy && !reduced ? vibrancy->strength() : 1);
}

std::vector<BackdropFilter> VisualEffectView::backdropFilters() const { return backdrop_->filters(); }

double VisualEffectView::intensity() const {
    for (const auto& filter : backdrop_->filters())
        if (filter.type == backdrop_filter::gaussianBlur) return filter.value(backdrop_filter::inputRadius);
    return 0;
}

void VisualEffectView::setIntensity(double radius) {
    auto filters = backdrop_->filters();
    if (std::none_of(filters.begin(), filters.end(), [](const BackdropFilter& f) { return f.type == backdrop_filter::gaussianBlur; }))
        return;
    intensity_ = std::max(0.0, radius);
    applyEffect();
}

}  // namespace ui
