/*
 * Builds and runs the screen for a second call that arrives during another. viewDidLoad creates
 * the views once: three answer buttons along the bottom, two options above them and an info
 * symbol. Layout then rounds the discs, and play applies a step's look and settings to the
 * existing views, starts the vibration and, where a file is given, the ringtone. endScene undoes
 * what reaches beyond the views, the padlock in the host's status bar and the sound, before the
 * base class ends the scene.
 */
#include "Velkaro/scenes/calls/progress/call_waiting_scene_view_controller.h"

#include "Velkaro/cues/call_cues.h"
#include "Velkaro/engine/scene_screen_registry.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/model/language.h"
#include "Velkaro/scenes/calls/common/call_pictures.h"
#include "Velkaro/scenes/kit/screen_look.h"
#include "Velkaro/uikit/rounded_visual_effect_view.h"
#include "Velkaro/uikit/view_constraints.h"
#include "platform/ui/effects/blur_effect.h"
#include "platform/ui/images/symbol.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/layout/layout_anchor.h"
#include "platform/ui/layout/layout_guide.h"

#include <QFileInfo>

#include <cmath>

namespace velkaro {

namespace {

constexpr double infoSide = 24;
constexpr double infoTop = 80;
constexpr double infoRight = 20;
constexpr double answerSide = 75;
constexpr double optionSide = 60;
constexpr double sideInset = 40;
constexpr double answerBottom = 60;
constexpr double optionsAboveAnswers = 50;
constexpr double captionGap = 8;
constexpr double captionFontSize = 13;
const ui::Color declineRed{1, 0.23, 0.19, 1};
const ui::Color acceptGreen{0.2, 0.78, 0.35, 1};
const QString voicemailIcon = QStringLiteral("icon_call_waiting_voicemail");
const QString messageIcon = QStringLiteral("icon_call_waiting_message");

}  // namespace

void CallWaitingSceneViewController::registerScreen() {
    registerCallPictures();
    // The factory ignores the appearance: all looks share this class, and their differences arrive
    // through step.look and step.screenLook in play.
    SceneScreenRegistry::registerScreen(sceneKey, [](velkaro::Appearance) { return ui::make<CallWaitingSceneViewController>(); });
}

CallWaitingSceneViewController::CallWaitingSceneViewController()
    : SceneScreen(CallGroup::groupTable()), infoImageView(ui::make<ui::ImageView>()) {}

// Fills a disc with a button and hangs a caption below it, returned through label. The caption
// goes into root, not into the disc, because the disc clips to its bounds and would cut it off.
// For the same reason hiding a disc does not hide its caption. The disc must already be in root
// when this is called, since the constraints between disc and caption need a common ancestor.
std::shared_ptr<ui::Button> CallWaitingSceneViewController::addRoundButton(const std::shared_ptr<ui::View>& behind,
                                                                            const QString& caption,
                                                                            std::shared_ptr<ui::Label>& label) {
    const auto& root = view();
    const auto button = ui::make<ui::Button>();
    button->setTranslatesAutoresizingMaskIntoConstraints(false);
    behind->addSubview(button);
    pinEdgesToSuperview(button);
    label = ui::make<ui::Label>();
    label->setText(caption);
    label->setTextColor(ui::Color::whiteColor());
    label->setFont(ui::Font::systemFont(captionFontSize));
    label->setTranslatesAutoresizingMaskIntoConstraints(false);
    root->addSubview(label);
    const auto text = ui::anchors(label), round = ui::anchors(behind);
    ui::LayoutConstraint::activate({text.top.constraintEqualTo(round.bottom, captionGap), text.centerX.constraintEqualTo(round.centerX)});
    return button;
}

void CallWaitingSceneViewController::viewDidLoad() {
    CallSceneViewController::viewDidLoad();
    const auto& root = view();
    const ScreenLook screenLook = this->screenLook();
    const Language& language = screenLook.language();
    infoImageView->setImage(ui::Symbol::image(QStringLiteral("info.circle")));
    infoImageView->setTranslatesAutoresizingMaskIntoConstraints(false);
    root->addSubview(infoImageView);
    const auto edges = ui::anchors(root), info = ui::anchors(infoImageView);
    ui::LayoutConstraint::activate({info.width.constraintEqualToConstant(infoSide), info.height.constraintEqualToConstant(infoSide),
                                    info.top.constraintEqualTo(edges.top, infoTop), info.right.constraintEqualTo(edges.right, -infoRight)});

    const auto safe = ui::anchors(ui::safeAreaLayoutGuide(root));
    const auto placeRound = [&](const std::shared_ptr<ui::View>& round, double side, double centreShare, double bottomInset) {
        round->setTranslatesAutoresizingMaskIntoConstraints(false);
        round->setClipsToBounds(true);
        root->addSubview(round);
        const auto own = ui::anchors(round);
        // The centre is a share of root's right edge, so the columns spread with the screen: on a
        // view 393 wide, 0.2 puts it at 78.6 and 0.8 at 314.4. The bottom is measured from the
        // safe area, not from the screen's edge.
        ui::LayoutConstraint::activate({own.width.constraintEqualToConstant(side), own.height.constraintEqualToConstant(side),
                                        own.centerX.constraintEqualTo(edges.right, centreShare, 0),
                                        own.bottom.constraintEqualTo(safe.bottom, -bottomInset)});
    };
    // Answers along the bottom; the options above them.
    const auto declineRound = ui::make<ui::View>(), voicemailRound = ui::make<ui::View>(), acceptRound = ui::make<ui::View>();
    declineRound->setBackgroundColor(declineRed);
    acceptRound->setBackgroundColor(acceptGreen);
    voicemailRound->setBackgroundColor(ui::Color::white(1, 0.25));
    placeRound(declineRound, answerSide, 0.2, answerBottom);
    placeRound(voicemailRound, answerSide, 0.5, answerBottom);
    placeRound(acceptRound, answerSide, 0.8, answerBottom);
    remindMeBackgroundView = ui::make<RoundedVisualEffectView>(ui::BlurEffect::withStyle(ui::BlurEffectStyle::Light));
    messageBackgroundView = ui::make<RoundedVisualEffectView>(ui::BlurEffect::withStyle(ui::BlurEffectStyle::Light));
    // 60 + 75 + 50 = 185 above the safe area's bottom. The answers' tops are at 135, which leaves
    // a gap of 50 between the two rows.
    const double optionsBottom = answerBottom + answerSide + optionsAboveAnswers;
    placeRound(remindMeBackgroundView, optionSide, 0.2, optionsBottom);
    placeRound(messageBackgroundView, optionSide, 0.8, optionsBottom);

    // Runs after the placeRound calls, which put the discs into root.
    declineButton = addRoundButton(declineRound, language.decline(), declineLabel);
    voicemailButton = addRoundButton(voicemailRound, language.voicemail(), voicemailLabel);
    acceptButton = addRoundButton(acceptRound, language.accept(), acceptLabel);
    std::shared_ptr<ui::Label> remindMeLabel, messageLabel;
    remindMeButton = addRoundButton(remindMeBackgroundView, language.remindMe(), remindMeLabel);
    messageButton = addRoundButton(messageBackgroundView, language.messages(), messageLabel);
    // The option captions have no members of their own; this list is how play reaches them later.
    // The option buttons need no entry, because they are inside the backgrounds and hide with
    // them.
    unlockedParts = {remindMeBackgroundView, messageBackgroundView, remindMeLabel, messageLabel};

    const auto symbol = [](const QString& name) { return ui::Symbol::image(name, ui::SymbolConfiguration{.pointSize = 28}); };
    // Both answers use the same receiver symbol; the rotation below is what sets the decline
    // button apart.
    for (const auto& button : {declineButton, acceptButton}) button->setImage(symbol(QStringLiteral("phone.fill")), ui::ControlStateNormal);
    voicemailButton->setImage(screenLook.picture(voicemailIcon), ui::ControlStateNormal);
    remindMeButton->setImage(symbol(QStringLiteral("clock.fill")), ui::ControlStateNormal);
    messageButton->setImage(screenLook.picture(messageIcon), ui::ControlStateNormal);
    // The hang-up receiver lies on its side.
    declineButton->imageView()->setTransform(ui::AffineTransform::rotation(3 * M_PI / 4));
    for (const auto& button : {declineButton, acceptButton, voicemailButton, remindMeButton, messageButton}) {
        button->setTintColor(ui::Color::whiteColor());
    }

    const auto self = this->self<CallWaitingSceneViewController>();
    acceptButton->addTarget(self, &CallWaitingSceneViewController::accept, ui::ControlEventTouchUpInside, "accept:");
    declineButton->addTarget(self, &CallWaitingSceneViewController::decline, ui::ControlEventTouchUpInside, "decline:");
    voicemailButton->addTarget(self, &CallWaitingSceneViewController::voicemail, ui::ControlEventTouchUpInside, "voicemail:");
    // Both options end in the decline handler, so choosing either one turns the waiting call down.
    for (const auto& button : {remindMeButton, messageButton}) {
        button->addTarget(self, &CallWaitingSceneViewController::decline, ui::ControlEventTouchUpInside, "decline:");
    }
}

// The discs are sized by constraints, so their widths are known only after layout. Half the width
// makes a circle: 37.5 for an answer, 30 for an option. The answer discs have no members and are
// reached as their buttons' superviews.
void CallWaitingSceneViewController::viewDidLayoutSubviews() {
    CallSceneViewController::viewDidLayoutSubviews();
    for (const auto& round : {messageBackgroundView, remindMeBackgroundView}) {
        round->setClipsToBounds(true);
        round->layer()->setCornerRadius(round->frame().width() / 2);
    }
    for (const auto& button : {declineButton, voicemailButton, acceptButton}) {
        const auto round = button->superview();
        round->layer()->setCornerRadius(round->frame().width() / 2);
    }
}

// Applies one step to views that may still carry an earlier step's state. Optional settings act
// only when they are set; an unset one leaves the views as they are.
void CallWaitingSceneViewController::play(const Step& step) {
    infoImageView->setTintColor(step.screenLook.color(ui::Color::whiteColor()));
    infoImageView->setHidden(!step.look.showsInfo);
    // An earlier look may have faded this label as its call-type line.
    if (const auto name = callerNameLabel()) name->setAlpha(1);
    const CallGroup::Settings& values = step.settings;
    startRingingVibration();
    // Resizes the accept and decline captions only; the other three stay at captionFontSize.
    if (const auto points = values.buttonFontSize.numberIfSet()) {
        for (const auto& label : {acceptLabel, declineLabel}) label->setFont(ui::Font::systemFont(*points * buttonFontScale));
    }
    // A path that does not lead to an existing file is skipped, and no ringtone is started here.
    if (const auto file = values.customRingtone.as<AudioFileSetting>(); file && QFileInfo(file->path).isFile()) {
        const QUrl ringtone = QUrl::fromLocalFile(file->path);
        // Ringing starts from a zero delay, after play has returned, and receives the screen as a
        // weak reference.
        after<CallWaitingSceneViewController>(0, [ringtone](CallWaitingSceneViewController& screen) {
            screen.ringtone_.ring(screen.weakSelf<CallWaitingSceneViewController>(), ringtone);
        });
    }
    // There are three cases: unset changes nothing, true hides the options and their captions, and
    // false shows them again.
    if (const auto locked = values.wasLocked.onIfSet()) {
        for (const auto& part : unlockedParts) {
            part->setHidden(*locked);
            // Unhiding does not undo a fade, so the alpha is restored as well.
            if (!*locked) part->setAlpha(1);
        }
        // The padlock needs both a locked phone and a device whose status bar shows one.
        if (*locked && step.look.showsLockInStatusBar) showLockIcon(true);
    }
}

void CallWaitingSceneViewController::showLockIcon(bool shown) {
    // The status bar is the host's, so this change outlasts the screen unless endScene takes it
    // back.
    host()->changeStatusBar([shown](StatusBarState& bar) { bar.showsLock = shown; });
}

void CallWaitingSceneViewController::endScene(bool sameScreenFollows) {
    // Done whether or not this screen showed the padlock, and also when the same screen follows;
    // the next play sets it again if its step is locked.
    showLockIcon(false);
    // Now: a stop left for later would silence the next screen's sound.
    ringtone_.stop();
    CallSceneViewController::endScene(sameScreenFollows);
}

}  // namespace velkaro
