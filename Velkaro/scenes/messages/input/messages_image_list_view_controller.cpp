/*
 * Shows a list of pictures full screen in a pager, under bars and a title that come and go.
 * setImages loads the view and fills images_ and pages_, and page builds a page when it is first
 * asked for, by showPage or by the pager looking for a neighbour. hideBars and showBars run
 * hideLayout and showLayout, which move or fade the bars and end in applyChrome, where the host's
 * status bar and home bar are recoloured and the view is laid out. The first hideBars notes the
 * host's status bar style, and viewDidDisappear gives it back.
 */
#include "Velkaro/scenes/messages/input/messages_image_list_view_controller.h"

#include "Velkaro/engine/screen_host.h"
#include "Velkaro/model/language.h"
#include "Velkaro/scenes/kit/screen_metrics.h"
#include "Velkaro/uikit/image_attachment_string.h"
#include "Velkaro/uikit/image_helpers.h"
#include "Velkaro/uikit/view_constraints.h"
#include "platform/ui/bars/bar_button_item.h"
#include "platform/ui/bars/navigation_item.h"
#include "platform/ui/images/symbol.h"
#include "platform/ui/layers/make.h"
#include "platform/foundation/lifetime.h"

#include <algorithm>

namespace velkaro {

namespace {

double mainScreenScale() { return currentMetrics<ScreenMetrics>().scale; }

// The picture fitted into the screen, small ones enlarged, redrawn at that size; a picture or screen
// with no area gives none.
ui::Image fittedToScreen(const ui::Image& picture) {
    const ui::Size screen = currentMetrics<ScreenMetrics>().screenSize;
    // The last argument lets small pictures grow: on a screen of 400 by 800 a picture of 200 by
    // 100 becomes 400 by 200.
    const ui::Size fitted = aspectFitSize(picture, screen.width, screen.height, true);
    if (fitted.width <= 0 || fitted.height <= 0) return {};
    return resizedToScreenScale(picture, fitted.width, fitted.height);
}

using Viewer = MessagesImageListViewController;

}  // namespace

// look is moved into look_, so viewerLook_ is worked out from look_ and not from the parameter,
// which has been emptied by then.
MessagesImageListViewController::MessagesImageListViewController(ScreenLook look, std::weak_ptr<ScreenHost> host,
                                                                 MessagesImageViewerLook::Metrics metrics)
    : pageViewController(ui::make<ui::PageViewController>(ui::PageViewController::TransitionStyle::Scroll,
                                                          ui::PageViewController::NavigationOrientation::Horizontal)),
      topToolBar(ui::make<ui::Toolbar>()),
      topNaviBar(ui::make<ui::NavigationBar>()),
      bottomToolBar(ui::make<ui::Toolbar>()),
      titleLabel(ui::make<ui::Label>()),
      topBarSeparator(ui::make<ui::View>()),
      look_(std::move(look)),
      host_(std::move(host)),
      viewerLook_(MessagesImageViewerLook::forLook(look_.look(), metrics)) {
    // Both kinds of top bar are made in every look, but only the one topBar_ points at is added to
    // the view. Code that hides, shows or fades the bar in use goes through topBar_.
    topBar_ = viewerLook_.topBar == MessagesImageViewerLook::TopBar::navigationBar ? std::shared_ptr<ui::View>(topNaviBar)
                                                                                   : std::shared_ptr<ui::View>(topToolBar);
}

const std::shared_ptr<ui::View>& MessagesImageListViewController::activeTopBar() const { return topBar_; }

// Needs a shared owner, so it cannot be used in the constructor; the bar items, whose actions need
// it, are built in viewDidLoad.
std::weak_ptr<MessagesImageListViewController> MessagesImageListViewController::weakViewer() {
    return std::static_pointer_cast<MessagesImageListViewController>(shared_from_this());
}

void MessagesImageListViewController::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    const auto& root = view();
    const auto self = std::static_pointer_cast<MessagesImageListViewController>(shared_from_this());
    titleLabel->setText(QStringLiteral("1 of 1"));
    // Has to come before updateTitle, which copies this font into the title with the chevron.
    titleLabel->setFont(ui::Font::boldSystemFont(MessagesImageViewerLook::titleFontSize));
    pageViewController->setDelegate(self);
    pageViewController->setDataSource(self);
    addChild(pageViewController);
    // The pager's view goes in first, so the bars and the title added after it lie on top of the
    // pictures.
    root->addSubview(pageViewController->view());
    pinEdgesToSuperview(pageViewController->view());
    root->setBackgroundColor(look_.color(ui::Color::whiteColor()));
    root->addSubview(topBar_);
    root->addSubview(bottomToolBar);
    buildBottomBar();
    buildTopBar();
    topToolBar->setHidden(true);
    topNaviBar->setHidden(true);
    root->addSubview(titleLabel);
    updateTitle();
}

