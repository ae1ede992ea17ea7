#include "Velkaro/scenes/messages/conversation/messages_scene_view_controller.h"

#include "Velkaro/cues/contact_initials.h"
#include "Velkaro/cues/device_family.h"
#include "Velkaro/cues/messages_cue.h"
#include "Velkaro/engine/player_assets.h"
#include "Velkaro/scenes/kit/scene_kit_pictures.h"
#include "Velkaro/engine/scene_player.h"
#include "Velkaro/engine/scene_screen_registry.h"
#include "Velkaro/keyboard/emoji/touch_gesture_recognizer.h"
#include "Velkaro/keyboard/typing/typing_characters.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/model/value_settings.h"
#include "Velkaro/scenes/kit/header_center26_view.h"
#include "Velkaro/scenes/kit/screen_look.h"
#include "Velkaro/scenes/kit/typing_keyboard_configuration.h"
#include "Velkaro/scenes/messages/input/messages_camera_preview_view_controller.h"
#include "Velkaro/scenes/messages/conversation/audio_message_os26.h"
#include "Velkaro/scenes/messages/conversation/messages_back_badge_image.h"
#include "Velkaro/scenes/messages/conversation/messages_one_line_title.h"
#include "Velkaro/scenes/messages/conversation/messages_photo_media_item.h"
#include "Velkaro/scenes/messages/conversation/messages_photo_rows.h"
#include "Velkaro/scenes/messages/conversation/messages_scene_toolbar_center_view.h"
#include "Velkaro/scenes/messages/conversation/messages_send_flight.h"
#include "Velkaro/scenes/messages/conversation/tap_event.h"
#include "Velkaro/scenes/messages/conversation/messages_audio_item.h"
#include "Velkaro/scenes/messages/kit/kvt_messages_collection_view_cell.h"
#include "Velkaro/scenes/messages/kit/kvt_media_item.h"
#include "Velkaro/uikit/contact_initials_image.h"
#include "Velkaro/uikit/image_helpers.h"
#include "platform/foundation/dispatch.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/bars/bar_button_item.h"
#include "platform/ui/effects/blur_effect.h"
#include "platform/ui/effects/glass_effect.h"
#include "platform/ui/images/symbol.h"
#include "platform/ui/images/asset_catalog.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/values/device.h"

#include <QFile>
#include <QScopeGuard>

#include <algorithm>
#include <cmath>
#include <typeinfo>

