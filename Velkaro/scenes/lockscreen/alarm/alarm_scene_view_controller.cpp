/*
 * Builds the classic alarm's views and constraints in viewDidLoad and dresses them for a step in
 * play, so a screen that shows two alarms in a row keeps its views and changes only their
 * contents. play takes colours from the step's look and from the host's lock-screen text colour,
 * stores the padlock frames in unlockImages_ and schedules playUnlockAnimation, which reads them
 * later. The sound goes through ringing: play hands it the settings, viewDidAppear starts it and
 * endScene stops it. Both buttons end the step by the same handler.
 */
#include "Velkaro/scenes/lockscreen/alarm/alarm_scene_view_controller.h"

#include "Velkaro/scenes/lockscreen/common/lock_screen_assets.h"
#include "Velkaro/scenes/lockscreen/common/slide_up_exit.h"
#include "Velkaro/uikit/view_constraints.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/layout/layout_anchor.h"
#include "platform/ui/layout/layout_guide.h"
#include "platform/ui/values/font.h"

namespace velkaro {

namespace {

// Fixes the button's size and sets the corner radius to half the height, so the ends are half
// circles: a height of 60 gives a radius of 30. The radius comes from the argument because the
// button has no laid-out bounds yet; changing the height constraint later would leave the radius
// behind.
void roundPill(const std::shared_ptr<ui::Button>& button, const ui::Font& font, double width, double height) {
    button->titleLabel()->setFont(font);
    button->layer()->setCornerRadius(height / 2);
    button->setClipsToBounds(true);
    const auto own = ui::anchors(button);
    ui::LayoutConstraint::activate({own.width.constraintEqualToConstant(width), own.height.constraintEqualToConstant(height)});
}

}  // namespace

void AlarmSceneViewController::viewDidLoad() {
    SceneScreen::viewDidLoad();
    applyLockWallpaper();
    setBackgroundBlurred(true);
    const auto& root = view();
    const auto edges = ui::anchors(root), safe = ui::anchors(ui::safeAreaLayoutGuide(root));
    // All parts join the root before any constraint between them is activated, since such a
    // constraint needs a common ancestor.
    for (const std::shared_ptr<ui::View>& part : std::initializer_list<std::shared_ptr<ui::View>>{
             faceUnlockImageView, timeLabel, dateLabel, messageLabel, snoozeButton, stopButton}) {
        root->addSubview(part);
        // Otherwise the frame would be turned into constraints that fight with the ones below.
        part->setTranslatesAutoresizingMaskIntoConstraints(false);
    }
    faceUnlockImageView->setContentMode(ui::ContentMode::ScaleAspectFit);
    timeLabel->setFont(ui::Font::systemFont(92, ui::FontWeight::Thin));
    // Works with the left limit of 20 below: the label is centred, so that limit bounds its right
    // side as well, and a long time shrinks instead of running off the screen.
    timeLabel->setMinimumScaleFactor(0.1);
    dateLabel->setFont(ui::Font::systemFont(20));
    dateLabel->setMinimumScaleFactor(0.1);
    dateLabel->setText(QStringLiteral("DATE"));
    messageLabel->setFont(ui::Font::systemFont(36));
    snoozeButton->setTitle(AlarmLook::snoozeTitle, ui::ControlStateNormal);
    stopButton->setTitle(AlarmLook::stopTitle, ui::ControlStateNormal);
    roundPill(snoozeButton, ui::Font::systemFont(22), 200, 60);
    roundPill(stopButton, ui::Font::systemFont(20), 124, 58);
    const auto padlock = ui::anchors(faceUnlockImageView), time = ui::anchors(timeLabel), date = ui::anchors(dateLabel);
    const auto message = ui::anchors(messageLabel), snooze = ui::anchors(snoozeButton), stop = ui::anchors(stopButton);
    // The label ends 10 points above the centre and Snooze begins 10 below it, so they stay 20
    // apart and a taller label grows upwards. The date's -4 lets it reach into the empty foot of
    // the time's box.
    ui::LayoutConstraint::activate({
        padlock.height.constraintEqualToConstant(38), padlock.centerX.constraintEqualTo(edges.centerX),
        padlock.top.constraintEqualTo(safe.top, 10),
        time.centerX.constraintEqualTo(edges.centerX), time.top.constraintEqualTo(padlock.bottom, 8),
        time.left.constraintGreaterThanOrEqualTo(edges.left, 20),
        date.centerX.constraintEqualTo(edges.centerX), date.top.constraintEqualTo(time.bottom, -4),
        date.left.constraintGreaterThanOrEqualTo(edges.left, 20),
        message.centerX.constraintEqualTo(edges.centerX), message.bottom.constraintEqualTo(edges.centerY, -10),
        snooze.top.constraintEqualTo(edges.centerY, 10), snooze.centerX.constraintEqualTo(edges.centerX),
        stop.centerX.constraintEqualTo(edges.centerX), stop.bottom.constraintEqualTo(safe.bottom, -20),
    });
    for (const auto& button : {snoozeButton, stopButton}) {
        button->addTarget(self<AlarmSceneViewController>(), &AlarmSceneViewController::end, ui::ControlEventTouchUpInside,
                          QStringLiteral("end"));
    }
}

// Runs again when the next alarm reuses this screen, so it has to undo what the step before left
// behind, such as an open padlock.
void AlarmSceneViewController::play(const Step& step) {
    applyLockWallpaper();
    setBackgroundBlurred(true);
    const ScreenLook& shown = step.screenLook;
    const ui::Color white = shown.color(ui::Color::whiteColor());
    for (const auto& button : {snoozeButton, stopButton}) button->setTitleColor(white, ui::ControlStateNormal);
    snoozeButton->setBackgroundColor(shown.color(AlarmLook::snoozeOrange));
    stopButton->setBackgroundColor(shown.color(step.look.stopBackground));

    // Black lock-screen text turns the padlock and the time black; the date keeps the label's colour.
    const bool blackText = step.host.lockScreenTextColor() == ui::Color::black();
    step.host.changeStatusBar([blackText](StatusBarState& bar) {
        bar.statusBarStyle = blackText ? StatusBarState::Content::dark : StatusBarState::Content::light;
        bar.visible = true;
    });
    unlockImages_ = LockScreenAssets::bigUnlockFrames(shown, blackText ? std::optional(ui::Color::black()) : std::nullopt);
    // Closes a padlock that an earlier step opened or is still opening. An empty frame list gives
    // an empty image, because front() on an empty vector is undefined.
    faceUnlockImageView->stopAnimating();
    faceUnlockImageView->setImage(unlockImages_.empty() ? ui::Image() : unlockImages_.front());
    timeLabel->setTextColor(blackText ? ui::Color::black() : white);
    if (!blackText) dateLabel->setTextColor(white);
    timeLabel->setText(shown.shortTime());
    dateLabel->setText(shown.date());
    messageLabel->setTextColor(white);

    // A cue without a label leaves the text alone, so the label of the alarm before stays on a
    // reused screen.
    if (const auto label = step.settings.label.textIfSet()) messageLabel->setText(*label);
    after<AlarmSceneViewController>(step.settings.delayBeforeUnlock.number(),
                                    [](AlarmSceneViewController& screen) { screen.playUnlockAnimation(); });
    ringing.setUp(step.settings);
}

void AlarmSceneViewController::viewDidAppear(bool animated) {
    SceneScreen::viewDidAppear(animated);
    setSlideUpExit(*view());
    ringing.start();
}

void AlarmSceneViewController::endScene(bool sameScreenFollows) {
    ringing.stop();
    SceneScreen::endScene(sameScreenFollows);
}

// The pressed control is not looked at, which makes Snooze and Stop end the step alike.
void AlarmSceneViewController::end(ui::Control&) { ringing.endStep(); }

void AlarmSceneViewController::playUnlockAnimation() {
    // The padlock stays open after its one run.
    faceUnlockImageView->setAnimationImages(unlockImages_);
    // When an animation finishes, an image view shows its own image again, so the last frame is
    // put there before the run starts. With the first frame left in place the padlock would snap
    // shut.
    faceUnlockImageView->setImage(unlockImages_.empty() ? ui::Image() : unlockImages_.back());
    faceUnlockImageView->setAnimationDuration(AlarmLook::unlockAnimationDuration);
    faceUnlockImageView->setAnimationRepeatCount(1);
    faceUnlockImageView->startAnimating();
}

}  // namespace velkaro
