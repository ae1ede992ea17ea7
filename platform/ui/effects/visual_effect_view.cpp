#include "platform/ui/effects/visual_effect_view.h"

#include "platform/ui/effects/blur_effect.h"
#include "platform/ui/values/device.h"
#include "platform/ui/effects/glass_effect.h"
#include "platform/ui/effects/vibrancy_effect.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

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
        const Rect b = bounds();
        const double radius = layer()->cornerRadius();
        if (!drawKeptRim(painter, b, radius)) strokeRim(painter, b, radius);
    }

private:
    static void strokeRim(QPainter& painter, const Rect& b, double radius) {
        QLinearGradient sheen(b.toQt().topLeft(), b.toQt().bottomRight());
        sheen.setColorAt(0, QColor(255, 255, 255, 150));
        sheen.setColorAt(0.45, QColor(255, 255, 255, 20));
        sheen.setColorAt(1, QColor(255, 255, 255, 110));
        double width = 1;
        painter.strokePath(roundedRectPath(b.insetBy(width / 2, width / 2), std::max(0.0, radius - width / 2), CornerCurve::Continuous),
                           QPen(QBrush(sheen), width));
    }

    // A rim is stroked onto a picture of its own and copied by whole pixels, and kept for a rim of the same size
    // and place within the pixel: the cards of a list share one, where each would stroke its own at every step
    // of a scroll. Stroked in place, its sheen could fall a level apart from the copy's, and a card would show
    // otherwise the first time than after. Only onto a picture with nothing in the way of a plain copy (no fade or
    // blend; a clip cuts the copy as it would cut the stroke), upright, and not too large.
    static bool drawKeptRim(QPainter& painter, const Rect& b, double radius) {
        const QTransform t = painter.transform();
        const auto* device = painter.device();
        if (!device || device->devType() != QInternal::Image || static_cast<const QImage*>(device)->format() != QImage::Format_ARGB32_Premultiplied ||
            painter.opacity() != 1 || painter.compositionMode() != QPainter::CompositionMode_SourceOver ||
            t.type() > QTransform::TxScale || !(t.m11() > 0) || !(t.m22() > 0) || !std::isfinite(t.dx()) || !std::isfinite(t.dy()))
            return false;
        const QPoint whole(int(std::floor(t.dx())), int(std::floor(t.dy())));
        const QTransform within(t.m11(), 0, 0, t.m22(), t.dx() - whole.x(), t.dy() - whole.y());
        // The stroke's pixels under that placement, with its antialiased edge.
        const QRect area = within.mapRect(b.toQt()).toAlignedRect().adjusted(-2, -2, 2, 2);
        constexpr qint64 mostKeptPixels = qint64(1) << 19;
        if (area.isEmpty() || qint64(area.width()) * area.height() > mostKeptPixels) return false;
        KeptRim key{b.toQt(), radius, within, painter.renderHints(), {}};
        thread_local std::vector<KeptRim> kept;
        auto found = std::find_if(kept.begin(), kept.end(), [&](const KeptRim& rim) { return rim.sameAs(key); });
        if (found == kept.end()) {
            constexpr std::size_t mostKeptRims = 6;
            if (kept.size() >= mostKeptRims) kept.pop_back();
            found = kept.insert(kept.begin(), std::move(key));
        }
        if (found->picture.isNull()) {
            QImage picture(area.size(), QImage::Format_ARGB32_Premultiplied);
            if (picture.isNull()) return false;
            picture.fill(Qt::transparent);
            QPainter stroke(&picture);
            stroke.setRenderHints(found->hints);
            stroke.setTransform(within * QTransform::fromTranslate(-area.x(), -area.y()));
            strokeRim(stroke, b, radius);
            stroke.end();
            found->picture = std::move(picture);
        }
        painter.save();
        painter.resetTransform();
        painter.drawImage(area.topLeft() + whole, found->picture);
        painter.restore();
        return true;
    }

    struct KeptRim {
        QRectF bounds;
        double radius = 0;
        QTransform placement;
        QPainter::RenderHints hints;
        QImage picture;
        // Equal to the bit: a rim a hair apart strokes its own pixels.
        bool sameAs(const KeptRim& other) const {
            const QTransform& a = placement;
            const QTransform& o = other.placement;
            return bounds.x() == other.bounds.x() && bounds.y() == other.bounds.y() && bounds.width() == other.bounds.width() &&
                   bounds.height() == other.bounds.height() && radius == other.radius && a.m11() == o.m11() && a.m22() == o.m22() &&
                   a.dx() == o.dx() && a.dy() == o.dy() && hints == other.hints;
        }
    };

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
    // The rim is cut to the shape as it is drawn, so the bands need no clip of the shape around it.
    overlayView_->setClipsToBounds(radius > 0);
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
