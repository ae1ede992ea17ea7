/*
 * Lays a ringing alarm over the inherited lock screen. viewDidLoad stacks the veil and the
 * controls above the base's views, and play then styles them for the step and takes away the lock
 * screen's own hints and slide views. The sound is loaded in play, started in viewDidAppear and
 * stopped in endScene. Both buttons lead to end.
 */
#include "Velkaro/scenes/lockscreen/alarm/alarm_scene_os16_view_controller.h"

#include "Velkaro/scenes/lockscreen/alarm/alarm_look.h"
#include "Velkaro/uikit/view_constraints.h"
#include "platform/ui/effects/blur_effect.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/layout/layout_anchor.h"
#include "platform/ui/layout/layout_guide.h"
#include "platform/ui/values/font.h"

namespace velkaro {

AlarmSceneOS16ViewController::AlarmSceneOS16ViewController()
    : SceneScreenOn(AlarmCue::settingsTable()), visualEffectView(ui::make<ui::VisualEffectView>(ui::BlurEffect::withStyle(ui::BlurEffectStyle::Light))) {}

void AlarmSceneOS16ViewController::viewDidLoad() {
    // The base builds its views first, so that the veil added next covers them and the alarm's
    // controls stay above the veil.
    LockScreenOS16SceneViewController::viewDidLoad();
    const auto& root = view();
    const auto veil = ui::make<ui::View>();
    veil->setBackgroundColor(ui::Color::white(0, AlarmLook::veilAlpha));
    root->addSubview(veil);
    pinEdgesToSuperview(veil);
    // The order of this list is the stacking order: the blur comes before Stop, so it lies behind
    // the title instead of over it.
    for (const std::shared_ptr<ui::View>& part :
         std::initializer_list<std::shared_ptr<ui::View>>{messageLabel, snoozeButton, visualEffectView, stopButton}) {
        root->addSubview(part);
        part->setTranslatesAutoresizingMaskIntoConstraints(false);
    }
    messageLabel->setFont(ui::Font::systemFont(36));
    snoozeButton->setTitle(AlarmLook::snoozeTitle, ui::ControlStateNormal);
    stopButton->setTitle(AlarmLook::stopTitle, ui::ControlStateNormal);
    visualEffectView->setAlpha(AlarmLook::stopBackingAlpha);
    const AlarmLook look = AlarmLook::forLook(this->screenLook().look(), currentMetrics<AlarmMetrics>(), {});
    const auto edges = ui::anchors(root), safe = ui::anchors(ui::safeAreaLayoutGuide(root));
    const auto message = ui::anchors(messageLabel), snooze = ui::anchors(snoozeButton), stop = ui::anchors(stopButton);
    const auto backing = ui::anchors(visualEffectView);
    // The label ends 10 above the middle and Snooze begins 10 below it, a gap of 20. The blur has
    // no size of its own but follows Stop's four edges, so it moves and grows with the button.
    ui::LayoutConstraint::activate({
        message.centerX.constraintEqualTo(edges.centerX), message.bottom.constraintEqualTo(edges.centerY, -10),
        snooze.top.constraintEqualTo(edges.centerY, 10), snooze.centerX.constraintEqualTo(edges.centerX),
        backing.left.constraintEqualTo(stop.left), backing.right.constraintEqualTo(stop.right),
        backing.top.constraintEqualTo(stop.top), backing.bottom.constraintEqualTo(stop.bottom),
        stop.centerX.constraintEqualTo(edges.centerX), stop.bottom.constraintEqualTo(safe.bottom, -look.stopBottomInset),
        snooze.height.constraintEqualToConstant(60), snooze.width.constraintEqualToConstant(200),
        stop.height.constraintEqualToConstant(50), stop.width.constraintEqualToConstant(100),
    });
    for (const auto& button : {snoozeButton, stopButton}) {
        button->addTarget(self<AlarmSceneOS16ViewController>(), &AlarmSceneOS16ViewController::end, ui::ControlEventTouchUpInside,
                          QStringLiteral("end"));
    }
    pageImageView->setHidden(true);
}

void AlarmSceneOS16ViewController::play(const Step& step) {
    LockScreenOS16SceneViewController::play(step.base);
    applyLockWallpaper();
    setBackgroundBlurred(true);
    snoozeButton->titleLabel()->setFont(ui::Font::systemFont(22));
    stopButton->titleLabel()->setFont(ui::Font::systemFont(16, ui::FontWeight::Semibold));
    // Each radius is half the height set in viewDidLoad, 60 and 50, which rounds the ends fully. A
    // changed height needs its radius changed too, and the blur's 25 below with Stop's.
    for (const auto& [pill, radius] : {std::pair{snoozeButton, 30.0}, std::pair{stopButton, 25.0}}) {
        pill->layer()->setCornerRadius(radius);
        pill->setClipsToBounds(true);
    }
    visualEffectView->setCornerConfiguration(ui::CornerConfiguration::fixed(25));
    const ScreenLook shown = screenLook();
    const ui::Color white = shown.color(ui::Color::whiteColor());
    snoozeButton->setTitleColor(white, ui::ControlStateNormal);
    stopButton->setTitleColor(white, ui::ControlStateNormal);
    snoozeButton->setBackgroundColor(shown.color(AlarmLook::snoozeOrange));
    messageLabel->setTextColor(white);
    timeLabel->setAlpha(AlarmLook::lockTextAlpha);
    dateLabel->setAlpha(AlarmLook::lockTextAlpha);
    const AlarmCue::Settings& alarm = step.settings;
    // A step without a label keeps the text that is already there.
    if (const auto label = alarm.label.textIfSet()) messageLabel->setText(*label);
    ringing.setUp(alarm);
    pressHomeLabel->removeFromSuperview();
    pressHomeAnimationImageView->removeFromSuperview();
    for (const std::shared_ptr<ui::View>& part : std::initializer_list<std::shared_ptr<ui::View>>{
             leftBlurSlideView, rightBlurSlideView, lightSlideImageView, cameraSlideImageView}) {
        part->setHidden(true);
    }
    if (touchGesture) view()->removeGestureRecognizer(touchGesture);
}

void AlarmSceneOS16ViewController::viewDidAppear(bool animated) {
    LockScreenOS16SceneViewController::viewDidAppear(animated);
    applyTransitionModifiers();
    // The sound waits until the screen has appeared, though play loaded it earlier.
    ringing.start();
}

void AlarmSceneOS16ViewController::endScene(bool sameScreenFollows) {
    // This also covers ends that don't come from the buttons. After end it stops a second time,
    // and if another screen has claimed the player since, it does nothing.
    ringing.stop();
    LockScreenOS16SceneViewController::endScene(sameScreenFollows);
}

void AlarmSceneOS16ViewController::end(ui::Control&) {
    // An unlock still scheduled could otherwise go off after the alarm was dismissed.
    cancelScheduledUnlock();
    ringing.endStep();
}

}  // namespace velkaro
