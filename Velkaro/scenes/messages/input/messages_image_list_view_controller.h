#pragma once

#include "Velkaro/engine/status_bar_host.h"
#include "Velkaro/scenes/kit/screen_look.h"
#include "Velkaro/scenes/messages/input/messages_image_view_controller.h"
#include "Velkaro/scenes/messages/input/messages_image_viewer_look.h"
#include "platform/ui/bars/navigation_bar.h"
#include "platform/ui/bars/toolbar.h"
#include "platform/ui/controllers/page_view_controller.h"
#include "platform/ui/controls/label.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace velkaro {

class ScreenHost;

// The full-screen photo viewer of the conversation: the photos sent so far, paged sideways, each page
// zoomable, under a top bar (toolbar before os26, navigation bar with a close cross from os26) with a
// title and a bottom bar of buttons that do nothing. A tap on a page shows or hides the bars; the close
// button hands back the picture shown. Pages are made as the pager first asks for them.
class MessagesImageListViewController : public ui::ViewController,
                                        public ui::PageViewControllerDataSource,
                                        public ui::PageViewControllerDelegate {
public:
    MessagesImageListViewController(ScreenLook look, std::weak_ptr<ScreenHost> host,
                                    MessagesImageViewerLook::Metrics metrics = MessagesImageViewerLook::Metrics::forDevice());

    // The pictures and the page of index shown (an index outside them shows the first page and keeps
    // the current index), with the bars hidden.
    void setImages(const std::vector<ui::Image>& images, int index);
    int pageCount() const { return int(images_.size()); }
    int currentIndex() const { return currentPage_; }
    // Made on first use; none outside the pictures.
    std::shared_ptr<MessagesImageViewController> page(int index);
    bool isPageMade(int index) const;
    std::shared_ptr<MessagesImageViewController> currentPage() { return page(currentPage_); }
    void showPage(int index);

    void toggleBars();
    void hideBars(bool animated);
    void showBars();
    bool barsShown() const { return isShowingController_; }
    void updateTitle();
    // Gives the status bar back the style it had before the viewer first hid its bars; the host calls it
    // when it takes the viewer away.
    void restoreStatusBar();

    // Called with the picture shown; the host animates the close.
    std::function<void(const ui::Image&)> closeCallback;
    void close();

    const MessagesImageViewerLook& viewerLook() const { return viewerLook_; }
    const std::shared_ptr<ui::View>& activeTopBar() const;

    std::shared_ptr<ui::PageViewController> pageViewController;
    std::shared_ptr<ui::Toolbar> topToolBar;
    std::shared_ptr<ui::NavigationBar> topNaviBar;
    std::shared_ptr<ui::Toolbar> bottomToolBar;
    std::shared_ptr<ui::Label> titleLabel;
    std::shared_ptr<ui::View> topBarSeparator;
    std::shared_ptr<ui::BarButtonItem> closeItem;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;
    void viewDidDisappear(bool animated) override;

    std::shared_ptr<ui::ViewController> viewControllerBefore(ui::PageViewController&, const std::shared_ptr<ui::ViewController>& page) override;
    std::shared_ptr<ui::ViewController> viewControllerAfter(ui::PageViewController&, const std::shared_ptr<ui::ViewController>& page) override;
    void didFinishAnimating(ui::PageViewController& pager, bool finished, const ui::ViewControllers& previous, bool completed) override;

private:
    std::weak_ptr<MessagesImageListViewController> weakViewer();
    void buildBottomBar();
    void buildTopBar();
    void hideLayout();
    void showLayout();
    void applyChrome(const ui::Color& background, const ui::Color& homeBar, bool lightStatusBar);
    void colourSeparator();
    void layoutBars();
    std::shared_ptr<ui::ViewController> neighbour(const std::shared_ptr<ui::ViewController>& page, int step);

    ScreenLook look_;
    std::weak_ptr<ScreenHost> host_;
    MessagesImageViewerLook viewerLook_;
    std::shared_ptr<ui::View> topBar_;
    std::vector<ui::Image> images_;
    std::vector<std::shared_ptr<MessagesImageViewController>> pages_;
    int currentPage_ = 0;
    double topBarTopOffset_ = 0;
    double bottomBarBottomOffset_ = 0;
    bool isShowingController_ = false;
    std::optional<StatusBarState::Content> originalStatusBarStyle_;
    bool originalFollowsScrollEdge_ = false;
};

}  // namespace velkaro