void MessagesImageListViewController::buildBottomBar() {
    // Share, save, reply and menu are there to be seen; none of them does anything.
    const auto nothing = [](ui::BarButtonItem&) {};
    // The flexible space takes up the free width: in the glass bar it parts menu and reply on the
    // left from save and share on the right, in the plain bar share from menu.
    if (viewerLook_.glassBottomBar) {
        const auto symbol = [](const char* name) { return ui::Symbol::image(QString::fromLatin1(name)); };
        bottomToolBar->setItems({ui::BarButtonItem::withImage(look_.picture(QStringLiteral("icon_messages_images_menu3")), ui::BarButtonItemStyle::Plain, nothing),
                                 ui::BarButtonItem::withImage(symbol("arrowshape.turn.up.left"), ui::BarButtonItemStyle::Plain, nothing),
                                 ui::BarButtonItem::flexibleSpace(),
                                 ui::BarButtonItem::withImage(symbol("square.and.arrow.down"), ui::BarButtonItemStyle::Plain, nothing),
                                 ui::BarButtonItem::withImage(symbol("square.and.arrow.up"), ui::BarButtonItemStyle::Plain, nothing)});
    } else {
        bottomToolBar->setItems({ui::BarButtonItem::withSystemItem(ui::BarButtonSystemItem::Action, nothing), ui::BarButtonItem::flexibleSpace(),
                                 ui::BarButtonItem::withImage(look_.picture(QStringLiteral("icon_messages_images_menu")), ui::BarButtonItemStyle::Plain, nothing)});
    }
}

void MessagesImageListViewController::buildTopBar() {
    // The viewer keeps the item and the item keeps this action, so the action holds the viewer
    // weakly; otherwise neither would be freed.
    const auto closing = foundation::guard(weakViewer(), [](Viewer& viewer, ui::BarButtonItem&) { viewer.close(); });
    topToolBar->setBarTintColor(ui::Color::clear());
    topNaviBar->setBarTintColor(ui::Color::clear());
    // The newest systems draw the bar itself clear, its items on glass.
    topNaviBar->setGlassItems(true);
    // The cross goes into the navigation bar and the worded buttons into the toolbar. A look's
    // closeItem therefore has to match its topBar, or the button would land in the bar that is not
    // in the view.
    switch (viewerLook_.closeItem) {
    case MessagesImageViewerLook::CloseItem::cross: {
        const ui::Image cross = ui::Symbol::image(QStringLiteral("xmark"), {.pointSize = MessagesImageViewerLook::closeCrossPointSize, .weight = ui::FontWeight::Semibold});
        closeItem = ui::BarButtonItem::withImage(cross, ui::BarButtonItemStyle::Plain, closing);
        auto item = std::make_shared<ui::NavigationItem>();
        if (viewerLook_.closeOnLeft)
            item->setLeftBarButtonItem(closeItem);
        else
            item->setRightBarButtonItem(closeItem);
        topNaviBar->setItems({item}, false);
        if (viewerLook_.separator) {
            topBarSeparator->setUserInteractionEnabled(false);
            topNaviBar->addSubview(topBarSeparator);
            colourSeparator();
        }
        break;
    }
    case MessagesImageViewerLook::CloseItem::doneTitle:
        closeItem = ui::BarButtonItem::withTitle(look_.language().done(), ui::BarButtonItemStyle::Done, closing);
        // The leading space pushes Done to the right edge; Close, set without one, stays on the
        // left.
        topToolBar->setItems({ui::BarButtonItem::flexibleSpace(), closeItem});
        break;
    case MessagesImageViewerLook::CloseItem::closeTitle:
        closeItem = ui::BarButtonItem::withTitle(look_.language().close(), ui::BarButtonItemStyle::Plain, closing);
        topToolBar->setItems({closeItem});
        break;
    }
}

