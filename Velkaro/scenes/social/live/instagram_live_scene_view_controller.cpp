/*
 * Builds the controls of an Instagram style live stream on top of the shared live camera screen
 * and switches them between preview and live. buildControls places the buttons and keeps one
 * constraint, which applyVersion later adjusts while it refills the bottom bar from the step.
 * updateModeVisibility shows one group of views or the other according to recordingMode. Both the
 * switch button and, in some looks, an icon in the bar lead to switchCamera, which starts the
 * recording again after the change if one was being written to a file.
 */
#include "Velkaro/scenes/social/live/instagram_live_scene_view_controller.h"

#include "Velkaro/camera/messages_camera_controller.h"
#include "Velkaro/scenes/social/live/live_bar_items.h"
#include "platform/foundation/lifetime.h"
#include "platform/ui/gestures/tap_gesture_recognizer.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/layout/layout_anchor.h"
#include "platform/ui/layout/layout_guide.h"

namespace velkaro {

namespace {

// Offsets in points. Negative ones move up or left, so liveBadgeGap puts the live picture's right
// edge 4 points before the viewer badge.
constexpr double recordBottom = -20, switchBottom = -12, sideInset = 20, modeShift = 18, decorationGap = 10, liveBadgeGap = -4;
// Index among the bar's arranged views, counting the comment box as 0. In the unofficial list that
// is the fifth icon, icon_insta_live_flip_unofficial, so adding or moving an icon there changes
// which one reacts to taps.
constexpr std::size_t flipItem = 5;

}  // namespace

// The style and the cue table are fixed here for the base class. The views are created now but get
// their pictures and places only in buildControls.
InstagramLiveSceneViewController::InstagramLiveSceneViewController()
    : LiveCameraSceneViewController(LiveStreamStyle::instagram(), LiveStreamCue::instagramTable()),
      switchButton(ui::make<ui::Button>()),
      settingButton(ui::make<ui::Button>()),
      favoriteButton(ui::make<ui::Button>()),
      commentButton(ui::make<ui::Button>()),
      modeLabelImageView(ui::make<ui::ImageView>()) {}

void InstagramLiveSceneViewController::buildControls() {
    const auto& root = view();
    buildViewerBadge({.labelMinimumWidth = 32});
    liveIconImageView->setImage(picture(QStringLiteral("icon_insta_live_live")));
    modeLabelImageView->setImage(picture(QStringLiteral("icon_insta_live_mode")));
    const std::pair<std::shared_ptr<ui::Button>, const char*> buttons[] = {
        {recordButton, "icon_insta_live_record"}, {switchButton, "icon_insta_live_switch"}, {settingButton, "icon_insta_live_setting"},
        {commentButton, "icon_insta_live_comment2"}, {favoriteButton, "icon_insta_live_favorite"}};
    for (const auto& [button, name] : buttons) button->setImage(picture(QString::fromLatin1(name)), ui::ControlStateNormal);
    // Among the buttons given pictures above, only this one is given an action here.
    switchButton->addTarget(self<InstagramLiveSceneViewController>(), &InstagramLiveSceneViewController::switchCamera,
                            ui::ControlEventTouchUpInside, "switchCamera:");
    for (const std::shared_ptr<ui::View>& part :
         {std::static_pointer_cast<ui::View>(liveIconImageView), std::static_pointer_cast<ui::View>(recordButton),
          std::static_pointer_cast<ui::View>(switchButton), std::static_pointer_cast<ui::View>(modeLabelImageView),
          std::static_pointer_cast<ui::View>(settingButton), std::static_pointer_cast<ui::View>(commentButton),
          std::static_pointer_cast<ui::View>(favoriteButton)}) {
        // Switched off so that no constraints are derived from the view's frame, which would
        // conflict with those below. Each view is also added to the root before its constraints
        // are activated, since they need a common ancestor.
        part->setTranslatesAutoresizingMaskIntoConstraints(false);
        root->addSubview(part);
    }
    const auto edges = ui::anchors(root), safe = ui::anchors(ui::safeAreaLayoutGuide(root)), media = ui::anchors(mediaRootView),
               name = ui::anchors(userNameView), badge = ui::anchors(countRootView), close = ui::anchors(closeButton),
               live = ui::anchors(liveIconImageView), record = ui::anchors(recordButton), flip = ui::anchors(switchButton),
               mode = ui::anchors(modeLabelImageView), setting = ui::anchors(settingButton), comment = ui::anchors(commentButton),
               favorite = ui::anchors(favoriteButton);
    // Kept in a member because applyVersion changes its constant for each look; modeShift is only
    // the starting value.
    settingButtonShift_ = setting.centerY.constraintEqualTo(close.centerY, modeShift);
    // The comment button ends 10 points above the middle of the media area and the favourite
    // button starts 10 below it, which leaves 20 between them. The switch button hangs from the
    // safe area, the record button from the media area.
    ui::LayoutConstraint::activate(
        {live.centerY.constraintEqualTo(name.centerY), live.right.constraintEqualTo(badge.left, liveBadgeGap),
         record.centerX.constraintEqualTo(edges.centerX), record.bottom.constraintEqualTo(media.bottom, recordBottom),
         flip.bottom.constraintEqualTo(safe.bottom, switchBottom), flip.right.constraintEqualTo(edges.right, -sideInset),
         mode.centerY.constraintEqualTo(flip.centerY), mode.right.constraintEqualTo(record.centerX, modeShift),
         setting.left.constraintEqualTo(edges.left, sideInset), settingButtonShift_,
         comment.centerX.constraintEqualTo(setting.centerX), comment.bottom.constraintEqualTo(media.centerY, -decorationGap),
         favorite.centerX.constraintEqualTo(comment.centerX), favorite.top.constraintEqualTo(media.centerY, decorationGap)});
}

// Rebuilds the bar for a step. The old items are cleared first, so a repeated call does not pile
// up icons, and readVersion runs before isUnofficial is used to choose the pictures.
void InstagramLiveSceneViewController::applyVersion(const Step& step) {
    LiveBarItems items(*bottomView, [this](const QString& name) { return picture(name); });
    items.clear();
    readVersion(step);
    items.addCommentBox(isUnofficial ? QStringLiteral("icon_insta_live_comment") : step.look.officialCommentPicture);
    const QStringList unofficial = {QStringLiteral("icon_insta_live_help"),
                                    QStringLiteral("icon_insta_live_send"),
                                    QStringLiteral("icon_insta_live_friend_unofficial"),
                                    QStringLiteral("icon_insta_live_effect_unofficial"),
                                    QStringLiteral("icon_insta_live_flip_unofficial"),
                                    QStringLiteral("icon_insta_live_square")};
    for (const QString& icon : isUnofficial ? unofficial : step.look.officialBarIcons) items.addIcon(icon, LiveBarItems::cameraIconWidth);
    liveIconImageView->setImage(picture(isUnofficial ? QStringLiteral("icon_insta_live_live_unofficial") : QStringLiteral("icon_insta_live_live")));
    settingButtonShift_->setConstant(step.look.settingButtonShift);
    const auto& arranged = bottomView->arrangedSubviews();
    // The bar needs at least six items for index 5 to exist; a shorter one is left without a flip
    // icon.
    if (step.look.barFlipsCamera && arranged.size() > flipItem) {
        const auto& flip = arranged[flipItem];
        flip->setUserInteractionEnabled(true);
        const auto tap = std::make_shared<ui::TapGestureRecognizer>();
        // The bar item holds the recogniser and the screen holds the bar, so the action keeps only
        // a weak reference. A strong one would form a cycle and keep the screen alive.
        tap->addAction(foundation::guard(weakSelf<InstagramLiveSceneViewController>(), [](InstagramLiveSceneViewController& screen, ui::GestureRecognizer&) {
            // The button is passed only to fill the parameter, which switchCamera ignores.
            screen.switchCamera(*screen.switchButton);
        }));
        ui::GestureRecognizer::add(flip, tap);
    }
}

// Hides one group exactly when the other is shown, so a control added to this screen has to join
// one of the two lists to follow the mode.
void InstagramLiveSceneViewController::updateModeVisibility() {
    const bool live = recordingMode;
    for (const std::shared_ptr<ui::View>& shownLive :
         {std::static_pointer_cast<ui::View>(bottomView), std::static_pointer_cast<ui::View>(userNameView),
          std::static_pointer_cast<ui::View>(userIconView), std::static_pointer_cast<ui::View>(liveIconImageView),
          std::static_pointer_cast<ui::View>(tableView)}) {
        shownLive->setHidden(!live);
    }
    emitterLayer->setHidden(!live);
    // The chevron changes with the mode only in looks that ask for it; in the others its state is
    // left as it was.
    if (look().hidesChevronInPreview) chevronView->setHidden(!live);
    for (const std::shared_ptr<ui::View>& shownInPreview :
         {std::static_pointer_cast<ui::View>(recordButton), std::static_pointer_cast<ui::View>(switchButton),
          std::static_pointer_cast<ui::View>(modeLabelImageView), std::static_pointer_cast<ui::View>(settingButton),
          std::static_pointer_cast<ui::View>(favoriteButton), std::static_pointer_cast<ui::View>(commentButton)}) {
        shownInPreview->setHidden(live);
    }
}

void InstagramLiveSceneViewController::finishSetUp(const Step& step) {
    // Applies the chevron rule with the look of the step being set up, so it holds before the mode
    // next changes.
    if (step.look.hidesChevronInPreview) chevronView->setHidden(!recordingMode);
}

void InstagramLiveSceneViewController::switchCamera(ui::Control&) {
    // The picture given to the first callback is ignored. The second resumes the recording, and
    // through the weak guard does nothing if the screen has gone by then.
    MessagesCameraController::shared()->switchCamera([](QImage) {},
                                                    foundation::guard(weakSelf<InstagramLiveSceneViewController>(),
                                                                      [](InstagramLiveSceneViewController& screen, QImage) {
                                                                          screen.resumeRecordingAfterSwitch();
                                                                      }));
}

// Does nothing in preview or when the stream is not written to a file. Otherwise resolution and
// filter are set on the capture manager before startRecording, so that the new recording begins
// with them.
void InstagramLiveSceneViewController::resumeRecordingAfterSwitch() {
    if (!isRecordingToFile) return;
    const auto front = MessagesCameraController::shared();
    front->captureManager()->resolution = recordResolution;
    front->captureManager()->enableRecordFilter = recordWithFilter;
    front->startRecording(true);
}

}  // namespace velkaro
