/*
 * Draws its text twice, dim in the label itself and bright in gleamLabel on top, and masks the
 * bright copy with a gradient band that slides across. Text, font and alignment go to both copies
 * so that their glyphs coincide. Layout puts the band in its resting place before restarting the
 * sweep, since restartGleam measures the travel from there.
 */
#include "Velkaro/scenes/system/gleam_label.h"

#include "platform/ui/layers/animation.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/layers/transaction.h"

#include <cmath>

namespace velkaro {

namespace {

// Two humps of thirteen stops each, a Gaussian of 27 points' spread sampled every 13.5 points, clear at
// both ends.
void buildBand(ui::GradientLayer& band) {
    std::vector<ui::Color> colors;
    std::vector<double> locations;
    for (const double centre : {81.0, 397.0}) {
        for (int i = -6; i <= 6; ++i) {
            // With stops 13.5 apart and a spread of 27 the Gaussian is exp(-i * i / 8): 1 at the
            // centre, about 0.61 at i = 2. At i = 6 it would still be about 0.01, so the ends are
            // forced to zero.
            const double alpha = std::abs(i) == 6 ? 0 : std::exp(-double(i * i) / 8);
            colors.push_back(ui::Color::white(1, alpha));
            // The humps span 0 to 162 and 316 to 478 points, so about 0 to 0.34 and 0.66 to 1 of
            // the band.
            locations.push_back((centre + 13.5 * i) / GleamLabel::bandWidth);
        }
    }
    band.setColors(std::move(colors));
    band.setLocations(std::move(locations));
    band.setStartPoint({0, 0.5});
    band.setEndPoint({1, 0.5});
}

}  // namespace

void GleamLabel::setUp() {
    ui::Label::setUp();
    gleamLabel = ui::make<ui::Label>();
    bandLayer = ui::make<ui::GradientLayer>();
    ui::Label::setTextColor(ui::Color::white(1, 0.5));
    gleamLabel->setTextColor(gleamColor_);
    gleamLabel->setUserInteractionEnabled(false);
    gleamLabel->setBackgroundColor(ui::Color::clear());
    gleamLabel->setFont(font());
    addSubview(gleamLabel);
    buildBand(*bandLayer);
    gleamLabel->layer()->setMask(bandLayer);
}

void GleamLabel::setText(const QString& text) {
    ui::Label::setText(text);
    gleamLabel->setText(text);
}

void GleamLabel::setFont(const ui::Font& font) {
    ui::Label::setFont(font);
    gleamLabel->setFont(font);
}

void GleamLabel::setTextAlignment(ui::TextAlignment alignment) {
    ui::Label::setTextAlignment(alignment);
    gleamLabel->setTextAlignment(alignment);
}

void GleamLabel::setGleamColor(const ui::Color& color) {
    gleamColor_ = color;
    gleamLabel->setTextColor(color);
}

void GleamLabel::setPhaseOrigin(double origin) {
    phaseOrigin_ = origin;
    restartGleam();
}

void GleamLabel::layoutSubviews() {
    ui::Label::layoutSubviews();
    gleamLabel->setFrame(bounds());
    ui::Transaction::begin();
    // Keeps the layer from animating its own move to the new frame.
    ui::Transaction::setDisableActions(true);
    // The band ends at -497 + 478 = -19, left of the text, until the sweep moves it.
    bandLayer->setFrame({bandStart, 0, bandWidth, bounds().size.height});
    ui::Transaction::commit();
    restartGleam();
}

void GleamLabel::didMoveToWindow() {
    ui::Label::didMoveToWindow();
    restartGleam();
}

void GleamLabel::restartGleam() {
    // Removed before the check, so a label that has left its window stops sweeping.
    bandLayer->removeAnimation(gleamKey);
    if (!window() || bounds().size.width <= 0) return;
    auto sweep = std::make_shared<ui::BasicAnimation>(QStringLiteral("position.x"));
    const double from = bandLayer->position().x;
    sweep->fromValue = from;
    sweep->toValue = from + sweepDistance;
    sweep->duration = sweepDuration;
    sweep->repeatCount = ui::Animation::infinity;
    sweep->beginTime = phaseOrigin_;
    bandLayer->addAnimation(sweep, gleamKey);
}

}  // namespace velkaro
