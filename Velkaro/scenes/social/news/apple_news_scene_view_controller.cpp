/*
 * A web view fills the screen, and a toolbar and a tab bar lie over it, held by constraints whose
 * constants change later. viewDidLoad builds the views once; play fills them for a step and starts
 * the page load, while pageLoad holds the completion from endSetUpWhenReady until the page is in.
 * A pan on the page feeds bars, the shared collapse state, which showBars turns into constants and
 * alphas. The views are reused when another step plays, so play has to overwrite what the last one
 * left.
 */
#include "Velkaro/scenes/social/news/apple_news_scene_view_controller.h"

#include "Velkaro/engine/scene_screen_registry.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/scenes/kit/page_picture.h"
#include "Velkaro/scenes/social/news/apple_news26_scene_view_controller.h"
#include "Velkaro/scenes/social/news/apple_news_page.h"
#include "Velkaro/scenes/social/news/news_pictures.h"
#include "Velkaro/uikit/image_recoloring.h"
#include "Velkaro/uikit/view_constraints.h"
#include "platform/foundation/lifetime.h"
#include "platform/ui/bars/tab_bar_item.h"
#include "platform/ui/layout/layout_anchor.h"
#include "platform/ui/layout/layout_engine.h"
#include "platform/ui/layout/layout_guide.h"
#include "platform/ui/scrolling/scroll_view.h"
#include "platform/ui/views/view.h"

#include <algorithm>

