#pragma once

#include "Velkaro/cues/scene_keys.h"
#include "Velkaro/cues/screen_cues.h"
#include "Velkaro/scenes/kit/scene_screen.h"
#include "Velkaro/scenes/social/news/apple_news26_article_view.h"
#include "Velkaro/scenes/social/news/apple_news26_look.h"
#include "platform/ui/bars/navigation_bar.h"
#include "platform/ui/bars/tab_bar.h"

#include <memory>

namespace velkaro {

// The news app from the os26 look on: the article page under a navigation bar of a back chevron and four
// action symbols, over the app's tabs, none of which can be chosen. It hosts and wires: the article
// loads the page (which completes the set-up), reports the status bar style and the tap that ends the step.
class AppleNews26SceneViewController : public SceneScreen<ScrollingPageCue::Settings, AppleNews26Look> {
public:
    static inline const QString& sceneKey = scene_keys::appleNews;
    static constexpr double navigationBarReturn = 0.1;
    static inline const ui::Color newsAccent{1.0, 0.17, 0.33, 1};

    std::shared_ptr<AppleNews26ArticleView> articleView;
    std::shared_ptr<ui::NavigationBar> navigationBar;
    std::shared_ptr<ui::TabBar> tabBar;

    AppleNews26SceneViewController() : SceneScreen(ScrollingPageCue::newsTable()) {}

    void viewDidLoad() override;
    void applyArticleStatusBarStyle(StatusBarState::Content style);

protected:
    void play(const Step& step) override;
    void endSetUpWhenReady(std::function<void()> completion) override;

private:
    void buildNavigationBar();
    void buildTabBar();
};

}  // namespace velkaro