// Runs when the separator is built and again in showBars, so a change between light and dark in
// the meantime is picked up.
void MessagesImageListViewController::colourSeparator() {
    topBarSeparator->setBackgroundColor(look_.color(ui::Color::white(look_.isDark() ? MessagesImageViewerLook::separatorWhiteDark
                                                                                     : MessagesImageViewerLook::separatorWhiteLight)));
}

void MessagesImageListViewController::viewDidLayoutSubviews() {
    ui::ViewController::viewDidLayoutSubviews();
    pageViewController->view()->setFrame(view()->bounds());
    layoutBars();
}

void MessagesImageListViewController::layoutBars() {
    const ui::Rect b = view()->bounds();
    const ui::EdgeInsets safe = view()->safeAreaInsets();
    const double barHeight = ui::Toolbar::barHeight;
    // The top bar's place; the older looks' clear toolbar reaches up under the status bar, its buttons in
    // the row below it, level with the title.
    ui::Rect bar{0, safe.top, b.size.width, barHeight};
    // bar serves twice: it places the top bar here and the title further down.
    if (viewerLook_.topBar == MessagesImageViewerLook::TopBar::navigationBar) {
        topNaviBar->setFrame(bar);
    } else {
        // The toolbar takes only the lowest row of bar. With a topToolbarHeight of 88, a barHeight
        // of 44 and no offset, it covers y 44 to 88; a bar lower than barHeight is filled whole.
        bar = {0, topBarTopOffset_, b.size.width, viewerLook_.topToolbarHeight};
        topToolBar->setFrame({bar.minX(), bar.maxY() - std::min(barHeight, bar.height()), bar.width(), std::min(barHeight, bar.height())});
    }
    // The glass bar floats in from the sides and reaches glassBarBottomDrop below the safe area's
    // edge. With no side insets, a view 400 wide and an inset of 20 give a bar 360 wide at x 20.
    if (viewerLook_.glassBottomBar) {
        const double inset = MessagesImageViewerLook::glassBarSideInset;
        bottomToolBar->setFrame({safe.left + inset, b.size.height - safe.bottom + MessagesImageViewerLook::glassBarBottomDrop - barHeight,
                                 b.size.width - safe.left - safe.right - 2 * inset, barHeight});
    } else {
        // The offset is 0 while the bars are shown; hideLayout makes it positive, which pushes the
        // bar down.
        bottomToolBar->setFrame({0, b.size.height - safe.bottom - barHeight + bottomBarBottomOffset_, b.size.width, barHeight});
    }
    // One pixel of the screen, a third of a point at scale 3. The line's lower edge stays at
    // separatorBottom whatever the scale.
    const double hairline = 1 / mainScreenScale();
    topBarSeparator->setFrame({0, MessagesImageViewerLook::separatorBottom - hairline, topNaviBar->bounds().size.width, hairline});
    const ui::Size title = titleLabel->intrinsicContentSize();
    const double centreX = bar.midX();
    // The title is either centred in the bar or set up from its lower edge: with the bar ending at
    // 88, an inset of 12 and a title 20 high, it starts at 56.
    const double top = viewerLook_.titlePlacement == MessagesImageViewerLook::TitlePlacement::barCentre
                           ? bar.midY() - title.height / 2
                           : bar.maxY() - viewerLook_.titleBottomInset - title.height;
    // The title rides with the bar as it slides.
    const double slide = viewerLook_.topBar == MessagesImageViewerLook::TopBar::navigationBar ? topNaviBar->transform().ty : 0;
    // A toolbar look moves bar itself through topBarTopOffset_, so its slide is 0. A navigation
    // bar moves by a transform that bar knows nothing of, so that shift is added here.
    titleLabel->setFrame({centreX - title.width / 2, top + slide, title.width, title.height});
}

