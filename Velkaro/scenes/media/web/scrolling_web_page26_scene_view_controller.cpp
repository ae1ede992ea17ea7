/*
 * Shows a web page under a bottom bar of back button, address pill and more button, which shrinks
 * as the page is dragged. viewDidLoad builds views and constraints once; play fills them for a
 * step and, through applyLookSettings, ends with the bar expanded. handlePan then feeds the drag
 * to the animator, whose callbacks lead to layoutBars for constraint constants and fadeBars for
 * opacity and scale. Those callbacks are set only where the system has glass; elsewhere drags
 * leave the bar as it is.
 */
#include "Velkaro/scenes/media/web/scrolling_web_page26_scene_view_controller.h"

#include "Velkaro/engine/scene_screen_registry.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/scenes/media/web/scrolling_web_page_image.h"
#include "Velkaro/scenes/kit/page_picture.h"
#include "Velkaro/scenes/media/web/web_pictures.h"
#include "Velkaro/uikit/view_constraints.h"
#include "platform/foundation/lifetime.h"
#include "platform/ui/effects/glass_effect.h"
#include "platform/ui/images/symbol.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/layout/layout_anchor.h"
#include "platform/ui/scrolling/scroll_view.h"

namespace velkaro {

using Screen = ScrollingWebPage26SceneViewController;

namespace {

constexpr double searchIconSide = 13.33;

// The system's text colour: black on light, white on dark.
ui::Color labelColor() { return ui::Color::dynamic(ui::Color::black(), ui::Color::whiteColor()); }

ui::Image symbol(const QString& name) { return ui::Symbol::image(name); }

// Template rendering ignores the picture's own colours, so it takes the tint of the view that
// shows it.
ui::Image tinted(const ScreenLook& look, const QString& name) {
    return look.picture(name).withRenderingMode(ui::ImageRenderingMode::AlwaysTemplate);
}

}  // namespace

void Screen::registerScreen() {
    registerWebPictures();
    // The factory ignores the appearance it is given; the looks differ only in what
    // applyLookSettings sets later.
    SceneScreenRegistry::registerScreen(sceneKey, [](velkaro::Appearance) { return ui::make<Screen>(); });
}

void Screen::viewDidLoad() {
    ScenePlayerViewController::viewDidLoad();
    const auto& root = view();
    // The frame is provisional, since the edge constraints below size the page. The page is added
    // before the bar, so the bar lies on top of it.
    webView = ui::make<web::WebView>(ui::Rect{0, 0, 320, 480});
    webView->setTranslatesAutoresizingMaskIntoConstraints(false);
    root->addSubview(webView);
    pinEdgesToSuperview(webView);
    const auto weak = weakSelf<Screen>();
    // The callback refers to the screen weakly, so a page that loads late does not keep a closed
    // screen alive.
    pageLoad.watch(webView, foundation::guard(weak, [](Screen& screen, double delay) { screen.clearCoverPictureAfter(delay); }));
    backButton = ui::make<ui::Button>(ui::ButtonType::Custom);
    backButton->setImage(symbol(QStringLiteral("chevron.backward")), ui::ControlStateNormal);
    moreButton = ui::make<ui::Button>(ui::ButtonType::Custom);
    moreButton->setImage(symbol(QStringLiteral("ellipsis")), ui::ControlStateNormal);
    for (const auto& button : {backButton, moreButton}) button->setTintColor(ui::Color::black());

    pan_ = addPagePan(*webView, gestures_,
                      foundation::guard(weak, [](Screen& screen, ui::PanGestureRecognizer& pan) { screen.handlePan(pan); }));
    const auto scroll = webView->scrollView();
    scroll->setContentInset({});
    scroll->setDirectionalLockEnabled(false);
    buildBar();
    // This has to follow buildBar, which makes the bottomView the interaction is attached to.
    // Without glass edgeInteraction stays null, and resetBars checks for that.
    if (metrics().systemHasGlass) {
        edgeInteraction = std::make_unique<ui::ScrollEdgeElementContainerInteraction>(scroll);
        edgeInteraction->addTo(bottomView);
        setBarCallbacks();
    }
}

void Screen::buildBar() {
    const bool glass = metrics().systemHasGlass;
    urlField = ui::make<ui::VisualEffectView>(glass ? ui::GlassEffect::withStyle(ui::GlassEffectStyle::Regular) : nullptr);
    if (glass)
        for (const auto& button : {backButton, moreButton}) button->setConfiguration(ui::ButtonConfiguration::glass());
    urlField->setBackgroundColor(ui::Color::clear());
    urlField->layer()->setMasksToBounds(true);
    // A capsule at every height the bar takes, whichever pass lays the pill out.
    if (glass) urlField->setCornerConfiguration(ui::CornerConfiguration::capsuleShape());
    bottomView = ui::make<ui::View>();
    bottomView->setTranslatesAutoresizingMaskIntoConstraints(false);
    view()->addSubview(bottomView);
    pinLeftRightBottomToSuperview(bottomView);
    for (const std::shared_ptr<ui::View>& piece : {std::static_pointer_cast<ui::View>(backButton),
                                                  std::static_pointer_cast<ui::View>(urlField),
                                                  std::static_pointer_cast<ui::View>(moreButton)}) {
        piece->setTranslatesAutoresizingMaskIntoConstraints(false);
        bottomView->addSubview(piece);
    }
    titleGroup = ui::make<ui::View>();
    searchIcon = ui::make<ui::ImageView>();
    searchIcon->setHidden(true);
    searchIcon->setContentMode(ui::ContentMode::ScaleAspectFit);
    titleLabel = ui::make<ui::Label>();
    readerIcon = ui::make<ui::ImageView>();
    rightIcon = ui::make<ui::ImageView>();
    rightIcon->setImage(symbol(QStringLiteral("arrow.clockwise")).withRenderingMode(ui::ImageRenderingMode::AlwaysTemplate));
    for (const auto& icon : {readerIcon, rightIcon}) icon->setTintColor(labelColor());
    for (const std::shared_ptr<ui::View>& piece : {std::static_pointer_cast<ui::View>(searchIcon), std::static_pointer_cast<ui::View>(titleLabel)}) {
        piece->setTranslatesAutoresizingMaskIntoConstraints(false);
        titleGroup->addSubview(piece);
    }
    for (const std::shared_ptr<ui::View>& piece : {titleGroup, std::static_pointer_cast<ui::View>(rightIcon), std::static_pointer_cast<ui::View>(readerIcon)}) {
        piece->setTranslatesAutoresizingMaskIntoConstraints(false);
        // Content of a visual effect view belongs in its contentView, not directly in the effect
        // view.
        urlField->contentView()->addSubview(piece);
    }

    const auto bar = ui::anchors(bottomView), back = ui::anchors(backButton), more = ui::anchors(moreButton);
    const auto pill = ui::anchors(urlField), right = ui::anchors(rightIcon), reader = ui::anchors(readerIcon);
    const auto group = ui::anchors(titleGroup), text = ui::anchors(titleLabel), search = ui::anchors(searchIcon);
    // These constants are the expanded bar of the os26 look. Without glass layoutBars does not
    // run, so the spaces and heights set here are the ones that stay.
    bottomHeight = bar.height.constraintEqualToConstant(80);
    leftSpace = back.left.constraintEqualTo(bar.left, 20);
    rightSpace = more.right.constraintEqualTo(bar.right, -20);
    buttonHeight = pill.height.constraintEqualToConstant(50);
    rightIconRight = right.right.constraintEqualTo(pill.right, -12);
    // rightIconCenterX and titleLeftToSearchIcon are made here but left out of the activation
    // below. They are the alternatives to rightIconRight and titleLeftToGroup, and
    // applyLookSettings swaps them.
    rightIconCenterX = right.centerX.constraintEqualTo(pill.right, -21.75);
    readerLeft = reader.left.constraintEqualTo(pill.left, 16);
    titleCenterX = group.centerX.constraintEqualTo(pill.centerX);
    titleCenterY = group.centerY.constraintEqualTo(pill.centerY, -1);
    titleLeftToGroup = text.left.constraintEqualTo(group.left);
    titleLeftToSearchIcon = text.left.constraintEqualTo(search.right, 2.33);
    searchIconCenterY = search.centerY.constraintEqualTo(group.centerY);
    // A long address is cut short before it reaches the pill's icons.
    titleWidthLimit = group.width.constraintLessThanOrEqualToConstant(0);
    // Both buttons are squares as high as the pill, so buttonHeight alone sizes all three. The
    // pill has no width of its own and takes what is left: 393 - 2 * 20 - 2 * 50 - 2 * 8 = 237 for
    // a view 393 wide.
    ui::LayoutConstraint::activate(
        {bottomHeight, back.top.constraintEqualTo(bar.top), more.top.constraintEqualTo(bar.top), pill.top.constraintEqualTo(bar.top),
         leftSpace, pill.left.constraintEqualTo(back.right, 8), pill.right.constraintEqualTo(more.left, -8), rightSpace,
         back.width.constraintEqualTo(back.height, 1, 0), more.width.constraintEqualTo(more.height, 1, 0),
         back.width.constraintEqualTo(pill.height), more.width.constraintEqualTo(pill.height), buttonHeight,
         right.centerY.constraintEqualTo(pill.centerY), rightIconRight, reader.centerY.constraintEqualTo(pill.centerY), readerLeft,
         titleCenterX, titleCenterY, text.top.constraintEqualTo(group.top), text.bottom.constraintEqualTo(group.bottom),
         text.right.constraintEqualTo(group.right), titleLeftToGroup, search.left.constraintEqualTo(group.left), searchIconCenterY,
         search.width.constraintEqualToConstant(searchIconSide), search.height.constraintEqualToConstant(searchIconSide),
         titleWidthLimit});
}

void Screen::setBarCallbacks() {
    const auto weak = weakSelf<Screen>();
    // The animator calls onUpdate before its animation block and onLayout inside it. Constants set
    // by layoutBars therefore wait for this layout pass, which moves the views as part of the
    // animation.
    animator->onLayout = foundation::guard(weak, [](Screen& screen) { screen.view()->layoutIfNeeded(); });
    animator->onUpdateParam = foundation::guard(weak, [](Screen& screen, double x) { screen.fadeBars(x); });
    // Runs when a transition has finished: a collapsed bar gives up the scroll edge effect and
    // takes the small search picture, and an expanded one gets both back.
    animator->onComplete = foundation::guard(weak, [](Screen& screen, bool collapsed) {
        if (collapsed) screen.edgeInteraction->remove();
        else screen.edgeInteraction->addTo(screen.bottomView);
        screen.searchIcon->setImage(tinted(screen.screenLook(), collapsed ? QStringLiteral("icon_web_search_small_os27")
                                                                          : QStringLiteral("icon_web_search_os27")));
    });
    animator->onUpdate = foundation::guard(weak, [](Screen& screen, double x) { screen.layoutBars(x); });
}

void Screen::fadeBars(double x) {
    for (const auto& button : {backButton, moreButton}) button->layer()->setOpacity(1 - x);
    rightIcon->setAlpha(1 - x);
    readerIcon->setAlpha(1 - x);
    // At x = 1 in the os27 look the scale is 0.73, so the 17 point title appears about 12.4 points
    // high. Scaling the group shrinks the text without laying it out again.
    const double scale = 1 - x * look().titleShrink;
    titleGroup->setTransform(ui::AffineTransform::scale(scale, scale));
}

void Screen::layoutBars(double x) {
    // The expanded target arrives as exactly 0, so the large picture is back as an expansion
    // starts, while the small one waits for a collapse to finish.
    if (x == 0) searchIcon->setImage(tinted(screenLook(), QStringLiteral("icon_web_search_os27")));
    const WebBarConstants bar = look().barAt(x, view()->bounds().size.width, titleGroup->frame().size.width,
                                             titleLabel->intrinsicContentSize().width);
    // Only constants change here; nothing moves until the next layout pass.
    leftSpace->setConstant(bar.leftSpace);
    rightSpace->setConstant(bar.rightSpace);
    buttonHeight->setConstant(bar.buttonHeight);
    bottomHeight->setConstant(bar.bottomHeight);
    titleCenterY->setConstant(bar.titleCenterY);
    searchIconCenterY->setConstant(bar.searchIconCenterY);
}

void Screen::endSetUpWhenReady(std::function<void()> completion) {
    // Replaces a set-up still waiting for its page: only the newest one finishes.
    pageLoad.finishWith(foundation::guard(weakSelf<Screen>(), [completion = std::move(completion)](Screen& screen) {
        // With ignoreOrientation set, the host keeps the free rotation that play gave it.
        if (!screen.ignoreOrientation) screen.host()->setRotation(screen.enableRotation, screen.forceOrientation);
        if (completion) completion();
        screen.host()->changeStatusBar([](StatusBarState& state) {
            state.disableAnimation = false;
            state.followsScrollEdge = true;
        });
    }));
}

void Screen::play(const Step& step) {
    const auto& values = step.settings;
    // The page may turn while it loads; the common orientation settings come back as the set-up finishes.
    step.host.setRotation(true, forceOrientation);
    // The view is laid out first, because its width is handed to the page picture below and later
    // sets the title's limit.
    view()->layoutIfNeeded();
    // Only an image file setting fills the page here; with another kind of value this block is
    // skipped.
    if (const auto image = values.scrollingImage.as<ImageFileSetting>()) {
        // The colour goes to the page as text: plain black in a dark look, otherwise what the look
        // makes of white.
        const QString color = PagePicture::colorText(
            step.screenLook.isDark() ? ui::Color::black() : step.screenLook.color(ui::Color::whiteColor()));
        image->withImageURLForWebPage26<std::weak_ptr<web::WebView>>(
            [color, lifetime = step.lifetime](const QString& url, std::weak_ptr<web::WebView> page, bool loop, double width) {
                ScrollingWebPageImage::showImageInWebView(url, page, loop, width, color, lifetime);
            },
            webView, values.loop.on(), view()->bounds().size.width);
    }
    if (values.url) titleLabel->setText(values.url.text());
    // The colour has to be set before applyLookSettings, which copies it to the search icon's
    // tint.
    titleLabel->setTextColor(step.screenLook.isDark() ? step.screenLook.color(ui::Color::whiteColor()) : labelColor());
    applyLookSettings(step);
    pageLoad.readDelay(values.loadingDelay);
    tapGesture = replacePageTap(webView, tapGesture, tapKindForSetting(values.tapType), gestures_,
                                foundation::guard(weakSelf<Screen>(), [](Screen& page) {
                                    // The tap ends the step only while didEndAction is set;
                                    // otherwise it does nothing.
                                    if (page.didEndAction) page.callDidEndAction();
                                }));
}

// Writes both sides of each choice, not just the unusual one, so nothing of an earlier step's look
// stays behind.
void Screen::applyLookSettings(const Step& step) {
    const auto& rows = step.look;
    readerIcon->setImage(tinted(step.screenLook, rows.readerIcon));
    readerLeft->setConstant(rows.readerLeft);
    rightIcon->setImage(rows.rightIconIsMic ? tinted(step.screenLook, QStringLiteral("icon_web_mic_os27"))
                                            : symbol(QStringLiteral("arrow.clockwise")).withRenderingMode(ui::ImageRenderingMode::AlwaysTemplate));
    // Just one of the two may stay active, since they would ask for two positions of the same
    // icon.
    rightIconRight->setActive(!rows.rightIconCentred);
    rightIconCenterX->setActive(rows.rightIconCentred);
    moreButton->setImage(rows.moreIsTabs ? tinted(step.screenLook, QStringLiteral("icon_web_tabs_os27")) : symbol(QStringLiteral("ellipsis")),
                         ui::ControlStateNormal);
    titleLabel->setFont(ui::Font::systemFont(ScrollingWebPage26Look::titleFontSize, rows.titleWeight));
    searchIcon->setHidden(!rows.usesSearchPage);
    searchIcon->setTintColor(titleLabel->textColor());
    searchIcon->setImage(tinted(step.screenLook, QStringLiteral("icon_web_search_os27")));
    // A hidden view still takes part in the layout, so hiding the icon is not enough to close its
    // gap. With the icon the text starts 13.33 + 2.33 = 15.66 points into the group, without it at
    // the group's left edge. Both constraints together could not be met.
    titleLeftToGroup->setActive(!rows.usesSearchPage);
    titleLeftToSearchIcon->setActive(rows.usesSearchPage);
    // Without glass this is the only place that gives the title its look's vertical offset, since
    // layoutBars is reached only through the animator's callbacks.
    titleCenterY->setConstant(rows.titleCenterY);
    titleCenterX->setConstant(rows.titleCenterX);
    resetBars();
}

void Screen::resetBars() {
    // buildBar leaves this limit at 0, which gives the title no room, so it has to be set before
    // the layout pass below. A view 393 wide in the os26 look gets 161.
    titleWidthLimit->setConstant(look().titleWidthLimit(view()->bounds().size.width));
    // The reset runs no callback, so the expanded state is applied by hand right after it. Both
    // callbacks are empty without glass, hence the checks.
    animator->reset();
    if (animator->onUpdate) animator->onUpdate(0);
    if (animator->onUpdateParam) animator->onUpdateParam(0);
    // A step left with a collapsed bar has taken the interaction off its view. It is put back only
    // when it has no view, so it is not added twice.
    if (edgeInteraction && !edgeInteraction->view()) edgeInteraction->addTo(bottomView);
    view()->layoutIfNeeded();
}

void Screen::handlePan(ui::PanGestureRecognizer& pan) {
    const auto scroll = webView->scrollView();
    // The scroll view's superview does not move with the content, so the translation measured in
    // it is the finger's own.
    const ui::View* space = scroll->superview().get();
    const double translation = pan.translation(space).y;
    switch (pan.state()) {
    // The translation may already differ from 0 when the pan begins, so later ones are measured
    // from here. Beginning at -4 and reaching -104 makes 100 points upwards, half of the default
    // 200, and commits the collapse.
    case ui::GestureRecognizerState::Began: animator->startOffset = translation; break;
    case ui::GestureRecognizerState::Changed: animator->update(translation); break;
    case ui::GestureRecognizerState::Ended:
    // A cancelled drag is settled like a finished one, so the bar is not left half way.
    case ui::GestureRecognizerState::Cancelled: animator->finish(pan.velocity(space).y); break;
    default: break;
    }
}

}  // namespace velkaro
