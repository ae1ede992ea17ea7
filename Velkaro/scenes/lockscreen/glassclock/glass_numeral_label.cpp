/*
 * Keeps a companion label aligned with the time label, possibly in another view. Layout and moves
 * between superviews both end in syncBackdropGainLabel, which attaches the companion if needed and
 * then copies the geometry; alpha is also passed on directly, whatever the flag says.
 */
#include "Velkaro/scenes/lockscreen/glassclock/glass_numeral_label.h"

#include <algorithm>

namespace velkaro {

void GlassNumeralLabel::syncBackdropGainLabel() {
    const auto superview = this->superview();
    if (!usesBackdropGain || !superview) return;
    const auto host = backdropGainHostView.lock() ? backdropGainHostView.lock() : superview;
    if (backdropGainLabel->superview() != host) {
        backdropGainLabel->removeFromSuperview();
        // The order is settled only on entering a host. A named view that is gone or not among the
        // host's children is ignored.
        const auto above = backdropGainAboveView.lock();
        const auto& siblings = host->subviews();
        if (above && std::find(siblings.begin(), siblings.end(), above) != siblings.end())
            host->insertSubviewAbove(backdropGainLabel, above);
        else if (host == superview)
            host->insertSubviewBelow(backdropGainLabel, shared_from_this());
        else
            host->addSubview(backdropGainLabel);
    }
    backdropGainLabel->setFrame(convertRect(bounds(), host.get()));
    backdropGainLabel->setAlpha(alpha());
    backdropGainLabel->setHidden(isHidden());
}

void GlassNumeralLabel::layoutSubviews() {
    Label::layoutSubviews();
    syncBackdropGainLabel();
}

void GlassNumeralLabel::didMoveToSuperview() {
    Label::didMoveToSuperview();
    // The host may be a different view that stays on screen, so the companion has to be taken out
    // explicitly.
    if (!superview())
        backdropGainLabel->removeFromSuperview();
    else
        syncBackdropGainLabel();
}

void GlassNumeralLabel::setAlpha(double alpha) {
    Label::setAlpha(alpha);
    backdropGainLabel->setAlpha(this->alpha());
}

}  // namespace velkaro
