/*
 * Adds the TikTok preview and live controls to the shared camera screen. The screen has two faces,
 * and recordingMode picks between them: the preview shows the record button with its pictures and
 * the mode strip, the live face shows the broadcaster, the badge, the comments and the hearts.
 * buildControls creates and pins the parts, layout passes then correct the strip's position once,
 * and the enter key leads back to the preview with the stream's state reset.
 */
#include "Velkaro/scenes/social/live/tiktok_live_scene_view_controller.h"

#include "platform/ui/layers/make.h"
#include "platform/ui/layout/layout_anchor.h"

namespace velkaro {

namespace {

// Distances in points; y grows downwards, so the negative buttonGap places a view above the one it
// is pinned to.
constexpr double modeShift = 18, belowMedia = 16, modeLeft = 32, buttonGap = -20, cornerInset = 16, liveIconGap = 16;

}  // namespace

TiktokLiveSceneViewController::TiktokLiveSceneViewController()
    : LiveCameraSceneViewController(LiveStreamStyle::tiktok(), LiveStreamCue::tiktokTable()),
      buttonBottomImageView(ui::make<ui::ImageView>()),
      buttonTopImageView(ui::make<ui::ImageView>()),
      liveBottomLeftImageView(ui::make<ui::ImageView>()),
      liveBottomRightImageView(ui::make<ui::ImageView>()),
      modeLabelImageView(ui::make<AspectRatioImageView>()) {}

// The media area and the name label must already be in the view tree, since the constraints below
// hang on them.
void TiktokLiveSceneViewController::buildControls() {
    const auto& root = view();
    buildViewerBadge({.alpha = 0.3, .cornerRadius = 14, .width = 40, .icon = QStringLiteral("icon_tiktok_live_count")});
    liveIconImageView->setImage(picture(QStringLiteral("icon_tiktok_live_live")));
    modeLabelImageView->setImage(picture(QStringLiteral("icon_tiktok_live_mode")));
    buttonBottomImageView->setImage(picture(QStringLiteral("icon_tiktok_live_pre_button_bottom")));
    buttonTopImageView->setImage(picture(QStringLiteral("icon_tiktok_live_pre_button_top")));
    liveBottomLeftImageView->setImage(picture(QStringLiteral("icon_tiktok_live_bottom_left")));
    liveBottomRightImageView->setImage(picture(QStringLiteral("icon_tiktok_live_bottom_right")));
    recordButton->setImage(picture(QStringLiteral("icon_tiktok_live_pre_button")), ui::ControlStateNormal);
    // The braces need one common element type, hence the casts to View. The parts have to be added
    // before the constraints are activated, as both ends of a constraint need a common ancestor;
    // the order here is also the stacking order.
    for (const std::shared_ptr<ui::View>& part :
         {std::static_pointer_cast<ui::View>(liveIconImageView), std::static_pointer_cast<ui::View>(modeLabelImageView),
          std::static_pointer_cast<ui::View>(buttonBottomImageView), std::static_pointer_cast<ui::View>(recordButton),
          std::static_pointer_cast<ui::View>(buttonTopImageView), std::static_pointer_cast<ui::View>(liveBottomLeftImageView),
          std::static_pointer_cast<ui::View>(liveBottomRightImageView)}) {
        part->setTranslatesAutoresizingMaskIntoConstraints(false);
        root->addSubview(part);
    }
    const auto edges = ui::anchors(root), media = ui::anchors(mediaRootView), name = ui::anchors(userNameView),
               live = ui::anchors(liveIconImageView), mode = ui::anchors(modeLabelImageView), bottom = ui::anchors(buttonBottomImageView),
               record = ui::anchors(recordButton), top = ui::anchors(buttonTopImageView), left = ui::anchors(liveBottomLeftImageView),
               right = ui::anchors(liveBottomRightImageView);
    // Kept in a member because the shift is corrected after layout.
    modeLabelShift_ = mode.right.constraintEqualTo(edges.centerX, modeShift);
    // The three button pictures stack upwards from 20 points above the media area's lower edge,
    // centred and 20 points apart. The mode strip and the two corner pictures share the band 16
    // points below the media area. The strip's right end is fixed near the centre and its left may
    // not pass 32, so on a 390-point wide screen it gets at most 195 + 18 - 32 = 181 points.
    ui::LayoutConstraint::activate(
        {live.top.constraintEqualTo(name.bottom, liveIconGap), live.right.constraintEqualTo(edges.right),
         mode.top.constraintEqualTo(media.bottom, belowMedia), mode.left.constraintGreaterThanOrEqualTo(edges.left, modeLeft), modeLabelShift_,
         bottom.centerX.constraintEqualTo(edges.centerX), bottom.bottom.constraintEqualTo(media.bottom, buttonGap),
         record.centerX.constraintEqualTo(edges.centerX), record.bottom.constraintEqualTo(bottom.top, buttonGap),
         top.centerX.constraintEqualTo(edges.centerX), top.bottom.constraintEqualTo(record.top, buttonGap),
         left.top.constraintEqualTo(media.bottom, belowMedia), left.left.constraintEqualTo(edges.left, cornerInset),
         right.top.constraintEqualTo(media.bottom, belowMedia), right.right.constraintEqualTo(edges.right, -cornerInset)});
}

// The strip's marker sits 18 points right of the centre in the picture's own size; once laid out the
// shift follows the size the strip is shown at.
void TiktokLiveSceneViewController::viewDidLayoutSubviews() {
    LiveCameraSceneViewController::viewDidLayoutSubviews();
    const double natural = modeLabelImageView->image().size().width;
    const double shown = modeLabelImageView->bounds().width();
    // Until both the picture and the laid-out strip have a width, this returns without setting the
    // flag, so a later pass tries again and nothing is divided by zero. Once measured it stays
    // put: the new shift moves the strip's right end and with it the room for its width, which
    // would otherwise feed into the next measurement.
    if (measuredModeLabel_ || !(natural > 0) || !(shown > 0)) return;
    measuredModeLabel_ = true;
    // A strip 362 points wide by nature and shown at 181 gets half the shift, 9 points.
    modeLabelShift_->setConstant(modeShift * shown / natural);
}

// Applies recordingMode to the views and changes nothing else, so whoever changes the mode has to
// call this afterwards.
void TiktokLiveSceneViewController::updateModeVisibility() {
    const bool live = recordingMode;
    for (const std::shared_ptr<ui::View>& shownLive :
         {userBackgroundView, std::static_pointer_cast<ui::View>(userNameView), std::static_pointer_cast<ui::View>(userIconView),
          std::static_pointer_cast<ui::View>(liveIconImageView), countRootView, std::static_pointer_cast<ui::View>(closeButton),
          std::static_pointer_cast<ui::View>(liveBottomLeftImageView), std::static_pointer_cast<ui::View>(liveBottomRightImageView),
          std::static_pointer_cast<ui::View>(tableView)}) {
        shownLive->setHidden(!live);
    }
    // The hearts are a layer, not a view, so they can't go through the loop above.
    emitterLayer->setHidden(!live);
    emitterLayer->setLifetime(live ? 1.0 : 0.0);
    for (const std::shared_ptr<ui::View>& shownInPreview :
         {std::static_pointer_cast<ui::View>(recordButton), std::static_pointer_cast<ui::View>(modeLabelImageView),
          std::static_pointer_cast<ui::View>(buttonBottomImageView), std::static_pointer_cast<ui::View>(buttonTopImageView)}) {
        shownInPreview->setHidden(live);
    }
}

// Goes back to the preview from either face. The mode is cleared before the visibility update,
// which reads it, and the count is restored before the badge is rewritten from it.
void TiktokLiveSceneViewController::liveEnterKey() {
    viewerCount = startViewerCount;
    showViewerCount();
    recordingMode = false;
    updateModeVisibility();
    stopSavingRecording();
    stopViewerTimer();
    resetCommentsAndEmitter();
}

}  // namespace velkaro
