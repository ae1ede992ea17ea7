#include "Velkaro/scenes/messages/conversation/messages_audio_recorder.h"

#include "Velkaro/uikit/view_constraints.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/effects/glass_effect.h"
#include "platform/ui/effects/visual_effect_view.h"
#include "platform/ui/values/device.h"

namespace velkaro {

namespace {

constexpr double dotEdge = 10;
constexpr double buttonEdge = 32;

}  // namespace

const ui::SymbolConfiguration& AudioRecordViewController::closeSymbolConfiguration() {
    static const ui::SymbolConfiguration configuration = [] {
        ui::SymbolConfiguration c;
        c.pointSize = 16;
        c.weight = ui::FontWeight::Semibold;
        c.scale = ui::SymbolScale::Medium;
        return c;
    }();
    return configuration;
}

std::shared_ptr<ui::View> AudioRecordViewController::makeCapsuleBackground(const std::optional<ui::Image>& image) {
    auto capsule = ui::make<ui::View>();
    capsule->setUserInteractionEnabled(false);
    capsule->setTranslatesAutoresizingMaskIntoConstraints(false);
    const auto& device = ui::Device::current();
    if (device.isSystemVersionAtLeast(26)) {
        auto glass = ui::make<ui::VisualEffectView>(
            ui::GlassEffect::withStyle(device.isSystemVersionAtLeast(27) ? ui::GlassEffectStyle::Regular : ui::GlassEffectStyle::Clear));
        glass->setUserInteractionEnabled(false);
        capsule->addSubview(glass);
        pinEdgesToSuperview(glass);
    }
    if (image && !device.isSystemVersionAtLeast(27)) {
        auto picture = ui::make<ui::ImageView>(*image);
        picture->setUserInteractionEnabled(false);
        capsule->addSubview(picture);
        pinEdgesToSuperview(picture);
    }
    return capsule;
}

QString AudioRecordViewController::timeText(int seconds) {
    const int s = std::max(0, seconds);
    return QStringLiteral("%1:%2").arg(s / 60).arg(s % 60, 2, 10, QChar(u'0'));
}

void AudioRecordViewController::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    const auto& root = view();
    dotView_ = ui::make<ui::View>();
    dotView_->setBackgroundColor(ui::Color(1, 0.23, 0.19));
    dotView_->layer()->setCornerRadius(dotEdge / 2);
    timeLabel_ = ui::make<ui::Label>();
    timeLabel_->setFont(ui::Font::monospacedDigitSystemFont(17, ui::FontWeight::Regular));
    timeLabel_->setText(timeText(0));
    sendButton_ = ui::make<ui::Button>(ui::ButtonType::Custom);
    sendButton_->setImage(ui::Symbol::image(QStringLiteral("arrow.up.circle.fill"), closeSymbolConfiguration()), ui::ControlStateNormal);
    closeButton_ = ui::make<ui::Button>(ui::ButtonType::Custom);
    closeButton_->setImage(ui::Symbol::image(QStringLiteral("xmark"), closeSymbolConfiguration()), ui::ControlStateNormal);
    for (const auto& part : {dotView_, std::static_pointer_cast<ui::View>(timeLabel_), std::static_pointer_cast<ui::View>(sendButton_),
                             std::static_pointer_cast<ui::View>(closeButton_)})
        root->addSubview(part);
    const std::weak_ptr<AudioRecordViewController> weak = std::static_pointer_cast<AudioRecordViewController>(shared_from_this());
    sendButton_->addAction(lifetime(), [weak](ui::Control&) {
        if (const auto recorder = weak.lock()) recorder->send();
    }, ui::ControlEventTouchUpInside);
}

void AudioRecordViewController::viewDidLayoutSubviews() {
    ui::ViewController::viewDidLayoutSubviews();
    const ui::Rect b = view()->bounds();
    const double mid = b.size.height / 2;
    closeButton_->setFrame({0, mid - buttonEdge / 2, buttonEdge, buttonEdge});
    dotView_->setFrame({buttonEdge + 8, mid - dotEdge / 2, dotEdge, dotEdge});
    timeLabel_->setFrame({buttonEdge + 8 + dotEdge + 8, mid - 11, 80, 22});
    sendButton_->setFrame({b.size.width - buttonEdge - 4, mid - buttonEdge / 2, buttonEdge, buttonEdge});
}

void AudioRecordViewController::start(std::optional<int> duration) {
    loadViewIfNeeded();
    stop();
    timeCount = 0;
    duration_ = duration && *duration >= 0 ? duration : std::nullopt;
    timeLabel_->setText(timeText(0));
    if (duration_ && *duration_ == 0) return;
    const std::weak_ptr<AudioRecordViewController> weak = std::static_pointer_cast<AudioRecordViewController>(shared_from_this());
    timer_ = foundation::Clock::shared().schedule(1, [weak] {
        if (const auto recorder = weak.lock()) recorder->tick();
    }, lifetime(), 1);
}

void AudioRecordViewController::tick() {
    ++timeCount;
    timeLabel_->setText(timeText(timeCount));
    if (duration_ && timeCount >= *duration_) stop();
}

void AudioRecordViewController::stop() {
    if (timer_) timer_->invalidate();
    timer_.reset();
}

void AudioRecordViewController::send() {
    stop();
    if (const auto callback = std::exchange(didSendCallback, nullptr)) callback();
}

}  // namespace velkaro
