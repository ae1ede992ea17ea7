#pragma once

#include "Velkaro/cues/instagram_cue.h"
#include "Velkaro/cues/scene_keys.h"
#include "Velkaro/scenes/kit/scene_screen.h"
#include "Velkaro/scenes/social/instagram/instagram_feed_look.h"
#include "Velkaro/scenes/social/instagram/instagram_home_table_view_cell.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/layout/layout_anchor.h"
#include "platform/ui/layout/layout_constraint.h"
#include "platform/ui/layout/stack_view.h"
#include "platform/ui/scrolling/table_view.h"

#include <memory>
#include <vector>

namespace velkaro {

// Where a drag of the feed began, and which way it last went.
struct InstagramFeedRun {
    bool isDragging = false;
    double dragStart = 0;
    double lastDirection = 0;
    double startOffset = 0;
    bool ended = false;
};

// The Instagram home feed before the newest look: a top bar of three images that shrinks and fades
// while the performer drags the feed and snaps open or closed on release, the posts, and five tabs
// that never change the page. A tap on the chosen post ends the step.
class InstagramSceneViewController : public SceneScreen<InstagramCue::Settings, InstagramFeedLook, InstagramFeedRun, ScenePlayerViewController, InstagramCue>,
                                     public ui::TableViewDataSource,
                                     public ui::TableViewDelegate {
public:
    static inline const QString& sceneKey = scene_keys::instagram;
    static inline const QString imageCell = QStringLiteral("ImageCell");
    static inline const QString movieCell = QStringLiteral("MovieCell");
    static constexpr int loopRowCount = 1000000;
    static constexpr double snapDistance = 100;
    static constexpr double snapDuration = 0.2;
    static constexpr double zoomFadeDuration = 0.1;
    static constexpr double tabBarHeight = 49;
    static constexpr double barImageInset = 16;
    static void registerScreen();

    std::shared_ptr<ui::View> toolBar, statusBarView, darkOverlayView, tabBar;
    std::shared_ptr<ui::ImageView> leftBarImageView, centerBarImageView, rightBarImageView;
    std::vector<std::shared_ptr<ui::ImageView>> tabImageViews;
    std::shared_ptr<ui::TableView> tableView;
    ui::LayoutConstraintPtr topBarHeightConstraint, rightBarBottomOffset;
    std::vector<std::shared_ptr<InstagramPost>> dataList;

    InstagramSceneViewController() : SceneScreen(InstagramCue::settingsTable()) {}

    void viewDidLoad() override;
    void endScene(bool sameScreenFollows) override;

    // The bar at its height when the drag began less distance, its images fading with it.
    void setTopBarHidden(double distance, bool animated);
    // The tap row that ends the step; -1 for none.
    int tapToAdvanceIndex() const { return tapToAdvanceIndex_; }

    int numberOfRowsInSection(ui::TableView&, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& tableView, const ui::IndexPath& indexPath) override;
    void didSelectRow(ui::TableView& tableView, const ui::IndexPath& indexPath) override;
    void didEndDisplayingCell(ui::TableView&, ui::TableViewCell& cell, const ui::IndexPath&) override;
    void scrollViewWillBeginDragging(ui::ScrollView& scrollView) override;
    void scrollViewDidScroll(ui::ScrollView& scrollView) override;
    void scrollViewWillEndDragging(ui::ScrollView&, ui::Point velocity, ui::Point& targetContentOffset) override;

protected:
    void play(const Step& step) override;

    // The rows this feed draws its posts with, and the one a post takes.
    virtual void registerPostCells(ui::TableView& table) const;
    virtual QString postCellIdentifier(const InstagramPost& post) const;
    // The left image's place in the bar: on the bar's bottom edge here.
    virtual std::vector<ui::LayoutConstraintPtr> placeLeftImage(const ui::LayoutAnchors& left, const ui::LayoutAnchors& bar,
                                                                const ui::LayoutAnchors& right) const;

private:
    void buildTopBar(const std::shared_ptr<ui::View>& root);
    void buildTabBar(const std::shared_ptr<ui::View>& root);
    void applyBarImages(const Step& step);

    bool enableLoop_ = false;
    bool isV2_ = true;
    int tapToAdvanceIndex_ = -1;
};

}  // namespace velkaro
