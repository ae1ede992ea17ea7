#pragma once

#include "Velkaro/cues/scene_keys.h"
#include "Velkaro/cues/tiktok_cue.h"
#include "Velkaro/scenes/kit/scene_screen.h"
#include "Velkaro/scenes/social/tiktok/tiktok_look.h"
#include "Velkaro/scenes/social/tiktok/tiktok_scene_video_view_controller.h"
#include "platform/ui/controllers/navigation_controller.h"
#include "platform/ui/controls/image_view.h"

#include <memory>
#include <vector>

namespace velkaro {

// The TikTok app's video feed: one video page at a time above a picture of the tab bar, under a title
// picture. A tap on the page or the end of its video slides the next page up, built one step ahead;
// after the last row the feed starts again when it loops, else the step ends. A later cue of the scene
// goes on from the row the feed had reached.
class TiktokSceneViewController : public SceneScreen<TiktokCue::Settings, TiktokLook, NoRun, ScenePlayerViewController, TiktokCue> {
public:
    static inline const QString& sceneKey = scene_keys::tiktok;
    static void registerScreen();

    std::shared_ptr<ui::NavigationController> contentNavigationController;
    std::shared_ptr<ui::ImageView> tabImageView;
    std::vector<TiktokVideoData> videoList;
    // The page the next advance shows.
    std::shared_ptr<TiktokSceneVideoViewController> nextViewController;
    // The row the prepared page shows.
    qint64 currentIndex = 0;
    bool enableLoop = false;
    std::shared_ptr<ui::ImageView> officialTitle;

    TiktokSceneViewController() : SceneScreen(TiktokCue::settingsTable()) {}

    void viewDidLoad() override;
    // Shows the prepared page and prepares the one after it, or ends the step when none is prepared.
    void showNextVideo(bool animated);
    // The video on display waits while the call pop-up is up and plays on when the call ends.
    void installCallOverlay(const SettingsByName& settings, const std::shared_ptr<Cue>& cue) override;

    // The page on display; none before the first.
    std::shared_ptr<TiktokSceneVideoViewController> shownPage() const;

protected:
    void play(const Step& step) override;

private:
    std::shared_ptr<TiktokSceneVideoViewController> makePage(const TiktokVideoData& row) const;
    void placeTitle(TiktokTitlePlacement placement);
};

}  // namespace velkaro
