/*
 * Builds an overlay that covers a host view and centres a panel with an indicator and up to two
 * texts. show() creates and attaches it; the text and mode setters change the subviews and ask for
 * layout, and layoutSubviews() sizes the panel around what it measures. hide() starts the teardown
 * once, with or without a fade, and then runs the queued completions.
 */
#include "platform/ui/controls/progress_hud.h"

#include "platform/ui/controls/activity_indicator_view.h"
#include "platform/ui/values/font.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/controls/progress_view.h"

#include <algorithm>
#include <cmath>

namespace ui {

std::shared_ptr<ProgressHUD> ProgressHUD::show(const std::shared_ptr<View>& host, bool animated) {
    auto hud = ui::make<ProgressHUD>();
    // Keeps the starting frame and alpha out of an animation the caller may be running, so the
    // fade starts from 0.
    View::performWithoutAnimation([&] {
        hud->setFrame(host->bounds());
        hud->setAlpha(animated ? 0 : 1);
    });
    host->addSubview(hud);
    // Places the panel before the fade begins, so its first layout is not left to happen during
    // it.
    hud->layoutIfNeeded();
    // Interactive while it fades, so it holds touches back from the first moment to the last.
    if (animated) View::animate(animationDuration, 0, AnimationOptionAllowUserInteraction, [hud] { hud->setAlpha(1); });
    return hud;
}

ProgressHUD::ProgressHUD()
    : panel_(ui::make<View>()), spinner_(ui::make<ActivityIndicatorView>(ActivityIndicatorView::Style::Large)),
      bar_(ui::make<ProgressView>(ProgressView::Style::Bar)), label_(ui::make<Label>()),
      detailsLabel_(ui::make<Label>()) {
    setAutoresizingMask(AutoresizingFlexibleWidth | AutoresizingFlexibleHeight);
    panel_->setBackgroundColor(Color(0.9, 0.9, 0.9, 0.95));
    panel_->layer()->setCornerRadius(cornerRadius);
    panel_->setClipsToBounds(true);
    label_->setFont(Font::boldSystemFont(16));
    detailsLabel_->setFont(Font::boldSystemFont(12));
    for (const auto& text : {label_, detailsLabel_}) {
        text->setTextAlignment(TextAlignment::Center);
        text->setNumberOfLines(0);
    }
    updateIndicator();
}

void ProgressHUD::setUp() {
    View::setUp();
    addSubview(panel_);
    panel_->addSubview(spinner_);
    panel_->addSubview(bar_);
    panel_->addSubview(label_);
    panel_->addSubview(detailsLabel_);
}

void ProgressHUD::setMode(Mode mode) {
    mode_ = mode;
    updateIndicator();
    setNeedsLayout();
}

QString ProgressHUD::text() const { return label_->text(); }
void ProgressHUD::setText(const QString& text) {
    label_->setText(text);
    setNeedsLayout();
}
QString ProgressHUD::detailsText() const { return detailsLabel_->text(); }
void ProgressHUD::setDetailsText(const QString& text) {
    detailsLabel_->setText(text);
    setNeedsLayout();
}

double ProgressHUD::progress() const { return bar_->progress(); }
void ProgressHUD::setProgress(double progress) {
    // NaN is caught first because std::clamp would pass it through. The bar holds the value; the
    // overlay keeps no copy.
    bar_->setProgress(std::isnan(progress) ? 0 : std::clamp(progress, 0.0, 1.0));
}

void ProgressHUD::updateIndicator() {
    bool determinate = mode_ == Mode::DeterminateHorizontalBar;
    bar_->setHidden(!determinate);
    spinner_->setHidden(determinate);
    if (determinate) spinner_->stopAnimating();
    else spinner_->startAnimating();
}

void ProgressHUD::layoutSubviews() {
    View::layoutSubviews();
    // Two margins lie inside the panel and two outside: a host 400 wide leaves 320 for text, so
    // text can widen the panel to 360 at most.
    const double maxTextWidth = std::max(0.0, bounds().width() - 4 * margin);
    Size indicator = mode_ == Mode::DeterminateHorizontalBar ? Size(barWidth, ProgressView::barHeight)
                                                             : spinner_->intrinsicContentSize();
    auto measure = [&](const Label& text) {
        // An empty text takes no size, and the height sum below then leaves out its spacing too.
        return text.text().isEmpty() ? Size() : text.sizeThatFits({maxTextWidth, 10000});
    };
    Size main = measure(*label_);
    Size details = measure(*detailsLabel_);
    double width = std::max({indicator.width, main.width, details.width}) + 2 * margin;
    double height = margin + indicator.height;
    for (Size text : {main, details})
        if (text.height > 0) height += spacing + text.height;
    height += margin;
    // With the bar and one text of 100 by 20, the panel is 160 wide and 20 + 4 + 8 + 20 + 20 = 72
    // high; in a 400 by 800 host its origin is (120, 364).
    panel_->setFrame({(bounds().width() - width) / 2, (bounds().height() - height) / 2, width, height});

    double y = margin;
    auto place = [&](View& view, Size size) {
        view.setFrame({(width - size.width) / 2, y, size.width, size.height});
        y += size.height + spacing;
    };
    place(mode_ == Mode::DeterminateHorizontalBar ? static_cast<View&>(*bar_) : static_cast<View&>(*spinner_), indicator);
    place(*label_, main);
    place(*detailsLabel_, details);
}

void ProgressHUD::hide(bool animated, std::function<void()> completion) {
    // Queued before the check, so a second call during the fade still has its completion run when
    // the fade ends.
    if (completion) hideCompletions_.push_back(std::move(completion));
    if (hiding_) return;
    hiding_ = true;
    // The closures hold this pointer, which keeps the overlay alive until the teardown is done,
    // even if its other owners let go.
    auto self = std::static_pointer_cast<ProgressHUD>(shared_from_this());
    auto finish = [self] {
        self->spinner_->stopAnimating();
        self->removeFromSuperview();
        // Moved out first, so a completion that calls hide() cannot change the vector being
        // walked.
        auto completions = std::move(self->hideCompletions_);
        for (const auto& done : completions) done();
    };
    if (animated)
        View::animate(animationDuration, 0, AnimationOptionAllowUserInteraction, [self] { self->setAlpha(0); },
                      [finish](bool) { finish(); });
    else finish();
}

}  // namespace ui
