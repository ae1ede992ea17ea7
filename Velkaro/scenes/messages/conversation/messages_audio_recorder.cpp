/*
 * Runs the voice recording panel, where one button first stops the recording and then sends it.
 * viewDidLoad builds the views; startRecording resets them and starts the microphone and a one
 * second timer, whose ticks drive the time label. didStop, called by a tap or by the tick that
 * reaches the maximum, settles the length and points the button at didSend, which points it back
 * and calls didSendCallback. cancel ends timer and microphone without that callback. The steps
 * share timeCount, maximumTime, stopped_ and the button's current action.
 */
#include "Velkaro/scenes/messages/conversation/messages_audio_recorder.h"

#include "Velkaro/engine/microphone_recorder.h"
#include "Velkaro/scenes/kit/screen_metrics.h"
#include "Velkaro/uikit/view_constraints.h"
#include "platform/foundation/lifetime.h"
#include "platform/ui/effects/glass_effect.h"
#include "platform/ui/effects/visual_effect_view.h"
#include "platform/ui/layout/layout_anchor.h"
#include "platform/ui/layout/layout_engine.h"

#include <cmath>

namespace velkaro {

namespace {

const QString stopImageName = QStringLiteral("button_messages_audio_stop");
const QString olderCloseImageName = QStringLiteral("button_messages_audio_close");
const QString closeBackgroundName = QStringLiteral("messages_add_bg_os27");
const QString pillBackgroundName = QStringLiteral("messages_audio_record_bg_os27");
const QString waveFrameFormat = QStringLiteral("messages_audio_wave_%1");
constexpr int waveFrameDigits = 4;
constexpr int maximumWaveFrames = 1000;
constexpr double waveFramesPerSecond = 60;
constexpr double pillCapInset = 33;
constexpr double glassCloseSide = 41.33;
constexpr double closeSide = 40;
constexpr double timeFontSize = 15;
constexpr double timeStackSpacing = 4;
constexpr double timePillRadius = 12;
constexpr double recordingTimeMargin = 4;
constexpr double finishedTimeMargin = 8;
constexpr double shadowRadius = 20;
constexpr double shadowOpacity = 0.2;
const ui::Size shadowOffset{8, 8};

void addShadow(ui::View& view) {
    view.layer()->setShadowRadius(shadowRadius);
    view.layer()->setShadowOffset(shadowOffset);
    view.layer()->setShadowColor(ui::Color::black());
    view.layer()->setShadowOpacity(shadowOpacity);
}

ui::SymbolConfiguration closeSymbol(ui::FontWeight weight) {
    ui::SymbolConfiguration c;
    c.pointSize = 16;
    c.weight = weight;
    c.scale = ui::SymbolScale::Medium;
    return c;
}

void fixSize(const std::shared_ptr<ui::View>& view, double width, double height) {
    // Without this the view's autoresizing mask would add constraints of its own that compete with
    // the fixed width and height.
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    const auto own = ui::anchors(view);
    ui::LayoutConstraint::activate({own.width.constraintEqualToConstant(width), own.height.constraintEqualToConstant(height)});
}

}  // namespace

// Pictures are fetched and adapted to the screen's look once, here, and kept by name; later
// methods read them through picture() and need no ScreenLook. A picture that a later method asks
// for has to be in this list.
AudioRecordViewController::AudioRecordViewController(AudioRecordStyle style, const ScreenLook& shown)
    : style_(style), waveImage_(calibratedWaveImage(shown)) {
    const QString closeName = style_.kind == AudioRecordStyle::Kind::older ? olderCloseImageName : closeBackgroundName;
    for (const QString& name : {style_.playImageName(), style_.plusImageName(), style_.sendImageName(), style_.finishedWaveImageName(), closeName,
                                pillBackgroundName, stopImageName}) {
        pictures_[name] = shown.picture(shown.rawPicture(name));
    }
}

ui::Image AudioRecordViewController::picture(const QString& name) const {
    // A name the constructor did not load gives a null image rather than a new entry in the map.
    const auto found = pictures_.find(name);
    return found == pictures_.end() ? ui::Image() : found->second;
}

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

// Builds a background from up to two layers, as the current metrics allow: glass first, then the
// picture, so the picture lies over the glass. Without an image only the glass can appear. Capsule
// and layers take no touches, so a tap reaches the control they decorate.
std::shared_ptr<ui::View> AudioRecordViewController::makeCapsuleBackground(const std::optional<ui::Image>& image) {
    auto capsule = ui::make<ui::View>();
    capsule->setUserInteractionEnabled(false);
    capsule->setTranslatesAutoresizingMaskIntoConstraints(false);
    const AudioCapsuleBackdrop backdrop = currentMetrics<AudioCapsuleBackdrop>();
    if (backdrop.glass) {
        auto glass = ui::make<ui::VisualEffectView>(ui::GlassEffect::withStyle(backdrop.glassStyle));
        glass->setUserInteractionEnabled(false);
        capsule->addSubview(glass);
        pinEdgesToSuperview(glass);
    }
    if (image && backdrop.picture) {
        auto picture = ui::make<ui::ImageView>(*image);
        picture->setUserInteractionEnabled(false);
        capsule->addSubview(picture);
        pinEdgesToSuperview(picture);
    }
    return capsule;
}



// Minutes are not padded and seconds have two digits: 5 gives "0:05", 75 gives "1:15", and a
// negative count reads "0:00".
QString AudioRecordViewController::timeText(int seconds) {
    const int s = std::max(0, seconds);
    return QStringLiteral("%1:%2").arg(s / 60).arg(s % 60, 2, 10, QChar(u'0'));
}

// Loads numbered frames from 0 upward, with names such as messages_audio_wave_0007, and plays them
// at 60 per second: 90 frames last 1.5 s. At most 1000 are read. If frame 0 is absent the result
// is a null image, which showWaveAnimation turns into an empty view.
ui::Image AudioRecordViewController::calibratedWaveImage(const ScreenLook& shown) {
    std::vector<ui::Image> frames;
    // The run ends at its first missing frame, which is no miss.
    for (int frame = 0; frame < maximumWaveFrames; ++frame) {
        const ui::Image picture = shown.optionalPicture(waveFrameFormat.arg(frame, waveFrameDigits, 10, QChar(u'0')));
        if (picture.isNull()) break;
        frames.push_back(shown.picture(picture));
    }
    if (frames.empty()) return {};
    return ui::Image::animated(frames, double(frames.size()) / waveFramesPerSecond);
}

void AudioRecordViewController::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    const auto& root = view();
    // The sizing view alone fixes the panel's height.
    auto sizing = ui::make<ui::View>();
    root->addSubview(sizing);
    pinEdgesToSuperview(sizing);
    ui::LayoutConstraint::activate({ui::anchors(sizing).height.constraintEqualToConstant(style_.panelHeight())});

