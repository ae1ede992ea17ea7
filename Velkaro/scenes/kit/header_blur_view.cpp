/*
 * Draws the band as two stacked parts: a backdrop effect view whose blur is shaped by a vertical
 * alpha mask, and a gradient veil above it. setUp builds both, but makes the filter and shows the
 * effect view only if the shared switch is on at that moment. layoutSubviews then works out the
 * veil's gradient and the mask from the same size and scale, so blur and veil stay aligned. The
 * scale and colour setters only store their value, so a caller that changes them must also ask for
 * layout.
 */
#include "Velkaro/scenes/kit/header_blur_view.h"

#include "Velkaro/uikit/view_constraints.h"
#include "platform/foundation/lifetime.h"
#include "platform/ui/effects/blur_effect.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/layers/transaction.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <atomic>
#include <cmath>

namespace velkaro {

namespace {

// Read once per band, in setUp: flipping it later leaves existing bands as they are.
std::atomic<bool> variableBlurEnabled{true};

}  // namespace

// At scale 1 the blur is full from 93 to 113 points and gone at 175. The veil list uses the same
// positions, so both end together.
std::vector<HeaderBlurStop> HeaderBlurView::conversationBlurStops() {
    return {{0, 0.67}, {70, 0.67}, {93, 1}, {113, 1}, {136, 0.5}, {156, 0.28}, {175, 0}};
}

std::vector<HeaderBlurStop> HeaderBlurView::conversationVeilStops() {
    return {{0, 0.16}, {70, 0.16}, {93, 0.29}, {113, 0.28}, {136, 0.08}, {156, 0.03}, {175, 0}};
}

bool HeaderBlurView::isVariableBlurEnabled() { return variableBlurEnabled; }
void HeaderBlurView::setVariableBlurEnabled(bool enabled) { variableBlurEnabled = enabled; }

HeaderBlurView::HeaderBlurView(std::vector<HeaderBlurStop> blurStops, std::vector<HeaderBlurStop> veilStops,
                                               double radius)
    : ui::View(ui::Rect{}), blurStops_(std::move(blurStops)), veilStops_(std::move(veilStops)), radius_(radius) {}

void HeaderBlurView::setUp() {
    ui::View::setUp();
    setUserInteractionEnabled(false);
    effectView_ = ui::make<BackdropEffectView>(ui::BlurEffect::withStyle(ui::BlurEffectStyle::Regular));
    effectView_->setUserInteractionEnabled(false);
    addSubview(effectView_);
    pinEdgesToSuperview(effectView_);
    veil_ = ui::make<ui::GradientLayer>();
    layer()->addSublayer(veil_);
    // Hidden until the filter is on; the early return below then leaves the veil alone.
    effectView_->setHidden(true);
    if (!variableBlurEnabled || effectView_->subviews().empty()) return;
    filter_ = std::make_shared<MaskedBlurBackdrop>(radius_);
    applyVariableBlur();
    // A rebuilt material loses the filter and the zeroed alphas, so both are laid on again each
    // time the effect view reports one.
    effectView_->materialRebuilt = foundation::guard(std::static_pointer_cast<HeaderBlurView>(shared_from_this()),
                                                     [](HeaderBlurView& view) { view.applyVariableBlur(); });
    effectView_->setHidden(false);
}

void HeaderBlurView::applyVariableBlur() {
    if (!filter_ || effectView_->subviews().empty()) return;
    const auto subviews = effectView_->subviews();
    const auto& backdrop = subviews.front()->layer();
    if (backdrop->backdropEffect() != filter_) backdrop->setBackdropEffect(filter_);
    // The first subview carries the blur; the ones after it are the material's colour, which would
    // tint the band.
    for (std::size_t i = 1; i < subviews.size(); ++i)
        if (subviews[i]->alpha() != 0) subviews[i]->setAlpha(0);
}

QImage HeaderBlurView::makeMaskImage(const std::vector<HeaderBlurStop>& stops, ui::Size size, double scale) {
    // Rounded up so a fractional height is covered to its last row: 172.4 points give 173 rows. At
    // least one pixel keeps the image valid.
    QImage mask(std::max(1, int(std::ceil(size.width))), std::max(1, int(std::ceil(size.height))), QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    if (stops.empty() || !(size.height > 0)) return mask;
    const double first = stops.front().position * scale, last = stops.back().position * scale;
    QPainter painter(&mask);
    // A single stop, or stops at one position, would divide by zero below; the mask then stays
    // transparent.
    if (last > first) {
        // The gradient spans exactly the stops: nothing is drawn above the first or below the last.
        QLinearGradient gradient(0, first, 0, last);
        // Stops become fractions of the painted span: with stops from 0 to 175 at scale 0.5, the
        // one at 93 lands at 46.5 / 87.5 = 0.53.
        for (const auto& stop : stops)
            gradient.setColorAt(std::clamp((stop.position * scale - first) / (last - first), 0.0, 1.0),
                                QColor::fromRgbF(0, 0, 0, std::clamp(stop.value, 0.0, 1.0)));
        painter.fillRect(QRectF(0, first, mask.width(), last - first), gradient);
    }
    return mask;
}

void HeaderBlurView::layoutSubviews() {
    ui::View::layoutSubviews();
    const ui::Rect b = bounds();
    // The veil's locations divide by the height, so an empty band waits for a real size.
    if (!(b.size.width > 0) || !(b.size.height > 0)) return;
    // The stops are not compared because nothing changes them after construction.
    if (laidOut_ && laidOut_->size == b.size && laidOut_->scale == scale_ && laidOut_->veilColor == veilColor_) return;
    laidOut_ = LaidOut{b.size, scale_, veilColor_};
    ui::Transaction::begin();
    ui::Transaction::setDisableActions(true);
    veil_->setFrame(b);
    std::vector<ui::Color> colors;
    std::vector<double> locations;
    for (const auto& stop : veilStops_) {
        colors.push_back(veilColor_.withAlpha(stop.value));
        // Locations are fractions of the band's height: a stop at 93 with scale 1 in a 220 point
        // band sits at 0.42.
        locations.push_back(stop.position * scale_ / b.size.height);
    }
    veil_->setColors(std::move(colors));
    veil_->setLocations(std::move(locations));
    ui::Transaction::commit();
    if (filter_) filter_->setMask(makeMaskImage(blurStops_, b.size, scale_));
}

}  // namespace velkaro
