#include "Velkaro/chrome/scene_player_status_signal_view.h"

#include "Velkaro/chrome/scene_player_status_bar_view.h"
#include "Velkaro/chrome/status_bar_asset_names.h"
#include "Velkaro/chrome/status_bar_assets.h"
#include "Velkaro/uikit/view_constraints.h"
#include "platform/ui/layers/transaction.h"
#include "platform/foundation/weak_pointer.h"


#include <QPainterPath>

namespace velkaro {

namespace {

constexpr int barCount = 4;
constexpr double fadedBarAlpha = 0.25;

// The bars are the view's own drawing: set without the implicit animations of free-standing layers, or
// each layout grows them again from nothing and fades them in from clear.
template <class F>
void withoutActions(F changes) {
    ui::Transaction::begin();
    ui::Transaction::setDisableActions(true);
    changes();
    ui::Transaction::commit();
}

}  // namespace

void ScenePlayerStatusSignalView::setColor(const ui::Color& color) {
    color_ = color;
    withoutActions([&] {
        for (const auto& bar : signals_) bar->setBorderColor(color);
    });
    refreshLevel();
}

void ScenePlayerStatusSignalOS13View::setUp() {
    ScenePlayerStatusSignalView::setUp();
    for (int i = 0; i < barCount; ++i) {
        auto bar = ui::make<ui::ShapeLayer>();
        bar->setFillColor(ui::Color::clear());
        bar->setMasksToBounds(false);
        layer()->addSublayer(bar);
        signals_.push_back(bar);
    }
    refreshLevel();
}

void ScenePlayerStatusSignalOS13View::layoutSubviews() {
    ui::View::layoutSubviews();
    const double width = bounds().size.width, height = bounds().size.height;
    const double barWidth = width / 5 * barWidthRatio;
    if (barWidth <= 0) return;
    const double pitch = barWidth + (width - barCount * barWidth) / 3;
    const double minimum = 0.3 * height;
    const double step = (height - minimum) / barCount;
    withoutActions([&] {
        for (int i = 0; i < barCount; ++i) {
            const double barHeight = level >= 1 ? minimum + (i + 1) * step : barWidth;
            const double drawnHeight = barHeight * barHeightRatio;
            QPainterPath path;
            path.addRoundedRect(QRectF(0, height - drawnHeight, barWidth, drawnHeight), 1, 1);
            const auto& bar = signals_[i];
            bar->setFrame(ui::Rect(i * pitch, 0, barWidth, height));
            bar->setPath(path);
            bar->setCornerRadius(level >= 1 ? barWidth / 3 : barWidth / 4);
        }
    });
    refreshLevel();
}

void ScenePlayerStatusSignalOS13View::refreshLevel() {
    withoutActions([&] {
        for (int i = 0; i < static_cast<int>(signals_.size()); ++i) {
            signals_[i]->setFillColor(i < level ? color() : color().withAlpha(fadedBarAlpha));
        }
    });
}

void ScenePlayerStatusSignalOS15View::setUp() {
    ScenePlayerStatusSignalView::setUp();
    addSubview(imageView_);
    pinEdgesToSuperview(imageView_);
    imageView_->setContentMode(ui::ContentMode::ScaleAspectFit);
}

void ScenePlayerStatusSignalOS15View::refreshLevel() {
    if (level < 1) return;
    foundation::ifLive(statusBar, [this](ScenePlayerStatusBarView& bar) {
        if (!bar.player) return;
        const StatusBarStyle style = bar.statusBarStyle;
        const StatusBarPlayer& player = *bar.player;
        const double scale = bar.device().scale;
        if (bar.enableAirplane) {
            const ui::Color tint = style == StatusBarStyle::lightContent ? ui::Color::whiteColor() : ui::Color::black();
            const ui::Image airplane = StatusBarAssets::image(StatusBarAssetNames::airplaneOS16, scale);
            imageView_->setImage(player.calibratedImage(airplane.isNull() ? airplane : airplane.withTintColor(tint)));
            return;
        }
        const QString name = StatusBarAssetNames::signalLevel(player.appearance, style, level);
        imageView_->setImage(player.calibratedImage(StatusBarAssets::image(name, scale)));
    });
}

void DotView::layoutSubviews() {
    ui::View::layoutSubviews();
    layer()->setCornerRadius(bounds().size.width / 2);
    setClipsToBounds(true);
}

}  // namespace velkaro