    // The outer row holds the close button and, to its right, the inner row with the recording
    // controls. It has to be in the root view before buildPill runs, because the os27 pill is
    // inserted right below it.
    stackView->setAxis(ui::LayoutAxis::Horizontal);
    stackView->setSpacing(style_.outerSpacing());
    root->addSubview(stackView);
    stackView->setTranslatesAutoresizingMaskIntoConstraints(false);
    const auto outer = ui::anchors(stackView), rootAnchors = ui::anchors(root);
    ui::LayoutConstraint::activate({outer.left.constraintEqualTo(rootAnchors.left, sideInset), outer.right.constraintEqualTo(rootAnchors.right, -sideInset),
                                    outer.top.constraintEqualTo(rootAnchors.top), outer.bottom.constraintEqualTo(rootAnchors.bottom)});
    buildCloseButton();
    stackView->setDistribution(ui::StackViewDistribution::FillProportionally);
    stackView->setAlignment(ui::StackViewAlignment::Center);
    stackView->addArrangedSubview(closeButton);
    stackView->addArrangedSubview(innerStackView);

    innerStackView->setAxis(ui::LayoutAxis::Horizontal);
    innerStackView->setAlignment(ui::StackViewAlignment::Center);
    innerStackView->setDistribution(ui::StackViewDistribution::FillProportionally);
    innerStackView->setSpacing(innerSpacing);
    innerStackView->layer()->setCornerRadius(pillCornerRadius);
    innerStackView->setTranslatesAutoresizingMaskIntoConstraints(false);
    ui::LayoutConstraint::activate({ui::anchors(innerStackView).height.constraintEqualToConstant(style_.pillHeight())});
    auto marker = ui::make<ui::View>();
    marker->setBackgroundColor(AudioRecordStyle::recordingRed());
    marker->layer()->setCornerRadius(markerSize / 2);
    fixSize(marker, markerSize, markerSize);
    playButton->setImage(picture(style_.playImageName()), ui::ControlStateNormal);
    playButton->setContentMode(ui::ContentMode::ScaleAspectFit);
    // This order is the order on screen from left to right, with an empty view closing the row.
    // Parts hidden later stay arranged here, so showing them again brings them back to the same
    // place.
    for (const auto& part : std::initializer_list<std::shared_ptr<ui::View>>{marker, playButton, waveImageView, timeStackView, stopButton,
                                                                              ui::make<ui::View>()})
        innerStackView->addArrangedSubview(part);
    closeButton->setContentMode(ui::ContentMode::ScaleAspectFit);
    buildPill();

