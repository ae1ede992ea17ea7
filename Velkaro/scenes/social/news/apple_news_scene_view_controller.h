#pragma once

#include "Velkaro/cues/scene_keys.h"
#include "Velkaro/cues/screen_cues.h"
#include "Velkaro/scenes/kit/collapsing_bars.h"
#include "Velkaro/scenes/kit/page_load.h"
#include "Velkaro/scenes/kit/scene_screen.h"
#include "Velkaro/scenes/kit/web_page_tap.h"
#include "Velkaro/scenes/social/news/apple_news_look.h"
#include "platform/ui/bars/tab_bar.h"
#include "platform/ui/bars/toolbar.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/controls/progress_view.h"
#include "platform/ui/gestures/pan_gesture_recognizer.h"
#include "platform/ui/gestures/tap_gesture_recognizer.h"
#include "platform/ui/layout/layout_constraint.h"
#include "platform/web/web_view.h"

#include <functional>
#include <memory>
#include <vector>

namespace velkaro {

// The news app before the os26 look: the cue's picture as an article page under a translucent top bar of
// back, like, share and more icons around the publication's logo, over the app's five tabs. The bars
// slide away as the page is pushed up and come back as it is pulled down. The screen comes up once the
// page has loaded.
class AppleNewsSceneViewController : public SceneScreen<ScrollingPageCue::Settings, AppleNewsLook> {
public:
    static inline const QString& sceneKey = scene_keys::appleNews;
    // Registers "AppleNews" for every look: this screen up to os18, the newest one after.
    static void registerScreen();

    static constexpr double settleDuration = 0.2;
    static constexpr double iconSpacing = 12, barEdgeInset = 20, barBottomInset = 8, logoHeight = 28;

    std::shared_ptr<ui::ProgressView> progressView;
    std::shared_ptr<ui::Toolbar> topToolBar;
    std::shared_ptr<web::WebView> webView;
    std::shared_ptr<ui::TabBar> bottomToolBar;
    // The bar's background below it, down to the screen's bottom edge.
    std::shared_ptr<ui::TabBar> bottomBarExtension;
    std::shared_ptr<ui::ImageView> topCenterImageView;
    std::shared_ptr<ui::View> leftStackView, rightStackView;
    std::vector<std::shared_ptr<ui::ImageView>> iconViews;
    CollapsingBars bars;
    ui::LayoutConstraintPtr topToolBarTopLayout, topToolBarBottomLayout, bottomBarBottomLayout;
    double bottomBarHeight = 44;
    double topBarHeight = 64;
    PageLoad pageLoad;
    std::shared_ptr<ui::TapGestureRecognizer> tapGesture;

    AppleNewsSceneViewController() : SceneScreen(ScrollingPageCue::newsTable()) {}

    void viewDidLoad() override;

    double barRevealDistance() const;
    void handlePan(ui::PanGestureRecognizer& pan);
    // Places the bars where the flow has them, the icons fading as they go.
    void showBars();
    void revealBars();

protected:
    void play(const Step& step) override;
    // The set-up finishes, and the completion runs, once the page has loaded.
    void endSetUpWhenReady(std::function<void()> completion) override;

private:
    void buildTopBar();
    void buildBottomBar();
    void setIcons(const Step& step);
    void settleBars();
    void moveToNextCue();

    std::shared_ptr<SimultaneousGestures> gestures_ = std::make_shared<SimultaneousGestures>();
    std::shared_ptr<ui::PanGestureRecognizer> pan_;
};

}  // namespace velkaro
