/*
 * Computes where the scroll bars lie and runs their showing and fading. A move of the content
 * creates the two bar layers on first use, makes them opaque, places them and notes the time in
 * lastMove_. A single timer then checks whether the content has rested long enough, and either
 * sets itself again or starts the fade. The layers are made as a pair, so a test of vertical_
 * alone tells whether both exist.
 */
#include "platform/ui/scrolling/scroll_indicators.h"

#include "platform/foundation/clock.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/layers/transaction.h"
#include "platform/ui/scrolling/scroll_view.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// Above the top edge effect, which lies above the content.
constexpr double indicatorZPosition = 10001;
constexpr double barAlpha = 0.35;

std::shared_ptr<Layer> makeBar() {
    auto bar = ui::make<Layer>();
    bar->setCornerRadius(ScrollIndicators::thickness / 2);
    bar->setZPosition(indicatorZPosition);
    bar->setOpacity(0);
    return bar;
}

// The bar's start and length along a track: as long as the visible share of the content, shortened
// while the content is pulled past an end, never shorter than the minimum or longer than the track.
std::optional<std::pair<double, double>> along(double trackStart, double track, double visible, double offset, double minimum,
                                               double maximum) {
    // For 500 visible points of 2000, extent is 500 + 1500 = 2000, so a 494-point track gives a
    // bar of 123.5. At offset 750 progress is 0.5, and the bar starts 185.25 points into the
    // track.
    const double extent = visible + (maximum - minimum);
    if (!(maximum > minimum) || !(track > 0) || !std::isfinite(extent) || !(extent > 0)) return std::nullopt;
    double length = track * visible / extent;
    const double overshoot = offset < minimum ? minimum - offset : offset > maximum ? offset - maximum : 0;
    // The lower bound is capped at the track, since std::clamp needs its bounds in order even
    // where the track is shorter than the minimum length.
    length = std::clamp(length - overshoot, std::min(ScrollIndicators::minimumLength, track), track);
    const double progress = std::clamp((offset - minimum) / (maximum - minimum), 0.0, 1.0);
    return std::pair{trackStart + (track - length) * progress, length};
}

}  // namespace

std::optional<Rect> ScrollIndicators::barFrame(Axis axis, const Rect& bounds, Size contentSize, const EdgeInsets& contentInsets,
                                               const EdgeInsets& insets) {
    const Point offset = bounds.origin;
    if (axis == Axis::Vertical) {
        const double minimum = -contentInsets.top;
        // Content that fits gives maximum equal to minimum, which along turns into no bar. A NaN
        // height ends the same way, because std::max returns its first argument when the
        // comparison fails.
        const double maximum = std::max(minimum, contentSize.height + contentInsets.bottom - bounds.height());
        // The track starts from the bounds origin because the bars are sublayers of the scrolling
        // layer: adding the offset cancels the scroll and keeps them still on screen.
        const double trackStart = offset.y + insets.top + edgeMargin;
        const double track = bounds.height() - insets.top - insets.bottom - 2 * edgeMargin;
        const auto bar = along(trackStart, track, bounds.height(), offset.y, minimum, maximum);
        if (!bar) return std::nullopt;
        return Rect{offset.x + bounds.width() - insets.right - edgeMargin - thickness, bar->first, thickness, bar->second};
    }
    const double minimum = -contentInsets.left;
    const double maximum = std::max(minimum, contentSize.width + contentInsets.right - bounds.width());
    const double trackStart = offset.x + insets.left + edgeMargin;
    const double track = bounds.width() - insets.left - insets.right - 2 * edgeMargin;
    const auto bar = along(trackStart, track, bounds.width(), offset.x, minimum, maximum);
    if (!bar) return std::nullopt;
    return Rect{bar->first, offset.y + bounds.height() - insets.bottom - edgeMargin - thickness, bar->second, thickness};
}

ScrollIndicators::~ScrollIndicators() {
    // The timer's callback captures this, so it must not fire after destruction.
    if (fadeTimer_) fadeTimer_->invalidate();
}