    // Low priorities in both directions let the wave stretch or shrink ahead of neighbours with
    // higher ones, so that the time and the buttons can keep their size.
    ui::setContentHuggingPriority(*waveImageView, 250, ui::LayoutAxis::Horizontal);
    ui::setContentCompressionResistancePriority(*waveImageView, 250, ui::LayoutAxis::Horizontal);
    showWaveAnimation();
    stopButton->setContentMode(ui::ContentMode::ScaleAspectFit);
    stopButton->imageView()->setContentMode(ui::ContentMode::ScaleAspectFit);
    setStopButtonAction(&AudioRecordViewController::didStop);

    timeStackView->setAxis(ui::LayoutAxis::Horizontal);
    timeStackView->setSpacing(timeStackSpacing);
    // Filled rather than equally spaced: the toolkit's equal spacing gives a nested stack no width of its own.
    timeStackView->setDistribution(ui::StackViewDistribution::Fill);
    timeStackView->setAlignment(ui::StackViewAlignment::Center);
    timeStackView->setTranslatesAutoresizingMaskIntoConstraints(false);
    // The width starts at 0 and is kept as a member because fitTimeRow adjusts it whenever the
    // text or the plus icon changes. Until startRecording has run, the time row takes no room.
    timeRowWidth_ = ui::anchors(timeStackView).width.constraintEqualToConstant(0);
    ui::LayoutConstraint::activate({ui::anchors(timeStackView).height.constraintEqualToConstant(timeRowHeight), timeRowWidth_});
    timePlusImageView->setImage(picture(style_.plusImageName()));
    timePlusImageView->setContentMode(ui::ContentMode::ScaleAspectFit);
    timeStackView->addArrangedSubview(timePlusImageView);
    timeStackView->addArrangedSubview(timeLabel);
}

// The looks differ in who draws the button: os27 stacks a capsule and a cross as subviews, os26
// leaves it to a button configuration, and older looks use a plain picture without a size fixed
// here.
void AudioRecordViewController::buildCloseButton() {
    switch (style_.kind) {
        case AudioRecordStyle::Kind::os27: {
            auto capsule = makeCapsuleBackground(picture(closeBackgroundName));
            closeButton->addSubview(capsule);
            pinEdgesToSuperview(capsule);
            auto cross = ui::make<ui::ImageView>(ui::Symbol::image(QStringLiteral("xmark"), closeSymbolConfiguration()));
            cross->setTintColor(ui::Color::dynamic(ui::Color::black(), ui::Color::whiteColor()));
            // The cross goes into the capsule, which ignores touches, so a tap on it still lands
            // on closeButton.
            capsule->addSubview(cross);
            cross->setTranslatesAutoresizingMaskIntoConstraints(false);
            const auto own = ui::anchors(cross), around = ui::anchors(capsule);
            ui::LayoutConstraint::activate({own.centerX.constraintEqualTo(around.centerX), own.centerY.constraintEqualTo(around.centerY)});
            fixSize(closeButton, glassCloseSide, glassCloseSide);
            break;
        }
        case AudioRecordStyle::Kind::os26:
        {
            const ui::Image cross = ui::Symbol::image(QStringLiteral("xmark"), closeSymbol(ui::FontWeight::Medium));
            closeButton->setImage(cross, ui::ControlStateNormal);
            addShadow(*closeButton);
            // The configuration draws the button, so it carries the cross too.
            ui::ButtonConfiguration glass = ui::ButtonConfiguration::glass();
            glass.image = cross;
            closeButton->setConfiguration(glass);
            fixSize(closeButton, closeSide, closeSide);
            break;
        }
        case AudioRecordStyle::Kind::older:
            closeButton->setImage(picture(olderCloseImageName), ui::ControlStateNormal);
            break;
    }
}

