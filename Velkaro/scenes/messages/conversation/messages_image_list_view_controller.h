#pragma once

#include "Velkaro/cues/player_look.h"
#include "platform/ui/controllers/view_controller.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/controls/label.h"

#include <functional>
#include <memory>
#include <vector>

namespace velkaro {

// One page of the photo viewer: the photo, aspect-fit on the page.
class MessagesImageViewController : public ui::ViewController {
public:
    explicit MessagesImageViewController(ui::Image image);
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    std::shared_ptr<ui::ImageView> imageView;
};

// The full-screen photo viewer of the conversation: the photos sent so far, paged by a sideways
// swipe, under bars that a tap on the photo shows and hides; the top bar's "Done" closes it with the
// photo shown.
class MessagesImageListViewController : public ui::ViewController {
public:
    explicit MessagesImageListViewController(velkaro::Appearance look = velkaro::Appearance::os18);

    // The pages, the one of index shown (clamped; none without photos), bars and title hidden.
    void setImages(const std::vector<ui::Image>& images, int index);
    const std::vector<std::shared_ptr<MessagesImageViewController>>& pages() const { return pages_; }
    int currentIndex() const { return current_; }
    std::shared_ptr<MessagesImageViewController> currentPage() const;
    void showPage(int index);
    // Fades the bars in or out.
    void toggleBars();
    bool barsShown() const { return barsShown_; }
    // Called with the photo shown; the host animates the close.
    std::function<void(const ui::Image&)> closeCallback;
    void close();

    velkaro::Appearance look;
    std::shared_ptr<ui::View> topToolBar;
    std::shared_ptr<ui::View> topNaviBar;
    std::shared_ptr<ui::View> bottomToolBar;
    std::shared_ptr<ui::Label> titleLabel;
    std::shared_ptr<ui::Button> doneButton;

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

    static constexpr double barFadeDuration = 0.2;
    static constexpr double topBarHeight = 44;
    static constexpr double bottomBarHeight = 44;

private:
    std::vector<std::shared_ptr<ui::View>> bars() const;
    std::shared_ptr<ui::View> topBar() const { return LookTests{look}.os26AndLater() ? topNaviBar : topToolBar; }

    std::vector<std::shared_ptr<MessagesImageViewController>> pages_;
    std::shared_ptr<ui::View> pageContainer_;
    int current_ = -1;
    bool barsShown_ = false;
};

}  // namespace velkaro