void ScrollIndicators::contentMoved(ScrollView& scroll) {
    const bool shows = scroll.showsVerticalScrollIndicator() || scroll.showsHorizontalScrollIndicator();
    if (!shows) return;
    for (auto* bar : {&vertical_, &horizontal_}) {
        if (*bar) continue;
        *bar = makeBar();
        scroll.layer()->addSublayer(*bar);
    }
    Transaction::begin();
    Transaction::setDisableActions(true);
    // Ends a fade still running, which would otherwise go on dimming a bar that has just been made
    // opaque again.
    vertical_->removeAllAnimations();
    horizontal_->removeAllAnimations();
    vertical_->setOpacity(scroll.showsVerticalScrollIndicator() ? 1 : 0);
    horizontal_->setOpacity(scroll.showsHorizontalScrollIndicator() ? 1 : 0);
    Transaction::commit();
    place(scroll);
    lastMove_ = foundation::Clock::shared().now();
    // A pending timer is left alone during a scroll; moving lastMove_ is enough, because fade
    // compares against it when the timer fires.
    if (!fadeTimer_) scheduleFade(scroll);
}

void ScrollIndicators::place(ScrollView& scroll) {
    if (!vertical_) return;
    const Color ink = scroll.traitCollection().isDark() ? Color::whiteColor().withAlpha(barAlpha) : Color::black().withAlpha(barAlpha);
    const EdgeInsets content = scroll.adjustedContentInset();
    Transaction::begin();
    Transaction::setDisableActions(true);
    for (const Axis axis : {Axis::Vertical, Axis::Horizontal}) {
        const auto& bar = layer(axis);
        const EdgeInsets insets =
            axis == Axis::Vertical ? scroll.adjustedVerticalScrollIndicatorInsets() : scroll.adjustedHorizontalScrollIndicatorInsets();
        const auto frame = barFrame(axis, scroll.bounds(), scroll.contentSize(), content, insets);
        // An axis that does not scroll keeps its layer but hides it, whatever its opacity.
        bar->setHidden(!frame);
        if (frame) bar->setFrame(*frame);
        bar->setBackgroundColor(ink);
    }
    Transaction::commit();
}

void ScrollIndicators::hide() {
    // Without this the pending timer would still run its check on bars that are already gone from
    // view.
    if (fadeTimer_) fadeTimer_->invalidate();
    fadeTimer_.reset();
    if (!vertical_) return;
    Transaction::begin();
    Transaction::setDisableActions(true);
    vertical_->setOpacity(0);
    horizontal_->setOpacity(0);
    Transaction::commit();
}

void ScrollIndicators::scheduleFade(ScrollView& scroll) {
    // Waits just for the rest of the delay: with the last move at 10.3 and the timer firing at
    // 10.5, the next one is due in 0.3 seconds.
    const double due = std::max(0.0, lastMove_ + fadeDelay - foundation::Clock::shared().now());
    std::weak_ptr<View> weakScroll = scroll.weak_from_this();
    fadeTimer_ = foundation::Clock::shared().schedule(due, [this, weakScroll] {
        const auto view = std::static_pointer_cast<ScrollView>(weakScroll.lock());
        // Cleared before fade runs, as fade may store a new timer here, and contentMoved takes an
        // empty pointer to mean that none is pending.
        fadeTimer_.reset();
        if (view) fade(*view);
    });
}

void ScrollIndicators::fade(ScrollView& scroll) {
    // A finger resting on the content, or a glide, keeps them; so does a move since the timer was set.
    const bool moving = scroll.isTracking() || scroll.movesContent();
    if (moving || foundation::Clock::shared().now() < lastMove_ + fadeDelay) {
        // Counts the rest from this check, so a finger held still is looked at again after a full
        // delay.
        if (moving) lastMove_ = foundation::Clock::shared().now();
        scheduleFade(scroll);
        return;
    }
    Transaction::begin();
    Transaction::setAnimationDuration(fadeDuration);
    vertical_->setOpacity(0);
    horizontal_->setOpacity(0);
    Transaction::commit();
}

}  // namespace ui
