#pragma once

#include "Velkaro/scenes/social/live/live_stream_scene_view_controller.h"
#include "Velkaro/uikit/av_player_view.h"

namespace velkaro {

// Watching somebody else's stream: "Source Video" plays once in the media area, calibrated while it
// plays, under the overlay; viewers, comments and hearts start with the set-up.
class LivePlaySceneViewController : public LiveStreamSceneViewController {
public:
    static void registerScreens();

    std::shared_ptr<AVPlayerView> avMovieView;
    std::shared_ptr<ui::ImageView> nameEndImageView, liveIconImageView;
    std::shared_ptr<ui::StackView> inputStackView;

    void viewDidLoad() override;
    void endScene(bool sameScreenFollows) override;

protected:
    struct Kind {
        ViewerBadgeStyle badge;
        // Instagram: the comment box and three icons in the bottom bar.
        bool fillsBottomBar = false;
        // Instagram: the viewer interval of the settings; TikTok ticks every second.
        bool usesViewerInterval = false;
    };
    LivePlaySceneViewController(const LiveStreamStyle& style, const SettingsTable<LiveStreamCue::Settings>& table, Kind kind);
    void play(const Step& step) override;

private:
    void fillBottomBar();

    Kind kind_;
};

class InstagramLivePlaySceneViewController : public LivePlaySceneViewController {
public:
    InstagramLivePlaySceneViewController();
};

class TiktokLivePlaySceneViewController : public LivePlaySceneViewController {
public:
    TiktokLivePlaySceneViewController();
};

}  // namespace velkaro
