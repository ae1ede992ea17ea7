/*
 * Dresses the base conversation in an app's skin in a fixed order: a hook before the base's step,
 * the step itself, then the restyled input bar and the app's second hook over the result. The
 * image views are made once in viewDidLoad and kept across steps, and two of them move into each
 * new input row. The show functions handle one skin picture each and change nothing when its
 * setting is absent, so what an earlier step showed can stay.
 */
#include "Velkaro/scenes/messages/apps/skinned_messages_scene_view_controller.h"

#include "Velkaro/model/file_settings.h"
#include "Velkaro/scenes/messages/apps/messaging_skin_look.h"
#include "Velkaro/scenes/messages/kit/kvt_messages_collection_view.h"
#include "Velkaro/uikit/view_constraints.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/layout/layout_anchor.h"

namespace velkaro {

namespace {

constexpr double phoneScale = 3;
constexpr double cameraLeft = 8;

}  // namespace

void SkinnedMessagesSceneViewController::viewDidLoad() {
    MessagesSceneViewController::viewDidLoad();
    inputBackgroundImageView = ui::make<ui::ImageView>();
    inputBackgroundImageView->setClipsToBounds(true);
    inputBackgroundImageView->setContentMode(ui::ContentMode::ScaleToFill);
    cameraImageView = ui::make<ui::ImageView>();
    cameraImageView->setContentMode(ui::ContentMode::ScaleAspectFill);
    cameraImageView->setClipsToBounds(true);
    overlayImageView = ui::make<ui::ImageView>();
    overlayImageView->setContentMode(ui::ContentMode::ScaleAspectFit);
    overlayImageView->setUserInteractionEnabled(false);
    if (header().topToolBar) header().topToolBar->setHidden(true);
    if (header().lineView) header().lineView->setHidden(true);
    view()->addSubview(overlayImageView);
    overlayImageView->setTranslatesAutoresizingMaskIntoConstraints(false);
    const auto own = ui::anchors(overlayImageView), outer = ui::anchors(view());
    activate(own.top.constraintEqualTo(outer.top));
    activate(own.left.constraintEqualTo(outer.left));
    // An upper limit rather than an equality lets the overlay be narrower than the screen; its
    // height comes from the aspect constraint that showOverlay adds.
    activate(own.right.constraintLessThanOrEqualTo(outer.right));
}

void SkinnedMessagesSceneViewController::play(const Step& base) {
    const MessagesSceneSettings& settings = base.settings;
    willSetUpConversation(settings);
    MessagesSceneViewController::play(base);
    // SkinStep holds references into the step being played, so a subclass may use it during
    // didSetUpConversation but must not keep it.
    const SkinStep step{settings, settings, base.screenLook, settings};
    if (const auto list = messagesViewController) {
        list->view()->setBackgroundColor(ui::Color::clear());
        if (list->collectionView()) list->collectionView()->setBackgroundColor(ui::Color::clear());
        // The rows too show the skin's own ground, in a dark look as well.
        list->pageColor = ui::Color::clear();
    }
    // Runs after the base's step, which brings a new keyboard controller, and before
    // didSetUpConversation, so that the app's hook has the last word on the bar.
    restyleInput();
    didSetUpConversation(step);
    // A typing box taller than the bar takes its row with it; below, the app may reach further.
    if (inputView && keyboardController()) keyboardController()->setRowReach(inputView->rowReach(), rowReachBelow(inputView->rowReach()));
    // An unset value keeps the choice of an earlier step; only a set one changes ignoreTapImage.
    if (const auto disable = settings.disableTapToEnlargePhoto.onIfSet()) ignoreTapImage = *disable;
    // From here the skin holds the sub icons where it put them, whatever is typed.
    if (const auto& keyboard = keyboardController()) keyboard->isCustomMode = true;
    // Views added during this step may lie in front by now, so the overlay goes back on top each
    // time.
    view()->bringSubviewToFront(overlayImageView);
}

// The typing box lies behind the whole row the bar stands in, the camera at the row's left. Each step's
// keyboard controller is new, and so is its row.
void SkinnedMessagesSceneViewController::restyleInput() {
    const auto& keyboard = keyboardController();
    if (!inputView || !keyboard) return;
    const auto& row = keyboard->textFieldBackgroundView();
    // The superview tells whether this row is dressed already, so showCameraPicture can call again
    // without repeating the set-up. A new keyboard controller's row fails the test and takes both
    // pictures over from the old row.
    if (inputBackgroundImageView->superview() != row) {
        row->insertSubview(inputBackgroundImageView, 0);
        pinEdgesToSuperview(inputBackgroundImageView);
        row->addSubview(cameraImageView);
        if (messagesViewController) messagesViewController->enableSendAnimation = false;
        keyboard->collapseSubIcons(false);
        keyboard->expandButton()->setImage({}, ui::ControlStateNormal);
    }
    const auto field = inputView->fieldView();
    field->setBackgroundColor(ui::Color::clear());
    field->layer()->setBorderWidth(0);
    inputView->setBackgroundColor(ui::Color::clear());
    placeCamera();
}

// Frames the camera at its picture's own size, 8 points from the row's left and centred on the
// send button: a height of 40 with the centre at 25 puts its top at 5. Without a picture the size
// is zero; without an input bar or a row the centre is 0.
void SkinnedMessagesSceneViewController::placeCamera() {
    const auto row = cameraImageView->superview();
    const ui::Image camera = cameraImageView->image();
    const ui::Size size = camera.isNull() ? ui::Size{} : camera.size();
    // Level with the send button, which the bar places by its skin.
    const double centre = inputView && row ? inputView->convertPoint({0, inputView->skinSendCentreY().value_or(0)}, row.get()).y : 0;
    cameraImageView->setFrame({cameraLeft, centre - size.height / 2, size.width, size.height});
}

void SkinnedMessagesSceneViewController::viewDidLayoutSubviews() {
    MessagesSceneViewController::viewDidLayoutSubviews();
    // The camera is framed by hand, so it has to be placed again once the base's layout may have
    // moved the bar.
    placeCamera();
}

void SkinnedMessagesSceneViewController::openPhotoViewer(const std::shared_ptr<ui::View>& view, const ui::Image& photo) {
    if (!ignoreTapImage) MessagesSceneViewController::openPhotoViewer(view, photo);
}

std::optional<ui::Image> SkinnedMessagesSceneViewController::skinPicture(const SettingRead& read, const ScreenLook& look, bool atPhoneScale) {
    const auto file = read.as<ImageFileSetting>();
    if (!file) return std::nullopt;
    const QImage pixels = file->loadImage();
    if (pixels.isNull()) return std::nullopt;
    // At phone scale a file 300 pixels wide goes to the look as 100 points; otherwise a pixel
    // counts as a point.
    return look.picture(ui::Image(pixels, atPhoneScale ? phoneScale : 1));
}

void SkinnedMessagesSceneViewController::showBackground(const SkinStep& step) {
    // Absent and unreadable differ here: the first leaves the background alone, the second hides
    // it and clears its picture.
    if (!step.skin.backgroundImage) return;
    const auto picture = skinPicture(step.skin.backgroundImage, step.look, false);
    // An empty picture would cover the rows with the screen's own colour.
    backgroundImageView()->setHidden(!picture);
    setBackgroundImage(picture ? picture->pixels() : QImage());
}

void SkinnedMessagesSceneViewController::showTypingBox(const SkinStep& step) {
    if (!step.skin.typingBoxImage) return;
    const auto picture = skinPicture(step.skin.typingBoxImage, step.look, true);
    // All four caps have to be set; with one missing, a picture that fails to load leaves the
    // previous box standing.
    const bool allCaps = step.skin.typingBoxLeftCap && step.skin.typingBoxRightCap && step.skin.typingBoxTopCap && step.skin.typingBoxBottomCap;
    if (!picture) {
        // Given caps make the box the caps' own: without its picture it shows none.
        if (allCaps) inputBackgroundImageView->setImage({});
        return;
    }
    inputBackgroundImageView->setImage(picture->resizable(typingBoxCaps(picture->size(), step.skin)));
}

void SkinnedMessagesSceneViewController::showCameraPicture(const SkinStep& step) {
    if (!step.skin.cameraButtonImage) return;
    cameraImageView->setImage(skinPicture(step.skin.cameraButtonImage, step.look, true).value_or(ui::Image()));
    restyleInput();
}

void SkinnedMessagesSceneViewController::showOverlay(const SkinStep& step) {
    if (!step.skin.overlayImage) return;
    const auto picture = skinPicture(step.skin.overlayImage, step.look, false);
    overlayImageView->setImage(picture.value_or(ui::Image()));
    // The old ratio must go before a new one is added, or two constraints would tie the same
    // height to the width differently.
    if (overlayAspect_) overlayAspect_->setActive(false);
    overlayAspect_.reset();
    if (!picture) return;
    const ui::Size size = picture->size();
    // A picture without width or height shows nothing rather than an infinite height.
    if (!overlayHeight(size, 1)) {
        overlayImageView->setImage({});
        return;
    }
    const auto own = ui::anchors(overlayImageView);
    // A picture of 390 by 195 points gives a ratio of 0.5, so the overlay is half as high as
    // whatever width it gets.
    overlayAspect_ = activate(own.height.constraintEqualTo(own.width, size.height / size.width, 0));
}

void SkinnedMessagesSceneViewController::showTypingPicture(const SkinStep& step) {
    if (!step.skin.typingImage || !messagesViewController) return;
    messagesViewController->collectionView()->typingBubblePicture = skinPicture(step.skin.typingImage, step.look, false).value_or(ui::Image());
}

void SkinnedMessagesSceneViewController::useBubble(const std::optional<ui::Image>& picture, const ui::EdgeInsets& caps) {
    if (!messagesViewController) return;
    messagesViewController->setCustomBubbleImage(picture, caps);
    messagesViewController->reloadMessages(false);
}

void SkinnedMessagesSceneViewController::applyTaillessBubble(const MessagingSkinSettings& skin) {
    if (const auto tailless = skin.taillessBubble.onIfSet(); tailless && messagesViewController) messagesViewController->forceTaillessBubble = *tailless;
}

void SkinnedMessagesSceneViewController::hideMessagesHeader() {
    const MessagesConversationHeader& shown = header();
    // The casts bring the pieces to one type, which the braced list needs for its elements; a
    // missing piece is null and skipped.
    for (const std::shared_ptr<ui::View>& piece :
         {std::static_pointer_cast<ui::View>(shown.topToolBar), shown.lineView, shown.legacyTopBar, std::static_pointer_cast<ui::View>(shown.topBarBlur),
          std::static_pointer_cast<ui::View>(shown.toolBarCenterView), std::static_pointer_cast<ui::View>(shown.leftButton),
          std::static_pointer_cast<ui::View>(shown.rightButton), std::static_pointer_cast<ui::View>(shown.headerBlurView),
          std::static_pointer_cast<ui::View>(shown.toolbarImageView)})
        if (piece) piece->setHidden(true);
}

}  // namespace velkaro
