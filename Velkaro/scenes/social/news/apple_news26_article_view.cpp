/*
 * Shows the article's web page beneath two gradient fades and turns its scrolling into callbacks
 * for the owner. The views are built once in setUp. Configuring then applies one step's colours,
 * page and tap, and from there on the scroll delegate calls drive the top fade, the status bar
 * style and the swipe and back-to-top callbacks. Every callback may be left empty, as each is
 * tested before it is called.
 */
#include "Velkaro/scenes/social/news/apple_news26_article_view.h"

#include "Velkaro/model/file_settings.h"
#include "Velkaro/model/value_settings.h"
#include "Velkaro/scenes/kit/page_picture.h"
#include "Velkaro/scenes/social/news/apple_news26_look.h"
#include "Velkaro/scenes/social/news/apple_news_page.h"
#include "Velkaro/uikit/view_constraints.h"
#include "platform/ui/layers/layer.h"

namespace velkaro {

using Article = AppleNews26ArticleView;

void Article::setUp() {
    ui::View::setUp();
    setBackgroundColor(ui::Color::whiteColor());
    webView = ui::make<web::WebView>(ui::Rect{0, 0, 320, 480});
    webView->setTranslatesAutoresizingMaskIntoConstraints(false);
    addSubview(webView);
    pinEdgesToSuperview(webView);
    // shared_from_this needs the view to be owned by a shared_ptr already, so this cannot move
    // into a constructor.
    webView->scrollView()->setDelegate(std::static_pointer_cast<ui::ScrollViewDelegate>(std::static_pointer_cast<Article>(shared_from_this())));
    // With no automatic inset the page starts at the view's top edge, so its header band lies
    // under the status bar, which the status bar style relies on.
    webView->scrollView()->setContentInsetAdjustmentBehavior(ui::ContentInsetAdjustmentBehavior::Never);

    topFadeView = ui::make<ui::View>();
    bottomFadeView = ui::make<ui::View>();
    topFadeGradient = ui::make<ui::GradientLayer>();
    bottomFadeGradient = ui::make<ui::GradientLayer>();
    // Both gradients start at the outer edge of the screen and run inwards, so one colour order,
    // opaque to transparent, serves both.
    topFadeGradient->setStartPoint({0.5, 0});
    topFadeGradient->setEndPoint({0.5, 1});
    bottomFadeGradient->setStartPoint({0.5, 1});
    bottomFadeGradient->setEndPoint({0.5, 0});
    // The fades are added after the web view to lie above it, and they take no touches, so drags
    // and taps still reach the page.
    for (const auto& [fade, gradient] : {std::pair{topFadeView, topFadeGradient}, std::pair{bottomFadeView, bottomFadeGradient}}) {
        fade->setUserInteractionEnabled(false);
        fade->layer()->addSublayer(gradient);
        addSubview(fade);
    }
    applyBottomFadeColors();
    updateTopFade();
}

void Article::layoutSubviews() {
    ui::View::layoutSubviews();
    const ui::Size size = bounds().size;
    const ui::EdgeInsets safe = safeAreaInsets();
    // The opaque end covers the safe area and the extra reaches past it: a top inset of 59 gives a
    // fade 79 high.
    const double top = safe.top + topFadeExtra, bottom = safe.bottom + bottomFadeExtra;
    topFadeView->setFrame({0, 0, size.width, top});
    // A sublayer does not follow its view's size, so the gradients get their frames by hand on
    // each layout.
    topFadeGradient->setFrame({0, 0, size.width, top});
    bottomFadeView->setFrame({0, size.height - bottom, size.width, bottom});
    bottomFadeGradient->setFrame({0, 0, size.width, bottom});
}

// Resting at the top, the offset is minus the inset, so the sum is 0 whatever the inset: -20 + 20
// = 0.
double Article::scrollPosition() const {
    const auto scroll = webView->scrollView();
    return scroll->contentOffset().y + scroll->adjustedContentInset().top;
}

void Article::configure(const ScrollingPageCue::Settings& settings, const ui::Color& page, bool darkMode,
                        const foundation::LifetimeToken& step) {
    pageLoad.readDelay(settings.loadingDelay);
    dark = darkMode;
    // Dark mode ignores the given page colour. This has to be set before the fades are coloured
    // below, as both read it.
    pageColor = dark ? ui::Color::black() : page;
    // Without a colour in the setting headerColor keeps its value, black at first.
    if (const auto color = settings.headerColor.as<ColorSetting>()) headerColor = ui::Color(color->red, color->green, color->blue, color->alpha);
    applyBottomFadeColors();
    updateTopFade();
    webView->setBackgroundColor(pageColor);
    webView->scrollView()->setBackgroundColor(pageColor);

    const auto logo = settings.logoImage.as<ImageFileSetting>();
    if (const auto image = settings.scrollingImage.as<ImageFileSetting>()) {
        // The colours are turned to text here and captured by value, so the page is written with
        // this step's colours whenever the callback runs.
        const QString colorText = PagePicture::colorText(pageColor), headerText = PagePicture::colorText(headerColor);
        image->withImageURLForAppleNewsArticle<std::weak_ptr<web::WebView>, std::shared_ptr<ImageFileSetting>>(
            [colorText, headerText, step](const QString& url, std::weak_ptr<web::WebView> view, std::shared_ptr<ImageFileSetting> logo) {
                AppleNewsPage::show(url, view, step, [colorText, headerText, logo](const QString& name) {
                    // Without a logo setting nothing is loaded or written, and the page is built
                    // with no logo.
                    const bool withLogo = logo && AppleNewsPage::writeHeaderLogo(logo->loadImage());
                    return AppleNewsPage::articlePageHTML(name, colorText, headerText, withLogo);
                });
            },
            webView, logo);
    }
    // The present recognizer is handed in and the result kept, so configuring again replaces the
    // tap. The handler holds the article weakly, because the article itself owns the recognizer.
    tapGesture = replacePageTap(webView, tapGesture, tapKindForSetting(settings.tapType), gestures_,
                                foundation::guard(std::weak_ptr<Article>(std::static_pointer_cast<Article>(shared_from_this())),
                                                  [](Article& article) {
                                                      if (article.onTapToContinue) article.onTapToContinue();
                                                  }));
}

// Fading to the page colour at alpha 0 keeps the hue constant along the gradient.
void Article::applyBottomFadeColors() { bottomFadeGradient->setColors({pageColor, pageColor.withAlpha(0)}); }

void Article::updateTopFade() {
    topFadeGradient->setColors({pageColor, pageColor.withAlpha(0)});
    topFadeView->setAlpha(AppleNews26Look::topFadeAlpha(scrollPosition()));
}

void Article::updateStatusBarStyle() {
    const auto style = AppleNews26Look::statusBarStyle(scrollPosition(), safeAreaInsets().top, dark, headerColor, pageColor);
    // The first call always reports, as the optional is still empty; later ones report only a
    // change.
    if (lastStatusBarStyle == style) return;
    lastStatusBarStyle = style;
    if (onStatusBarStyleChanged) onStatusBarStyleChanged(style);
}

void Article::scrollViewWillBeginDragging(ui::ScrollView& scrolled) { swipeStart_ = scrolled.contentOffset().y; }

void Article::scrollViewDidScroll(ui::ScrollView& scrolled) {
    updateTopFade();
    updateStatusBarStyle();
    // Scrolling by code is not dragging and tells no swipe. A drag that started at 600 and now
    // stands at 650 is a swipe up.
    if (swipeStart_ && scrolled.isDragging() && scrolled.contentOffset().y != *swipeStart_) {
        const bool up = scrolled.contentOffset().y > *swipeStart_;
        // Cleared before the callback, so a scroll event that the callback itself causes cannot
        // tell the same swipe again.
        swipeStart_.reset();
        if (onSwiped) onSwiped(up);
    }
    // Comes after the swipe, so at the top this callback has the last word. It runs on each scroll
    // event there, including a bounce below 0.
    if (scrollPosition() <= 1 && onScrolledToTop) onScrolledToTop();
}

}  // namespace velkaro
