#pragma once

#include "Velkaro/cues/scene_keys.h"
#include "Velkaro/cues/screen_cues.h"
#include "Velkaro/scenes/kit/page_load.h"
#include "Velkaro/scenes/kit/scene_screen.h"
#include "Velkaro/scenes/media/web/scroll_animator.h"
#include "Velkaro/scenes/media/web/scrolling_web_page26_look.h"
#include "Velkaro/scenes/kit/web_page_tap.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/effects/visual_effect_view.h"
#include "platform/ui/gestures/pan_gesture_recognizer.h"
#include "platform/ui/gestures/tap_gesture_recognizer.h"
#include "platform/ui/layout/layout_constraint.h"
#include "platform/ui/scrolling/scroll_edge_element_container_interaction.h"
#include "platform/web/web_view.h"

#include <functional>
#include <memory>

namespace velkaro {

// The phone's browser from the os26 look on: the cue's picture as a long page under one glass bar of a
// back button, an address pill and a more button, which shrinks around the address as the page is
// pushed up and grows again as it is pulled down. The screen comes up once the page has loaded.
class ScrollingWebPage26SceneViewController
    : public SceneScreen<ScrollingPageCue::Settings, ScrollingWebPage26Look> {
public:
    static inline const QString& sceneKey = scene_keys::scrollingWebPage26;
    static void registerScreen();

    std::shared_ptr<ui::Label> titleLabel;
    std::shared_ptr<web::WebView> webView;
    std::shared_ptr<ui::Button> backButton, moreButton;
    std::shared_ptr<ui::View> titleGroup;
    std::shared_ptr<ui::ImageView> searchIcon;
    std::shared_ptr<ui::VisualEffectView> urlField;
    std::shared_ptr<ui::ImageView> readerIcon, rightIcon;
    PageLoad pageLoad;
    std::shared_ptr<ui::TapGestureRecognizer> tapGesture;
    std::shared_ptr<ScrollAnimator> animator = ScrollAnimator::make();
    ui::LayoutConstraintPtr bottomHeight, buttonHeight, leftSpace, rightSpace;
    std::shared_ptr<ui::View> bottomView;
    // The page fades under the expanded bar; on a system with glass only.
    std::unique_ptr<ui::ScrollEdgeElementContainerInteraction> edgeInteraction;
    ui::LayoutConstraintPtr readerLeft, rightIconRight, rightIconCenterX, titleCenterX, titleCenterY;
    ui::LayoutConstraintPtr titleLeftToGroup, titleLeftToSearchIcon, searchIconCenterY;
    ui::LayoutConstraintPtr titleWidthLimit;

    ScrollingWebPage26SceneViewController() : SceneScreen(ScrollingPageCue::webPageTable()) {}

    void viewDidLoad() override;

    void applyLookSettings(const Step& step);
    void resetBars();
    void handlePan(ui::PanGestureRecognizer& pan);

protected:
    void play(const Step& step) override;
    void endSetUpWhenReady(std::function<void()> completion) override;

private:
    void buildBar();
    void setBarCallbacks();
    // The bar's constants at progress x; the animator's layout pass places them.
    void layoutBars(double x);
    void fadeBars(double x);

    std::shared_ptr<SimultaneousGestures> gestures_ = std::make_shared<SimultaneousGestures>();
    std::shared_ptr<ui::PanGestureRecognizer> pan_;
};

}  // namespace velkaro