void AudioRecordViewController::buildPill() {
    switch (style_.kind) {
        case AudioRecordStyle::Kind::os27: {
            // The cap insets keep a 33 point border of the picture at its own size while the
            // middle is tiled to the pill's width and height.
            const ui::Image background = picture(pillBackgroundName)
                                             .resizable({pillCapInset, pillCapInset, pillCapInset, pillCapInset}, ui::ImageResizingMode::Tile);
            auto pill = makeCapsuleBackground(background);
            // The pill is a sibling of the outer row, placed underneath it, and not a part of the
            // inner stack, which would otherwise arrange it as one more control. Its edges follow
            // innerStackView, so it keeps up when that row changes size.
            view()->insertSubviewBelow(pill, stackView);
            const auto own = ui::anchors(pill), inner = ui::anchors(innerStackView);
            ui::LayoutConstraint::activate({own.left.constraintEqualTo(inner.left), own.top.constraintEqualTo(inner.top),
                                            own.right.constraintEqualTo(inner.right), own.bottom.constraintEqualTo(inner.bottom)});
            break;
        }
        case AudioRecordStyle::Kind::os26:
            innerStackView->setBackgroundColor(ui::Color::whiteColor());
            addShadow(*innerStackView);
            // The shadow falls outside the row's bounds, so clipping would cut it off.
            innerStackView->setClipsToBounds(false);
            break;
        case AudioRecordStyle::Kind::older:
            break;
    }
}

// Called at load and again for each recording, because didStop clears the animation frames and
// applyFinishedLook puts a still picture in their place.
void AudioRecordViewController::showWaveAnimation() {
    waveImageView->setAnimationImages(waveImage_.isNull() ? std::vector<ui::Image>{} : waveImage_.frames());
    waveImageView->setAnimationDuration(waveImage_.isNull() ? 0 : waveImage_.duration());
    waveImageView->setAnimationRepeatCount(0);
    // The first frame gives the view its size in the row; the animation shows over it.
    waveImageView->setImage(waveImage_.isNull() || waveImage_.frames().empty() ? ui::Image() : waveImage_.frames().front());
}

void AudioRecordViewController::setStopButtonAction(void (AudioRecordViewController::*action)()) {
    // The previous action is removed first; otherwise both would stay attached and one tap would
    // stop and send together.
    if (stopButtonAction_) stopButton->removeAction(stopButtonAction_);
    // The action holds the recorder weakly, as the recorder holds the button: a strong reference
    // would close a cycle and keep both alive.
    const auto weak = std::weak_ptr(std::static_pointer_cast<AudioRecordViewController>(shared_from_this()));
    stopButtonAction_ = stopButton->addAction(
        lifetime(), foundation::guard(weak, [action](AudioRecordViewController& recorder, ui::Control&) { (recorder.*action)(); }),
        ui::ControlEventTouchUpInside);
}

// Puts the panel back into its recording state, whatever a former run left behind. With a maximum
// the recording stops by itself; without one it runs until the button is tapped.
void AudioRecordViewController::startRecording(std::optional<int> maximum) {
    // The view must exist first: fitTimeRow uses the width constraint that viewDidLoad creates.
    loadViewIfNeeded();
    timeStackView->setBackgroundColor(ui::Color::clear());
    innerStackView->setBackgroundColor(style_.recordingPillColour());
    timeCount = 0;
    stopped_ = false;
    stopButton->setImage(picture(stopImageName), ui::ControlStateNormal);
    // These three return in applyFinishedLook. The plus icon has to be hidden before fitTimeRow,
    // which counts its width while it is visible.
    for (const auto& shown : std::initializer_list<std::shared_ptr<ui::View>>{closeButton, playButton, timePlusImageView}) shown->setHidden(true);
    timeLabel->setFont(ui::Font::systemFont(timeFontSize, ui::FontWeight::Regular));
    timeLabel->setText(timeText(0));
    timeLabel->setTextColor(AudioRecordStyle::recordingRed());
    timeLabel->setTextAlignment(ui::TextAlignment::Center);
    fitTimeRow();
    showWaveAnimation();
    // Without a shared microphone the count and the wave still run. microphoneOn_ notes that this
    // recorder started it, and stopMicrophone relies on that.
    if (const auto microphone = MicrophoneRecorder::shared()) {
        microphone->start();
        microphoneOn_ = true;
    }
    // A negative length counts as none.
    maximumTime = maximum && *maximum >= 0 ? maximum : std::nullopt;
    waveImageView->startAnimating();
    // A timer left from an earlier start would go on ticking next to the new one and count each
    // second twice.
    if (timer_) timer_->invalidate();
    const auto weak = std::weak_ptr(std::static_pointer_cast<AudioRecordViewController>(shared_from_this()));
    timer_ = foundation::Clock::shared().schedule(1, foundation::guard(weak, [](AudioRecordViewController& recorder) { recorder.tick(); }),
                                                  lifetime(), 1);
}

