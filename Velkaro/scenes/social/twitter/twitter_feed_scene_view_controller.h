#pragma once

#include "Velkaro/cues/scene_keys.h"
#include "Velkaro/cues/twitter_cues.h"
#include "Velkaro/scenes/kit/scene_screen.h"
#include "Velkaro/scenes/social/twitter/post_pictures.h"
#include "Velkaro/scenes/social/twitter/social_feed_chrome.h"
#include "Velkaro/scenes/social/twitter/twitter_feed_look.h"

#include <memory>
#include <vector>

namespace velkaro {

// The Twitter home timeline: a white bar with the avatar, the logo and an icon that collapses as the
// list scrolls up, the posts, a compose button and the bottom tabs, in the X look (two top tabs, six
// bottom tabs) or the classic one (four bottom tabs). A tap on any post ends the step. A setting the
// cue leaves out keeps what the screen showed before.
class TwitterFeedSceneViewController : public SceneScreen<TwitterFeedCue::Settings, TwitterFeedLook, NoRun, ScenePlayerViewController, TwitterFeedCue>,
                                       public ui::TableViewDataSource,
                                       public ui::TableViewDelegate {
public:
    static inline const QString& sceneKey = scene_keys::twitterFeed;
    static inline const QString textCell = QStringLiteral("Text");
    static inline const QString imageCell = QStringLiteral("Image");
    static constexpr int repeatRowCount = SocialFeedChrome::repeatRowCount;
    static void registerScreen();

    SocialFeedChrome chrome{{.leftIconSize = 28, .roundLeftIcon = true, .fadesTopTabs = false}};
    std::shared_ptr<ui::ImageView> topLeftDotImageView;
    bool useX = true;
    bool useRepeat = false;
    std::vector<TwitterData> dataList;
    PostPictures postPictures;

    TwitterFeedSceneViewController() : SceneScreen(TwitterFeedCue::settingsTable()) {}

    void viewDidLoad() override;
    void endScene(bool sameScreenFollows) override;

    virtual void updateTopBar(ui::ScrollView& scrollView) { chrome.updateTopBar(scrollView); }
    virtual std::shared_ptr<ui::TableViewCell> makeTweetCell(ui::TableView& tableView, const ui::IndexPath& indexPath);

    int numberOfRowsInSection(ui::TableView&, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& tableView, const ui::IndexPath& indexPath) override {
        return makeTweetCell(tableView, indexPath);
    }
    void willDisplayCell(ui::TableView&, ui::TableViewCell& cell, const ui::IndexPath&) override;
    void didSelectRow(ui::TableView& tableView, const ui::IndexPath& indexPath) override;
    void scrollViewDidScroll(ui::ScrollView& scrollView) override { updateTopBar(scrollView); }

protected:
    void play(const Step& step) override;

private:
    void applySettings(const Step& step);
};

}  // namespace velkaro
