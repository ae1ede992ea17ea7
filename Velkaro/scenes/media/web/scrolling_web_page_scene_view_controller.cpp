/*
 * Imitates a phone browser around one web view that shows the cue's picture as a page. viewDidLoad
 * builds the views and constraints once, and play then dresses them for each step and asks for the
 * picture to be loaded. The set-up ends later, from the page load's callback. How far the bars are
 * collapsed lives in one place, the bars member: pans, taps and new steps change it, and showBars
 * turns it into constraint constants. Code that moves the bars should therefore change that state
 * first and call showBars after.
 */
#include "Velkaro/scenes/media/web/scrolling_web_page_scene_view_controller.h"

#include "Velkaro/engine/scene_screen_registry.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/scenes/media/web/scrolling_web_page_image.h"
#include "Velkaro/scenes/kit/page_picture.h"
#include "Velkaro/scenes/media/web/web_pictures.h"
#include "Velkaro/uikit/image_helpers.h"
#include "Velkaro/uikit/image_recoloring.h"
#include "Velkaro/uikit/view_constraints.h"
#include "platform/foundation/lifetime.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/text_field.h"
#include "platform/ui/layout/layout_anchor.h"
#include "platform/ui/layout/layout_guide.h"
#include "platform/ui/scrolling/scroll_view.h"
#include "platform/ui/views/view.h"

#include <algorithm>
#include <cmath>

