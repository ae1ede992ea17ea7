#pragma once

#include "Velkaro/cues/screen_cues.h"
#include "Velkaro/engine/status_bar_host.h"
#include "Velkaro/scenes/kit/page_load.h"
#include "Velkaro/scenes/kit/web_page_tap.h"
#include "platform/foundation/lifetime.h"
#include "platform/ui/gestures/tap_gesture_recognizer.h"
#include "platform/ui/layers/gradient_layer.h"
#include "platform/ui/scrolling/scroll_view.h"
#include "platform/ui/values/color.h"
#include "platform/ui/views/view.h"
#include "platform/web/web_view.h"

#include <functional>
#include <memory>
#include <optional>

namespace velkaro {

// The newest news app's article: a generated page of a coloured header band with the publication's logo
// above the article picture, under a top fade that shows once the band has scrolled away and a bottom
// fade. It tells its owner when its page has loaded, which status bar style suits what lies under the
// status bar, and when the configured tap happened.
class AppleNews26ArticleView : public ui::View, public ui::ScrollViewDelegate {
public:
    static constexpr double topFadeExtra = 20, bottomFadeExtra = 70;

    std::shared_ptr<web::WebView> webView;
    std::shared_ptr<ui::TapGestureRecognizer> tapGesture;
    std::shared_ptr<ui::View> topFadeView, bottomFadeView;
    std::shared_ptr<ui::GradientLayer> topFadeGradient, bottomFadeGradient;
    ui::Color headerColor = ui::Color::black();
    ui::Color pageColor = ui::Color::whiteColor();
    bool dark = false;
    // The owner finishes its set-up through it and clears the cover picture when the page stands.
    PageLoad pageLoad;

    std::function<void()> onTapToContinue;
    std::function<void(StatusBarState::Content)> onStatusBarStyleChanged;
    // Shows the owner's navigation bar again once the page is back at its top.
    std::function<void()> onScrolledToTop;
    // A finger swiping the page up (true) or down (false), once per drag: the owner's bars hide or
    // come back, as a navigation controller hiding its bars on swipe does.
    std::function<void(bool up)> onSwiped;
    std::optional<StatusBarState::Content> lastStatusBarStyle;

    // The page's scroll position: the content offset plus the top inset.
    double scrollPosition() const;
    // Reads the cue's settings and starts the page load; the page colour is the look's, calibrated.
    void configure(const ScrollingPageCue::Settings& settings, const ui::Color& page, bool darkMode,
                   const foundation::LifetimeToken& step);
    void updateTopFade();
    void updateStatusBarStyle();

    void scrollViewDidScroll(ui::ScrollView&) override;
    void scrollViewWillBeginDragging(ui::ScrollView&) override;
    void layoutSubviews() override;

protected:
    void setUp() override;

private:
    // Where the finger's drag started, until its swipe is told.
    std::optional<double> swipeStart_;
    void applyBottomFadeColors();

    std::shared_ptr<SimultaneousGestures> gestures_ = std::make_shared<SimultaneousGestures>();
};

}  // namespace velkaro