void MessagesImageListViewController::setImages(const std::vector<ui::Image>& images, int index) {
    loadViewIfNeeded();
    images_ = images;
    // One empty place for each picture. Pages are built on demand, so a long list does not redraw
    // all its pictures at once.
    pages_.assign(images_.size(), nullptr);
    // The first page goes in before the wanted one and stays if index is out of range, as showPage
    // then leaves the pager's page alone. An empty list has no first page, and the pager is not
    // touched.
    if (const auto first = page(0)) pageViewController->setViewControllers({first}, ui::PageViewController::NavigationDirection::Forward, false);
    showPage(index);
    // The pictures open without bars; toggleBars or showBars brings them in.
    topBar_->setHidden(true);
    bottomToolBar->setHidden(true);
    titleLabel->setHidden(true);
}

std::shared_ptr<MessagesImageViewController> MessagesImageListViewController::page(int index) {
    // Null for an index outside the list is also what tells the pager that there is no further
    // page.
    if (index < 0 || index >= int(pages_.size())) return nullptr;
    // A page is made once and kept, so paging back finds the same object and its picture is not
    // fitted again.
    if (pages_[index]) return pages_[index];
    auto made = ui::make<MessagesImageViewController>();
    // The pager hands the same pages out again.
    made->setLifetimeEndedByOwner(true);
    made->imageView->setImage(fittedToScreen(images_[index]));
    // neighbour and didFinishAnimating have only the controller to go by and read the position
    // from this number.
    made->page = index;
    // pages_ owns the pages, so their callbacks hold the viewer weakly. Which way to turn is
    // decided when the callback runs, not when the page is made.
    made->toggleController = foundation::guard(weakViewer(), [](Viewer& viewer) {
        if (viewer.isShowingController_)
            viewer.hideBars(true);
        else
            viewer.showBars();
    });
    made->hideController = foundation::guard(weakViewer(), [](Viewer& viewer) { viewer.hideBars(true); });
    pages_[index] = made;
    return made;
}

// Asks without building anything, where page would make the missing page.
bool MessagesImageListViewController::isPageMade(int index) const { return index >= 0 && index < int(pages_.size()) && pages_[index]; }

void MessagesImageListViewController::showPage(int index) {
    // currentPage_ changes only together with the pager, so an index outside the list leaves both
    // alone.
    if (const auto shown = page(index)) {
        pageViewController->setViewControllers({shown}, ui::PageViewController::NavigationDirection::Forward, false);
        currentPage_ = index;
    }
    // Asked of the pager rather than taken from index, so the page on show is rounded even when
    // index was out of range.
    const auto shownPages = pageViewController->viewControllers();
    if (shownPages.empty()) return;
    // The opening grows out of this rounded picture.
    if (const auto first = std::dynamic_pointer_cast<MessagesImageViewController>(shownPages.front())) {
        first->imageView->layer()->setCornerRadius(MessagesImageViewerLook::firstPageCornerRadius);
        first->imageView->setClipsToBounds(true);
    }
}

std::shared_ptr<ui::ViewController> MessagesImageListViewController::neighbour(const std::shared_ptr<ui::ViewController>& shown, int step) {
    const auto current = std::dynamic_pointer_cast<MessagesImageViewController>(shown);
    // Among three pictures, stepping back from page 0 asks for -1 and stepping on from page 2 asks
    // for 3; page answers both with null, so paging stops at the ends.
    return current ? page(current->page + step) : nullptr;
}

std::shared_ptr<ui::ViewController> MessagesImageListViewController::viewControllerBefore(ui::PageViewController&, const std::shared_ptr<ui::ViewController>& shown) {
    return neighbour(shown, -1);
}

std::shared_ptr<ui::ViewController> MessagesImageListViewController::viewControllerAfter(ui::PageViewController&, const std::shared_ptr<ui::ViewController>& shown) {
    return neighbour(shown, +1);
}

void MessagesImageListViewController::didFinishAnimating(ui::PageViewController& pager, bool, const ui::ViewControllers&, bool) {
    const auto shown = pager.viewControllers();
    // Read from the pager, with the completion flags ignored: after a swipe let go halfway the old
    // page is still on show, and its number stays.
    if (const auto first = shown.empty() ? nullptr : std::dynamic_pointer_cast<MessagesImageViewController>(shown.front())) currentPage_ = first->page;
    updateTitle();
}

