/*
 * Plays a video as if it were a live stream, with the viewer badge, comments and hearts of the
 * shared overlay above it. One class serves both apps; its two subclasses differ only in the
 * style, settings table and Kind they pass in. The views are built once in viewDidLoad, and play
 * then applies each step's settings before it starts the timers. At the end of the step both
 * timers are stopped before the base class finishes.
 */
#include "Velkaro/scenes/social/live/live_play_scene_view_controller.h"

#include "Velkaro/cues/scene_keys.h"
#include "Velkaro/engine/scene_screen_registry.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/scenes/social/live/live_bar_items.h"
#include "Velkaro/uikit/view_constraints.h"
#include "platform/media/video_asset.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/layout/layout_anchor.h"

#include <QUrl>

namespace velkaro {

namespace {

// The negative values run up or to the left: the input row ends 15 points above the bottom of the
// media area, and the live picture ends 4 points left of the viewer badge.
constexpr double inputBottom = -15, inputLeft = 12, inputHeight = 40, liveBadgeGap = -4, nameEndGap = 8;

}  // namespace

void LivePlaySceneViewController::registerScreens() {
    SceneScreenRegistry::registerScreen(scene_keys::instagramLivePlay, [](velkaro::Appearance) -> std::shared_ptr<ScenePlayerViewController> {
        return ui::make<InstagramLivePlaySceneViewController>();
    });
    SceneScreenRegistry::registerScreen(scene_keys::tiktokLivePlay, [](velkaro::Appearance) -> std::shared_ptr<ScenePlayerViewController> {
        return ui::make<TiktokLivePlaySceneViewController>();
    });
}

InstagramLivePlaySceneViewController::InstagramLivePlaySceneViewController()
    : LivePlaySceneViewController(LiveStreamStyle::instagram(), LiveStreamCue::instagramTable(),
                                  {.badge = {}, .fillsBottomBar = true, .usesViewerInterval = true}) {}

TiktokLivePlaySceneViewController::TiktokLivePlaySceneViewController()
    : LivePlaySceneViewController(LiveStreamStyle::tiktok(), LiveStreamCue::tiktokTable(),
                                  {.badge = {.alpha = 0.2, .width = 48}}) {}

LivePlaySceneViewController::LivePlaySceneViewController(const LiveStreamStyle& style,
                                                         const SettingsTable<LiveStreamCue::Settings>& table, Kind kind)
    : LiveStreamSceneViewController(style, table),
      avMovieView(ui::make<AVPlayerView>()),
      nameEndImageView(ui::make<ui::ImageView>()),
      liveIconImageView(ui::make<ui::ImageView>()),
      inputStackView(ui::make<ui::StackView>()),
      kind_(std::move(kind)) {}

// The base class runs first because the media area, name and badge views used here are its own.
// The video goes inside the media area, while the other parts are added to the root view after it.
void LivePlaySceneViewController::viewDidLoad() {
    LiveStreamSceneViewController::viewDidLoad();
    const auto& root = view();
    mediaRootView->addSubview(avMovieView);
    pinEdgesToSuperview(avMovieView);
    buildViewerBadge(kind_.badge);
    nameEndImageView->setImage(picture(QStringLiteral("icon_insta_live_name")));
    liveIconImageView->setImage(picture(QStringLiteral("icon_insta_live_live")));
    const auto input = ui::make<ui::ImageView>(picture(QStringLiteral("icon_insta_live_input")));
    input->setContentMode(ui::ContentMode::Left);
    inputStackView->addArrangedSubview(input);
    for (const std::shared_ptr<ui::View>& part : {std::static_pointer_cast<ui::View>(nameEndImageView),
                                                  std::static_pointer_cast<ui::View>(liveIconImageView),
                                                  std::static_pointer_cast<ui::View>(inputStackView)}) {
        // Each part joins the root view before any constraint is activated, because a constraint
        // between two views needs them to share an ancestor.
        part->setTranslatesAutoresizingMaskIntoConstraints(false);
        root->addSubview(part);
    }
    const auto edges = ui::anchors(root), media = ui::anchors(mediaRootView), name = ui::anchors(userNameView),
               badge = ui::anchors(countRootView), end = ui::anchors(nameEndImageView), live = ui::anchors(liveIconImageView),
               stack = ui::anchors(inputStackView);
    // The name row is tied together from both ends: one picture follows the name's right edge and
    // the other sits against the badge's left edge, both centred on the name.
    ui::LayoutConstraint::activate(
        {end.centerY.constraintEqualTo(name.centerY), end.left.constraintEqualTo(name.right, nameEndGap),
         live.centerY.constraintEqualTo(name.centerY), live.right.constraintEqualTo(badge.left, liveBadgeGap),
         stack.bottom.constraintEqualTo(media.bottom, inputBottom), stack.left.constraintEqualTo(edges.left, inputLeft),
         stack.right.constraintEqualTo(edges.right), stack.height.constraintEqualToConstant(inputHeight)});
    // Runs once with the views, not in play, so a further step on the same screen does not add the
    // icons again.
    if (kind_.fillsBottomBar) fillBottomBar();
}

void LivePlaySceneViewController::fillBottomBar() {
    // This helper lives only for the call, so its reference to the bar and the captured this are
    // not kept; the boxes it adds stay in the bar.
    LiveBarItems items(*bottomView, [this](const QString& name) { return picture(name); });
    items.addCommentBox(QStringLiteral("icon_insta_live_comment"));
    for (const char* icon : {"icon_insta_live_help", "icon_insta_live_send", "icon_insta_live_favorite"}) {
        items.addIcon(QString::fromLatin1(icon), LiveBarItems::playIconWidth);
    }
}

void LivePlaySceneViewController::play(const Step& step) {
    // Viewer settings and version are read before anything is shown or timed, because the interval
    // passed to the viewer timer below may come from them.
    readViewerSettings(step);
    readVersion(step);
    avMovieView->useFilter = true;
    // Without a resolved video file nothing new is loaded, but the rest of the step still runs, so
    // the overlay, comments and viewers work without a picture.
    if (const auto video = step.settings.sourceVideo.as<VideoFileSetting>(); video && video->isResolved()) {
        avMovieView->loadCalibratedVideo(media::VideoAsset::open(QUrl::fromLocalFile(video->path)));
    }
    const auto& player = avMovieView->videoPlayer();
    player->setVideoGravity(ui::VideoGravity::ResizeAspectFill);
    player->play();
    setUpStream(step);
    // Chosen again on each step: viewDidLoad can only put in the usual picture, as it has no step
    // to go by.
    liveIconImageView->setImage(picture(isUnofficial ? QStringLiteral("icon_insta_live_live_unofficial") : QStringLiteral("icon_insta_live_live")));
    // Where the kind does not use the step's interval, the count ticks once a second.
    startViewerTimer(kind_.usesViewerInterval ? updateViewerInterval : 1.0);
    startCommentTimer();
    // Started through a zero delay rather than inside play, so this method returns before the
    // hearts begin.
    after<LivePlaySceneViewController>(0, [](LivePlaySceneViewController& screen) { screen.startHeartEmitter(); });
}

void LivePlaySceneViewController::endScene(bool sameScreenFollows) {
    // Stopped before the base class ends the scene, so no comment or viewer tick reaches the
    // overlay while it is being put away.
    stopCommentTimer();
    stopViewerTimer();
    LiveStreamSceneViewController::endScene(sameScreenFollows);
}

}  // namespace velkaro
