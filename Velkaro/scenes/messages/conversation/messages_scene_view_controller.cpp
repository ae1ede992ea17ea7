/*
 * Plays a scripted message thread on a conversation screen that can serve several cues: key
 * presses type the performer's text, while replies and status lines come through threadFlow_. play
 * clears the former run, applies settings and look, loads the thread and posts the starting rows.
 * After that a finished message goes through typingIsDone, which posts it, advances threadFlow_
 * and lets didSendMessageDelay ready the next. Typing, deleting and sending share the keyboard's
 * inputCharacters, still to be typed, and enteredCharacters, already typed. Callbacks made from
 * weakSelf do not keep the screen alive, and the timers armed here are tied to the step's
 * lifetime.
 */
#include "Velkaro/scenes/messages/conversation/messages_scene_view_controller.h"

#include "Velkaro/cues/messages_cue.h"
#include "Velkaro/engine/scene_screen_registry.h"
#include "Velkaro/keyboard/emoji/touch_gesture_recognizer.h"
#include "Velkaro/keyboard/typing/typing_characters.h"
#include "Velkaro/model/value_settings.h"
#include "Velkaro/scenes/kit/frequent_emoji.h"
#include "Velkaro/scenes/kit/scene_kit_pictures.h"
#include "Velkaro/scenes/kit/screen_look.h"
#include "Velkaro/scenes/kit/typing_keyboard_configuration.h"
#include "Velkaro/scenes/messages/conversation/tap_event.h"
#include "Velkaro/scenes/messages/input/messages_camera_preview26_view_controller.h"
#include "Velkaro/scenes/messages/input/messages_camera_preview_view_controller.h"
#include "Velkaro/scenes/messages/kit/kvt_messages_bubbles_size_calculator.h"
#include "Velkaro/scenes/messages/kit/kvt_messages_collection_view_cell.h"
#include "Velkaro/uikit/audio_player.h"
#include "Velkaro/uikit/image_helpers.h"
#include "platform/ui/controls/image_view.h"
#include "platform/foundation/answering_guard.h"
#include "platform/ui/images/asset_catalog.h"
#include "platform/ui/images/symbol.h"
#include "platform/ui/layers/make.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <utility>