void MessagesImageListViewController::updateTitle() {
    if (viewerLook_.title == MessagesImageViewerLook::Title::pageCount) {
        // currentPage_ counts from zero, so page 2 among five pictures reads "3 of 5".
        titleLabel->setText(QStringLiteral("%1 of %2").arg(currentPage_ + 1).arg(images_.size()));
        return;
    }
    const QString words = look_.language().photo();
    const ui::Image chevron = look_.picture(QStringLiteral("icon_messages_image_list_dropdown"));
    // Without the chevron's picture the title is the word alone.
    if (chevron.isNull()) {
        titleLabel->setText(words);
        return;
    }
    const double side = MessagesImageViewerLook::chevronSide;
    // The margins are added after resizing, so they keep their size instead of being scaled with
    // the chevron.
    const ui::Image drawn = paddedWithInsets(resized(chevron, false, false, side, side, mainScreenScale()),
                                             {0, MessagesImageViewerLook::chevronLeftMargin, MessagesImageViewerLook::chevronBottomMargin, 0});
    ui::AttributedString title(words, {.font = titleLabel->font()});
    titleLabel->setAttributedText(makeImageAttachmentString(title, drawn));
}

void MessagesImageListViewController::hideBars(bool animated) {
    titleLabel->setHidden(true);
    // The conversation's own style, noted before the viewer first turns the bar light, comes back when it goes.
    if (!originalStatusBarStyle_)
        foundation::guard(host_, [this](ScreenHost& host) {
            originalStatusBarStyle_ = host.statusBarState().statusBarStyle;
            originalFollowsScrollEdge_ = host.statusBarState().followsScrollEdge;
        })();
    const auto layout = foundation::guard(weakViewer(), [](Viewer& viewer) { viewer.hideLayout(); });
    // hideLayout ends by laying the view out, so running it inside the animation makes the new
    // frames part of the movement.
    if (animated)
        ui::View::animate(MessagesImageViewerLook::barAnimationDuration, layout);
    else
        layout();
    // Set at once and not when the animation ends, so a toggle during the slide already turns the
    // bars round.
    isShowingController_ = false;
}

void MessagesImageListViewController::hideLayout() {
    if (viewerLook_.topBar == MessagesImageViewerLook::TopBar::navigationBar) {
        // Three heights are enough to clear the safe area above the bar as well: a bar 44 high
        // moves up 132, which takes it off the screen for any top inset up to 88.
        topNaviBar->setTransform(ui::AffineTransform::translation(0, -3 * topBar_->frame().size.height));
        bottomToolBar->setAlpha(0);
    } else {
        // Twice the height, because the bar rests on the safe area and not on the screen's edge.
        // At 44 high it moves down 88 and is out of sight for a bottom inset up to 44.
        bottomBarBottomOffset_ = 2 * bottomToolBar->frame().size.height;
        // Up by its own height, so the bar ends exactly at the top edge, y 0.
        topBarTopOffset_ = -viewerLook_.topToolbarHeight;
    }
    // The picture alone stands on black with light bars in light mode too; showLayout returns to
    // the colours of the mode.
    applyChrome(ui::Color::black(), ui::Color::whiteColor(), true);
}

void MessagesImageListViewController::showBars() {
    // Made visible before the animation starts, so the bars can be seen coming in from where
    // hideLayout left them.
    topBar_->setHidden(false);
    bottomToolBar->setHidden(false);
    titleLabel->setHidden(false);
    if (viewerLook_.separator) colourSeparator();
    ui::View::animate(MessagesImageViewerLook::barAnimationDuration, foundation::guard(weakViewer(), [](Viewer& viewer) { viewer.showLayout(); }));
    isShowingController_ = true;
}

// Undoes hideLayout value for value, so a change to what one of them moves or fades has to be made
// in the other as well.
void MessagesImageListViewController::showLayout() {
    if (viewerLook_.topBar == MessagesImageViewerLook::TopBar::navigationBar) {
        bottomToolBar->setAlpha(1);
        topNaviBar->setTransform(ui::AffineTransform());
    } else {
        bottomBarBottomOffset_ = 0;
        topBarTopOffset_ = 0;
    }
    const bool dark = look_.isDark();
    applyChrome(dark ? ui::Color::black() : ui::Color::whiteColor(), dark ? ui::Color::whiteColor() : ui::Color::black(), dark);
}