namespace velkaro {

using Screen = ScrollingWebPageSceneViewController;

namespace {

constexpr double addressIconSide = 20;
constexpr double addressFontSize = 16;
constexpr double labelHeight = 24;
constexpr double lockSide = 14;
constexpr double addressFieldHeight = 44;
// How far the address text keeps in from each side while the field's icons show, so that a long address
// and its lock stop short of them; the text's centre stays where it was.
constexpr double addressIconClearance = 25;

// Dark looks tint the picture white before it is scaled. An icon that isn't scaled to fit returns
// early, so its paddings are ignored. The os16 reader icon, with 8 points on the left, comes out
// at most 8 + 20 = 28 points wide.
ui::Image addressIcon(const ScreenLook& look, const AddressIcon& icon) {
    ui::Image picture = look.picture(icon.name);
    if (look.isDark()) picture = look.picture(tintedImage(picture, ui::Color::whiteColor()));
    if (!icon.scaledToFit) return picture;
    return paddedWithInsets(scaledDownToFit(picture, addressIconSide, addressIconSide),
                            {0, icon.leftPadding, 0, icon.rightPadding});
}

// The browser's buttons go nowhere: no page of its own is ever loaded.
std::shared_ptr<ui::BarButtonItem> toolbarButton(const ui::Image& picture, const ui::EdgeInsets& padding) {
    auto button = ui::make<ui::Button>(ui::ButtonType::Custom);
    // AlwaysOriginal keeps the picture's own colours; as a template it would be painted in the
    // bar's tint. The padding is part of the image, so 8 points on top push the glyph down inside
    // the button.
    button->setImage(paddedWithInsets(picture.withRenderingMode(ui::ImageRenderingMode::AlwaysOriginal), padding),
                     ui::ControlStateNormal);
    // The button has no constraints of its own, so it needs a size before it becomes a bar item's
    // custom view.
    button->sizeToFit();
    return ui::BarButtonItem::withCustomView(button);
}

}  // namespace

void Screen::registerScreen() {
    registerWebPictures();
    // The factory ignores the look it is given: differences between looks are applied in play, so
    // a screen can stay up from one step to the next.
    SceneScreenRegistry::registerScreen(sceneKey, [](velkaro::Appearance) { return ui::make<Screen>(); });
}

// The order matters. The web view goes in first so that the bars lie above it, and buildTopBar has
// to run before the page load is watched, because it makes the progressView passed there.
void Screen::viewDidLoad() {
    ScenePlayerViewController::viewDidLoad();
    const auto& root = view();
    // The frame is only a starting size; the pinned edges decide the real one.
    webView = ui::make<web::WebView>(ui::Rect{0, 0, 320, 480});
    webView->setTranslatesAutoresizingMaskIntoConstraints(false);
    root->addSubview(webView);
    pinEdgesToSuperview(webView);
    buildTopBar();
    buildBottomBar();

    // The callbacks below are held by objects the screen owns, so a strong pointer in them would
    // keep the screen alive for good.
    const auto weak = weakSelf<Screen>();
    pageLoad.watch(webView, foundation::guard(weak, [](Screen& screen, double delay) { screen.clearCoverPictureAfter(delay); }),
                   progressView);
    pan_ = addPagePan(*webView, gestures_,
                      foundation::guard(weak, [](Screen& screen, ui::PanGestureRecognizer& pan) { screen.handlePan(pan); }));
    const auto scroll = webView->scrollView();
    // The inset leaves out the safe area, which the scroll view adds itself. On a phone whose bar
    // runs from 20 to 84, an inset of 64 below a safe area of 20 starts the page exactly at 84.
    scroll->setContentInset({metrics().contentInsetTop, 0, 0, 0});
    // The bar runs below the address bar, not under it.
    scroll->setScrollIndicatorInsets(scroll->contentInset());
    scroll->setDirectionalLockEnabled(false);
}

// Builds the bar's subviews, then ties them together in one batch of constraints. Those that move
// later are kept in members, and their first constants last only until applyBarProgress sets them.
void Screen::buildTopBar() {
    const auto& root = view();
    const Metrics& device = metrics();
    // These copies are what showBars and applyBarProgress calculate with, so they must be set
    // before either runs.
    topBarHeight = device.topBarHeight;
    bottomBarHeight = device.bottomBarHeight;
    titleLabelBottomMinConstant = device.titleLabelBottomMinConstant;

    topToolBar = ui::make<ui::Toolbar>();
    encryptIcon = ui::make<ui::ImageView>();
    encryptIcon->setContentMode(ui::ContentMode::ScaleAspectFit);
    topTitleLabel = ui::make<ui::Label>();
    dummyTopTitleLabel = ui::make<ui::Label>();
    // The dummy is added first and so lies under the visible label, which gets the taps. Both need
    // the same font and text, or the lock would sit beside the wrong width. The dummy's alpha
    // stays 0; only the visible label is raised later.
    for (const auto& label : {dummyTopTitleLabel, topTitleLabel}) {
        label->setTextAlignment(ui::TextAlignment::Center);
        label->setFont(ui::Font::systemFont(addressFontSize));
        label->setAdjustsFontSizeToFitWidth(true);
        label->setUserInteractionEnabled(true);
        label->setText(QStringLiteral("abab"));
        label->setAlpha(0);
        label->setTranslatesAutoresizingMaskIntoConstraints(false);
        topToolBar->addSubview(label);
    }
    const auto weak = weakSelf<Screen>();
    ui::GestureRecognizer::add(topTitleLabel, std::make_shared<ui::TapGestureRecognizer>(
                                                  foundation::guard(weak, [](Screen& screen, ui::GestureRecognizer&) {
                                                      screen.titleLabelTapped();
                                                  })));
    encryptIcon->setTranslatesAutoresizingMaskIntoConstraints(false);
    topToolBar->addSubview(encryptIcon);

    const auto bar = ui::anchors(topToolBar), label = ui::anchors(topTitleLabel), twin = ui::anchors(dummyTopTitleLabel);
    const auto lock = ui::anchors(encryptIcon);
    // Only the width is animated, from 14 down to 8. The height stays at 14, and the aspect-fit
    // content mode makes the picture shrink with the width.
    lockIconWidthConstraint = lock.width.constraintEqualToConstant(lockSide);
    lockIconHeightConstraint = lock.height.constraintEqualToConstant(lockSide);
    titleLabelLeftLayout = label.left.constraintEqualTo(bar.left, 8);
    titleLabelRightLayout = label.right.constraintEqualTo(bar.right, 8);
    titleLabelBottomLayout = label.bottom.constraintEqualTo(bar.bottom, titleLabelBottomMinConstant);

    topSearchBar = ui::make<ui::SearchBar>();
    topSearchBar->setDelegate(std::static_pointer_cast<ui::SearchBarDelegate>(self<Screen>()));
    topSearchBar->setShowsBookmarkButton(false);
    topSearchBar->setTranslatesAutoresizingMaskIntoConstraints(false);
    // Index 0 puts the field under the labels and the lock, so the address is drawn over the
    // field's background.
    topToolBar->insertSubview(topSearchBar, 0);
    const auto field = topSearchBar->searchTextField();
    field->setBackgroundColor(ui::Color(0.5, 0.5, 0.5, 0.2));
    field->setTextAlignment(ui::TextAlignment::Center);
    field->setFont(ui::Font::systemFont(addressFontSize, ui::FontWeight::Regular));
    const auto search = ui::anchors(topSearchBar);
    // The constants match applyBarProgress at p = 1: a side of 10 and a bottom of 0.
    searchBarLeftLayout = search.left.constraintEqualTo(bar.left, 10);
    searchBarRightLayout = search.right.constraintEqualTo(bar.right, -10);
    searchBarBottomLayout = search.bottom.constraintEqualTo(bar.bottom, 0);

    progressView = ui::make<ui::ProgressView>(ui::ProgressView::Style::Bar);
    progressView->setTranslatesAutoresizingMaskIntoConstraints(false);
    topToolBar->addSubview(progressView);
    const auto progress = ui::anchors(progressView);

    topToolBar->setTranslatesAutoresizingMaskIntoConstraints(false);
    root->addSubview(topToolBar);
    const auto edges = ui::anchors(root);
    // The bar's top and bottom edges both hang from this one anchor. Adding the same offset to
    // both slides the bar without changing its height.
    const auto top = device.topBarFromScreenTop ? edges.top : ui::anchors(ui::safeAreaLayoutGuide(root)).top;
    topToolBarTopLayout = bar.top.constraintEqualTo(top, 0);
    topToolBarBottomLayout = bar.bottom.constraintEqualTo(top, topBarHeight);

    // The lock hangs 4 points left of the dummy, which is centred on the label and may not grow
    // past its edges. With a short address the lock stands next to the text; with a long one it
    // stops 4 points outside the label. Constraints to the root need a common ancestor, so the bar
    // has to be in the root by now.
    ui::LayoutConstraint::activate(
        {lock.right.constraintEqualTo(twin.left, -4), lock.centerY.constraintEqualTo(label.centerY), lockIconWidthConstraint,
         lockIconHeightConstraint, twin.centerX.constraintEqualTo(label.centerX), twin.centerY.constraintEqualTo(label.centerY),
         twin.height.constraintEqualToConstant(labelHeight), twin.left.constraintGreaterThanOrEqualTo(label.left),
         twin.right.constraintLessThanOrEqualTo(label.right), label.height.constraintEqualToConstant(labelHeight),
         titleLabelLeftLayout, titleLabelRightLayout, titleLabelBottomLayout,
         search.height.constraintEqualToConstant(addressFieldHeight), searchBarLeftLayout, searchBarRightLayout,
         searchBarBottomLayout, progress.height.constraintEqualToConstant(2), progress.left.constraintEqualTo(bar.left),
         progress.right.constraintEqualTo(bar.right), progress.bottom.constraintEqualTo(bar.bottom),
         bar.left.constraintEqualTo(edges.left), bar.right.constraintEqualTo(edges.right), topToolBarTopLayout,
         topToolBarBottomLayout});
}

// The toolbar rests on the safe area's bottom, and a band hung from its lower edge paints the
// strip beneath. As the band's top follows the toolbar, the two slide away together.
void Screen::buildBottomBar() {
    const auto& root = view();
    bottomToolBar = ui::make<ui::Toolbar>(ui::Rect{0, 0, 320, 44});
    bottomToolBar->setTranslatesAutoresizingMaskIntoConstraints(false);
    root->addSubview(bottomToolBar);
    const auto bar = ui::anchors(bottomToolBar), edges = ui::anchors(root);
    bottomBarBottomLayout = bar.bottom.constraintEqualTo(ui::anchors(ui::safeAreaLayoutGuide(root)).bottom, 0);
    ui::LayoutConstraint::activate({bar.left.constraintEqualTo(edges.left), bar.right.constraintEqualTo(edges.right),
                                    bottomBarBottomLayout, bar.height.constraintEqualToConstant(bottomBarHeight)});
    bottomToolBarBand = ui::make<ToolbarBandView>();
    // Touches on the band pass through to the page behind it.
    bottomToolBarBand->setUserInteractionEnabled(false);
    bottomToolBarBand->setTranslatesAutoresizingMaskIntoConstraints(false);
    root->insertSubviewBelow(bottomToolBarBand, bottomToolBar);
    const auto band = ui::anchors(bottomToolBarBand);
    // The height isn't known until layout has the safe area; viewDidLayoutSubviews fills it in.
    bandHeight_ = band.height.constraintEqualToConstant(0);
    ui::LayoutConstraint::activate({band.left.constraintEqualTo(edges.left), band.right.constraintEqualTo(edges.right),
                                    band.top.constraintEqualTo(bar.bottom), bandHeight_});
    // These four are made once with the look at load time. The tab button differs by look, so play
    // makes it again at each step.
    const ScreenLook shown = screenLook();
    backButton = toolbarButton(shown.picture(QStringLiteral("WebViewBackwardButton_on")), {8, 4, 0, 4});
    forwardButton = toolbarButton(shown.picture(QStringLiteral("WebViewForwardButton")), {8, 4, 0, 4});
    actionButton = toolbarButton(shown.picture(QStringLiteral("WebViewExport")), {8, 0, 0, 0});
    bookmarkButton = toolbarButton(shown.picture(QStringLiteral("WebViewBookmark")), {8, 0, 0, 0});
}

void Screen::endSetUpWhenReady(std::function<void()> completion) {
    // Replaces a set-up still waiting for its page: only the newest one finishes.
    pageLoad.finishWith(foundation::guard(weakSelf<Screen>(), [completion = std::move(completion)](Screen& screen) {
        // play left rotation free for the time of loading. The cue's own setting must be back
        // before endSetUp runs the completion, unless the cue ignores orientation.
        if (!screen.ignoreOrientation) screen.host()->setRotation(screen.enableRotation, screen.forceOrientation);
        screen.endSetUp(completion);
    }));
}

void Screen::viewDidLayoutSubviews() {
    SceneScreen::viewDidLayoutSubviews();
    // As deep as the strip under the safe area's bottom, wherever the toolbar has slid to.
    const double strip = view()->safeAreaInsets().bottom;
    // Asking for layout without this test would bring the call back here again and again. With it,
    // a second pass finds the strip unchanged and stops.
    if (bandHeight_->constant() != strip) {
        bandHeight_->setConstant(strip);
        view()->setNeedsLayout();
    }
}

// Runs for each step, also on a screen that is already up, so it has to overwrite what the step
// before left behind. The picture is only requested here; endSetUpWhenReady waits for the load.
void Screen::play(const Step& step) {
    const auto& values = step.settings;
    const auto& shown = step.screenLook;

    tabButton = toolbarButton(shown.picture(step.look.tabButton), {8, 0, 0, 0});
    // The whole list is set again because tabButton has just been replaced.
    bottomToolBar->setItems({ui::BarButtonItem::fixedSpace(20), backButton, ui::BarButtonItem::flexibleSpace(), forwardButton,
                             ui::BarButtonItem::flexibleSpace(), actionButton, ui::BarButtonItem::flexibleSpace(),
                             bookmarkButton, ui::BarButtonItem::flexibleSpace(), tabButton, ui::BarButtonItem::fixedSpace(20)});
    const ui::Color calibrated = shown.color(ui::Color::whiteColor());
    // Half transparent, so the page shows through; the top bar, the toolbar and the band share
    // this one colour.
    const ui::Color barColor(calibrated.red(), calibrated.green(), calibrated.blue(), 0.5);
    for (const auto& bar : {topToolBar, bottomToolBar}) {
        bar->setBackgroundEffect(ui::BlurEffectStyle::ExtraLight);
        bar->setBarTintColor(barColor);
        bar->setBarStyle(shown.isDark() ? ui::BarStyle::Black : ui::BarStyle::Default);
    }
    // Reads the toolbar's style back, so it must come after the loop above, or the band would keep
    // the previous step's style.
    bottomToolBarBand->setAppearance({.style = bottomToolBar->barStyle(), .barTintColor = barColor,
                                      .translucent = bottomToolBar->isTranslucent(), .backgroundEffect = ui::BlurEffectStyle::ExtraLight});
    // The page may turn while it loads; the common orientation settings come back as the set-up finishes.
    step.host.setRotation(true, forceOrientation);
    encryptIcon->setImage(shown.picture(step.look.lockIcon));
    // A step begins with the bars out, even if the last one ended with them pushed away.
    expandBars();

    const double width = view()->bounds().size.width;
    // Without an image setting no page is requested at all.
    if (const auto image = values.scrollingImage.as<ImageFileSetting>()) {
        // The colour fills the page around and below the picture: plain black in the dark,
        // otherwise the look's white.
        const QString color = PagePicture::colorText(
            shown.isDark() ? ui::Color::black() : shown.color(ui::Color::whiteColor()));
        // The URL arrives through a callback that may run after the step is over. It therefore
        // gets the web view weakly, along with the step's lifetime, and doesn't hold on to the
        // screen.
        image->withImageURLForWebPage<std::weak_ptr<web::WebView>>(
            [color, step = step.lifetime](const QString& url, std::weak_ptr<web::WebView> page, bool loop, double pageWidth) {
                ScrollingWebPageImage::showImageInWebView(url, page, loop, pageWidth, color, step);
            },
            webView, values.loop.on(), width);
    }
    if (values.url) {
        // The field holds just a space while the label on top shows the address;
        // searchBarTextDidBeginEditing swaps the real text in.
        topSearchBar->setText(QStringLiteral(" "));
        topTitleLabel->setText(values.url.text());
        dummyTopTitleLabel->setText(values.url.text());
        // Runs after both texts are set, since it ends by sizing the dummy to its text, and that
        // moves the lock.
        applyBarProgress(1);
    }
    const ui::Color textColor = shown.isDark() ? shown.color(ui::Color::whiteColor()) : ui::Color::black();
    topTitleLabel->setTextColor(textColor);
    dummyTopTitleLabel->setTextColor(textColor);
    applyAddressIcons(step);
    pageLoad.readDelay(values.loadingDelay);
    // An unset choice leaves the lock as it is, shown or hidden.
    if (const auto shows = values.encryptIcon.onIfSet()) encryptIcon->setHidden(!*shows);
    // The old recognizer is passed in to be replaced, so a reused page doesn't answer to two taps.
    // The result is null when the cue wants no tap.
    tapGesture = replacePageTap(webView, tapGesture, tapKindForSetting(values.tapType), gestures_,
                                foundation::guard(weakSelf<Screen>(), [](Screen& page) { page.moveToNextCue(); }));
}

void Screen::applyAddressIcons(const Step& step) {
    const auto field = topSearchBar->searchTextField();
    // The field takes a side view at its present size, so the image view is fitted to its picture
    // first.
    const auto icon = [](const ui::Image& picture) {
        auto view = ui::make<ui::ImageView>(picture);
        view->sizeToFit();
        return view;
    };
    field->setLeftView(icon(addressIcon(step.screenLook, step.look.leftIcon)));
    field->setLeftViewMode(ui::TextFieldViewMode::Always);
    field->setRightView(icon(addressIcon(step.screenLook, step.look.rightIcon)));
    field->setRightViewMode(ui::TextFieldViewMode::Always);
}

// Does nothing when no end action is set.
void Screen::moveToNextCue() {
    if (didEndAction) callDidEndAction();
}

// Collapsing bars.

double Screen::fullBarHeight() const {
    // The result goes to the bars' reveal and settle, not to the layout, which uses topBarHeight
    // throughout. On a phone with the status bar showing it is topBarHeight upright and 52 in
    // landscape; with it hidden, 44 and 32. An iPad ignores orientation.
    const bool statusBarHidden = !host()->statusBarState().visible;
    if (metrics().isPad) return statusBarHidden ? 44 : topBarHeight;
    if (statusBarHidden) return metrics().landscape ? 32 : 44;
    return metrics().landscape ? 52 : topBarHeight;
}

// Collapsed by 24, a 120 point bar gets the constants -24 and 96. The toolbar moves by twice its
// height, so one of 50 is 50 points down halfway and 100 at the end, which also takes it past the
// strip under the safe area.
void Screen::showBars() {
    const double offset = bars.offset();
    topToolBarTopLayout->setConstant(offset);
    topToolBarBottomLayout->setConstant(offset + topBarHeight);
    const double p = bars.shownFraction();
    bottomBarBottomLayout->setConstant((1 - p) * 2 * bottomBarHeight);
    applyBarProgress(p);
}

// Places follow p in a straight line, while the field's alpha, the lock and the font follow s, its
// square. At p = 0.5, side is 20 and s is 0.25, so the lock is 9.5 wide and the font 12.5 points.
// The cap holds s at 1 if p ever exceeds 1.
void Screen::applyBarProgress(double p) {
    const double side = 10 + 20 * (1 - p);
    const double s = std::min(1.0, p * p);
    searchBarLeftLayout->setConstant(side);
    searchBarRightLayout->setConstant(-side);
    searchBarBottomLayout->setConstant(10 - 10 * p);
    topSearchBar->searchTextField()->setAlpha(s);
    topTitleLabel->setAlpha(1);
    const double lockWidth = 8 + 6 * s;
    lockIconWidthConstraint->setConstant(lockWidth);
    const ui::Font font = ui::Font::systemFont(11 + 6 * s);
    topTitleLabel->setFont(font);
    dummyTopTitleLabel->setFont(font);
    // The clearance is added on the left and taken off on the right, so it narrows the label
    // without moving its centre. What remains is a shift of lockWidth - 5 to the right, which
    // balances the lock: (68 - 50) / 2 = 9 points expanded, (81 - 75) / 2 = 3 collapsed.
    titleLabelLeftLayout->setConstant(2 * lockWidth + 2.5 * side - 10 + addressIconClearance * s);
    titleLabelRightLayout->setConstant(-2.5 * side - addressIconClearance * s);
    titleLabelBottomLayout->setConstant(titleLabelBottomMinConstant + (1 - p) * (titleLabelBottomMaxConstant - titleLabelBottomMinConstant));
    // Must follow the font change, or the lock would stand beside the old text width.
    dummyTopTitleLabel->sizeToFit();
}

void Screen::expandBars() {
    // The distance can differ from the last step's with the orientation, so it is set before the
    // bars are revealed.
    bars.setCollapseDistance(look().collapseDistance);
    if (bars.reveal(fullBarHeight())) showBars();
    // Lays out at once. Inside an animation block this is what makes the new constants glide; left
    // for the next pass, they would jump.
    view()->layoutIfNeeded();
}

// Runs inside handlePan's animation after the finger has lifted, and brings a half-collapsed bar
// to rest.
void Screen::settleBars() {
    bars.settle(fullBarHeight());
    showBars();
    view()->layoutIfNeeded();
}

void Screen::handlePan(ui::PanGestureRecognizer& pan) {
    // Scrolling ends any editing. That leads to searchBarTextDidEndEditing, which brings the label
    // back before the bars shrink it.
    topSearchBar->searchTextField()->resignFirstResponder();
    // Both values are measured in the web view. Constraints are touched only when the drag reports
    // a change.
    if (bars.drag(pan.translation(webView.get()).y, pan.velocity(webView.get()).y)) showBars();
    if (pan.state() != ui::GestureRecognizerState::Ended) return;
    // Ends the drag before settleBars runs, so that the bars settle from where the finger left
    // them.
    bars.lift();
    ui::View::animate(settleDuration, foundation::guard(weakSelf<Screen>(), [](Screen& screen) { screen.settleBars(); }));
}

// A tap brings the bars back only from the collapsed state; otherwise they are just placed again
// where they already are.
void Screen::titleLabelTapped() {
    if (!bars.isCollapsed()) {
        showBars();
        return;
    }
    ui::View::animate(settleDuration, foundation::guard(weakSelf<Screen>(), [](Screen& screen) { screen.expandBars(); }));
}

// Editing the address: the field takes the text while it is typed in, the label shows it again after.

void Screen::searchBarTextDidBeginEditing(ui::SearchBar& bar) {
    // The address moves from the label into the field, and the label is hidden, so the text isn't
    // seen twice.
    bar.setShowsCancelButton(true, true);
    bar.setText(topTitleLabel->text());
    topTitleLabel->setHidden(true);
}

void Screen::searchBarTextDidEndEditing(ui::SearchBar& bar) {
    bar.setShowsCancelButton(false, true);
    // Whatever the field holds becomes the shown address; it isn't loaded.
    topTitleLabel->setText(bar.text());
    topTitleLabel->setHidden(false);
}

// Only gives up the focus. The end-editing handler then hides the Cancel button and hands the text
// back to the label.
void Screen::searchBarCancelButtonClicked(ui::SearchBar& bar) { bar.searchTextField()->resignFirstResponder(); }

}  // namespace velkaro