namespace velkaro {

namespace {

// A held backspace deletes at once, again after 1.0, and from then on at intervals of 0.1.
constexpr double backspaceFirstRepeat = 1.0;
constexpr double backspaceRepeat = 0.1;
constexpr double sendProgressHeight = 2;
// A first line typed at once wider than this folds the input bar's icons.
constexpr double collapseTextWidth = 160;
const QString systemDefaultFont = QStringLiteral("System Default");

// A colour the cue sets replaces the kept one; a cue without it keeps the last cue's.
ui::Color keptColor(const SettingRead& read, std::optional<ui::Color>& kept, const ui::Color& initial) {
    // The initial colour is not stored in kept, so until some cue has set a colour the result
    // still follows the initial of the look in force.
    if (const auto setting = read.as<ColorSetting>()) kept = ui::Color::fromQt(setting->color());
    return kept.value_or(initial);
}

// A count from a setting: anything below one counts as one.
int countOf(const SettingRead& read) {
    // The cap comes before the conversion, because turning a double beyond int's range into an int
    // is undefined. 2.9 gives 2, 0.5 and NaN give 1, and 3e9 gives 1000000.
    const double value = read.number();
    return std::isfinite(value) && value >= 1 ? int(std::min(value, 1e6)) : 1;
}

// A delay from a setting: negative or not a number counts as none.
double delayOf(const SettingRead& read) {
    // Infinity counts as no delay too, so it cannot leave the thread waiting for a timer that
    // never comes due.
    const double value = read.number();
    return std::isfinite(value) && value > 0 ? value : 0;
}

}  // namespace

void MessagesSceneViewController::registerScreen() {
    ui::AssetCatalog::shared().addFolder(QStringLiteral(":/velkaro/scenes/messages/conversation"));
    // The back chevron lies with the kit, which the inbox draws too.
    SceneKitPictures::registerFolder();
    // The camera finds the older shot preview by its name; the newer one the conversation makes itself.
    MessagesCameraPreviewViewController::registerScreen();
    SceneScreenRegistry::registerScreen(sceneKey, [](velkaro::Appearance) { return ui::make<MessagesSceneViewController>(); });
}

MessagesSceneViewController::MessagesSceneViewController(const QString& typeTag)
    : SceneScreen(messagesSceneSettingsTable(typeTag)) {}

void MessagesSceneViewController::setUp() {
    ScenePlayerViewController::setUp();
    // viewDidLoad parks and wires this keyboard, so it has to exist by then. play resets it for
    // each step and does not make another.
    keyboardViewController = ui::make<VirtualKeyboardViewController>();
}

// Builds the views that outlast a step. The list goes in first, so the header, progress bar and
// input bar added later lie above it.
void MessagesSceneViewController::viewDidLoad() {
    ScenePlayerViewController::viewDidLoad();
    const auto& root = view();
    builtLook_ = screenLook().look();
    messagesViewController = ui::make<MessagesViewController>(builtLook_);
    addChild(messagesViewController);
    root->addSubview(messagesViewController->view());

    header_.build(*root, lifetime(), foundation::guard(weakSelf<MessagesSceneViewController>(), [](MessagesSceneViewController& screen) {
                      screen.callDidEndAction();
                  }));
    progressView = ui::make<MessagesSendProgressView>();
    progressView->failed = foundation::guard(weakSelf<MessagesSceneViewController>(),
                                             [](MessagesSceneViewController& screen, KvtMessage& row) { screen.rowPoster_.markRowFailed(row, true); });
    root->addSubview(progressView);

    bottomView = ui::make<ui::View>();
    bottomView->setUserInteractionEnabled(false);
    root->addSubview(bottomView);
    inputView = ui::make<KvtMessagesInputView>();
    root->addSubview(inputView);
    // Both buttons lead to the same method; the cast gives the two pointers one type for the
    // loop's list. The actions hold the screen weakly, as a strong reference from a subview's
    // action would keep the screen alive through its own view tree.
    for (const std::shared_ptr<ui::Button>& send : {std::static_pointer_cast<ui::Button>(inputView->sendButton()), inputView->sideSendButton()})
        send->addAction(lifetime(), foundation::guard(weakSelf<MessagesSceneViewController>(), [](MessagesSceneViewController& screen, ui::Control&) {
                            screen.sendCurrentMessage();
                        }),
                        ui::ControlEventTouchUpInside);

    // A tap on the input field brings the keyboard up as a tap on the rows does (the strip under the
    // bar lets its taps through to the rows).
    auto fieldTap = std::make_shared<ui::TapGestureRecognizer>();
    fieldTap->addTarget(self<MessagesSceneViewController>(), &MessagesSceneViewController::didTap);
    ui::GestureRecognizer::add(inputView->fieldView(), fieldTap);

    parkTypingKeyboardBelow(*this, keyboardViewController);
    wireKeyboard();
    wireThreadFlow();

    // Has to be made before rebuildListIfLookChanged runs, since that adds the same recognizer to
    // any list view it puts in.
    tapGesture = std::make_shared<ui::TapGestureRecognizer>();
    tapGesture->addTarget(self<MessagesSceneViewController>(), &MessagesSceneViewController::didTap);
    tapGesture->setDelegate(self<MessagesSceneViewController>());
    ui::GestureRecognizer::add(messagesViewController->view(), tapGesture);
    // stepLook_ is still empty here, so the look compared is builtLook_ and the list made above
    // stays. What the call can still build is the header's centre.
    rebuildListIfLookChanged();

    photoViewer_ = std::make_unique<MessagesPhotoViewer>(*this);
    attachmentSteps_ = std::make_unique<MessagesAttachmentSteps>(*this);
    attachmentSteps_->installViews();
    // The plus icon acts as the finger goes down, as the keyboard's keys do.
    auto subIconTouch = std::make_shared<TouchGestureRecognizer>();
    subIconTouch->began = foundation::guard(weakSelf<MessagesSceneViewController>(), [](MessagesSceneViewController& screen, TouchGestureRecognizer&) {
        screen.attachmentSteps_->handleSubIconTouch();
    });
    ui::GestureRecognizer::add(inputView->attachButton(), subIconTouch);
    auto audioButtonTap = std::make_shared<ui::TapGestureRecognizer>();
    // The same button has a touch-up action that sends. A recognizer that cancelled touches in its
    // view would take that touch-up away.
    audioButtonTap->setCancelsTouchesInView(false);
    audioButtonTap->addAction(lifetime(), foundation::guard(weakSelf<MessagesSceneViewController>(), [](MessagesSceneViewController& screen, ui::GestureRecognizer&) {
        screen.attachmentSteps_->didTapAudioMessageButton();
    }));
    ui::GestureRecognizer::add(inputView->sendButton(), audioButtonTap);
    reactionMenu_ = std::make_unique<MessagesReactionMenu>(*this);
}

bool MessagesSceneViewController::shouldReceiveTouch(ui::GestureRecognizer&, const ui::Touch& touch) {
    // A touch on a view for which hasTapEventRecognizer holds is kept from tapGesture, which would
    // otherwise run didTap on top of that view's own handling.
    return !hasTapEventRecognizer(touch.view().get());
}

bool MessagesSceneViewController::shouldRecognizeSimultaneously(ui::GestureRecognizer&, ui::GestureRecognizer& other) {
    // An image view's recognizer may not share a touch with tapGesture, or a tap on a photo would
    // run didTap as well. A recognizer without a view casts to null and is let through.
    return !std::dynamic_pointer_cast<ui::ImageView>(other.view());
}

void MessagesSceneViewController::wireKeyboard() {
    const auto weak = weakSelf<MessagesSceneViewController>();
    const auto& typing = keyboardViewController->typing;
    typing->inputCallback = foundation::guard(weak, [](MessagesSceneViewController& screen, const QString&) {
        // Ends the hold that deleteStep sets, so after some typing a delete may move the thread on
        // again.
        screen.run_.keepDeleting = false;
        screen.updateInputText();
    });
    // A touch on the space bar (or the return key) with nothing left to type.
    typing->finishCallback = foundation::guard(weak, [](MessagesSceneViewController& screen) {
        if (screen.isThreadDone()) screen.callDidEndAction();
    });
}

// A controller of its own for every set-up, on the list of this step; the keyboard stays as it stood.
void MessagesSceneViewController::installKeyboardController(const ScreenLook& shown, bool restsOnScreenEdge) {
    // Asked while the old controller still stands, then handed to buildInterface. The old one is
    // let go before the new one is made, so that two of them do not work the same bar and keyboard
    // at once.
    const bool wasShown = isKeyboardShown();
    keyboardController_.reset();
    // The pan recognizer belongs to the present list, so this has to run after
    // rebuildListIfLookChanged, as it does in play; a controller made before would follow a list
    // no longer on screen.
    keyboardController_ = std::make_shared<MessageskeyboardController>(view(), messagesViewController->collectionView()->panGestureRecognizer(),
                                                                       std::static_pointer_cast<KvtMessagesKeyboardControllerDelegate>(self<MessagesSceneViewController>()));
    keyboardController_->contentView = view();
    keyboardController_->messagesViewController = messagesViewController;
    keyboardController_->keyboardViewController = keyboardViewController;
    keyboardController_->setMessageInputView(inputView);
    keyboardController_->restsOnScreenEdge = restsOnScreenEdge;
    keyboardController_->buildInterface(shown, wasShown);
}

void MessagesSceneViewController::keyboardDidChangeFrame(KvtMessagesKeyboardController&, const ui::Rect&) { layoutBottom(); }

void MessagesSceneViewController::viewWillLayoutSubviews() {
    ScenePlayerViewController::viewWillLayoutSubviews();
    if (keyboardController_) keyboardController_->updateKeyboardHeight();
}

void MessagesSceneViewController::viewDidLayoutSubviews() {
    ScenePlayerViewController::viewDidLayoutSubviews();
    messagesViewController->view()->setFrame(listFrame());
    // The header is drawn in the step's look: the first step lays it out.
    if (hasStep()) setupTopToolbar();
    layoutBottom();
}

// Held across, the rows keep clear of the island and the rounded corners at either side.
ui::Rect MessagesSceneViewController::listFrame() {
    const ui::Rect b = view()->bounds();
    const double margin = listSideMargin();
    // A view 400 wide with a margin of 10 gives a list from 10 that is 380 wide. The clamp keeps a
    // margin of more than half the width from giving a negative one.
    if (!isLandscapeForced()) return {b.minX() + margin, b.minY(), std::max(0.0, b.width() - 2 * margin), b.height()};
    const ui::EdgeInsets safe = view()->safeAreaInsets();
    return {safe.left, b.origin.y, std::max(0.0, b.size.width - safe.left - safe.right), b.size.height};
}

void MessagesSceneViewController::layoutBottom() {
    // The controller is first made in play, after viewDidLoad has made attachmentSteps_, so this
    // one check also covers the uses of attachmentSteps_ below.
    if (!keyboardController_) return;
    const ui::Rect b = view()->bounds();
    // The keys stay under the photo panel while it slides over them (before os26) or while they slide
    // off it (from os26), and go once it is open.
    keyboardController_->setKeyboardCovered(attachmentSteps_->coversKeyboard());
    const double kh = keyboardController_->keyboardHeight();
    const double barTop = keyboardController_->barFrame().minY();
    const double stripHeight = attachmentSteps_->attachmentHeight();
    bottomView->setFrame({0, barTop, b.size.width, b.size.height - barTop});
    // The inset spans all that covers the list from below. In a view 800 high with the bar's top
    // at 450 and a strip of 80 it is 800 - 450 + 80 = 430.
    messagesViewController->bottomInset = b.size.height - barTop + stripHeight;
    attachmentSteps_->layoutAttachments(barTop, b.size.width, {0, b.size.height - kh, b.size.width, kh});
    if (photoViewer_) photoViewer_->keepInFront();
    // The insets have to be current before the scroll below, which goes to the content's end. The
    // exchange stores the new strip height and compares the former one: 0 to 80 scrolls, while 80
    // to 80 or 80 to 0 leaves the rows where they are.
    messagesViewController->kvt_updateCollectionViewInsets();
    // The strip coming in over the last rows lifts them above it, as the keyboard does.
    if (std::exchange(laidOutStripHeight_, stripHeight) < stripHeight) messagesViewController->scrollToContentEnd(false);
}

void MessagesSceneViewController::showKeyboard(bool animated) {
    // Does nothing when the keyboard is already up, so callers need not ask first and the rows are
    // not scrolled without cause.
    if (!keyboardController_ || keyboardController_->isVisible()) return;
    keyboardController_->showKeyboard(animated);
    messagesViewController->scrollToBottom(animated);
}

void MessagesSceneViewController::hideKeyboard(bool animated) {
    if (keyboardController_ && keyboardController_->isVisible()) keyboardController_->hideKeyboard(animated);
}

// Before the common settings, so that the cue's "StatusBar" applies unless this cue hides the bar.
void MessagesSceneViewController::setupLandscapeStatusBar() {
    if (MessagesConversationLook::hasMouseHeader(screenLook().look())) return;
    ignoreStatusBar = isLandscapeForced() && metrics().notched;
    if (!ignoreStatusBar) return;
    // The one-line header takes the strip the status bar would cover, for this step.
    host()->changeStatusBar([](StatusBarState& state) { state.hiddenForStep = true; });
    didSetupStatusBar = true;
}

void MessagesSceneViewController::setStatusBarHiddenForStep(bool hidden) {
    // ignoreStatusBar outranks the caller: while it is set, a request to show the bar again still
    // hides it. When nothing would change, the host is left alone.
    const bool hides = hidden || ignoreStatusBar;
    if (host()->statusBarState().hiddenForStep == hides) return;
    host()->changeStatusBar([hides](StatusBarState& state) { state.hiddenForStep = hides; });
}

bool MessagesSceneViewController::isLandscapeForced() const {
    return forceOrientation == ForceOrientation::landscapeLeft || forceOrientation == ForceOrientation::landscapeRight;
}

void MessagesSceneViewController::setupTopToolbar() {
    const bool notched = metrics().notched;
    const MessagesHeaderMetrics header = messagesHeaderMetrics(builtLook_, {notched, metrics().dynamicIsland, isLandscapeForced()});
    // extraToolBarHeight is what dressing the title returned in applySettings, so a step's
    // settings must be applied before its header is laid out.
    const double height = header.height + extraToolBarHeight;
    toolBarHeight_ = height;
    const ui::Rect b = view()->bounds();
    // Held across, a home-button phone keeps its status bar while the safe area no longer counts it.
    const double barBottom = notched ? view()->safeAreaInsets().top : std::max(view()->safeAreaInsets().top, metrics().uprightSafeAreaTop);
    // Held across, a home-button phone with a safe area top of 0 and an upright one of 20 gets a
    // barBottom of 20 and a keptBar of 20. Upright, with 20 already in the safe area, keptBar is
    // 0.
    const double keptBar = notched ? 0.0 : barBottom - view()->safeAreaInsets().top;
    header_.layout(header, look(), b.size.width, height, barBottom, notched ? 0.0 : barBottom, keptBar);
    // The progress line ends one point above the header's lower edge: in a header 100 high it runs
    // from 97 to 99.
    progressView->setFrame({0, height - 1 - sendProgressHeight, b.size.width, sendProgressHeight});
    // The safe area's top is taken off because this inset is an additional one. A header 100 high
    // under a safe top of 50, with no extras, adds 50.
    messagesViewController->setTopContentAdditionalInset(extraScrollInset + header.extraScrollInset + height -
                                                         view()->safeAreaInsets().top);
    // Rows scrolled under the glass controls stay faded behind them, and come clear just below the header.
    messagesViewController->collectionView()->setTopEdgeEffectHold(look().softTopEdge ? std::max(0.0, height - ui::ScrollView::softEdgeExtent / 2) : 0);
    installHeaderBlur();
}

void MessagesSceneViewController::installHeaderBlur() {
    // The blur depends on toolBarHeight_ and on the list's background, so it has to be placed
    // again when either changes. White stands in when the list has no background colour.
    const auto background = messagesViewController->collectionView()->backgroundColor();
    header_.placeBlur(*view(), messagesViewController->view(), look().headerBlur && !isLandscapeForced(), toolBarHeight_,
                      background ? *background : ui::Color::whiteColor());
}

void MessagesSceneViewController::viewWillAppear(bool animated) {
    ScenePlayerViewController::viewWillAppear(animated);
    // The keyboard's own appearance sized it with its banner; the controller's height stands again.
    if (keyboardController_) keyboardController_->notifyFrameChange();
    if (startupKeyboard) showKeyboard(false);
}

// --- set-up ---

void MessagesSceneViewController::rebuildListIfLookChanged() {
    const velkaro::Appearance look = stepLook_ ? stepLook_->look() : builtLook_;
    const bool glassHeader = MessagesConversationLook::hasGlassHeader(look);
    // Three things must agree before nothing is rebuilt: the kind of header centre, builtLook_ and
    // the list's own look. Comparing builtLook_ alone would miss a header whose centre has not
    // been built yet.
    if (header_.centreFits(glassHeader) && look == builtLook_ && messagesViewController->look() == look) return;
    builtLook_ = look;
    if (messagesViewController->look() != look) {
        // The copied pointer keeps the former controller alive while it is taken off the screen
        // and the member is given its successor.
        const auto former = messagesViewController;
        former->view()->removeFromSuperview();
        former->removeFromParent();
        messagesViewController = ui::make<MessagesViewController>(look);
        addChild(messagesViewController);
        // Index 0 puts the new list at the back, where the former one lay; added on top it would
        // cover the header and the input bar.
        view()->insertSubview(messagesViewController->view(), 0);
        messagesViewController->view()->setFrame(view()->bounds());
        // The one tapGesture goes over to the new list's view. Without this, taps on the rows
        // would no longer reach didTap after a change of look.
        ui::GestureRecognizer::add(messagesViewController->view(), tapGesture);
    }
    header_.buildCentre(look, metrics().notched, lifetime(), foundation::guard(weakSelf<MessagesSceneViewController>(), [](MessagesSceneViewController& screen) {
                            screen.resetAllMessages();
                        }));
}

void MessagesSceneViewController::play(const Step& step) {
    const MessagesSceneSettings& read = step.settings;
    // Stays true to the end of the method. Meanwhile handleDownKey and handleScreenTap ignore
    // input, awaitedTouch offers nothing, and status lines scroll into place without animation.
    isSettingUp = true;
    threadFlow_.stopTimers();
    backspaceUp();
    progressView->reset();
    rowPoster_.landSendFlight();
    // The setting is read further down and only when the cue has it, so a cue without it starts
    // with the keyboard down, whatever the last one did.
    startupKeyboard = false;
    const ScreenLook& shown = step.screenLook;
    dark_ = shown.isDark();
    // Has to be set before rebuildListIfLookChanged, which takes its look from here. That call in
    // turn comes before beginStep and installKeyboardController, which use the builtLook_ and the
    // list it leaves behind.
    stepLook_.emplace(shown);
    rebuildListIfLookChanged();
    rowPoster_.beginStep({.builtLook = builtLook_, .dark = dark_, .glassSendFlight = step.look.glassSendFlight,
                          .glassSendProgress = step.look.glassSendProgress, .scale = step.metrics.scale, .shown = shown});
    keyboardViewController->reset();
    // The cached screen's input bar shows nothing of the run before.
    updateInputText();
    // An empty thread stands in until loadThread. applyLook picks the send button's picture from
    // the message before the current one, and must not find the last cue's there.
    threadFlow_.load({});
    messagesViewController->clearMessages();
    messagesViewController->reactions.stacksReactions = step.look.stacksReactions;
    messagesViewController->setShowTypingIndicator(false);
    keyboardViewController->followLookAndLanguage();
    // The keys are kept with the screen, and a cue without the switch keeps the last cue's set.
    if (read.internationalKeyboard) keyboardViewController->setInternationalMode(read.internationalKeyboard.on());
    photoViewer_->dismissNow();
    attachmentSteps_->reset();
    // The list's inset is given anew: a strip left by the last cue lifts nothing of this one's.
    laidOutStripHeight_ = 0;
    // A step may have no cue. It then counts as another type here, and loadThread gives it an
    // empty thread.
    const bool messagesApp = step.cue && step.cue->typeTag() == MessagesCue::messagesTypeTag();
    reactionMenu_->reset(shown, messagesApp);
    installKeyboardController(shown, messagesApp);

    // The order of these three calls matters. applyLook takes forceTextMode and the outgoing
    // colour from applySettings, and setupTopToolbar takes the extra header height and the extra
    // scroll inset from it.
    applySettings(read);
    applyLook();
    setupTopToolbar();
    loadThread(step.cue);
    if (step.cue) attachmentSteps_->fillPanel(*step.cue);
    // Capped before the conversion to int and never below zero: -3 posts no starting message, and
    // 2.7 posts two.
    if (read.startingMessage) startIndex = std::max(0, int(std::min(read.startingMessage.number(), 1e6)));
    postStartingMessages();
    if (read.showKeyboardAtStart) startupKeyboard = read.showKeyboardAtStart.on();
    keyboardController_->setShowAppBar(read.appBar.choice<MessagesAppBar>() == MessagesAppBar::visible);
    startWithFirstMessageTyped_ = read.startWithFirstMessageTyped.on();
    // The starting rows were posted quietly, which leaves this call out for each of them. It runs
    // once here, without a send delay, to ready the first message still to be played.
    didSendMessageDelay(true);
    messagesViewController->collectionView()->reloadData();
    installHeaderBlur();
    // Comes after didSendMessageDelay, because that is what fills inputCharacters, the text this
    // method moves into the field.
    if (startWithFirstMessageTyped_) startFirstMessageTyped();
    if (isKeyboardShown()) {
        // The caret blinks from the cue's start, as it does when the keyboard comes up with the screen.
        inputView->positionView()->stopBlinking();
        inputView->positionView()->startTimer();
    }
    // A screen that has not appeared yet gets its keyboard from viewWillAppear. One that is
    // already up gets no such call between two cues, so the keyboard is shown here.
    if (startupKeyboard && (usingSameCueInRow || ui::ViewController::isAppeared())) showKeyboard(false);
    if (!startupKeyboard) hideKeyboard(false);
    // The list scrolls under the glass header and the bar, which follows what shows there.
    if (step.look.glassHeader && statusBarFollowsList()) step.host.changeStatusBar([](StatusBarState& state) { state.followsScrollEdge = true; });
    isSettingUp = false;
}

// Members set under an if keep their former value when the cue lacks the setting; those assigned
// outright are given anew at each step. A new setting has to choose between the two, since the
// screen can go on to another cue.
void MessagesSceneViewController::applySettings(const MessagesSceneSettings& read) {
    const ScreenLook& shown = *stepLook_;
    const auto calibrated = [&shown](const ui::Color& color) { return shown.color(color); };
    const auto& list = messagesViewController;
    if (read.userName) threadFlow_.userName = read.userName.text();
    const QString& userName = threadFlow_.userName;
    list->localSenderId = userName;
    list->localSenderDisplayName = userName;
    list->collectionViewLayout()->setSenderId(userName);
    list->collectionViewLayout()->setOutgoingAvatarViewSize({0, 0});
    list->collectionViewLayout()->setIncomingAvatarViewSize({0, 0});

    ignoreTapImage = read.disableTapToEnlargePhoto.on();
    if (read.skipPreviewAfterShot) attachmentSteps_->skipPreviewForCamera = read.skipPreviewAfterShot.on();
    // The setting is a percentage: 100 gives 1.0. A 0 is raised to 1 and gives 0.01, and 2000 is
    // lowered to 999 and gives 9.99.
    photoSizeScale = std::clamp(read.photoSize.number(), 1.0, 999.0) / 100;
    extraToolBarHeight = header_.dressTitle(read, {.look = look(), .builtLook = builtLook_, .shown = shown, .dark = dark_,
                                                   .landscape = isLandscapeForced(), .scale = metrics().scale});

    forceTextMode = read.forceTextMode.on();
    const MessagesConversationLook::BubbleColors& initial = look().cueBubbleColors;
    // The sender's pair starts from what was kept and reads the cue only outside text mode. If one
    // cue sets red and a text-mode cue then sets blue, blue is not stored, and a third cue without
    // a colour gets red.
    MessagesConversationLook::BubbleColors chosen{
        .incoming = keptColor(read.recipientBubbleColor, kept_.recipientBubble, initial.incoming),
        .incomingText = keptColor(read.recipientTextColor, kept_.recipientText, initial.incomingText),
        .outgoing = kept_.senderBubble.value_or(initial.outgoing),
        .outgoingText = kept_.senderText.value_or(initial.outgoingText)};
    // Text mode's green leaves the cue's own sender colours for a later cue.
    if (!forceTextMode) {
        chosen.outgoing = keptColor(read.senderBubbleColor, kept_.senderBubble, initial.outgoing);
        chosen.outgoingText = keptColor(read.senderTextColor, kept_.senderText, initial.outgoingText);
    }
    const MessagesConversationLook::BubbleColors drawn = look().drawnBubbleColors(chosen, dark_, forceTextMode);
    list->incomingColor = calibrated(drawn.incoming);
    list->collectionView()->typingIndicatorMessageBubbleColor = calibrated(drawn.incoming);
    list->failedColor = calibrated(look().failedMarkColor);
    list->incomingTextColor = calibrated(drawn.incomingText);
    list->outgoingColor = calibrated(drawn.outgoing);
    list->outgoingTextColor = calibrated(drawn.outgoingText);
    if (read.moveNextMessageWithAnyDelete) allowNextMessageWithAnyDelete = read.moveNextMessageWithAnyDelete.on();
    if (read.messageFontSize) {
        const double size = read.messageFontSize.number();
        const QString family = read.font.textIfSet().value_or(systemDefaultFont);
        // A family that yields no font leaves this empty, as the default name does. The text is
        // then set in the system font of the same size, and chosenMessageFont tells the list that
        // no font was chosen.
        const auto named = family == systemDefaultFont ? std::nullopt : ui::Font::named(family, size);
        list->chosenMessageFont = named;
        list->setMessageFont(named.value_or(ui::Font::systemFont(size)));
    }
    // The send button also carries the voice message tap added in viewDidLoad. In looks that offer
    // it, touches have to get through while sending itself is disabled.
    inputView->sendButton()->takesTouchesWhileDisabled = look().audioMessageButton;
    setInputFont(look().inputFontSize);
    if (read.statusAndTimeFontSize) list->dateFontSize = read.statusAndTimeFontSize.number();
    if (read.useSpaceKeyForPeriod) useSpaceKeyForPeriod = read.useSpaceKeyForPeriod.on();
    if (read.alwaysSendCompleteText) alwaysSendCompleteText = read.alwaysSendCompleteText.on();
    if (read.siriDictationSpeed) micInputInterval = read.siriDictationSpeed.number();
    extraScrollInset = read.additionalMessageTopInset.number();

    auto& timing = threadFlow_.timing;
    if (read.replyDelay) timing.replyDelay = delayOf(read.replyDelay);
    if (read.showBubbles) timing.useOpponentTyping = read.showBubbles.on();
    if (read.bubblesDelay) timing.opponentTypingDelay = delayOf(read.bubblesDelay);
    if (read.typeAmount) typeAmount = countOf(read.typeAmount);
    if (read.deleteAmount) deleteAmount = countOf(read.deleteAmount);
    if (read.statusDelay) timing.statusDelay = delayOf(read.statusDelay);
    if (read.removeStatusAfterNextLine) removeStatus = read.removeStatusAfterNextLine.on();
    timing.enableRemoteTrigger = read.useRemoteTrigger.on();
    if (read.recipientNameSize) kept_.recipientNameSize = read.recipientNameSize.number();
    // Kept as read and limited only here: 0 gives 1 and 500 gives 200. It is set again at each
    // step even when the cue is silent, because a change of look may have put in a new list that
    // knows nothing of it.
    if (kept_.recipientNameSize) list->senderNameFontSize = std::clamp(*kept_.recipientNameSize, 1.0, 200.0);
    list->senderNameLabelColor = calibrated(keptColor(read.recipientNameTextColor, kept_.recipientName, MessagesViewController::defaultSenderNameColor()));
    if (read.volume) {
        // A percentage: 50 gives 0.5, and anything over 500 gives 5.0. A value that is not finite
        // leaves the volume alone. The player is shared, so the level outlasts this step.
        const double volume = read.volume.number();
        if (std::isfinite(volume)) AudioPlayer::shared()->setVolume(float(std::clamp(volume, 0.0, 500.0) / 100));
    }

    // The weakest of three sources: text mode's translated wording comes first, then the cue's own
    // text, then this one.
    QString placeholder = QStringLiteral("iMessage");
    if (forceTextMode) {
        placeholder = shown.language().text(Language::Text::textMessage);
    } else if (read.textFieldPlaceholder) {
        placeholder = read.textFieldPlaceholder.text();
    }
    inputView->setPlaceholder(placeholder);
    list->notDeliveredText = shown.language().text(Language::Text::notDelivered);
    list->editedText = shown.language().text(Language::Text::edited);
    list->showMoreText = shown.language().text(Language::Text::showMore);
    header_.rightButton->setHidden(forceTextMode || !look().showsInfoButton);

    TypingKeyboardConfiguration keys;
    keys.darkMode = dark_;
    keys.background = calibrated(dark_ ? look().darkKeyboardBackground : look().lightKeyboardBackground);
    // The newest looks' keys stand on the keyboard's panel, dark or light, as its bottom row does.
    keys.backgroundBehindKeys = look().keysOnClear ? ui::Color::clear() : keys.background;
    // Off to begin with; didSendMessageDelay turns free input on when the message to be typed is
    // of that kind.
    keys.freeInput = false;
    keys.charactersPerTouch = typeAmount;
    keys.spaceTypesPeriod = useSpaceKeyForPeriod;
    // An interval of zero or below goes over as not set, and not as a pause of no length.
    keys.dictationInterval = micInputInterval > 0 ? std::optional(micInputInterval) : std::nullopt;
    keys.keysBottomPadding = look().keysBottomPadding;
    keys.topCornerRadius = look().keysTopCornerRadius;
    applyTypingKeyboardConfiguration(*keyboardViewController, keys, *host());
}

void MessagesSceneViewController::setInputFont(double size) {
    // Anything but a positive finite size gives 16. NaN falls out at the first test, since
    // comparing it with 0 is false.
    typingFontSize = size > 0 && std::isfinite(size) ? size : 16;
    inputView->setFont(ui::Font::systemFont(typingFontSize));
}

void MessagesSceneViewController::applyLook() {
    const ScreenLook& shown = *stepLook_;
    const auto calibrated = [&shown](const ui::Color& color) { return shown.color(color); };
    const bool glass = look().glassHeader;
    const auto& collection = messagesViewController->collectionView();
    const ui::Color page = calibrated(dark_ ? ui::Color::black() : ui::Color::whiteColor());
    collection->setBackgroundColor(page);
    messagesViewController->pageColor = page;
    messagesViewController->darkMode = dark_;
    messagesViewController->shownLook = shown;
    // The list gets a function and not the host itself, which it holds weakly. Once the host is
    // gone, the second function answers with the colour unchanged. Inside the first one, shown is
    // the host and not the look above.
    messagesViewController->calibrate = foundation::guard(
        std::weak_ptr<ScreenHost>(host()), [](ScreenHost& shown, const ui::Color& color) { return shown.calibratedColor(color); },
        [](const ui::Color& color) { return color; });
    view()->setBackgroundColor(page);
    KvtMessagesInputView::Style style = KvtMessagesInputView::styleFor(builtLook_, dark_);
    // A clear background is passed on as it is, so that calibrating cannot give it a colour; clear
    // is how the style says that the field has no fill.
    style.fieldBackground = style.fieldBackground.isClear() ? style.fieldBackground : calibrated(style.fieldBackground);
    style.sendColor = calibrated(forceTextMode ? look().textModeBubble : messagesViewController->outgoingColor);
    style.caretColor = calibrated(style.caretColor);
    inputView->applyStyle(style, shown);
    updateSendButtonIdleImage();
    bottomView->setBackgroundColor(glass ? ui::Color::clear() : page);
    if (look().softTopEdge) collection->setTopEdgeEffectStyle(ui::ScrollEdgeEffectStyle::Soft);
    collection->setTopEdgeEffectHidden(!look().softTopEdge);
    header_.applyLook(look(), shown, dark_, foundation::guard(weakSelf<MessagesSceneViewController>(), [](MessagesSceneViewController& screen) {
                          screen.callDidEndAction();
                      }));
}

void MessagesSceneViewController::loadThread(const MessagesCue* thread) {
    threadFlow_.load(thread ? thread->messages : MessageList());
    messagesViewController->avatarImages = thread ? thread->avatarImages : std::map<QString, ui::Image>();
    if (!thread) return;
    // From the last to the first, so the first message's emoji lead the emoji page's first row.
    for (auto message = thread->messages.rbegin(); message != thread->messages.rend(); ++message)
        if (*message && isOutgoing(**message)) recordFrequentEmoji((*message)->contents);
    showFrequentEmoji(*keyboardViewController);
    header_.toolbarImageView->iconView()->setImage(thread->toolbarIconImage.value_or(ui::Image()));
    // Two or more avatar pictures count as a group. Other threads keep the zero size applySettings
    // has just set, so a group played before leaves no gap beside the rows.
    if (thread->avatarImages.size() >= 2) messagesViewController->collectionViewLayout()->setIncomingAvatarViewSize(look().groupAvatarSize);
}

void MessagesSceneViewController::postStartingMessages() {
    // Lives until the method returns, so it spans all the rows posted here.
    const KvtMessagesViewController::ScrollHold hold(*messagesViewController);
    // Only real messages count towards startIndex. With a start of 2 and the thread message,
    // status, message, message, the first three go up and the fourth becomes current. Both
    // branches advance threadFlow_, so a start beyond the thread's end stops at the break.
    for (int posted = 0; posted < startIndex;) {
        const auto message = currentMessage();
        if (!message) break;
        if (message->isStatus) {
            showOutgoingStatus();
            continue;
        }
        typingIsDone(false, true);
        ++posted;
    }
    // A status line right after the last starting message belongs to that message and goes up with
    // it. When nothing was posted, it is left to the flow.
    if (const auto message = currentMessage(); message && message->isStatus && startIndex > 0) showOutgoingStatus();
}

void MessagesSceneViewController::startFirstMessageTyped() {
    if (const auto next = attachmentSteps_->target(); next && MessagesAttachmentSteps::isPhotoTarget(*next)) {
        // Each call takes one step (unfold the icons, open the panel, one picture); bounded so a bad
        // message cannot keep it going.
        ui::View::performWithoutAnimation([this, steps = next->images.size() + 4] {
            // The loop ends as soon as attachScriptImages returns true. A message with two
            // pictures allows at most six calls.
            for (std::size_t step = 0; step < steps && !attachmentSteps_->attachScriptImages(false); ++step) {}
            attachmentSteps_->hideAttachmentPanel(false);
        });
        return;
    }
    const auto& typing = keyboardViewController->typing;
    // Moves all the pending text over as if it had been typed. No key is pressed for it, so the
    // field has to be refreshed by hand afterwards.
    typing->enteredCharacters.append(typing->inputCharacters);
    typing->inputCharacters.clear();
    updateInputText();
    // A long first line takes the icons' room, as typing it would.
    const QFontMetricsF metrics(inputView->textLabel()->font().qFont(), ui::textLayoutDevice());
    if (keyboardController_ && metrics.horizontalAdvance(inputView->text()) > collapseTextWidth) keyboardController_->collapseSubIcons(false);
}

void MessagesSceneViewController::stop(foundation::TimerPtr& timer) {
    // The timer is both invalidated, so that it no longer fires, and dropped from its slot. An
    // empty slot is fine.
    if (timer) timer->invalidate();
    timer.reset();
}

void MessagesSceneViewController::armTimer(foundation::TimerPtr& slot, double delay, void (MessagesSceneViewController::*step)()) {
    // Whatever the slot held is stopped first, so two presses in a row cannot leave two timers
    // running of which only one could still be stopped.
    stop(slot);
    slot = foundation::Clock::shared().schedule(
        delay, foundation::guard(weakSelf<MessagesSceneViewController>(), [step](MessagesSceneViewController& screen) { (screen.*step)(); }),
        stepLifetime());
}

void MessagesSceneViewController::wireThreadFlow() {
    // The flow is this screen's own: its closures never outlive it.
    threadFlow_.stepLifetime = [this] { return stepLifetime(); };
    const auto weak = weakSelf<MessagesSceneViewController>();
    threadFlow_.sendDelayDidEnd = foundation::guard(weak, [](MessagesSceneViewController& screen) { screen.didSendMessageDelay(false); });
    threadFlow_.statusIsDue = foundation::guard(weak, [](MessagesSceneViewController& screen) { screen.showStatusThenContinue(); });
    threadFlow_.replyIsDue = foundation::guard(weak, [](MessagesSceneViewController& screen) { screen.startReply(); });
    threadFlow_.typingDidEnd = foundation::guard(weak, [](MessagesSceneViewController& screen) { screen.typingIsDone(true, false); });
    threadFlow_.threadDidEnd = foundation::guard(weak, [](MessagesSceneViewController& screen) {
        if (const auto playing = screen.host()->currentCue()) playing->sceneWillEnd();
    });
}

// --- the flow ---

void MessagesSceneViewController::typingIsDone(bool animated, bool quiet) {
    // The common end of a message from either side, and of the quiet posting at set-up. The order
    // is fixed: the message is posted while it is still current, then the thread advances, and
    // only then does didSendMessageDelay look at what comes next. A quiet call leaves that last
    // part to its caller.
    run_.keepDeleting = false;
    if (const auto message = currentMessage()) postCurrentMessage(message, animated, quiet);
    threadFlow_.advance();
    run_.didEnterAllText = false;
    if (!quiet) didSendMessageDelay(false);
}

void MessagesSceneViewController::didSendMessageDelay(bool skipSendDelay) {
    // A sent voice message grows first; the flow goes on from there.
    if (!skipSendDelay && attachmentSteps_->holdsFlowForSentAudio()) return;
    // The sendDelay turn means that a wait is running; sendDelayDidEnd calls this method again
    // when it is over. Until then the keys are not prepared for another message.
    const auto turn = threadFlow_.afterSend(skipSendDelay);
    if (turn == MessagesThreadFlow::Turn::sendDelay) return;
    // With the thread done there must be nothing left to type. typeNextCharacters stops on an
    // empty list.
    if (isThreadDone()) keyboardViewController->typing->inputCharacters.clear();
    const auto message = currentMessage();
    // A free-type message takes the keys the performer really touches.
    keyboardViewController->typing->enableFreeInput = message && isOutgoing(*message) && message->isFreeType;
    if (turn != MessagesThreadFlow::Turn::performer && !skipSendDelay)
        after<MessagesSceneViewController>(0.01, [](MessagesSceneViewController& screen) { screen.messagesViewController->scrollToBottom(true); });
    // Looks past pending replies to the performer's next text, so the keys have it ready early.
    // typeNextCharacters still refuses to type it until that message is current.
    prepareNextOutgoingMessage();
    updateSendButtonIdleImage();
}

void MessagesSceneViewController::updateSendButtonIdleImage() {
    // Text mode keeps the plain send arrow.
    if (!inputView || !stepLook_ || !showsLooksIdleSendPicture() || forceTextMode) return;
    const ScreenLook& shown = *stepLook_;
    const int index = currentMessageIndex();
    const MessageList& thread = messages;
    // The index equals the thread's size once the last message is out, and the message before it
    // is still a valid one then. Entries may be null, hence the middle test.
    const bool afterAudio = index > 0 && index <= int(thread.size()) && thread[index - 1] && thread[index - 1]->audio;
    const auto idle = MessagesConversationLook::idleSendPicture(builtLook_, metrics().pad, dark_, afterAudio);
    ui::Image picture;
    if (idle.symbolTint) {
        picture = ui::Symbol::image(QStringLiteral("microphone")).withTintColor(*idle.symbolTint).withRenderingMode(ui::ImageRenderingMode::AlwaysOriginal);
    } else {
        // The tint goes onto the raw picture, and shown.picture works on the tinted result. The
        // other way round, the tint would cover what that last step did.
        picture = shown.rawPicture(idle.name);
        if (idle.pictureTint && !picture.isNull()) picture = picture.withTintColor(*idle.pictureTint);
        picture = shown.picture(picture);
    }
    const auto& button = inputView->sendButton();
    button->setImage(picture, ui::ControlStateDisabled);
    if (idle.fits) button->imageView()->setContentMode(ui::ContentMode::ScaleAspectFit);
    button->disabledImageOffsetX = idle.offsetX;
    button->setNeedsLayout();
}

void MessagesSceneViewController::showStatusThenContinue() {
    showOutgoingStatus();
    // A message of the performer's waits for key presses. In other cases no press is due, and the
    // thread would stand still without this call.
    if (!isCurrentMessageOutgoing()) didSendMessageDelay(false);
}

void MessagesSceneViewController::showOutgoingStatus() {
    const auto message = currentMessage();
    if (!message) return;
    const auto& list = messagesViewController;
    list->outgoingStatus = message->contents;
    // A status line makes no row of its own: it is attached to the newest outgoing row, or to row
    // 0 when there is none yet. It does not pass through typingIsDone either, which is why the
    // thread is advanced here.
    list->outgoingStatusIndex = list->lastOutgoingRow().value_or(0);
    list->moveOutgoingStatus();
    threadFlow_.advance();
    list->scrollToBottom(!isSettingUp);
}

void MessagesSceneViewController::startReply() {
    const auto message = currentMessage();
    if (!message) return;
    // A date line has no writer to show as typing. Otherwise the bubble comes first, and the
    // flow's typingDidEnd posts the message later.
    if (message->dateOnly || !threadFlow_.timing.useOpponentTyping) {
        typingIsDone(true, false);
    } else {
        showOpponentTyping();
    }
}

void MessagesSceneViewController::showOpponentTyping() {
    const auto message = currentMessage();
    if (!message) return;
    // Reactions and edits go on rows that are already there, so no bubble announces them.
    if (message->reactionImage || message->isEdit) {
        typingIsDone(true, false);
        return;
    }
    const auto& list = messagesViewController;
    // Set before the reload, so that the bubble is laid out at the height the reply will need.
    list->extraBubbleHeight = typingBubbleHeight(*message);
    list->reloadMessages(true);
    list->scrollToBottom(true);
    after<MessagesSceneViewController>(0.05, [](MessagesSceneViewController& screen) { screen.messagesViewController->scrollToBottom(true); });
    threadFlow_.startOpponentTyping();
}

double MessagesSceneViewController::typingBubbleHeight(const MessageRecord& message) const {
    // Sized for the reply's first characters, or the thread's first text when the reply has none.
    ui::AttributedString text = message.attributedContents;
    if (text.length() == 0) {
        for (const auto& other : messages) {
            if (other && other->attributedContents.length() > 0) {
                text = other->attributedContents;
                break;
            }
        }
    }
    if (text.length() == 0) text = ui::AttributedString(QStringLiteral("a"));
    // Two characters are enough to measure with, and a text of only one is not cut beyond its end.
    // A measured cell of 38.6 gives 38 + 8 = 46.
    text = text.substring({0, std::min<qsizetype>(2, text.length())});
    text.setFont({0, text.length()}, messagesViewController->collectionViewLayout()->messageBubbleFont());
    return std::floor(KvtMessagesBubblesSizeCalculator::cellSizeForString(text, 1048576).height) + 8;
}

QStringList MessagesSceneViewController::charactersOf(const MessageRecord& message) const {
    return splitIntoTypingCharacters(useSpaceKeyForPeriod, message.contents);
}

void MessagesSceneViewController::prepareNextOutgoingMessage() {
    const auto index = nextOutgoingIndex();
    // Pictures, reactions and free-type messages bring no characters to press, so the pending list
    // stays as it is.
    if (!index || !messages[*index]->isText || messages[*index]->isFreeType) return;
    const auto& typing = keyboardViewController->typing;
    typing->inputCharacters = charactersOf(*messages[*index]);
    // enteredCharacters is left alone: sendCurrentMessage clears it after posting, and deleteStep
    // carries it over into the next message.
    typing->currentCharacters.clear();
    typing->typeAmount = typeAmount;
    const QStringList& pending = typing->inputCharacters;
    // Shift goes on only while nothing is typed. A sign without an upper case equals its own
    // toUpper, so a first character of H or 5 turns it on and h does not.
    if (typing->enteredCharacters.isEmpty() && (pending.isEmpty() || pending.front() == pending.front().toUpper())) {
        keyboardViewController->setShiftState(ShiftState::enabled);
        keyboardViewController->updateKeyCaps(true);
    }
}

void MessagesSceneViewController::sendCurrentMessage() {
    // These tests keep a second press from sending again during a running send, and an early one
    // from sending out of turn. The buttons and the return key both come through here.
    if (progressView->isSending() || !isCurrentMessageOutgoing() || !attachmentSteps_->readyToSend()) return;
    if (attachmentSteps_->isRecorderVisible()) {
        // The key presses the panel's button: stop while recording, send once stopped.
        attachmentSteps_->audioRecordViewController()->stopButton->sendActions(ui::ControlEventTouchUpInside);
        return;
    }
    // When prepareNextOutgoingMessage runs during the post, the sent text is still in
    // enteredCharacters and its own shift test fails. This is what puts the keys in capitals for
    // the next message.
    keyboardViewController->setShiftState(ShiftState::enabled);
    keyboardViewController->updateKeyCaps(true);
    // The field is cleared only after the post, because a free-type message is checked against the
    // text typed in it.
    after<MessagesSceneViewController>(0, [](MessagesSceneViewController& screen) {
        screen.postTypedMessage();
        screen.keyboardViewController->typing->enteredCharacters.clear();
        screen.keyboardViewController->customCurrentText.clear();
        screen.updateInputText();
    });
}

void MessagesSceneViewController::postTypedMessage() {
    const auto message = currentMessage();
    if (!message || !isOutgoing(*message)) return;
    // A free-type message needs more than blanks. A scripted one passes this test however little
    // of it was typed.
    if (message->isFreeType && inputText().trimmed().isEmpty()) return;
    typingIsDone(true, false);
}

void MessagesSceneViewController::handleEnterKey() {
    if (isThreadDone()) return;
    // The pending reply timer goes first, or it would come due after the key has already moved the
    // thread on. With the typing bubble in use, a reply takes two presses: the first shows the
    // bubble, the second ends it and posts the message.
    threadFlow_.stopReplyTimer();
    const auto message = currentMessage();
    if (message->isStatus) {
        showStatusThenContinue();
    } else if (isOutgoing(*message)) {
        sendCurrentMessage();
    } else if (threadFlow_.timing.useOpponentTyping && !messagesViewController->showTypingIndicator()) {
        showOpponentTyping();
    } else {
        threadFlow_.stopTypingTimer();
        typingIsDone(true, false);
    }
}

void MessagesSceneViewController::resetAllMessages() {
    threadFlow_.stopTimers();
    progressView->reset();
    rowPoster_.landSendFlight();
    backspaceUp();
    // Replaced as a whole, so keys held, messages skipped and a photo already viewed are forgotten
    // together.
    run_ = MessagesConversationRun{};
    messagesViewController->reloadMessages(false);
    // Goes back to the start of the thread already loaded. The cue is not read again, so settings
    // and look stay, and the starting messages are counted from the same startIndex.
    threadFlow_.restart();
    keyboardViewController->reset();
    updateInputText();
    messagesViewController->clearMessages();
    // Posted as a fresh start posts them, status lines included.
    const bool settingUp = std::exchange(isSettingUp, true);
    postStartingMessages();
    isSettingUp = settingUp;
    didSendMessageDelay(true);
    if (!startupKeyboard) hideKeyboard(true);
}

void MessagesSceneViewController::endScene(bool sameScreenFollows) {
    ScenePlayerViewController::endScene(sameScreenFollows);
    threadFlow_.end();
    // A voice message still playing would go on over the next step.
    AudioPlayer::shared()->stop();
    backspaceUp();
    keyboardViewController->typing->abandonPress();
    keyboardViewController->typing->stopDictation();
    // The rows go at once only when this screen plays on. Otherwise they and the keyboard stay in
    // view on the way in, or the next play clears them.
    if (sameScreenFollows) messagesViewController->clearMessages();
    // Disabling a recognizer cancels the touch it is following, so a finger still down does not
    // count as a tap in the next step.
    tapGesture->setEnabled(false);
    tapGesture->setEnabled(true);
    photoViewer_->dismissNow();
    attachmentSteps_->hideRecorder();
    reactionMenu_->dismissNow();
    if (!sameScreenFollows) hideKeyboard(false);
}

void MessagesSceneViewController::handleScreenTap() {
    if (isSettingUp || run_.keysHeld > 0) return;
    if (keyboardViewController->typing->isDictationTimerRunning() || reactionMenu_->isBusy()) return;
    // The reaction menu has the first claim on a tap; the keyboard comes up only when the menu
    // declines it.
    if (reactionMenu_->handleTap()) return;
    showKeyboard(true);
}

bool MessagesSceneViewController::allowsReactionDoubleTap() const {
    return look().photoDoubleTapReacts && offersReactionDoubleTap();
}

std::optional<MessagesPhotoTaps::DoubleTap> MessagesSceneViewController::reactionDoubleTapHandlers() {
    if (!allowsReactionDoubleTap()) return std::nullopt;
    const auto weak = weakSelf<MessagesSceneViewController>();
    return MessagesPhotoTaps::DoubleTap{
        .isWanted = foundation::guard(
            weak, [](MessagesSceneViewController& screen, ui::View& view) { return screen.isReactionTarget(view); },
            [](ui::View&) { return false; }),
        .action = foundation::guard(weak, [](MessagesSceneViewController& screen) { screen.handleReactionDoubleTap(); }),
    };
}

bool MessagesSceneViewController::isReactionTarget(ui::View& view) const {
    const auto row = reactionMenu_->reactionRow();
    if (reactionMenu_->isVisible() || !row) return false;
    // Climbs from the touched view to the nearest cell around it, and that cell alone decides. A
    // view outside the cells, or a cell without an index path, is no target.
    for (ui::View* up = &view; up; up = up->superview().get()) {
        if (const auto* cell = dynamic_cast<const KvtMessagesCollectionViewCell*>(up)) {
            const auto path = messagesViewController->collectionView()->indexPathForCell(*cell);
            return path && path->item == *row;
        }
    }
    return false;
}

void MessagesSceneViewController::handleReactionDoubleTap() {
    if (reactionMenu_->isVisible() || reactionMenu_->reactionRow()) handleScreenTap();
}

// --- typing ---

QString MessagesSceneViewController::inputText() const {
    const auto& typing = keyboardViewController->typing;
    // The two ways of typing keep their text in different places, so whatever shows or tests the
    // field's text has to ask here.
    return typing->enableFreeInput ? keyboardViewController->customCurrentText : typing->typedText();
}

void MessagesSceneViewController::updateInputText() { inputView->setText(inputText()); }

void MessagesSceneViewController::typeNextCharacters() {
    const auto& typing = keyboardViewController->typing;
    // The performer's reaction goes on its row at the press; it holds no key.
    if (isCurrentReactionOutgoing()) {
        typingIsDone(true, false);
        return;
    }
    // While a reply or status line is current, a press is ignored, although the performer's next
    // text may already be pending.
    if (typing->inputCharacters.isEmpty() || !isCurrentMessageOutgoing()) return;
    run_.keepDeleting = false;
    const int before = typing->pressCount;
    typing->pressNextInputCharacter();
    // Only a press that put a key down is released later; one that only switched the page holds nothing.
    if (typing->pressCount > before) ++run_.keysHeld;
}

void MessagesSceneViewController::releaseTypedKeys() {
    // The text enters the field on the release and not on the press. A release without a counted
    // press does nothing, so keysHeld never falls below zero here.
    if (run_.keysHeld <= 0) return;
    --run_.keysHeld;
    keyboardViewController->typing->enterPressedCharacters();
    updateInputText();
}

void MessagesSceneViewController::handleDownKey() {
    if (isSettingUp) return;
    if (!isKeyboardShown()) showKeyboard(true);
    // An attachment step that takes the press uses it up, and no character is typed. Otherwise
    // this one event serves as press and release, so no key is left held.
    if (attachmentSteps_->handlePress()) return;
    typeNextCharacters();
    releaseTypedKeys();
}

void MessagesSceneViewController::handleUpKey() {
    deleteStep();
    keyboardViewController->flashBackspace();
}

void MessagesSceneViewController::handlePeriodKey() {
    const auto& typing = keyboardViewController->typing;
    // The test below sees the state after this switch: the caret is held as dictation starts and
    // let go as it stops.
    typing->isDictationTimerRunning() ? typing->stopDictation() : typing->startDictation();
    // The newer looks' dictation bar holds the caret shown.
    inputView->positionView()->keepOn = typing->isDictationTimerRunning() && look().dictationHoldsCaret;
}

void MessagesSceneViewController::deleteStep() {
    const auto& typing = keyboardViewController->typing;
    const auto message = currentMessage();
    const auto target = nextOutgoingIndex();
    if (!target || !messages[*target]->isText) {
        run_.keepDeleting = true;
        return;
    }
    // Noted before the loop gives characters back, since the pending list is no longer empty
    // afterwards. The flag remembers that the message was once typed in full.
    if (typing->inputCharacters.isEmpty()) run_.didEnterAllText = true;
    const int typed = int(typing->enteredCharacters.size());
    const int n = std::min(deleteAmount, typed);
    // Taking from the end and putting in front keeps the order. With H, i, ! typed and an amount
    // of 2, the pending list becomes i, ! and H stays. The minimum above keeps takeLast off an
    // empty list.
    for (int step = 0; step < n; ++step) typing->inputCharacters.prepend(typing->enteredCharacters.takeLast());
    updateInputText();
    if (!message || !isOutgoing(*message)) {
        run_.keepDeleting = true;
        return;
    }
    const bool nextExists = threadFlow_.hasNext();
    if (!allowNextMessageWithAnyDelete) {
        if (typing->enteredCharacters.isEmpty() && run_.didEnterAllText && nextExists) {
            // The whole message typed and deleted again: it is dropped, and the thread goes on without it.
            ++run_.skipMessageCount;
            // The loop has just put the dropped text back as pending. A next message that is not
            // text would not replace it, and its characters could still be typed.
            typing->inputCharacters.clear();
            threadFlow_.advance();
            didSendMessageDelay(false);
        }
        if (typing->enteredCharacters.isEmpty()) run_.didEnterAllText = false;
        run_.keepDeleting = true;
        return;
    }
    // One move per hold: keepDeleting, set at the end, stops the repeats of a held key from
    // running through several messages. Typing, or finishing a message, clears it.
    if (run_.keepDeleting) return;
    if (nextExists && isOutgoing(*messages[threadFlow_.index() + 1])) {
        // Copied first, because didSendMessageDelay refills inputCharacters with the whole next
        // message. As many characters as were typed are then taken off its front: with 2 kept and
        // 7 in the next message, 5 remain to be typed. The typed text is not compared with the new
        // one.
        const QStringList kept = typing->enteredCharacters;
        threadFlow_.advance();
        didSendMessageDelay(false);
        // What is typed counts as the start of the next message.
        for (int i = 0; i < kept.size() && !typing->inputCharacters.isEmpty(); ++i) typing->inputCharacters.removeFirst();
        typing->enteredCharacters = kept;
        updateInputText();
    } else if (nextExists && typing->enteredCharacters.isEmpty()) {
        // No message of the performer's follows at once that could take over the typed text, so
        // this move waits until the field is empty.
        threadFlow_.advance();
        didSendMessageDelay(false);
    }
    run_.keepDeleting = true;
}

void MessagesSceneViewController::backspaceDown() {
    deleteStep();
    // The first repeat comes from a single timer, which then hands over to the repeating one.
    armTimer(initialContinuousKeyTimer_, backspaceFirstRepeat, &MessagesSceneViewController::initialBackspaceRepeat);
}

void MessagesSceneViewController::initialBackspaceRepeat() {
    deleteStep();
    stop(initialContinuousKeyTimer_);
    // A repeating timer left from an earlier press is stopped, or two would delete side by side
    // and only the newer could still be stopped.
    stop(continuousKeyTimer_);
    continuousKeyTimer_ = foundation::Clock::shared().schedule(
        backspaceRepeat,
        foundation::guard(weakSelf<MessagesSceneViewController>(), [](MessagesSceneViewController& screen) { screen.deleteStep(); }),
        stepLifetime(), backspaceRepeat);
}

void MessagesSceneViewController::backspaceUp() {
    // Both timers are stopped, as the key may come up before or after the first repeat. play,
    // resetAllMessages and endScene call this too, so a key still held does not go on deleting
    // there.
    stop(initialContinuousKeyTimer_);
    stop(continuousKeyTimer_);
}

std::optional<Qt::Key> MessagesSceneViewController::awaitedKey() const {
    // A press attaches the next picture, or opens the menu before the camera or the recorder.
    if (const auto attaching = attachmentSteps_->awaitsPress())
        return *attaching ? std::optional(Qt::Key_Down) : std::nullopt;
    // From os17 the reaction waits for the performer's taps on its menu instead.
    if (reactionMenu_->takesReaction()) return std::nullopt;
    // Pending characters alone are not enough, since they are loaded ahead of the performer's
    // turn. A reaction has no characters and is asked for separately.
    if (isCurrentMessageOutgoing() && (!keyboardViewController->typing->inputCharacters.isEmpty() || isCurrentReactionOutgoing()))
        return Qt::Key_Down;
    return std::nullopt;
}

std::optional<AwaitedTouch> MessagesSceneViewController::awaitedTouch() const {
    if (isSettingUp) return std::nullopt;
    // The first one with an answer wins, so a photo is offered only when neither the attachments
    // nor the reaction menu waits for a touch.
    if (const auto touch = attachmentSteps_->awaitedTouch()) return touch;
    if (const auto touch = reactionMenu_->awaitedTouch()) return touch;
    return newestPhotoTouch();
}

namespace {

// The photo view in a row's media that takes the taps; of a stack of cards, the one on top.
std::shared_ptr<ui::View> tappablePhoto(const std::shared_ptr<ui::View>& media) {
    if (!media) return nullptr;
    // A view with recognizers of its own ends the search. Otherwise the subviews are searched from
    // the last one, which is drawn on top, each to its full depth.
    if (!media->gestureRecognizers().empty()) return media;
    const auto& parts = media->subviews();
    for (auto part = parts.rbegin(); part != parts.rend(); ++part)
        if (const auto photo = tappablePhoto(*part)) return photo;
    return nullptr;
}

}  // namespace

std::optional<AwaitedTouch> MessagesSceneViewController::newestPhotoTouch() const {
    // openPhotoViewer sets photoViewed, so once a photo has been opened no further one is offered
    // in the same run.
    if (run_.photoViewed || ignoreTapImage || photoViewer_->isOpen() || reactionMenu_->isVisible()) return std::nullopt;
    // Only once the performer has nothing else to give: no key to press, no camera, recorder or menu up.
    const auto& steps = *attachmentSteps_;
    if (awaitedKey() || steps.cameraViewController() || steps.isRecorderVisible() || steps.attachmentPopupView()->alpha() != 0) return std::nullopt;
    const auto& rows = messagesViewController->collectionView();
    std::optional<AwaitedTouch> newest;
    // Rows are compared by number, so the order of the visible cells does not matter, and -1 lets
    // row 0 count. A newer row whose photo gives no touch does not displace an older one that
    // does.
    int newestRow = -1;
    for (const auto& shown : rows->visibleCells()) {
        const auto cell = std::dynamic_pointer_cast<KvtMessagesCollectionViewCell>(shown);
        const auto path = cell ? rows->indexPathForCell(*cell) : std::nullopt;
        if (!path || path->item <= newestRow) continue;
        const auto photo = tappablePhoto(cell->mediaView);
        if (const auto touch = photo ? AwaitedTouch::tapReaching(*photo) : std::nullopt) {
            newest = touch;
            newestRow = path->item;
        }
    }
    return newest;
}

void MessagesSceneViewController::postCurrentMessage(const std::shared_ptr<MessageRecord>& message, bool animated, bool quiet) {
    rowPoster_.post(message, animated, quiet);
}

void MessagesSceneViewController::openPhotoViewer(const std::shared_ptr<ui::View>& view, const ui::Image& photo) {
    // While the menu shows, a photo's tap is the menu's.
    if (reactionMenu_->isVisible()) {
        handleScreenTap();
        return;
    }
    photoViewer_->open(view, photo);
    // Takes the viewer's own answer, so a photo that did not open does not count as viewed.
    run_.photoViewed = photoViewer_->isOpen();
}

}  // namespace velkaro
