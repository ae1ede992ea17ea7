#pragma once

#include "Velkaro/cues/scene_keys.h"
#include "Velkaro/cues/screen_cues.h"
#include "Velkaro/scenes/kit/collapsing_bars.h"
#include "Velkaro/scenes/kit/page_load.h"
#include "Velkaro/scenes/kit/scene_screen.h"
#include "Velkaro/scenes/media/web/scrolling_web_page_look.h"
#include "Velkaro/scenes/media/web/toolbar_band_view.h"
#include "Velkaro/scenes/kit/web_page_tap.h"
#include "platform/ui/bars/bar_button_item.h"
#include "platform/ui/bars/search_bar.h"
#include "platform/ui/bars/toolbar.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/controls/progress_view.h"
#include "platform/ui/gestures/pan_gesture_recognizer.h"
#include "platform/ui/gestures/tap_gesture_recognizer.h"
#include "platform/ui/layout/layout_constraint.h"
#include "platform/web/web_view.h"

#include <functional>
#include <memory>

namespace velkaro {

// The phone's browser before the os26 look, showing the cue's picture as a long page: an address field
// with the cue's "URL" text and a lock, a loading line, a toolbar, and bars that collapse as the page is
// pushed up. Nothing is ever loaded from an address; the screen comes up once the page has loaded.
class ScrollingWebPageSceneViewController
    : public SceneScreen<ScrollingPageCue::Settings, ScrollingWebPageLook>,
      public ui::SearchBarDelegate {
public:
    static inline const QString& sceneKey = scene_keys::scrollingWebPage;
    static void registerScreen();

    static constexpr double settleDuration = 0.2;

    std::shared_ptr<ui::ProgressView> progressView;
    std::shared_ptr<ui::Toolbar> topToolBar;
    std::shared_ptr<ui::SearchBar> topSearchBar;
    std::shared_ptr<ui::Label> topTitleLabel;
    // Sized to its text, it places the lock beside the visible text.
    std::shared_ptr<ui::Label> dummyTopTitleLabel;
    std::shared_ptr<web::WebView> webView;
    std::shared_ptr<ui::Toolbar> bottomToolBar;
    // The toolbar's paint carried on below it, over the home indicator's strip.
    std::shared_ptr<ToolbarBandView> bottomToolBarBand;
    std::shared_ptr<ui::ImageView> encryptIcon;
    CollapsingBars bars;
    ui::LayoutConstraintPtr topToolBarTopLayout, topToolBarBottomLayout;
    ui::LayoutConstraintPtr searchBarLeftLayout, searchBarRightLayout, searchBarBottomLayout;
    ui::LayoutConstraintPtr bottomBarBottomLayout;
    ui::LayoutConstraintPtr lockIconWidthConstraint, lockIconHeightConstraint;
    std::shared_ptr<ui::BarButtonItem> forwardButton, backButton, actionButton, bookmarkButton, tabButton;
    ui::LayoutConstraintPtr titleLabelLeftLayout, titleLabelRightLayout, titleLabelBottomLayout;
    double titleLabelBottomMinConstant = -13;
    double titleLabelBottomMaxConstant = -4;
    PageLoad pageLoad;
    double bottomBarHeight = 44;
    double topBarHeight = 64;
    std::shared_ptr<ui::TapGestureRecognizer> tapGesture;

    ScrollingWebPageSceneViewController() : SceneScreen(ScrollingPageCue::webPageTable()) {}

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

    double fullBarHeight() const;
    void handlePan(ui::PanGestureRecognizer& pan);
    // Places the bars where the flow has them.
    void showBars();
    // p runs from 0 (collapsed) to 1 (expanded).
    void applyBarProgress(double p);
    void expandBars();
    void titleLabelTapped();

    bool searchBarShouldBeginEditing(ui::SearchBar&) override { return true; }
    void searchBarTextDidBeginEditing(ui::SearchBar& bar) override;
    void searchBarTextDidEndEditing(ui::SearchBar& bar) override;
    void searchBarCancelButtonClicked(ui::SearchBar& bar) override;

protected:
    void play(const Step& step) override;
    // The set-up finishes, and the completion runs, once the page has loaded.
    void endSetUpWhenReady(std::function<void()> completion) override;

private:
    void buildTopBar();
    void buildBottomBar();
    void applyAddressIcons(const Step& step);
    void settleBars();
    void moveToNextCue();

    std::shared_ptr<SimultaneousGestures> gestures_ = std::make_shared<SimultaneousGestures>();
    std::shared_ptr<ui::PanGestureRecognizer> pan_;
    ui::LayoutConstraintPtr bandHeight_;
};

}  // namespace velkaro
