#pragma once

#include "Velkaro/cues/tiktok_cue.h"
#include "Velkaro/scenes/kit/screen_look.h"
#include "Velkaro/scenes/social/tiktok/tiktok_look.h"
#include "Velkaro/uikit/av_player_view.h"
#include "Velkaro/uikit/marquee_label.h"
#include "platform/ui/controllers/view_controller.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/layout/stack_view.h"

#include <functional>
#include <memory>

namespace velkaro {

// One page of the TikTok feed: the video filling the page, the poster's name, caption and song at the
// bottom left, and the avatar with its badge, the counters and a turning disc in a column at the right.
// The feed gives it its look before the view loads and fills it once.
class TiktokSceneVideoViewController : public ui::ViewController {
public:
    static constexpr double discTurnSeconds = 10;
    static constexpr int discTurns = 9999;
    static inline const QString discRotationKey = QStringLiteral("transform.rotation");

    TiktokSceneVideoViewController(TiktokPageLook look, ScreenLook screenLook)
        : look_(std::move(look)), screenLook_(std::move(screenLook)) {}
    ~TiktokSceneVideoViewController() override;

    std::shared_ptr<AVPlayerView> playerView;
    std::shared_ptr<ui::Label> usernameLabel, commentLabel;
    std::shared_ptr<ui::ImageView> songIconView;
    std::shared_ptr<MarqueeLabel> songLabel;
    std::shared_ptr<ui::ImageView> userIconView, songBG, songArtworkView;
    std::shared_ptr<ui::ImageView> shareIcon, messageIcon, favoriteIcon, bookmarkIcon;
    std::shared_ptr<ui::Label> shareLabel, messageLabel, favoriteLabel, bookmarkLabel;
    std::shared_ptr<ui::ImageView> profileBG, profileOverlay;
    std::shared_ptr<ui::View> iconBG;
    std::shared_ptr<ui::View> discView;
    std::shared_ptr<ui::StackView> sideStackView;
    std::function<void()> didTapCallback;

    // Loads the row's video paused, and lays out and fills the page.
    void configure(const TiktokVideoData& row);

    void viewDidLoad() override;
    // The video plays on and the disc starts turning from the top.
    void viewWillAppear(bool animated) override;

private:
    std::shared_ptr<ui::StackView> counter(const std::shared_ptr<ui::ImageView>& icon, const std::shared_ptr<ui::Label>& label,
                                           const QString& picture);
    std::shared_ptr<ui::View> makeProfile();
    std::shared_ptr<ui::View> makeDisc();
    void layOutOriginal(const TiktokVideoData& row, double halfWidth);
    void layOutOfficial(const TiktokVideoData& row, double halfWidth);
    ui::Image picture(const QString& name) const;

    TiktokPageLook look_;
    ScreenLook screenLook_;
};

}  // namespace velkaro
