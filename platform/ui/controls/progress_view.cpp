/*
 * Shows a fraction as a fill view that takes that share of the track's width. The setters store a
 * value or colour and apply it; the fill joins the view tree at the first layout, and from then on
 * setProgress() moves its frame directly.
 */
#include "platform/ui/controls/progress_view.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

const Color defaultTrack = Color::dynamic(Color::white(0.47, 0.2), Color::white(0.47, 0.36));

}  // namespace

ProgressView::ProgressView(Style style) : style_(style), bar_(ui::make<View>()) {
    setBounds({0, 0, 0, barHeight});
    setClipsToBounds(true);
    bar_->setUserInteractionEnabled(false);
    applyColors();
}

void ProgressView::setProgress(double progress, bool animated) {
    progress_ = std::isnan(progress) ? 0 : std::clamp(progress, 0.0, 1.0);
    // Until the first layout there is no attached fill to move, so the value is only stored for
    // layoutSubviews(), and even an animated call does not animate.
    if (!bar_->superview()) {
        setNeedsLayout();
        return;
    }
    if (animated) View::animate(animationDuration, [this] { bar_->setFrame(barFrame()); });
    else View::performWithoutAnimation([this] { bar_->setFrame(barFrame()); });
}

void ProgressView::setProgressTintColor(std::optional<Color> color) {
    progressTint_ = color;
    applyColors();
}

void ProgressView::setTrackTintColor(std::optional<Color> color) {
    trackTint_ = color;
    applyColors();
}

void ProgressView::applyColors() {
    // Without a track colour set, the Bar style shows nothing but the fill.
    setBackgroundColor(trackTint_.value_or(style_ == Style::Bar ? Color::clear() : defaultTrack));
    bar_->setBackgroundColor(progressTint_.value_or(tintColor()));
}

Rect ProgressView::barFrame() const { return {0, 0, bounds().width() * progress_, bounds().height()}; }

void ProgressView::layoutSubviews() {
    View::layoutSubviews();
    if (!bar_->superview()) addSubview(bar_);
    bar_->setFrame(barFrame());
    layer()->setCornerRadius(style_ == Style::Default ? bounds().height() / 2 : 0);
    // Same radius as the track: at a height of 4 that is 2 in the Default style and 0 in Bar.
    bar_->layer()->setCornerRadius(layer()->cornerRadius());
}

}  // namespace ui