namespace velkaro {

namespace {

constexpr double keyboardSlideDuration = 0.25;
const QString appStripShown = QStringLiteral("Visible");
constexpr double headerBlurReferenceHeight = 148;
constexpr double headerBlurHeight = 220;
constexpr double backspaceFirstRepeat = 1.0;
constexpr double backspaceRepeat = 0.1;
constexpr double headerButtonEdge = 44;
constexpr double headerSideInset = 20;
constexpr double sendProgressHeight = 2;
// An audio file larger than this is not a voice message.
const ui::Color defaultRecipientBubble{233 / 255.0, 232 / 255.0, 234 / 255.0, 1};
const ui::Color failedMarkColor{0.88, 0.29, 0.23, 1};
const ui::Color darkRecipientBubble{38 / 255.0, 38 / 255.0, 41 / 255.0, 1};
const ui::Color textModeBubble{101 / 255.0, 198 / 255.0, 102 / 255.0, 1};
const ui::Color defaultSenderBubble{0, 0.5, 1, 1};
// The mouse cells draw white text on slate and grey text on pale; the default colours follow them.
const ui::Color mouseRecipientBubble{0.36, 0.40, 0.47, 1};
const ui::Color mouseSenderBubble{0.88, 0.90, 0.93, 1};
const ui::Color lightKeyboardBackground{213 / 255.0, 214 / 255.0, 221 / 255.0, 1};
const ui::Color darkKeyboardBackground = ui::Color::white(0.2);
const QString systemDefaultFont = QStringLiteral("System Default");

ui::Color colorOf(const SettingRead& read, const ui::Color& fallback) {
    const auto setting = read.as<ColorSetting>();
    return setting ? ui::Color::fromQt(setting->color()) : fallback;
}

// A count from a setting: anything below one counts as one.
int countOf(const SettingRead& read) {
    const double value = read.number();
    return std::isfinite(value) && value >= 1 ? int(std::min(value, 1e6)) : 1;
}

// A delay from a setting: negative or not a number counts as none.
double delayOf(const SettingRead& read) {
    const double value = read.number();
    return std::isfinite(value) && value > 0 ? value : 0;
}

}  // namespace

void MessagesSceneViewController::registerScreen() {
    ui::AssetCatalog::shared().addFolder(QStringLiteral(":/velkaro/scenes/messages/conversation"));
    // The back chevron lies with the kit, which the inbox draws too.
    SceneKitPictures::registerFolder();
    // The camera finds the older looks' shot preview by its name.
    MessagesCameraPreviewViewController::registerScreen();
    KvtMessagesCollectionViewRecordCell::currentBubbleWidth = [] { return AudioMessageOS26::currentBubbleWidth(ScenePlayer::sharedPlayer()->appearance()); };
    SceneScreenRegistry::registerScreen(sceneKey, [](velkaro::Appearance) { return ui::make<MessagesSceneViewController>(); });
}

const ScreenLook& MessagesSceneViewController::screenLook() const { return *screenLook_; }

void MessagesSceneViewController::setUp() {
    ScenePlayerViewController::setUp();
    keyboardViewController = ui::make<VirtualKeyboardViewController>();
}

void MessagesSceneViewController::viewDidLoad() {
    ScenePlayerViewController::viewDidLoad();
    const auto& root = view();
    look_ = player() ? player()->appearance() : velkaro::Appearance::os18;
    messagesViewController = ui::make<MessagesViewController>(look_);
    addChild(messagesViewController);
    root->addSubview(messagesViewController->view());

    headerBlurView = ui::make<HeaderBlurView>(HeaderBlurView::conversationBlurStops(),
                                                     HeaderBlurView::conversationVeilStops(),
                                                     HeaderBlurView::conversationRadius);
    legacyTopBar = ui::make<ui::View>(ui::Rect(0, 0, 100, 100));
    topBarBlur = ui::make<ui::VisualEffectView>(ui::BlurEffect::withStyle(ui::BlurEffectStyle::ExtraLight));
    legacyTopBar->addSubview(topBarBlur);
    lineView = ui::make<ui::View>();
    legacyTopBar->addSubview(lineView);
    leftButton = ui::make<ui::Button>(ui::ButtonType::Custom);
    rightButton = ui::make<ui::Button>(ui::ButtonType::Custom);
    backBadgeLabel = ui::make<ui::Label>();
    backBadgeLabel->setHidden(true);
    backBadgeLabel->setTextAlignment(ui::TextAlignment::Center);
    backBadgeLabel->setClipsToBounds(true);
    legacyTopBar->addSubview(leftButton);
    legacyTopBar->addSubview(rightButton);
    legacyTopBar->addSubview(backBadgeLabel);
    landscapeTitleLabel = ui::make<ui::Label>();
    landscapeTitleLabel->setHidden(true);
    landscapeTitleLabel->setNumberOfLines(1);
    landscapeTitleLabel->setTextAlignment(ui::TextAlignment::Center);
    legacyTopBar->addSubview(landscapeTitleLabel);
    root->addSubview(legacyTopBar);
    topToolBar = ui::make<ui::NavigationBar>();
    topToolBar->setGlassItems(true);
    topToolBar->setHidden(true);
    topToolBarItem = std::make_shared<ui::NavigationItem>(QString());
    root->addSubview(topToolBar);
    toolbarImageView = ui::make<MessagesMouseToolbarView>();
    toolbarImageView->setHidden(true);
    root->addSubview(toolbarImageView);
    progressView = ui::make<MessagesSendProgressView>();
    progressView->failed = foundation::guard(weakSelf<MessagesSceneViewController>(),
                                             [](MessagesSceneViewController& screen, const std::shared_ptr<KvtMessage>& row) {
                                                 screen.markRowFailed(row, true);
                                             });
    root->addSubview(progressView);
    rightButton->addAction(lifetime(), foundation::guard(weakSelf<MessagesSceneViewController>(),
                                                         [](MessagesSceneViewController& screen, ui::Control&) { screen.callDidEndAction(); }),
                           ui::ControlEventTouchUpInside);

    bottomView = ui::make<ui::View>();
    bottomView->setUserInteractionEnabled(false);
    root->addSubview(bottomView);
    appStrip_ = std::make_unique<MessagesAppStrip>();
    root->addSubview(appStrip_->view());
    inputView = ui::make<KvtMessagesInputView>();
    root->addSubview(inputView);
    for (const std::shared_ptr<ui::Button>& send : {std::static_pointer_cast<ui::Button>(inputView->sendButton()), inputView->sideSendButton()})
        send->addAction(lifetime(), foundation::guard(weakSelf<MessagesSceneViewController>(), [](MessagesSceneViewController& screen, ui::Control&) {
                            screen.sendCurrentMessage();
                        }),
                        ui::ControlEventTouchUpInside);

    parkTypingKeyboardBelow(*this, keyboardViewController);
    keyboardViewController->didUpdateKeyboardFrame = foundation::guard(weakSelf<MessagesSceneViewController>(),
                                                                       [](MessagesSceneViewController& screen) { screen.layoutBottom(); });
    wireKeyboard();

    tapGesture = std::make_shared<ui::TapGestureRecognizer>();
    tapGesture->addTarget(self<MessagesSceneViewController>(), &MessagesSceneViewController::didTap);
    tapGesture->setDelegate(self<MessagesSceneViewController>());
    ui::GestureRecognizer::add(messagesViewController->view(), tapGesture);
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
    audioButtonTap->setCancelsTouchesInView(false);
    audioButtonTap->addAction(lifetime(), foundation::guard(weakSelf<MessagesSceneViewController>(), [](MessagesSceneViewController& screen, ui::GestureRecognizer&) {
        screen.attachmentSteps_->didTapAudioMessageButton();
    }));
    ui::GestureRecognizer::add(inputView->sendButton(), audioButtonTap);
    reactionMenu_ = std::make_unique<MessagesReactionMenu>(*this);
}

bool MessagesSceneViewController::shouldReceiveTouch(ui::GestureRecognizer&, const ui::Touch& touch) {
    return !hasTapEventRecognizer(touch.view().get());
}

bool MessagesSceneViewController::shouldRecognizeSimultaneously(ui::GestureRecognizer&, ui::GestureRecognizer& other) {
    return !std::dynamic_pointer_cast<ui::ImageView>(other.view());
}

void MessagesSceneViewController::wireKeyboard() {
    const auto weak = weakSelf<MessagesSceneViewController>();
    const auto& typing = keyboardViewController->typing;
    typing->inputCallback = foundation::guard(weak, [](MessagesSceneViewController& screen, const QString&) {
        screen.keepDeleting = false;
        screen.updateInputText();
    });
    keyboardViewController->didChangeMode = foundation::guard(weak, [](MessagesSceneViewController& screen) {
        if (!screen.keyboardPicture_) return;
        screen.keyboardPicture_->keyboardModeDidChange(*screen.keyboardViewController, screen.view()->bounds().size.width);
        screen.view()->setNeedsLayout();
    });
    // A touch on the space bar (or the return key) with nothing left to type.
    typing->finishCallback = foundation::guard(weak, [](MessagesSceneViewController& screen) {
        if (screen.isThreadDone()) screen.callDidEndAction();
    });
}

void MessagesSceneViewController::applyAppStrip(bool on, const std::shared_ptr<ScenePlayer>& owner) {
    const ui::Color ground = dark_ ? ui::Color::white(43 / 255.0) : ui::Color(213 / 255.0, 214 / 255.0, 221 / 255.0);
    const QString suffix = owner ? owner->language->assetSuffix() : QString();
    const ui::Image picture = PlayerAssets::asset(MessagesInputLook::appStripPictureName(look_, suffix));
    appStrip_->apply(on, owner && !picture.isNull() ? ui::Image(owner->calibratedImage(picture.pixels()), picture.scale()) : picture,
                     owner ? owner->calibratedColor(ground) : ground);
    view()->setNeedsLayout();
}

void MessagesSceneViewController::installKeyboardPicture(const std::shared_ptr<ScenePlayer>& owner) {
    if (keyboardPicture_) keyboardPicture_->imageView()->removeFromSuperview();
    keyboardPicture_ = std::make_unique<MessagesKeyboardPicture>(MessagesInputLook::forLook(look_).keyboardPicture, [owner](const QString& name) {
        const ui::Image picture = PlayerAssets::asset(name);
        return owner && !picture.isNull() ? ui::Image(owner->calibratedImage(picture.pixels()), picture.scale()) : picture;
    });
    view()->addSubview(keyboardPicture_->imageView());
    view()->setNeedsLayout();
}

void MessagesSceneViewController::viewDidLayoutSubviews() {
    ScenePlayerViewController::viewDidLayoutSubviews();
    messagesViewController->view()->setFrame(view()->bounds());
    setupTopToolbar();
    layoutBottom();
}

void MessagesSceneViewController::layoutBottom() {
    // Laying out the panel lays out from the topmost view that needs it, which may be this one again.
    if (layingOutBottom_) return;
    layingOutBottom_ = true;
    const auto done = qScopeGuard([this] { layingOutBottom_ = false; });
    const ui::Rect b = view()->bounds();
    if (keyboardPicture_) keyboardPicture_->updateKeyboardHeight(*keyboardViewController, b.size.width);
    const double kh = typingKeyboardHeight(*keyboardViewController);
    const double safeBottom = ui::Device::current().safeAreaInsets().bottom;
    const auto& keyboard = keyboardViewController->view();
    keyboard->setFrame({0, keyboardShown_ ? b.size.height - kh : b.size.height, b.size.width, kh});
    // The open photo panel stands in the keyboard's place; nothing of the keys (a key's balloon) shows past it.
    const bool pictured = keyboardPicture_ && keyboardPicture_->isShown();
    keyboard->setHidden(attachmentSteps_->isAttachmentVisible() || pictured);
    if (keyboardPicture_) {
        keyboardPicture_->imageView()->setFrame(keyboard->frame());
        view()->bringSubviewToFront(keyboardPicture_->imageView());
    }
    const bool keyboardArea = keyboardShown_ || attachmentSteps_->isAttachmentVisible();
    const double stripTop = b.size.height - (keyboardArea ? kh : safeBottom) - appStrip_->currentHeight();
    appStrip_->layOut(stripTop, keyboardArea ? b.size.height - kh : b.size.height, b.size.width);
    const double barTop = stripTop - KvtMessagesInputView::barHeight;
    inputView->setFrame({0, barTop, b.size.width, KvtMessagesInputView::barHeight});
    bottomView->setFrame({0, barTop, b.size.width, b.size.height - barTop});
    messagesViewController->bottomInset = b.size.height - barTop + attachmentSteps_->attachmentHeight();
    attachmentSteps_->layoutAttachments(barTop, b.size.width, {0, b.size.height - kh, b.size.width, kh});
    messagesViewController->kvt_updateCollectionViewInsets();
}

void MessagesSceneViewController::showKeyboard(bool animated) {
    if (keyboardShown_) return;
    keyboardShown_ = true;
    inputView->positionView()->startTimer();
    const auto weak = weakSelf<MessagesSceneViewController>();
    const auto slide = [weak] {
        if (const auto screen = weak.lock()) screen->layoutBottom();
    };
    animated ? ui::View::animate(keyboardSlideDuration, slide) : slide();
    messagesViewController->scrollToBottom(animated);
}

void MessagesSceneViewController::hideKeyboard(bool animated) {
    if (!keyboardShown_) return;
    keyboardShown_ = false;
    inputView->positionView()->stopBlinking();
    const auto weak = weakSelf<MessagesSceneViewController>();
    const auto slide = [weak] {
        if (const auto screen = weak.lock()) screen->layoutBottom();
    };
    animated ? ui::View::animate(keyboardSlideDuration, slide) : slide();
}

void MessagesSceneViewController::setupLandscapeStatusBar() {
    if (LookTests{look_}.isMouseOS()) return;
    ignoreStatusBar = isLandscapeForced() && isNotchedPhone();
    if (!ignoreStatusBar) return;
    // The one-line header takes the strip the status bar would cover.
    if (const auto root = host()) root->changeStatusBar([](StatusBarState& state) { state.visible = false; });
    didSetupStatusBar = true;
}

bool MessagesSceneViewController::isNotchedPhone() { return DeviceFamily().isIphoneX(); }

bool MessagesSceneViewController::isLandscapeForced() const {
    return forceOrientation == ForceOrientation::landscapeLeft || forceOrientation == ForceOrientation::landscapeRight;
}

void MessagesSceneViewController::setupTopToolbar() {
    const auto& device = ui::Device::current();
    const bool landscape = isLandscapeForced();
    const bool notched = isNotchedPhone();
    const MessagesHeaderMetrics metrics = messagesHeaderMetrics(look_, {notched, device.hasDynamicIsland(), landscape});
    const double height = metrics.height + extraToolBarHeight;
    toolBarHeight_ = height;
    const ui::Rect b = view()->bounds();
    legacyTopBar->setFrame({0, 0, b.size.width, height});
    toolbarImageView->setFrame({0, 0, b.size.width, height});
    topBarBlur->setFrame({0, 0, b.size.width, height});
    lineView->setFrame({0, height - 1, b.size.width, 1});
    progressView->setFrame({0, height - 1 - sendProgressHeight, b.size.width, sendProgressHeight});
    toolBarCenterView->topOffset = metrics.centerTopOffset;
    toolBarCenterView->labelOffset = metrics.centerLabelOffset;
    toolBarCenterView->viewHeight = height;
    toolBarCenterView->setFrame({(b.size.width - 200) / 2, 0, 200, height});
    toolBarCenterView->setNeedsLayout();
    toolBarCenterView->layoutIfNeeded();
    toolBarCenterView->setHidden(metrics.oneLineTitle);
    landscapeTitleLabel->setHidden(!metrics.oneLineTitle);
    if (metrics.oneLineTitle) {
        const auto& title = toolBarCenterView->titleLabel();
        setOneLineTitle(*landscapeTitleLabel, title->text().trimmed(), title->textColor());
        const double room = std::max(0.0, b.size.width - 2 * (headerSideInset + headerButtonEdge));
        const double width = std::min(room, landscapeTitleLabel->sizeThatFits({room, height}).width);
        landscapeTitleLabel->setFrame({(b.size.width - width) / 2, 0, width, height});
    }
    // Beside the picture, below the status bar.
    const double buttonY = std::max(notched ? 0.0 : device.profile().safeAreaInsets.top, metrics.buttonTopInset +
                                                              std::max(0.0, (metrics.height - metrics.buttonTopInset - headerButtonEdge) / 2) -
                                                              (LookTests{look_}.os26AndLater() ? 0 : 10));
    // The glass back button widens into a capsule around a chevron that carries the count.
    const double backWidth = LookTests{look_}.os26AndLater() ? std::max(headerButtonEdge, leftButton->currentImage().size().width + 20) : headerButtonEdge;
    leftButton->setFrame({headerSideInset - 12, buttonY, backWidth, headerButtonEdge});
    rightButton->setFrame({b.size.width - headerSideInset - headerButtonEdge + 8, buttonY, headerButtonEdge, headerButtonEdge});
    const ui::Size badge = backBadgeLabel->sizeThatFits({200, 20});
    const double badgeWidth = std::max(19.0, badge.width + 12);
    backBadgeLabel->setFrame({leftButton->frame().maxX() - 14, buttonY + (headerButtonEdge - 19) / 2, badgeWidth, 19});
    backBadgeLabel->layer()->setCornerRadius(9.5);
    topToolBar->setFrame({0, view()->safeAreaInsets().top, b.size.width, ui::NavigationBar::barHeight});
    messagesViewController->setTopContentAdditionalInset(extraScrollInset + metrics.extraScrollInset + height -
                                                         view()->safeAreaInsets().top);
    installHeaderBlur();
}

void MessagesSceneViewController::installHeaderBlur() {
    const bool os27Layout =
        LookTests{look_}.os27AndLater() && ui::Device::current().idiom() != ui::UserInterfaceIdiom::Pad && !isLandscapeForced();
    if (!os27Layout) {
        headerBlurView->removeFromSuperview();
        return;
    }
    if (headerBlurView->superview() != view()) view()->insertSubviewAbove(headerBlurView, messagesViewController->view());
    headerBlurView->setScale(toolBarHeight_ / headerBlurReferenceHeight);
    const auto background = messagesViewController->collectionView()->backgroundColor();
    headerBlurView->setVeilColor(background ? *background : ui::Color::whiteColor());
    headerBlurView->setFrame({0, 0, view()->bounds().size.width, headerBlurHeight * headerBlurView->scale()});
    headerBlurView->setNeedsLayout();
}

void MessagesSceneViewController::viewWillAppear(bool animated) {
    ScenePlayerViewController::viewWillAppear(animated);
    if (startupKeyboard) showKeyboard(false);
}

// --- set-up ---

void MessagesSceneViewController::rebuildListIfLookChanged() {
    const auto owner = player();
    const velkaro::Appearance look = owner ? owner->appearance() : look_;
    const bool centerMatches = LookTests{look}.os26AndLater() == bool(std::dynamic_pointer_cast<HeaderCenter26View>(toolBarCenterView));
    if (toolBarCenterView && look == look_ && messagesViewController->look() == look && centerMatches) return;
    look_ = look;
    if (messagesViewController->look() != look) {
        const auto former = messagesViewController;
        former->view()->removeFromSuperview();
        former->removeFromParent();
        messagesViewController = ui::make<MessagesViewController>(look);
        addChild(messagesViewController);
        view()->insertSubview(messagesViewController->view(), 0);
        messagesViewController->view()->setFrame(view()->bounds());
        ui::GestureRecognizer::add(messagesViewController->view(), tapGesture);
    }
    if (toolBarCenterView) toolBarCenterView->removeFromSuperview();
    const bool notched = isNotchedPhone();
    if (LookTests{look}.os26AndLater()) {
        toolBarCenterView = ui::make<HeaderCenter26View>(look, ui::Rect(0, 0, 200, 200));
    } else {
        toolBarCenterView = ui::make<MessagesSceneToolbarCenterView>(notched, ui::Rect(0, 0, 200, 100));
    }
    legacyTopBar->insertSubviewBelow(toolBarCenterView, leftButton);
}

void MessagesSceneViewController::setupScene(const SettingsByName& settings, const std::shared_ptr<Cue>& cue) {
    // The base begins the step: the timers of this run bind to it.
    ScenePlayerViewController::setupScene(settings, cue);
    isSettingUp = true;
    params_ = settings;
    stop(replyTimer_);
    stop(typingTimer_);
    backspaceUp();
    isKeyPressing_ = 0;
    skipMessageCount = 0;
    keepDeleting = false;
    didSendDelay = false;
    progressView->reset();
    landSendFlight();
    usedBackspace = false;
    startupKeyboard = false;
    threadEndNotified_ = false;
    const auto owner = player();
    dark_ = owner && owner->isDarkMode();
    screenLook_.emplace(ScreenLook::of(owner));
    rebuildListIfLookChanged();
    const auto& typing = keyboardViewController->typing;
    typing->abandonPress();
    typing->inputCharacters.clear();
    typing->currentCharacters.clear();
    typing->enteredCharacters.clear();
    typing->pressCount = 0;
    typing->enableFreeInput = false;
    keyboardViewController->customCurrentText.clear();
    // The cached screen's input bar shows nothing of the run before.
    updateInputText();
    messages.clear();
    currentMessageIndex_ = 0;
    messagesViewController->clearMessages();
    // Reactions of several senders stack on a row from the os18 look on.
    messagesViewController->reactions.stacksReactions = LookTests{look_}.os18AndLater();
    messagesViewController->setShowTypingIndicator(false);
    keyboardViewController->followLookAndLanguage();
    photoViewer_->dismissNow();
    attachmentSteps_->reset();
    reactionMenu_->reset(cue && cue->typeTag() == MessagesCue::messagesTypeTag());
    installKeyboardPicture(owner);

    setupLandscapeStatusBar();
    const auto read = messagesConversationSettingsTable().read(settings);
    applySettings(read, settings, cue);
    applyLook();
    setupTopToolbar();
    loadThread(cue);
    if (const auto thread = std::dynamic_pointer_cast<MessagesCue>(cue)) attachmentSteps_->fillPanel(*thread);
    if (read.startingMessage) startIndex = std::max(0, int(std::min(read.startingMessage.number(), 1e6)));
    postStartingMessages();
    if (read.showKeyboardAtStart) startupKeyboard = read.showKeyboardAtStart.on();
    applyAppStrip(read.appBar.text() == appStripShown, owner);
    startWithFirstMessageTyped_ = read.startWithFirstMessageTyped.on();
    didSendMessageDelay(true);
    messagesViewController->collectionView()->reloadData();
    installHeaderBlur();
    if (startWithFirstMessageTyped_) startFirstMessageTyped();
    if (keyboardShown_) {
        // The caret blinks from the cue's start, as it does when the keyboard comes up with the screen.
        inputView->positionView()->stopBlinking();
        inputView->positionView()->startTimer();
    }
    if (startupKeyboard && (usingSameCueInRow || ui::ViewController::isAppeared())) showKeyboard(false);
    if (!startupKeyboard) hideKeyboard(false);
    isSettingUp = false;
}

void MessagesSceneViewController::applySettings(const MessagesConversationSettings& read, const SettingsByName& settings,
                                                const std::shared_ptr<Cue>& cue) {
    const auto owner = player();
    const auto calibrated = [&owner](const ui::Color& color) { return owner ? owner->calibratedColor(color) : color; };
    const auto& list = messagesViewController;
    const auto own = MessagesCue::settingsTable().read(settings);
    if (own.userName) userName = own.userName.text();
    list->localSenderId = userName;
    list->localSenderDisplayName = userName;
    list->collectionViewLayout()->setSenderId(userName);
    list->collectionViewLayout()->setOutgoingAvatarViewSize({0, 0});
    list->collectionViewLayout()->setIncomingAvatarViewSize({0, 0});

    if (read.cropRoundInTopToolbarImage) toolBarCenterView->cropRound = read.cropRoundInTopToolbarImage.on();
    if (read.useCircleCropInTopIcon) toolBarCenterView->cropRound = read.useCircleCropInTopIcon.on();
    ignoreTapImage = read.disableTapToEnlargePhoto.on();
    if (read.skipPreviewAfterShot) attachmentSteps_->skipPreviewForCamera = read.skipPreviewAfterShot.on();
    photoSizeScale = std::clamp(read.photoSize.number(), 1.0, 999.0) / 100;
    double titleSize = 14;
    if (read.recipientNameSizeForTitle) {
        titleSize = read.recipientNameSizeForTitle.number();
        toolbarImageView->titleLabel()->setFont(ui::Font::boldSystemFont(titleSize));
    }
    QString initials;
    if (read.recipientNameForTitle) {
        const QString name = read.recipientNameForTitle.text().trimmed();
        const int digits = int(std::count_if(name.begin(), name.end(), [](QChar c) { return c.isNumber(); }));
        const bool isName = digits < name.size() / 2;
        QString title = name;
        if (isName) {
            initials = contactInitials(name);
            if (!read.useFullNameForTitle.on()) title = name.section(u' ', 0, 0);
        }
        toolBarCenterView->titleLabel()->setText(title);
        toolbarImageView->titleLabel()->setText(read.recipientNameForTitle.text());
    }
    const bool os26 = LookTests{look_}.os26AndLater();
    MessagesHeaderSizeRequest header;
    header.landscape = isLandscapeForced();
    header.titleSize = titleSize;
    if (read.headerImageSize) header.imagePercent = read.headerImageSize.number();
    if (read.headerTitleSize) header.titlePercent = read.headerTitleSize.number();
    const auto title = toolBarCenterView->titleLabel();
    header.titleHeight = [title](double size, bool bold) {
        title->setFont(bold ? ui::Font::boldSystemFont(size) : ui::Font::systemFont(size));
        return title->sizeThatFits({title->bounds().size.width > 0 ? title->bounds().size.width : 200, 1e4}).height;
    };
    const MessagesHeaderSizes sizes = messagesHeaderSizes(look_, header);
    title->setFont(sizes.boldTitle ? ui::Font::boldSystemFont(sizes.titleSize) : ui::Font::systemFont(sizes.titleSize));
    toolBarCenterView->imageHeight = sizes.pictureHeight;
    extraToolBarHeight = sizes.extraHeight;
    toolBarCenterView->titleLabel()->setTextColor(calibrated(dark_ ? ui::Color::whiteColor() : ui::Color::black()));
    toolBarCenterView->imageView()->setImage(makeContactInitialsImage(std::nullopt, std::nullopt, initials, 1, screenLook().kit()));
    if (const auto image = own.recipientImage.as<ImageFileSetting>()) {
        const QImage picture = image->loadImage();
        if (!picture.isNull()) toolBarCenterView->imageView()->setImage(ui::Image(picture));
    }

    forceTextMode = read.forceTextMode.on();
    ui::Color incoming = colorOf(read.recipientBubbleColor, defaultRecipientBubble);
    // Compared as the setting stores it, in whole steps of 255.
    const bool mouse = LookTests{look_}.isMouseOS();
    const bool defaultIncoming = incoming.toQt().rgba() == defaultRecipientBubble.toQt().rgba();
    if (dark_ && defaultIncoming) incoming = darkRecipientBubble;
    if (mouse && defaultIncoming) incoming = mouseRecipientBubble;
    list->incomingColor = calibrated(incoming);
    list->collectionView()->typingIndicatorMessageBubbleColor = calibrated(incoming);
    list->failedColor = calibrated(failedMarkColor);
    ui::Color incomingText = colorOf(read.recipientTextColor, ui::Color::black());
    if (dark_ && incomingText.toQt().rgba() == ui::Color::black().toQt().rgba()) incomingText = ui::Color::whiteColor();
    list->incomingTextColor = calibrated(mouse ? ui::Color::whiteColor() : incomingText);
    if (forceTextMode) {
        list->outgoingColor = calibrated(textModeBubble);
        list->outgoingTextColor = calibrated(ui::Color::whiteColor());
    } else {
        ui::Color outgoing = colorOf(read.senderBubbleColor, defaultSenderBubble);
        if (mouse && outgoing.toQt().rgba() == defaultSenderBubble.toQt().rgba()) outgoing = mouseSenderBubble;
        list->outgoingColor = calibrated(outgoing);
        list->outgoingTextColor = calibrated(mouse ? ui::Color::white(0.33) : colorOf(read.senderTextColor, ui::Color::whiteColor()));
    }
    if (read.moveNextMessageWithAnyDelete) allowNextMessageWithAnyDelete = read.moveNextMessageWithAnyDelete.on();
    if (own.messageFontSize) {
        const double size = own.messageFontSize.number();
        const QString family = read.font.textIfSet().value_or(systemDefaultFont);
        const auto named = family == systemDefaultFont ? std::nullopt : ui::Font::named(family, size);
        list->chosenMessageFont = named;
        list->setMessageFont(named.value_or(ui::Font::systemFont(size)));
    }
    const bool os27Phone = MessagesAttachmentSteps::usesAudioMessageButton(look_);
    inputView->sendButton()->takesTouchesWhileDisabled = os27Phone;
    setInputFont(read.textFieldFontSize ? read.textFieldFontSize.number() * (os27Phone ? 1.0625 : 1) : (os27Phone ? 17 : 16));
    if (read.statusAndTimeFontSize) list->dateFontSize = read.statusAndTimeFontSize.number();
    if (read.useSpaceKeyForPeriod) useSpaceKeyForPeriod = read.useSpaceKeyForPeriod.on();
    if (read.alwaysSendCompleteText) alwaysSendCompleteText = read.alwaysSendCompleteText.on();
    if (read.siriDictationSpeed) micInputInterval = read.siriDictationSpeed.number();
    extraScrollInset = read.additionalMessageTopInset.number();

    backBadgeLabel->setHidden(true);
    backBadgeLabel->setFont(LookTests{look_}.os18AndLater() ? ui::Font::systemFont(12) : ui::Font::systemFont(15, ui::FontWeight::Semibold));
    backBadgeLabel->setBackgroundColor(calibrated(LookTests{look_}.os18AndLater() ? ui::Color{0, 122 / 255.0, 1, 1} : ui::Color{0.2, 0.47, 0.96, 1}));
    backBadgeLabel->setTextColor(calibrated(ui::Color::whiteColor()));
    if (const int badge = int(read.unreadBadgeNumber.number()); badge > 0) {
        backBadgeLabel->setText(QString::number(badge));
        backBadgeLabel->setHidden(false);
    }

    if (read.replyDelay) replyDelay = delayOf(read.replyDelay);
    if (read.showBubbles) useOpponentTyping = read.showBubbles.on();
    if (read.bubblesDelay) opponentTypingDelay = delayOf(read.bubblesDelay);
    if (read.typeAmount) typeAmount = countOf(read.typeAmount);
    if (read.deleteAmount) deleteAmount = countOf(read.deleteAmount);
    if (read.statusDelay) statusDelay = delayOf(read.statusDelay);
    if (read.removeStatusAfterNextLine) removeStatus = read.removeStatusAfterNextLine.on();
    enableRemoteTrigger = read.useRemoteTrigger.on();
    if (read.recipientNameSize) list->collectionViewLayout()->invalidateLayout();

    QString placeholder = QStringLiteral("iMessage");
    if (forceTextMode) {
        placeholder = owner ? owner->language->text(Language::Text::textMessage) : QStringLiteral("Text Message");
    } else if (read.textFieldPlaceholder) {
        placeholder = read.textFieldPlaceholder.text();
    }
    inputView->setPlaceholder(placeholder);
    if (owner) list->notDeliveredText = owner->language->text(Language::Text::notDelivered);
    if (owner) list->showMoreText = owner->language->text(Language::Text::showMore);
    rightButton->setHidden(forceTextMode || (!LookTests{look_}.os15AndLater() && !LookTests{look_}.isOS11()));

    TypingKeyboardConfiguration keys;
    keys.darkMode = dark_;
    keys.background = calibrated(dark_ ? darkKeyboardBackground : lightKeyboardBackground);
    keys.backgroundBehindKeys = dark_ ? calibrated(darkKeyboardBackground) : os26 ? ui::Color::clear() : keys.background;
    keys.freeInput = false;
    keys.charactersPerTouch = typeAmount;
    keys.spaceTypesPeriod = useSpaceKeyForPeriod;
    keys.dictationInterval = micInputInterval > 0 ? std::optional(micInputInterval) : std::nullopt;
    keys.keysBottomPadding = os26 ? 12 : 0;
    if (!dark_ && ui::Device::current().isSystemVersionAtLeast(26) && os26) keys.topCornerRadius = 24;
    if (owner) applyTypingKeyboardConfiguration(*keyboardViewController, keys, *owner);
}

void MessagesSceneViewController::setInputFont(double size) {
    typingFontSize = size > 0 && std::isfinite(size) ? size : 16;
    inputView->setFont(ui::Font::systemFont(typingFontSize));
}

void MessagesSceneViewController::applyLook() {
    const auto owner = player();
    const auto calibrated = [&owner](const ui::Color& color) { return owner ? owner->calibratedColor(color) : color; };
    const LookTests tests{look_};
    const auto& collection = messagesViewController->collectionView();
    const ui::Color page = calibrated(dark_ ? ui::Color::black() : ui::Color::whiteColor());
    collection->setBackgroundColor(page);
    messagesViewController->pageColor = page;
    messagesViewController->darkMode = dark_;
    const std::weak_ptr<ScenePlayer> weakPlayer = owner;
    messagesViewController->calibrate = [weakPlayer](const ui::Color& color) {
        const auto shown = weakPlayer.lock();
        return shown ? shown->calibratedColor(color) : color;
    };
    view()->setBackgroundColor(page);
    KvtMessagesInputView::Style style = KvtMessagesInputView::styleFor(look_, dark_);
    style.fieldBackground = style.fieldBackground.isClear() ? style.fieldBackground : calibrated(style.fieldBackground);
    style.sendColor = calibrated(forceTextMode ? textModeBubble : messagesViewController->outgoingColor);
    style.caretColor = calibrated(style.caretColor);
    inputView->applyStyle(style);
    bottomView->setBackgroundColor(tests.os26AndLater() ? ui::Color::clear() : page);
    topBarBlur->setHidden(tests.os26AndLater() || dark_);
    legacyTopBar->setBackgroundColor(dark_ && !tests.os26AndLater() ? calibrated(ui::Color::white(0.08)) : ui::Color::clear());
    lineView->setHidden(tests.os26AndLater() || dark_);
    lineView->setBackgroundColor(calibrated(ui::Color::white(0.9)));
    const bool mouse = tests.isMouseOS();
    legacyTopBar->setHidden(mouse);
    toolbarImageView->setHidden(!mouse);
    if (mouse) {
        const ui::Image band = MessagesMouseToolbarView::picture();
        toolbarImageView->imageView()->setImage(owner ? ui::Image(owner->calibratedImage(band.pixels()), band.scale()) : band);
    }

    // The header's pictures take the header's tint.
    const auto headerPicture = [](const QString& name) {
        return PlayerAssets::asset(name).withRenderingMode(ui::ImageRenderingMode::AlwaysTemplate);
    };
    const ui::Color tint = calibrated(tests.os26AndLater() ? (dark_ ? ui::Color::whiteColor() : ui::Color::black()) : ui::Color{0, 122 / 255.0, 1, 1});
    leftButton->setImage(headerPicture(tests.os17AndLater() ? QStringLiteral("messages_navigation_back_os17") : QStringLiteral("messages_navigation_back")),
                         ui::ControlStateNormal);
    leftButton->setTintColor(tint);
    rightButton->setImage(headerPicture(tests.isOS11() ? QStringLiteral("messages_header_info_os11") : QStringLiteral("icon_messages_facetime_ios15")),
                          ui::ControlStateNormal);
    rightButton->setTintColor(tint);
    // Where the running system has glass, the navigation bar's items are the header's buttons.
    const bool glassBar = tests.os26AndLater() && ui::GlassEffect::isSupported();
    topToolBar->setHidden(!glassBar);
    topToolBar->setTintColor(tint);
    for (const auto& button : {leftButton, rightButton}) {
        button->setAlpha(glassBar ? 0 : 1);
        const bool glass = tests.os26AndLater();
        button->setBackgroundColor(glass ? calibrated(dark_ ? ui::Color::white(0.2) : ui::Color::white(0.97)) : ui::Color::clear());
        button->layer()->setCornerRadius(glass ? headerButtonEdge / 2 : 0);
        button->layer()->setShadowOpacity(glass ? 0.12 : 0);
        button->layer()->setShadowRadius(10);
    }
    ui::Image back = ui::Symbol::image(QStringLiteral("chevron.backward"), {.pointSize = 17, .weight = ui::FontWeight::Semibold, .scale = ui::SymbolScale::Large});
    if (tests.os26AndLater() && !backBadgeLabel->isHidden()) {
        // The glass header draws the count into the chevron instead of a label beside it.
        if (const auto badged = makeBackBadgeImage(backBadgeLabel->text())) {
            back = *badged;
            leftButton->setImage(*badged, ui::ControlStateNormal);
            backBadgeLabel->setHidden(true);
        }
    }
    setupTopToolBarItems(back);
}

void MessagesSceneViewController::setupTopToolBarItems(const ui::Image& back) {
    auto video = ui::BarButtonItem::withImage(ui::Symbol::image(QStringLiteral("video"), {.pointSize = 17}), ui::BarButtonItemStyle::Plain,
                                              foundation::guard(weakSelf<MessagesSceneViewController>(),
                                                                [](MessagesSceneViewController& screen, ui::BarButtonItem&) { screen.callDidEndAction(); }));
    topToolBarItem->setLeftBarButtonItem(ui::BarButtonItem::withImage(back));
    // Text mode shows no right button, on either header.
    topToolBarItem->setRightBarButtonItem(rightButton->isHidden() ? nullptr : std::move(video));
    topToolBar->setItems({topToolBarItem}, false);
}

void MessagesSceneViewController::loadThread(const std::shared_ptr<Cue>& cue) {
    messages.clear();
    const auto thread = std::dynamic_pointer_cast<MessagesCue>(cue);
    if (!thread) return;
    // Each run works on copies: posting rewrites a message, and the cue's thread stays as written.
    for (const auto& message : thread->messages) {
        if (!message) continue;
        auto copy = std::make_shared<MessageRecord>(*message);
        if (copy->camera) copy->images.clear();
        messages.push_back(std::move(copy));
    }
    toolbarImageView->iconView()->setImage(thread->toolbarIconImage.value_or(ui::Image()));
    if (thread->avatarImages.size() >= 2)
        messagesViewController->collectionViewLayout()->setIncomingAvatarViewSize(LookTests{look_}.os26AndLater() ? ui::Size{32, 32} : ui::Size{30, 30});
}

void MessagesSceneViewController::postStartingMessages() {
    const KvtMessagesViewController::ScrollHold hold(*messagesViewController);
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
    if (const auto message = currentMessage(); message && message->isStatus && startIndex > 0) showOutgoingStatus();
}

void MessagesSceneViewController::startFirstMessageTyped() {
    const auto& typing = keyboardViewController->typing;
    typing->enteredCharacters.append(typing->inputCharacters);
    typing->inputCharacters.clear();
    updateInputText();
}

// --- the cursor ---

void MessagesSceneViewController::setCurrentMessageIndex(int index) {
    currentMessageIndex_ = std::clamp(index, 0, int(messages.size()));
    if (!isThreadDone() || threadEndNotified_) return;
    threadEndNotified_ = true;
    const auto owner = player();
    if (owner && owner->currentCue) owner->currentCue->sceneWillEnd();
}

std::shared_ptr<MessageRecord> MessagesSceneViewController::currentMessage() const {
    return isThreadDone() ? nullptr : messages[currentMessageIndex_];
}

bool MessagesSceneViewController::isCurrentMessageOutgoing() const {
    const auto message = currentMessage();
    return message && isOutgoing(*message);
}

bool MessagesSceneViewController::isCurrentReactionOutgoing() const {
    const auto message = currentMessage();
    return message && isOutgoing(*message) && message->reactionImage;
}

std::optional<int> MessagesSceneViewController::nextOutgoingIndex() const {
    for (int index = currentMessageIndex_; index < int(messages.size()); ++index)
        if (isOutgoing(*messages[index])) return index;
    return std::nullopt;
}

// --- timers ---

void MessagesSceneViewController::stop(foundation::TimerPtr& timer) {
    if (timer) timer->invalidate();
    timer.reset();
}

void MessagesSceneViewController::armTimer(foundation::TimerPtr& slot, double delay, void (MessagesSceneViewController::*step)()) {
    stop(slot);
    slot = foundation::Clock::shared().schedule(
        delay, foundation::guard(weakSelf<MessagesSceneViewController>(), [step](MessagesSceneViewController& screen) { (screen.*step)(); }),
        stepLifetime());
}

// --- the flow ---

void MessagesSceneViewController::typingIsDone(bool animated, bool quiet) {
    keepDeleting = false;
    if (const auto message = currentMessage()) postCurrentMessage(message, animated, quiet);
    setCurrentMessageIndex(currentMessageIndex_ + 1);
    didEnterAllText = false;
    if (!quiet) didSendMessageDelay(false);
}

void MessagesSceneViewController::didSendMessageDelay(bool skipSendDelay) {
    // A sent voice message grows first; the flow goes on from there.
    if (!skipSendDelay && attachmentSteps_->holdsFlowForSentAudio()) return;
    if (!didSendDelay) {
        const int just = currentMessageIndex_ - 1;
        if (just >= 0 && just < int(messages.size()) && messages[just]->sendDuration > 0 && !skipSendDelay) {
            armTimer(replyTimer_, messages[just]->sendDuration, &MessagesSceneViewController::sendDelayFired);
            return;
        }
    }
    didSendDelay = false;
    if (isThreadDone()) keyboardViewController->typing->inputCharacters.clear();
    const auto message = currentMessage();
    // A free-type message takes the keys the performer really touches.
    keyboardViewController->typing->enableFreeInput = message && isOutgoing(*message) && message->isFreeType;
    if (!message || isOutgoing(*message)) {
        stop(replyTimer_);
    } else {
        if (!skipSendDelay) after<MessagesSceneViewController>(0.01, [](MessagesSceneViewController& screen) {
            screen.messagesViewController->scrollToBottom(true);
        });
        if (message->isStatus) {
            armTimer(replyTimer_, statusDelay, &MessagesSceneViewController::showStatusThenContinue);
        } else if (enableRemoteTrigger) {
            stop(replyTimer_);
        } else {
            armTimer(replyTimer_, replyDelay, &MessagesSceneViewController::startReply);
        }
    }
    prepareNextOutgoingMessage();
}

void MessagesSceneViewController::sendDelayFired() {
    didSendDelay = true;
    didSendMessageDelay(false);
}

void MessagesSceneViewController::showStatusThenContinue() {
    showOutgoingStatus();
    if (!isCurrentMessageOutgoing()) didSendMessageDelay(false);
}

void MessagesSceneViewController::showOutgoingStatus() {
    const auto message = currentMessage();
    if (!message) return;
    const auto& list = messagesViewController;
    list->outgoingStatus = message->contents;
    list->outgoingStatusIndex = list->lastOutgoingRow().value_or(0);
    list->moveOutgoingStatus();
    setCurrentMessageIndex(currentMessageIndex_ + 1);
    list->scrollToBottom(!isSettingUp);
}

void MessagesSceneViewController::startReply() {
    const auto message = currentMessage();
    if (!message) return;
    if (message->dateOnly || !useOpponentTyping) {
        typingIsDone(true, false);
    } else {
        showOpponentTyping();
    }
}

void MessagesSceneViewController::showOpponentTyping() {
    const auto message = currentMessage();
    if (!message) return;
    if (message->reactionImage || message->isEdit) {
        typingIsDone(true, false);
        return;
    }
    const auto& list = messagesViewController;
    list->reloadMessages(true);
    list->scrollToBottom(true);
    after<MessagesSceneViewController>(0.05, [](MessagesSceneViewController& screen) { screen.messagesViewController->scrollToBottom(true); });
    if (enableRemoteTrigger) return;
    armTimer(typingTimer_, opponentTypingDelay, &MessagesSceneViewController::typingTimerFired);
}

void MessagesSceneViewController::typingTimerFired() { typingIsDone(true, false); }

QStringList MessagesSceneViewController::charactersOf(const MessageRecord& message) const {
    return splitIntoTypingCharacters(useSpaceKeyForPeriod, message.contents);
}

void MessagesSceneViewController::prepareNextOutgoingMessage() {
    const auto index = nextOutgoingIndex();
    if (!index || !messages[*index]->isText || messages[*index]->isFreeType) return;
    const auto& typing = keyboardViewController->typing;
    typing->inputCharacters = charactersOf(*messages[*index]);
    typing->currentCharacters.clear();
    typing->typeAmount = typeAmount;
    const QStringList& pending = typing->inputCharacters;
    if (typing->enteredCharacters.isEmpty() && (pending.isEmpty() || pending.front() == pending.front().toUpper())) {
        keyboardViewController->setShiftState(ShiftState::enabled);
        keyboardViewController->updateKeyCaps(true);
    }
}

void MessagesSceneViewController::sendCurrentMessage() {
    if (progressView->isSending() || !isCurrentMessageOutgoing() || !attachmentSteps_->readyToSend()) return;
    if (attachmentSteps_->isRecorderVisible()) {
        // The key presses the panel's button: stop while recording, send once stopped.
        attachmentSteps_->audioRecordViewController()->stopButton->sendActions(ui::ControlEventTouchUpInside);
        return;
    }
    keyboardViewController->setShiftState(ShiftState::enabled);
    keyboardViewController->updateKeyCaps(true);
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
    if (message->isFreeType && inputText().trimmed().isEmpty()) return;
    typingIsDone(true, false);
}

void MessagesSceneViewController::handleEnterKey() {
    if (isThreadDone()) return;
    stop(replyTimer_);
    const auto message = currentMessage();
    if (message->isStatus) {
        showStatusThenContinue();
    } else if (isOutgoing(*message)) {
        sendCurrentMessage();
    } else if (useOpponentTyping && !messagesViewController->showTypingIndicator()) {
        showOpponentTyping();
    } else {
        stop(typingTimer_);
        typingIsDone(true, false);
    }
}

void MessagesSceneViewController::resetAllMessages() {
    stop(replyTimer_);
    stop(typingTimer_);
    progressView->reset();
    landSendFlight();
    backspaceUp();
    keepDeleting = false;
    skipMessageCount = 0;
    isKeyPressing_ = 0;
    messagesViewController->reloadMessages(false);
    threadEndNotified_ = false;
    setCurrentMessageIndex(0);
    const auto& typing = keyboardViewController->typing;
    typing->abandonPress();
    typing->inputCharacters.clear();
    typing->currentCharacters.clear();
    typing->enteredCharacters.clear();
    typing->pressCount = 0;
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
    stop(replyTimer_);
    stop(typingTimer_);
    backspaceUp();
    keyboardViewController->typing->abandonPress();
    keyboardViewController->typing->stopDictation();
    currentMessageIndex_ = 0;
    if (sameScreenFollows) messagesViewController->clearMessages();
    tapGesture->setEnabled(false);
    tapGesture->setEnabled(true);
    photoViewer_->dismissNow();
    attachmentSteps_->hideRecorder();
    reactionMenu_->dismissNow();
    if (!sameScreenFollows) hideKeyboard(false);
}

void MessagesSceneViewController::handleScreenTap() {
    if (isSettingUp || isKeyPressing_ > 0) return;
    if (keyboardViewController->typing->isDictationTimerRunning() || reactionMenu_->isBusy()) return;
    if (reactionMenu_->handleTap()) return;
    showKeyboard(true);
}

bool MessagesSceneViewController::allowsReactionDoubleTap() const {
    return LookTests{look_}.os26AndLater() && typeid(*this) == typeid(MessagesSceneViewController);
}

std::optional<MessagesPhotoTaps::DoubleTap> MessagesSceneViewController::reactionDoubleTapHandlers() {
    if (!allowsReactionDoubleTap()) return std::nullopt;
    const auto weak = weakSelf<MessagesSceneViewController>();
    return MessagesPhotoTaps::DoubleTap{
        .isWanted = [weak](ui::View& view) {
            const auto screen = weak.lock();
            return screen && screen->isReactionTarget(view);
        },
        .action = foundation::guard(weak, [](MessagesSceneViewController& screen) { screen.handleReactionDoubleTap(); }),
    };
}

bool MessagesSceneViewController::isReactionTarget(ui::View& view) const {
    const auto row = reactionMenu_->reactionRow();
    if (reactionMenu_->isVisible() || !row) return false;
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
    if (typing->inputCharacters.isEmpty() || !isCurrentMessageOutgoing()) return;
    keepDeleting = false;
    usedBackspace = false;
    const int before = typing->pressCount;
    typing->pressNextInputCharacter();
    // Only a press that put a key down is released later; one that only switched the page holds nothing.
    if (typing->pressCount > before) ++isKeyPressing_;
}

void MessagesSceneViewController::releaseTypedKeys() {
    if (isKeyPressing_ <= 0) return;
    --isKeyPressing_;
    keyboardViewController->typing->enterPressedCharacters();
    updateInputText();
}

void MessagesSceneViewController::handleDownKey() {
    if (isSettingUp) return;
    if (!keyboardShown_) showKeyboard(true);
    if (attachmentSteps_->handlePress()) return;
    typeNextCharacters();
    releaseTypedKeys();
}

void MessagesSceneViewController::handleUpKey() {
    usedBackspace = true;
    deleteStep();
    keyboardViewController->flashBackspace();
}

void MessagesSceneViewController::handlePeriodKey() {
    const auto& typing = keyboardViewController->typing;
    typing->isDictationTimerRunning() ? typing->stopDictation() : typing->startDictation();
    // The newer looks' dictation bar holds the caret shown.
    inputView->positionView()->keepOn = typing->isDictationTimerRunning() && LookTests{look_}.os17AndLater();
}

void MessagesSceneViewController::deleteStep() {
    const auto& typing = keyboardViewController->typing;
    const auto message = currentMessage();
    const auto target = nextOutgoingIndex();
    if (!target || !messages[*target]->isText) {
        keepDeleting = true;
        return;
    }
    if (typing->inputCharacters.isEmpty()) didEnterAllText = true;
    const int typed = int(typing->enteredCharacters.size());
    const int n = std::min(deleteAmount, typed);
    for (int step = 0; step < n; ++step) typing->inputCharacters.prepend(typing->enteredCharacters.takeLast());
    updateInputText();
    if (!message || !isOutgoing(*message)) {
        keepDeleting = true;
        return;
    }
    const bool nextExists = currentMessageIndex_ + 1 < int(messages.size());
    if (!allowNextMessageWithAnyDelete) {
        if (typing->enteredCharacters.isEmpty() && didEnterAllText && nextExists) {
            // The whole message typed and deleted again: it is dropped, and the thread goes on without it.
            ++skipMessageCount;
            typing->inputCharacters.clear();
            setCurrentMessageIndex(currentMessageIndex_ + 1);
            didSendMessageDelay(false);
        }
        if (typing->enteredCharacters.isEmpty()) didEnterAllText = false;
        keepDeleting = true;
        return;
    }
    if (keepDeleting) return;
    if (nextExists && isOutgoing(*messages[currentMessageIndex_ + 1])) {
        const QStringList kept = typing->enteredCharacters;
        setCurrentMessageIndex(currentMessageIndex_ + 1);
        didSendMessageDelay(false);
        // What is typed counts as the start of the next message.
        for (int i = 0; i < kept.size() && !typing->inputCharacters.isEmpty(); ++i) typing->inputCharacters.removeFirst();
        typing->enteredCharacters = kept;
        updateInputText();
    } else if (nextExists && typing->enteredCharacters.isEmpty()) {
        setCurrentMessageIndex(currentMessageIndex_ + 1);
        didSendMessageDelay(false);
    }
    keepDeleting = true;
}

void MessagesSceneViewController::backspaceDown() {
    usedBackspace = true;
    deleteStep();
    armTimer(initialContinuousKeyTimer_, backspaceFirstRepeat, &MessagesSceneViewController::initialBackspaceRepeat);
}

void MessagesSceneViewController::initialBackspaceRepeat() {
    deleteStep();
    stop(initialContinuousKeyTimer_);
    stop(continuousKeyTimer_);
    continuousKeyTimer_ = foundation::Clock::shared().schedule(
        backspaceRepeat,
        foundation::guard(weakSelf<MessagesSceneViewController>(), [](MessagesSceneViewController& screen) { screen.deleteStep(); }),
        stepLifetime(), backspaceRepeat);
}

void MessagesSceneViewController::backspaceUp() {
    stop(initialContinuousKeyTimer_);
    stop(continuousKeyTimer_);
}

std::optional<Qt::Key> MessagesSceneViewController::awaitedKey() const {
    // A press attaches the next picture, or opens the menu before the camera or the recorder.
    if (const auto attaching = attachmentSteps_->awaitsPress())
        return *attaching ? std::optional(Qt::Key_Down) : std::nullopt;
    if (isCurrentMessageOutgoing() && (!keyboardViewController->typing->inputCharacters.isEmpty() || isCurrentReactionOutgoing()))
        return Qt::Key_Down;
    return std::nullopt;
}

// --- posting ---

std::shared_ptr<KvtMessage> MessagesSceneViewController::makeRow(const MessageRecord& message) {
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const bool outgoing = isOutgoing(message);
    if (message.audio) {
        MessagesAudioItem::Content content{.duration = message.audioDuration.value_or(0), .audioFile = message.audioFile, .caption = message.audioLabel};
        return std::make_shared<KvtMessage>(message.name, message.name, now, std::make_shared<MessagesAudioItem>(std::move(content), outgoing, look_));
    }
    if (message.hasImage()) {
        if (auto media = makePhotoMedia(message, photoRowOptions(outgoing))) return std::make_shared<KvtMessage>(message.name, message.name, now, media);
        if (!message.isText) return nullptr;
    }
    QString text = message.contents;
    // Only the performer's own message is cut to what was typed; the other side's come whole.
    if (outgoing && !alwaysSendCompleteText) {
        const QString typed = inputText();
        if (!typed.isEmpty()) text = text.left(std::min(typed.size(), text.size()));
    }
    const ui::AttributedString styled = message.attributedContents.string().isEmpty() || !alwaysSendCompleteText || !outgoing
                                            ? messagesViewController->styledText(text, outgoing)
                                            : messagesViewController->styledText(message.attributedContents.string(), outgoing);
    return std::make_shared<KvtMessage>(message.name, message.name, now, styled);
}

void MessagesSceneViewController::applyRowError(const std::shared_ptr<KvtMessage>& row, const MessageRecord& message) {
    if (message.errorDelay > 0) {
        // The row itself is remembered, so a later row or cue is never the one marked.
        const std::weak_ptr<KvtMessage> weakRow = row;
        const bool failed = message.isError;
        after<MessagesSceneViewController>(message.errorDelay, [weakRow, failed](MessagesSceneViewController& screen) {
            if (const auto marked = weakRow.lock()) screen.markRowFailed(marked, failed);
        });
        return;
    }
    row->setIsFailed(message.isError);
}

void MessagesSceneViewController::markRowFailed(const std::shared_ptr<KvtMessage>& row, bool failed) {
    row->setIsFailed(failed);
    messagesViewController->collectionView()->reloadData();
    messagesViewController->scrollToBottom(true);
}

void MessagesSceneViewController::appendRow(const std::shared_ptr<KvtMessage>& row, const MessageRecord& message, bool animated) {
    const bool outgoing = isOutgoing(message);
    auto& list = *messagesViewController;
    if (outgoing && removeStatus) list.removeOutgoingStatus();
    if (!message.date.isEmpty()) list.addDateHeader(message.date);
    list.appendMessage(row, animated && !isSettingUp);
    if (outgoing && removeStatus) list.removeOutgoingStatus();
    if (outgoing && animated && !isSettingUp && !row->isMediaMessage()) startSendFlight();
}

void MessagesSceneViewController::startSendFlight() {
    landSendFlight();
    const auto owner = player();
    MessagesSendFlight::Scene scene{.stage = view(),
                                    .list = messagesViewController,
                                    .input = inputView,
                                    .look = look_,
                                    .dark = dark_,
                                    .hidesTexts = ScenePlayer::sharedPlayer()->hidesTexts()};
    if (owner)
        scene.calibrated = [owner](const ui::Image& image) { return ui::Image(owner->calibratedImage(image.pixels()), image.scale()); };
    sendFlight_ = MessagesSendFlight::start(scene);
}

void MessagesSceneViewController::landSendFlight() {
    if (sendFlight_) sendFlight_->land();
    sendFlight_.reset();
}

void MessagesSceneViewController::editRow(int row, const MessageRecord& message) {
    auto& list = *messagesViewController;
    if (row < 0 || row >= int(list.rows().size())) return;
    const auto& former = list.rows()[row].message;
    const bool outgoing = list.isOutgoingMessage(*former);
    list.replaceMessage(row, std::make_shared<KvtMessage>(former->senderId(), former->senderDisplayName(), former->date(),
                                                          list.styledText(message.contents, outgoing)));
}

void MessagesSceneViewController::postCurrentMessage(const std::shared_ptr<MessageRecord>& message, bool animated, bool quiet) {
    if (message->isFreeType) {
        message->contents = inputText();
        message->isText = true;
        message->isTypingOnly = message->contents.isEmpty();
    }
    if (message->reactionImage) {
        auto& list = *messagesViewController;
        list.disablingAnimation = !animated;
        list.addReaction(message->reactionImage, message->name, message->reactionIndex - skipMessageCount);
        list.disablingAnimation = false;
        list.scrollToBottom(animated && !isSettingUp);
        return;
    }
    if (message->isEdit) {
        editRow(message->editIndex - skipMessageCount, *message);
        return;
    }
    if (message->dateOnly) {
        messagesViewController->addDateHeader(message->date.isEmpty() ? message->contents : message->date);
        return;
    }
    if (message->isTypingOnly) {
        messagesViewController->setShowTypingIndicator(false, true);
        messagesViewController->scrollToBottom(true);
        return;
    }
    const bool photo = message->hasImage() && !message->audio;
    const auto row = makeRow(*message);
    if (photo) {
        attachmentSteps_->clearAttachments();
        attachmentSteps_->closeAttachmentPanel();
    }
    if (row) {
        applyRowError(row, *message);
        appendRow(row, *message, animated);
        attachmentSteps_->didPostRow(row, isOutgoing(*message), quiet);
        if (photo && !quiet && isOutgoing(*message)) {
            progressView->start({message->sendDuration, message->sendProgress, message->waitDurationToComplete, message->canComplete}, row,
                                stepLifetime(), LookTests{look_}.os26AndLater());
        }
    } else if (!isOutgoing(*message)) {
        // A picture message without a picture posts no row; the typing bubble still ends.
        messagesViewController->setShowTypingIndicator(false, animated);
    }
    if (photo && message->isText && row && row->isMediaMessage()) {
        // The text of a picture message follows as a row of its own.
        MessageRecord text = *message;
        text.images.clear();
        text.needsLastImage = false;
        text.date.clear();
        if (const auto second = makeRow(text)) appendRow(second, text, animated);
    }
    if (message->contents.endsWith(u'.')) {
        keyboardViewController->setShiftState(ShiftState::enabled);
        keyboardViewController->updateKeyCaps(true);
    }
}

// --- media ---

PhotoRowOptions MessagesSceneViewController::photoRowOptions(bool outgoing) {
    PhotoRowOptions options;
    options.look = look_;
    options.dark = dark_;
    options.outgoing = outgoing;
    options.sizeScale = photoSizeScale;
    options.usesOS27Layout = messagesViewController && messagesViewController->usesOS27MessagesLayout;
    const auto owner = player();
    if (owner && !owner->lastPhotoImage.isNull()) options.lastPhoto = ui::Image(owner->lastPhotoImage);
    // Found without counting as missing: the export icon is the assets' to draw.
    const QString iconName = MessagesPhotoMediaItem::exportIconName(look_, dark_);
    if (ui::AssetCatalog::shared().contains(iconName)) {
        const ui::Image icon = ui::AssetCatalog::shared().image(iconName);
        options.exportIcon = owner ? ScreenLook::of(owner).picture(icon) : icon;
    }
    options.doubleTap = reactionDoubleTapHandlers();
    options.tap = foundation::guard(weakSelf<MessagesSceneViewController>(),
                                    [](MessagesSceneViewController& screen, const std::shared_ptr<ui::View>& view, const ui::Image& photo) {
                                        screen.openPhotoViewer(view, photo);
                                    });
    return options;
}

void MessagesSceneViewController::openPhotoViewer(const std::shared_ptr<ui::View>& view, const ui::Image& photo) {
    // While the menu shows, a photo's tap is the menu's.
    if (reactionMenu_->isVisible()) {
        handleScreenTap();
        return;
    }
    photoViewer_->open(view, photo);
}

}  // namespace velkaro