namespace velkaro {

using Screen = AppleNewsSceneViewController;

namespace {

const ui::Color newsAccent(1.0, 0.17, 0.33, 1);

struct NewsTab {
    const char* title;
    const char* asset;
};
constexpr NewsTab newsTabs[] = {{"Today", "icon_news_today"},
                                {"News+", "icon_news_plus"},
                                {"Sports", "icon_news_sports"},
                                {"Audio", "icon_news_audio"},
                                {"Following", "icon_news_following"}};

// Takes the look's version of white but sets its alpha to 0.5, so the article shows through the
// bars.
ui::Color halfCalibrated(const ScreenLook& look) {
    const ui::Color calibrated = look.color(ui::Color::whiteColor());
    return ui::Color(calibrated.red(), calibrated.green(), calibrated.blue(), 0.5);
}

}  // namespace

void Screen::registerScreen() {
    registerNewsPictures();
    // The look is tested when the factory runs, so one key serves both screens.
    SceneScreenRegistry::registerScreen(sceneKey, [](velkaro::Appearance look) -> std::shared_ptr<ScenePlayerViewController> {
        if (AppleNewsLook::usesNewestScreen(look)) return ui::make<AppleNews26SceneViewController>();
        return ui::make<Screen>();
    });
}

void Screen::viewDidLoad() {
    SceneScreen::viewDidLoad();
    const auto& root = view();
    // The web view is added first so that the bars, added after it, lie on top.
    webView = ui::make<web::WebView>(ui::Rect{0, 0, 320, 480});
    webView->setTranslatesAutoresizingMaskIntoConstraints(false);
    root->addSubview(webView);
    pinEdgesToSuperview(webView);
    // The top bar has to be built first: it copies both bar heights out of the metrics, and
    // buildBottomBar needs bottomBarHeight for its height constraint.
    buildTopBar();
    buildBottomBar();

    const auto weak = weakSelf<Screen>();
    // Needs progressView, which buildTopBar has just made, and has to be in place before play
    // starts a load. The weak reference keeps the screen from being held alive by its own member.
    pageLoad.watch(webView, foundation::guard(weak, [](Screen& screen, double delay) { screen.clearCoverPictureAfter(delay); }),
                   progressView);
    pan_ = addPagePan(*webView, gestures_,
                      foundation::guard(weak, [](Screen& screen, ui::PanGestureRecognizer& pan) { screen.handlePan(pan); }));
    const auto scroll = webView->scrollView();
    // The web view runs under the top bar, so the inset pushes the start of the page down. The
    // scroll indicators get the same inset, or their track would begin behind the bar.
    scroll->setContentInset({metrics().contentInsetTop, 0, 0, 0});
    scroll->setScrollIndicatorInsets(scroll->contentInset());
    scroll->setDirectionalLockEnabled(false);
}

void Screen::buildTopBar() {
    const auto& root = view();
    // The view loads before the first set-up reads the step's metrics.
    const Metrics& device = metrics();
    topBarHeight = device.topBarHeight;
    bottomBarHeight = device.bottomBarHeight;
    topToolBar = ui::make<ui::Toolbar>(ui::Rect{0, 100, 320, 44});
    topToolBar->setClipsToBounds(true);
    progressView = ui::make<ui::ProgressView>(ui::ProgressView::Style::Bar);
    topCenterImageView = ui::make<ui::ImageView>();
    topCenterImageView->setContentMode(ui::ContentMode::ScaleAspectFit);
    // A wide logo gives way between the icon groups.
    ui::setContentCompressionResistancePriority(*topCenterImageView, ui::layout_priority::defaultLow, ui::LayoutAxis::Horizontal);
    leftStackView = ui::make<ui::View>();
    rightStackView = ui::make<ui::View>();
    for (const auto& part : std::initializer_list<std::shared_ptr<ui::View>>{progressView, leftStackView, rightStackView,
                                                                             topCenterImageView}) {
        part->setTranslatesAutoresizingMaskIntoConstraints(false);
        topToolBar->addSubview(part);
    }
    topToolBar->setTranslatesAutoresizingMaskIntoConstraints(false);
    root->addSubview(topToolBar);

    const auto bar = ui::anchors(topToolBar), progress = ui::anchors(progressView), left = ui::anchors(leftStackView),
               right = ui::anchors(rightStackView), logo = ui::anchors(topCenterImageView), edges = ui::anchors(root);
    // The bar's bottom edge is measured from this anchor, its top edge from the root's top. With a
    // safe area of 20 and a bar height of 44, the bar runs from 0 to 64.
    const auto top = device.topBarFromScreenTop ? edges.top : ui::anchors(ui::safeAreaLayoutGuide(root)).top;
    // Attached to the top: below the safe area its background reaches up behind the status bar, the icons
    // staying on its bottom edge.
    topToolBarTopLayout = bar.top.constraintEqualTo(edges.top, 0);
    topToolBarBottomLayout = bar.bottom.constraintEqualTo(top, topBarHeight);
    // The icon groups and the logo hang from the bar's bottom edge, so they travel with it when
    // its two constants change.
    ui::LayoutConstraint::activate(
        {progress.height.constraintEqualToConstant(2), progress.left.constraintEqualTo(bar.left),
         progress.right.constraintEqualTo(bar.right), progress.bottom.constraintEqualTo(bar.bottom),
         left.left.constraintEqualTo(bar.left, barEdgeInset), left.bottom.constraintEqualTo(bar.bottom, -barBottomInset),
         right.right.constraintEqualTo(bar.right, -barEdgeInset), right.bottom.constraintEqualTo(bar.bottom, -barBottomInset),
         logo.centerX.constraintEqualTo(bar.centerX), logo.bottom.constraintEqualTo(bar.bottom, -barBottomInset),
         logo.height.constraintEqualToConstant(logoHeight), logo.left.constraintEqualTo(left.right, 4),
         logo.right.constraintEqualTo(right.left, -4), bar.left.constraintEqualTo(edges.left),
         bar.right.constraintEqualTo(edges.right), topToolBarTopLayout, topToolBarBottomLayout});
}

void Screen::buildBottomBar() {
    const auto& root = view();
    bottomToolBar = ui::make<ui::TabBar>(ui::Rect{0, 0, 320, 44});
    bottomToolBar->setTranslatesAutoresizingMaskIntoConstraints(false);
    bottomToolBar->setUserInteractionEnabled(false);
    root->addSubview(bottomToolBar);
    const auto bar = ui::anchors(bottomToolBar), edges = ui::anchors(root);
    bottomBarBottomLayout = bar.bottom.constraintEqualTo(ui::anchors(ui::safeAreaLayoutGuide(root)).bottom, 0);
    ui::LayoutConstraint::activate({bar.left.constraintEqualTo(edges.left), bar.right.constraintEqualTo(edges.right),
                                    bottomBarBottomLayout, bar.height.constraintEqualToConstant(bottomBarHeight)});
    // The bar's background goes on under the home indicator, so no article shows below the tabs; it
    // slides away with the bar.
    bottomBarExtension = ui::make<ui::TabBar>();
    bottomBarExtension->setTranslatesAutoresizingMaskIntoConstraints(false);
    bottomBarExtension->setUserInteractionEnabled(false);
    bottomBarExtension->setShowsHairline(false);
    root->addSubview(bottomBarExtension);
    const auto strip = ui::anchors(bottomBarExtension);
    // Once the bar has slid out, its bottom lies below the screen's, and reaching the screen's
    // bottom would take a negative height. A priority below required lets this constraint give way
    // while the strip's height stays at 0. With a bar height of 44 and a safe area of 34, the
    // collapsed bar ends 88 - 34 = 54 points below the edge.
    const auto reachBottom = strip.bottom.constraintEqualTo(edges.bottom);
    reachBottom->setPriority(ui::layout_priority::defaultHigh);
    ui::LayoutConstraint::activate({strip.left.constraintEqualTo(edges.left), strip.right.constraintEqualTo(edges.right),
                                    strip.top.constraintEqualTo(bar.bottom), strip.height.constraintGreaterThanOrEqualToConstant(0),
                                    reachBottom});
}

void Screen::endSetUpWhenReady(std::function<void()> completion) {
    host()->setRotation(true, ForceOrientation::none);
    // Replaces a set-up still waiting for its page: only the newest one finishes.
    pageLoad.finishWith(foundation::guard(weakSelf<Screen>(),
                                          [completion = std::move(completion)](Screen& screen) { screen.endSetUp(completion); }));
}

void Screen::play(const Step& step) {
    const auto& values = step.settings;
    const auto& shown = step.screenLook;

    std::vector<std::shared_ptr<ui::TabBarItem>> tabs;
    for (const NewsTab& tab : newsTabs) {
        tabs.push_back(std::make_shared<ui::TabBarItem>(QString::fromUtf8(tab.title), shown.picture(QString::fromUtf8(tab.asset))));
    }
    bottomToolBar->setItems(tabs);
    bottomToolBar->setSelectedItem(tabs.front());
    bottomToolBar->setTintColor(shown.color(newsAccent));
    bottomToolBar->setUnselectedItemTintColor(shown.color(ui::Color(0.67, 0.67, 0.67)));
    bottomToolBar->setBarTintColor(halfCalibrated(shown));
    bottomToolBar->setBackgroundEffect(ui::BlurEffectStyle::ExtraLight);
    const bool darkBar = step.look.darkHeader;
    // A dark header in a light look darkens the top bar alone: the tab bar keeps its translucent
    // tint, light blur and Default style.
    topToolBar->setBarTintColor(darkBar ? ui::Color::black() : halfCalibrated(shown));
    topToolBar->setBackgroundEffect(darkBar ? ui::BlurEffectStyle::Dark : ui::BlurEffectStyle::ExtraLight);
    topToolBar->setBarStyle(darkBar || shown.isDark() ? ui::BarStyle::Black : ui::BarStyle::Default);
    bottomToolBar->setBarStyle(shown.isDark() ? ui::BarStyle::Black : ui::BarStyle::Default);
    // Tint and style are copied from the tab bar, so this has to follow the lines that set them;
    // earlier, the strip would take on the previous step's colours.
    bottomBarExtension->setBarTintColor(bottomToolBar->barTintColor());
    bottomBarExtension->setBackgroundEffect(ui::BlurEffectStyle::ExtraLight);
    bottomBarExtension->setBarStyle(bottomToolBar->barStyle());
    setIcons(step);
    // Brings back bars that the previous article left collapsed. It follows setIcons so that its
    // layout pass includes the new icons.
    revealBars();

    if (const auto logo = values.logoImage.as<ImageFileSetting>()) {
        const QImage picture = logo->loadImage();
        // A logo that cannot be read gives an empty image, which clears the one shown before.
        topCenterImageView->setImage(picture.isNull() ? ui::Image() : ui::Image(picture));
    }
    if (const auto image = values.scrollingImage.as<ImageFileSetting>()) {
        const QString color = PagePicture::colorText(shown.isDark() ? ui::Color::black() : shown.color(ui::Color::whiteColor()));
        const std::weak_ptr<web::WebView> page = webView;
        // The view is passed weakly and the step as its lifetime token, so a picture that arrives
        // late neither keeps the web view alive nor replaces the page of a later step.
        image->withImageURLForAppleNews<std::weak_ptr<web::WebView>>(
            [color, step = step.lifetime](const QString& url, std::weak_ptr<web::WebView> view) {
                AppleNewsPage::show(url, view, step, [color](const QString& name) { return AppleNewsPage::imagePageHTML(name, color); });
            },
            page);
    }
    pageLoad.readDelay(values.loadingDelay);
    // The previous gesture is handed in for replacement, since the kind of tap can differ from
    // step to step.
    tapGesture = replacePageTap(webView, tapGesture, tapKindForSetting(values.tapType), gestures_,
                                foundation::guard(weakSelf<Screen>(), [](Screen& page) { page.moveToNextCue(); }));
}

// Rebuilds both groups from nothing, as the names and pictures can change with the step. Without
// the removal, a second step would leave eight icons instead of four.
void Screen::setIcons(const Step& step) {
    for (const auto& icon : iconViews) icon->removeFromSuperview();
    iconViews.clear();
    // The icons form a chain from the group's left edge to its right, and the chain gives the
    // group its width: two icons of 24 points make 24 + 12 + 24 = 60. With no names there is no
    // chain to close.
    const auto fill = [&](const std::shared_ptr<ui::View>& group, const QStringList& names) {
        const auto edge = ui::anchors(group);
        std::shared_ptr<ui::ImageView> previous;
        for (const QString& name : names) {
            auto icon = ui::make<ui::ImageView>(step.screenLook.picture(name));
            icon->setTranslatesAutoresizingMaskIntoConstraints(false);
            ui::setContentCompressionResistancePriority(*icon, ui::layout_priority::required, ui::LayoutAxis::Horizontal);
            group->addSubview(icon);
            const auto at = ui::anchors(icon);
            ui::LayoutConstraint::activate(
                {previous ? at.left.constraintEqualTo(ui::anchors(previous).right, iconSpacing) : at.left.constraintEqualTo(edge.left),
                 at.top.constraintEqualTo(edge.top), at.bottom.constraintEqualTo(edge.bottom)});
            previous = icon;
            iconViews.push_back(icon);
        }
        if (previous) ui::LayoutConstraint::activate({ui::anchors(previous).right.constraintEqualTo(edge.right)});
    };
    fill(leftStackView, step.look.leftIcons);
    fill(rightStackView, step.look.rightIcons);
}

void Screen::moveToNextCue() {
    if (didEndAction) callDidEndAction();
}

// Collapsing bars.

double Screen::barRevealDistance() const {
    // With the status bar hidden, a phone gets 44 in portrait and 32 in landscape; with it
    // visible, topBarHeight and 52. On an iPad the orientation makes no difference.
    const bool statusBarHidden = !host()->statusBarState().visible;
    if (metrics().isPad) return statusBarHidden ? 44 : topBarHeight;
    if (statusBarHidden) return metrics().landscape ? 32 : 44;
    return metrics().landscape ? 52 : topBarHeight;
}

void Screen::showBars() {
    const double offset = bars.offset();
    topToolBarTopLayout->setConstant(offset);
    // Both constants carry the same offset, so the bar slides without changing height: at -24 with
    // a height of 64 they are -24 and 40.
    topToolBarBottomLayout->setConstant(offset + topBarHeight);
    const double shown = bars.shownFraction();
    // The tab bar travels twice its height, to get past the safe area below it as well: with a
    // height of 44 the constant is 88 when nothing is shown and 44 at half.
    bottomBarBottomLayout->setConstant((1 - shown) * 2 * bottomBarHeight);
    // Squared, the alpha falls faster than the bars move: at half shown it is 0.25.
    const double alpha = shown * shown;
    topCenterImageView->setAlpha(alpha);
    leftStackView->setAlpha(alpha);
    rightStackView->setAlpha(alpha);
}

void Screen::revealBars() {
    bars.setCollapseDistance(look().collapseDistance);
    if (bars.reveal(barRevealDistance())) showBars();
    view()->layoutIfNeeded();
}

void Screen::settleBars() {
    bars.settle(barRevealDistance());
    showBars();
    // The layout pass has to run inside the animation that handlePan starts; left for later, the
    // bars would jump into place instead of gliding.
    view()->layoutIfNeeded();
}

void Screen::handlePan(ui::PanGestureRecognizer& pan) {
    // While the finger moves, the bars are placed without animation, so they follow it directly.
    // The settling animation starts when the pan has ended.
    if (bars.drag(pan.translation(webView.get()).y, pan.velocity(webView->superview().get()).y)) showBars();
    if (pan.state() != ui::GestureRecognizerState::Ended) return;
    bars.lift();
    ui::View::animate(settleDuration, foundation::guard(weakSelf<Screen>(), [](Screen& screen) { screen.settleBars(); }));
}

}  // namespace velkaro