void MessagesImageListViewController::applyChrome(const ui::Color& background, const ui::Color& homeBar, bool lightStatusBar) {
    view()->setBackgroundColor(look_.color(background));
    // homeBar is captured by reference, which holds only because the guarded call runs before
    // applyChrome returns; this closure must not be kept for later. With the host gone, only the
    // viewer's own colour and layout change.
    foundation::guard(host_, [this, &homeBar, lightStatusBar](ScreenHost& host) {
        if (const auto bar = host.fakeHomeBar()) bar->setBackgroundColor(look_.color(homeBar));
        host.changeStatusBar([lightStatusBar](StatusBarState& state) {
            state.statusBarStyle = lightStatusBar ? StatusBarState::Content::light : StatusBarState::Content::dark;
            state.visible = true;
            // The viewer's own ground lies under the bar, not the conversation's list.
            state.followsScrollEdge = false;
        });
    })();
    // Laying out at once applies the offsets the caller has just set while its animation block is
    // still running. A layout left for later would make the bars jump.
    view()->setNeedsLayout();
    view()->layoutIfNeeded();
}

void MessagesImageListViewController::toggleBars() {
    // Despite its name this does not flip the bars but sets them up for the opening: a look
    // without the fade gets them hidden with no animation, and the others get them faded in.
    if (!viewerLook_.barsFadeInOnOpening) {
        hideBars(false);
        return;
    }
    topToolBar->setHidden(false);
    // The bars are unhidden at zero alpha, so they are not seen at full strength before the fade.
    topBar_->setAlpha(0);
    bottomToolBar->setHidden(false);
    bottomToolBar->setAlpha(0);
    titleLabel->setHidden(false);
    updateTitle();
    // The animation gets its own pointers to the two bars, so it does not depend on the viewer
    // still being there.
    const auto top = topBar_;
    const auto bottom = bottomToolBar;
    ui::View::animate(MessagesImageViewerLook::barAnimationDuration, [top, bottom] {
        top->setAlpha(1);
        bottom->setAlpha(1);
    });
    isShowingController_ = true;
}

void MessagesImageListViewController::close() {
    // Hands back the picture as it was given to setImages, not the copy redrawn for the screen.
    // The viewer does not dismiss itself, and the range check keeps an empty list from being
    // indexed.
    if (closeCallback && currentPage_ >= 0 && currentPage_ < int(images_.size())) closeCallback(images_[currentPage_]);
}

void MessagesImageListViewController::restoreStatusBar() {
    // Taking the noted style also clears it: a second call does nothing, and the next hideBars
    // notes the host's style afresh.
    if (const auto style = std::exchange(originalStatusBarStyle_, std::nullopt))
        foundation::guard(host_, [style, follows = originalFollowsScrollEdge_](ScreenHost& host) {
            host.changeStatusBar([style, follows](StatusBarState& state) {
                state.statusBarStyle = *style;
                state.followsScrollEdge = follows;
            });
        })();
}

void MessagesImageListViewController::viewWillAppear(bool animated) {
    ui::ViewController::viewWillAppear(animated);
    bottomToolBar->setClipsToBounds(false);
    // This is also where the host's status bar style gets noted, before hideLayout turns the bar
    // light.
    hideBars(true);
}

void MessagesImageListViewController::viewDidDisappear(bool animated) {
    ui::ViewController::viewDidDisappear(animated);
    topBar_->setHidden(false);
    bottomToolBar->setHidden(false);
    titleLabel->setHidden(false);
    // With both offsets back at 0, a toolbar look has its bars in their resting places when the
    // view is laid out below.
    topBarTopOffset_ = 0;
    bottomBarBottomOffset_ = 0;
    restoreStatusBar();
    // Set directly and not through applyChrome, which would give the status bar the viewer's style
    // again just after it was restored.
    view()->setBackgroundColor(look_.color(look_.isDark() ? ui::Color::black() : ui::Color::whiteColor()));
    view()->setNeedsLayout();
    view()->layoutIfNeeded();
}

}  // namespace velkaro
