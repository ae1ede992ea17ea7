/*
 * Shows one photo at a time on the full screen, with a page controller for each photo but only the
 * current page in the view tree. setImages rebuilds the pages and picks the one to start with;
 * after that swipes go through showPage, taps through toggleBars and the Done button through
 * close, which hands the photo to the host. Paging and closing work from current_, which is -1
 * while no page is shown.
 */
#include "Velkaro/scenes/messages/conversation/messages_image_list_view_controller.h"

#include "platform/ui/gestures/swipe_gesture_recognizer.h"
#include "platform/ui/gestures/tap_gesture_recognizer.h"

#include <algorithm>

namespace velkaro {

// The image view exists from construction on, so a page's photo can be read before its view has
// loaded.
MessagesImageViewController::MessagesImageViewController(ui::Image image) : imageView(ui::make<ui::ImageView>(image)) {}

void MessagesImageViewController::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    imageView->setContentMode(ui::ContentMode::ScaleAspectFit);
    imageView->setClipsToBounds(true);
    view()->addSubview(imageView);
}

void MessagesImageViewController::viewDidLayoutSubviews() {
    ui::ViewController::viewDidLayoutSubviews();
    imageView->setFrame(view()->bounds());
}

MessagesImageListViewController::MessagesImageListViewController(velkaro::Appearance look) : look(look) {}

void MessagesImageListViewController::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    const auto& root = view();
    root->setClipsToBounds(true);
    pageContainer_ = ui::make<ui::View>();
    // Added first so that the bars, the title and the button lie over the photo.
    root->addSubview(pageContainer_);
    topToolBar = ui::make<ui::View>();
    topNaviBar = ui::make<ui::View>();
    bottomToolBar = ui::make<ui::View>();
    titleLabel = ui::make<ui::Label>();
    titleLabel->setTextAlignment(ui::TextAlignment::Center);
    titleLabel->setFont(ui::Font::systemFont(17, ui::FontWeight::Semibold));
    doneButton = ui::make<ui::Button>(ui::ButtonType::System);
    doneButton->setTitle(QStringLiteral("Done"), ui::ControlStateNormal);
    for (const auto& bar : {topToolBar, topNaviBar, bottomToolBar}) {
        bar->setBackgroundColor(ui::Color::white(0.97, 0.94));
        root->addSubview(bar);
    }
    root->addSubview(titleLabel);
    root->addSubview(doneButton);
    for (const auto& part : bars()) {
        part->setHidden(true);
        part->setAlpha(0);
    }
    // The actions hold the viewer weakly: it owns the button and the view with the gestures, so a
    // strong reference in their closures would keep it alive for good.
    const std::weak_ptr<MessagesImageListViewController> weak =
        std::static_pointer_cast<MessagesImageListViewController>(shared_from_this());
    doneButton->addAction(lifetime(), [weak](ui::Control&) {
        if (const auto viewer = weak.lock()) viewer->close();
    }, ui::ControlEventTouchUpInside);
    auto tap = std::make_shared<ui::TapGestureRecognizer>();
    tap->addAction(lifetime(), [weak](ui::GestureRecognizer&) {
        if (const auto viewer = weak.lock()) viewer->toggleBars();
    });
    ui::GestureRecognizer::add(pageContainer_, tap);
    for (const unsigned direction : {unsigned(ui::SwipeDirectionLeft), unsigned(ui::SwipeDirectionRight)}) {
        auto swipe = std::make_shared<ui::SwipeGestureRecognizer>();
        swipe->setDirection(direction);
        swipe->addAction(lifetime(), [weak, direction](ui::GestureRecognizer&) {
            // A swipe to the left goes on to the next photo; past either end showPage ignores the
            // index.
            if (const auto viewer = weak.lock()) viewer->showPage(viewer->currentIndex() + (direction == ui::SwipeDirectionLeft ? 1 : -1));
        });
        ui::GestureRecognizer::add(pageContainer_, swipe);
    }
}