// A row of stacks gives a nested one no width of its own: the time row is as wide as what it shows,
// with the pill's side margins once stopped.
void AudioRecordViewController::fitTimeRow() {
    // With a label 30.2 points wide, recording needs 30.2 + 2 * 4 = 38.2, rounded up to 39. Once
    // stopped, with a plus icon 10 wide, it is 30.2 + 2 * 8 + 10 + 4 = 60.2, rounded up to 61.
    // Rounding up keeps the text from being squeezed.
    double width = timeLabel->sizeThatFits({1000, timeRowHeight}).width + 2 * (stopped_ ? finishedTimeMargin : recordingTimeMargin);
    if (!timePlusImageView->isHidden()) width += timePlusImageView->image().size().width + timeStackSpacing;
    timeRowWidth_->setConstant(std::ceil(width));
}

void AudioRecordViewController::tick() {
    ++timeCount;
    timeLabel->setText(timeText(timeCount));
    fitTimeRow();
    // A maximum of 3 stops on the third tick. A maximum of 0 stops on the first one, and didStop
    // then sets the count back to 0.
    if (maximumTime && timeCount >= *maximumTime) didStop();
}

void AudioRecordViewController::didStop() {
    if (timer_) timer_->invalidate();
    timer_.reset();
    // A given maximum is the final length even when the tap comes early: stopped after 2 s with a
    // maximum of 5, the label reads "0:05". Without a maximum the counted seconds stand.
    if (maximumTime) {
        timeCount = *maximumTime;
        timeLabel->setText(timeText(timeCount));
        fitTimeRow();
    }
    waveImageView->setAnimationImages({});
    waveImageView->stopAnimating();
    waveImageView->setContentMode(ui::ContentMode::ScaleAspectFit);
    if (const auto holder = waveImageView->superview()) holder->layoutIfNeeded();
    stopMicrophone();
    // From here fitTimeRow uses the wider margins of the finished pill; the call above still
    // measured with the recording ones.
    stopped_ = true;
    // The button sends from this moment on, while its picture changes only when applyFinishedLook
    // runs.
    setStopButtonAction(&AudioRecordViewController::didSend);
    const auto weak = std::weak_ptr(std::static_pointer_cast<AudioRecordViewController>(shared_from_this()));
    // A delay of 0 hands the change of look to the clock instead of making it inside the tap or
    // tick. Both the scheduled call and the animation hold the recorder weakly, so nothing runs if
    // it has gone by then.
    foundation::Clock::shared().schedule(0, foundation::guard(weak, [](AudioRecordViewController& recorder) {
        const auto weakRecorder = std::weak_ptr(std::static_pointer_cast<AudioRecordViewController>(recorder.shared_from_this()));
        ui::View::animate(finishDuration, foundation::guard(weakRecorder, [](AudioRecordViewController& shown) { shown.applyFinishedLook(); }));
    }), lifetime());
}

void AudioRecordViewController::applyFinishedLook() {
    innerStackView->layoutIfNeeded();
    timeLabel->setTextColor(style_.finishedTimeColour());
    timeStackView->setBackgroundColor(ui::Color::white(0.95));
    timeStackView->setClipsToBounds(true);
    timeStackView->layer()->setCornerRadius(timePillRadius);
    // The plus icon is shown before fitTimeRow so that its width and spacing are counted.
    for (const auto& shown : std::initializer_list<std::shared_ptr<ui::View>>{timePlusImageView, playButton, closeButton}) shown->setHidden(false);
    fitTimeRow();
    innerStackView->setBackgroundColor(style_.finishedPillColour());
    stopButton->setImage(picture(style_.sendImageName()), ui::ControlStateNormal);
    waveImageView->setImage(picture(style_.finishedWaveImageName()));
    waveImageView->layoutIfNeeded();
    innerStackView->layoutIfNeeded();
    // Laying out inside the animated block makes the new widths part of the animation instead of a
    // jump at the next layout pass.
    view()->layoutIfNeeded();
}

void AudioRecordViewController::didSend() {
    if (timer_) timer_->invalidate();
    timer_.reset();
    // The button is set back before the callback runs, so a callback that starts a new recording
    // finds it ready to stop. An unset callback is skipped.
    setStopButtonAction(&AudioRecordViewController::didStop);
    if (didSendCallback) didSendCallback();
}

// Leaves count, labels and button action as they are; startRecording sets count and labels anew.
void AudioRecordViewController::cancel() {
    if (timer_) timer_->invalidate();
    timer_.reset();
    stopMicrophone();
}

void AudioRecordViewController::stopMicrophone() {
    // The exchange clears the flag as it reads it, so cancel after didStop does nothing more here,
    // and a microphone this recorder did not start is left alone.
    if (!std::exchange(microphoneOn_, false)) return;
    if (const auto microphone = MicrophoneRecorder::shared(); microphone && microphone->isRunning()) microphone->stop();
}

}  // namespace velkaro
