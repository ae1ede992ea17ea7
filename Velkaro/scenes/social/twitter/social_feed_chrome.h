#pragma once

#include "Velkaro/scenes/kit/screen_look.h"
#include "Velkaro/scenes/social/twitter/feed_header_measure.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/layout/layout_constraint.h"
#include "platform/ui/layout/stack_view.h"
#include "platform/ui/scrolling/table_view.h"

#include <functional>
#include <memory>
#include <vector>

namespace velkaro {

// What the Twitter and BlueSky feeds build alike around their list of posts: a white top bar that
// collapses as the list scrolls up, with an icon row (and a row of top tabs) hanging from its bottom
// edge, a hairline under it, a bottom tab bar on the safe area with a white filler below it, and a
// floating compose button.
class SocialFeedChrome {
public:
    struct Options {
        // The left icon: the user's round avatar, or a plain icon.
        double leftIconSize = 28;
        bool roundLeftIcon = true;
        // Whether the top tabs fade with the icon row as the bar collapses.
        bool fadesTopTabs = false;
    };

    static constexpr double bottomBarHeight = 44;
    static constexpr double iconRowHeight = 44;
    static constexpr double topTabRowHeight = 40;
    static constexpr double composeInset = 12;
    // Rows of an endless list: the posts over and over in file order.
    static constexpr int repeatRowCount = 1000000;

    // The list's rows for its posts; an endless list of no posts has none, as it has nothing to repeat.
    static int rowCount(std::size_t posts, bool repeat);
    // A row about to show: its views calibrated once per row object (isCalibrated), and a light grey
    // selected background.
    static void dressRow(ui::TableViewCell& cell, bool& isCalibrated, const ScreenLook& look,
                         const std::function<void(ui::View&)>& calibrate);

    std::shared_ptr<ui::StackView> bottomView;
    std::shared_ptr<ui::TableView> tableView;
    std::shared_ptr<ui::View> topToolBar;
    std::shared_ptr<ui::View> topToolBarOverlayView;
    ui::LayoutConstraintPtr topBarTopLayout, topBarHeightLayout, topBarIconBottomLayout;
    std::shared_ptr<ui::ImageView> iconView;
    std::shared_ptr<ui::ImageView> tweetIconView;
    std::shared_ptr<ui::ImageView> topCenterImageView;
    std::shared_ptr<ui::ImageView> topRightImageView;
    std::shared_ptr<ui::StackView> topTabBarView;
    HeaderMeasure measure;

    explicit SocialFeedChrome(Options options);

    // Builds the views into root with the bar at barHeight; the list starts 40 points below it.
    void build(const std::shared_ptr<ui::View>& root, double barHeight);
    // The screen becomes the list's data source and delegate, or the list lets go of it.
    template <class Screen>
    void attach(const std::shared_ptr<Screen>& screen) {
        tableView->setDataSource(std::static_pointer_cast<ui::TableViewDataSource>(screen));
        tableView->setTableDelegate(std::static_pointer_cast<ui::TableViewDelegate>(screen));
    }
    void detach();
    // The bottom tabs, each picture centred in an equal share of the bar.
    void setBottomTabs(const std::vector<ui::Image>& pictures);
    // The top tabs under the icon row, built once and kept while they stay.
    void showTopTabs(const std::shared_ptr<ui::View>& root, const std::vector<ui::Image>& pictures);
    void removeTopTabs();
    // Puts the icon row on the top tabs (true) or on the bar's bottom edge.
    void liftIconRow(bool lifted);
    void setHeights(double full, double minimum);
    // The list back at the top, its rows measured as they show.
    void scrollToTop();
    // The bar's height and the rows' alpha for the list's scroll position.
    void updateTopBar(const ui::ScrollView& scrollView);

private:
    Options options_;
};

}  // namespace velkaro
