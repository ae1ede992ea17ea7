#pragma once

#include "Velkaro/cues/scene_keys.h"
#include "Velkaro/cues/twitter_cues.h"
#include "Velkaro/scenes/kit/scene_screen.h"
#include "Velkaro/scenes/social/twitter/post_pictures.h"
#include "Velkaro/scenes/social/twitter/blue_sky_feed_look.h"
#include "Velkaro/scenes/social/twitter/social_feed_chrome.h"

#include <memory>
#include <vector>

namespace velkaro {

// The BlueSky feed: a white bar with the menu icon, the logo and an icon over three top tabs, which
// both fade as the bar collapses when the list scrolls up, the posts, a compose button and five
// bottom tabs. With "Tap to continue" on, a tap on a post ends the step; off, it only flashes the row.
class BlueSkyFeedSceneViewController : public SceneScreen<BlueSkyFeedCue::Settings, BlueSkyFeedLook, NoRun, ScenePlayerViewController, BlueSkyFeedCue>,
                                       public ui::TableViewDataSource,
                                       public ui::TableViewDelegate {
public:
    static inline const QString& sceneKey = scene_keys::blueSkyFeed;
    static inline const QString mainCell = QStringLiteral("MainCell");
    static constexpr int repeatRowCount = SocialFeedChrome::repeatRowCount;
    static void registerScreen();

    SocialFeedChrome chrome{{.leftIconSize = 20, .roundLeftIcon = false, .fadesTopTabs = true}};
    bool useRepeat = false;
    bool tapToContinue = true;
    std::vector<BlueSkyData> dataList;
    PostPictures postPictures;

    BlueSkyFeedSceneViewController() : SceneScreen(BlueSkyFeedCue::settingsTable()) {}

    void viewDidLoad() override;
    void endScene(bool sameScreenFollows) override;

    virtual void updateTopBar(ui::ScrollView& scrollView) { chrome.updateTopBar(scrollView); }
    virtual std::shared_ptr<ui::TableViewCell> makeTweetCell(ui::TableView& tableView, const ui::IndexPath& indexPath);
    virtual void handleRowSelection(ui::TableView& tableView, const ui::IndexPath& indexPath);

    int numberOfRowsInSection(ui::TableView&, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& tableView, const ui::IndexPath& indexPath) override {
        return makeTweetCell(tableView, indexPath);
    }
    void willDisplayCell(ui::TableView&, ui::TableViewCell& cell, const ui::IndexPath&) override;
    void didSelectRow(ui::TableView& tableView, const ui::IndexPath& indexPath) override {
        handleRowSelection(tableView, indexPath);
    }
    void scrollViewDidScroll(ui::ScrollView& scrollView) override { updateTopBar(scrollView); }

protected:
    void play(const Step& step) override;

};

}  // namespace velkaro