// The title and the button are siblings of the bars, not inside them, so they are listed here to
// hide and fade along.
std::vector<std::shared_ptr<ui::View>> MessagesImageListViewController::bars() const {
    return {topBar(), bottomToolBar, titleLabel, doneButton};
}

void MessagesImageListViewController::viewDidLayoutSubviews() {
    ui::ViewController::viewDidLayoutSubviews();
    const ui::Rect b = view()->bounds();
    const ui::EdgeInsets safe = view()->safeAreaInsets();
    pageContainer_->setFrame(b);
    for (const auto& page : pages_) page->view()->setFrame(pageContainer_->bounds());
    // The top bar reaches up under the safe area while the title and the button start below it:
    // with a top inset of 59 the bar is 103 high and the title begins at 59.
    const double top = safe.top + topBarHeight;
    topToolBar->setFrame({0, 0, b.size.width, top});
    topNaviBar->setFrame({0, 0, b.size.width, top});
    bottomToolBar->setFrame({0, b.size.height - safe.bottom - bottomBarHeight, b.size.width, safe.bottom + bottomBarHeight});
    titleLabel->setFrame({b.size.width / 4, safe.top, b.size.width / 2, topBarHeight});
    doneButton->setFrame({b.size.width - 76, safe.top, 68, topBarHeight});
}

void MessagesImageListViewController::setImages(const std::vector<ui::Image>& images, int index) {
    // showPage uses pageContainer_ and titleLabel, which exist only after viewDidLoad.
    loadViewIfNeeded();
    for (const auto& page : pages_) {
        page->view()->removeFromSuperview();
        page->removeFromParent();
    }
    pages_.clear();
    for (const auto& image : images) pages_.push_back(ui::make<MessagesImageViewController>(image));
    // Lets showPage act even on the index shown before, and keeps it from looking for a former
    // page in the new list.
    current_ = -1;
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
    // With five photos index 9 becomes 4; with none it becomes 0, which showPage turns away, so
    // current_ stays -1.
    showPage(std::clamp(index, 0, std::max(0, int(images.size()) - 1)));
    barsShown_ = false;
    for (const auto& part : bars()) {
        part->setHidden(true);
        part->setAlpha(0);
    }
}

std::shared_ptr<MessagesImageViewController> MessagesImageListViewController::currentPage() const {
    return current_ >= 0 && current_ < int(pages_.size()) ? pages_[current_] : nullptr;
}

void MessagesImageListViewController::showPage(int index) {
    if (index < 0 || index >= int(pages_.size()) || index == current_) return;
    if (const auto former = currentPage()) {
        former->view()->removeFromSuperview();
        former->removeFromParent();
    }
    current_ = index;
    const auto& page = pages_[index];
    addChild(page);
    pageContainer_->addSubview(page->view());
    page->view()->setFrame(pageContainer_->bounds());
    // The index counts from 0 and the title from 1: index 2 of five pages reads "3 of 5".
    titleLabel->setText(QStringLiteral("%1 of %2").arg(index + 1).arg(pages_.size()));
}

void MessagesImageListViewController::toggleBars() {
    barsShown_ = !barsShown_;
    const bool shown = barsShown_;
    const auto parts = bars();
    // A hidden view would show nothing of a fade in, so the parts are unhidden first; hiding waits
    // for the completion so that a fade out can be seen.
    for (const auto& part : parts) part->setHidden(false);
    ui::View::animate(barFadeDuration, [parts, shown] {
        for (const auto& part : parts) part->setAlpha(shown ? 1 : 0);
    }, [parts, shown](bool) {
        for (const auto& part : parts) part->setHidden(!shown);
    });
}

void MessagesImageListViewController::close() {
    // The viewer does not remove itself; that is left to the callback. Without a page the callback
    // gets an empty image.
    const auto page = currentPage();
    if (closeCallback) closeCallback(page ? page->imageView->image() : ui::Image());
}

}  // namespace velkaro
