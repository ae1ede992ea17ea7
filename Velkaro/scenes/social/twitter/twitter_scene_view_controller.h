#pragma once

#include "Velkaro/cues/scene_keys.h"
#include "Velkaro/cues/twitter_cues.h"
#include "Velkaro/scenes/kit/scene_screen.h"
#include "Velkaro/scenes/social/twitter/post_pictures.h"
#include "Velkaro/scenes/social/twitter/twitter_profile_header_view.h"
#include "Velkaro/scenes/social/twitter/twitter_profile_look.h"
#include "Velkaro/scenes/social/twitter/twitter_scene_reply_view_controller.h"
#include "platform/ui/scrolling/table_view.h"

#include <memory>
#include <optional>
#include <vector>

namespace velkaro {

// The profile page of a Twitter account: a stretchy header over the account's posts. A tap on a post
// opens the composer, which types the next prepared reply key by key and posts it at the top of the
// list; once no reply is left, a tap on a post ends the step. The down-arrow key does what the
// performer's touches do: it opens the composer, types its next character and, once all is typed,
// sends the reply.
class TwitterSceneViewController : public SceneScreen<TwitterCue::Settings, TwitterProfileLook, NoRun, ScenePlayerViewController, TwitterCue>,
                                   public ui::TableViewDataSource,
                                   public ui::TableViewDelegate {
public:
    static inline const QString& sceneKey = scene_keys::twitter;
    static inline const QString textCell = QStringLiteral("Text");
    static inline const QString imageCell = QStringLiteral("Image");
    // Rows of an endless list: the posts over and over in file order.
    static constexpr int repeatRowCount = 1 << 20;
    static void registerScreen();

    std::shared_ptr<ui::TableView> tableView;
    std::shared_ptr<TwitterProfileHeaderView> headerView;
    std::vector<TwitterData> dataList;
    PostPictures postPictures;
    std::vector<TwitterData> replyList;
    std::shared_ptr<ui::View> replyRootView;
    std::shared_ptr<TwitterSceneReplyViewController> replyViewController;
    ui::LayoutConstraintPtr replyRootTopLayout;
    bool useRepeat = false;

    TwitterSceneViewController() : SceneScreen(TwitterCue::settingsTable()) {}

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void endScene(bool sameScreenFollows) override;
    void resetForNextRun() override;
    void handleDownKey() override;
    std::optional<Qt::Key> awaitedKey() const override;

    virtual std::shared_ptr<ui::TableViewCell> makeTweetCell(ui::TableView& tableView, const ui::IndexPath& indexPath);
    virtual void showReply();
    void completeReply(const std::optional<TwitterData>& data);

    int numberOfRowsInSection(ui::TableView&, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table, const ui::IndexPath& indexPath) override {
        return makeTweetCell(table, indexPath);
    }
    void willDisplayCell(ui::TableView&, ui::TableViewCell& cell, const ui::IndexPath&) override;
    void didSelectRow(ui::TableView& table, const ui::IndexPath& indexPath) override;
    void scrollViewDidScroll(ui::ScrollView&) override { headerView->followScroll(); }

protected:
    void play(const Step& step) override;

private:
    void attachTable();
    void applySettings(const Step& step);
    // The composer gone at once, the container back below the bottom edge.
    void putComposerAway();
    void setStatusBar(StatusBarState::Content content);
};

}  // namespace velkaro
