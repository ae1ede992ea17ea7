#pragma once

#include "Velkaro/scenes/system/home/home_dock_view.h"
#include "Velkaro/scenes/system/switcher/vn_carousel_flow_layout.h"
#include "Velkaro/uikit/custom_blur_effect_view.h"
#include "platform/ui/controllers/view_controller.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/scrolling/collection_view.h"

#include <functional>
#include <memory>
#include <vector>

namespace velkaro {

// One open app: its card's names and pictures.
struct AppSwitcherApp {
    QString title, subtitle;
    ui::Image icon, screenshot;
};
using AppSwitcherApps = std::vector<std::shared_ptr<AppSwitcherApp>>;

// The switcher's first screen: a full-screen picture over the wallpaper that shrinks into the first
// card; it hands on as soon as it shows, or when its picture is tapped.
class AppSwitcherInitialViewController : public ui::ViewController {
public:
    static inline const QString imageIdentifier = QStringLiteral("InitialImage");
    static inline const QString blurIdentifier = QStringLiteral("BackgroundBlur");
    std::shared_ptr<ui::ImageView> imageView;
    std::function<void()> didEndAction;
    std::shared_ptr<ui::ImageView> backgroundImageView;
    std::shared_ptr<CustomBlurEffectView> backgroundBlurView;
    std::shared_ptr<HomeDockView> dockView;

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    void viewDidAppear(bool animated) override;
};

// The cards in their carousel over the background and the dock.
class AppSwitcherListViewController : public ui::ViewController,
                                      public ui::CollectionViewDataSource,
                                      public ui::CollectionViewDelegate {
public:
    static inline const QString cellIdentifier = QStringLiteral("MainCell");
    static inline const QString selectedIdentifier = QStringLiteral("SelectedImage");

    AppSwitcherApps apps;
    // With the chosen app, or none once every card is gone.
    std::function<void(const std::shared_ptr<AppSwitcherApp>&)> didEndAction;
    std::shared_ptr<ui::CollectionView> collectionView;
    std::shared_ptr<VnCarouselFlowLayout> layout;
    std::shared_ptr<ui::ImageView> backgroundImageView;
    bool useHomeMode = false;
    std::shared_ptr<CustomBlurEffectView> backgroundBlurView;
    std::shared_ptr<HomeDockView> dockView;
    std::function<ui::Color(const ui::Color&)> calibrated = [](const ui::Color& color) { return color; };
    // The phone's screen, which the cards and their flights are sized after; set before the view loads.
    ui::Size screenSize;

    int numberOfItemsInSection(ui::CollectionView&, int) override { return int(apps.size()); }
    std::shared_ptr<ui::CollectionViewCell> cellForItem(ui::CollectionView& view, const ui::IndexPath& path) override;
    void didSelectItem(ui::CollectionView& view, const ui::IndexPath& path) override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewDidLayoutSubviews() override;

private:
    void remove(const ui::CollectionViewCell& card);
};

// The chosen app's screenshot full screen; the scene ends once it shows.
class AppSwitcherFinalViewController : public ui::ViewController {
public:
    std::shared_ptr<ui::ImageView> imageView;
    std::function<void()> didEndAction;
    std::shared_ptr<ui::ImageView> backgroundImageView;

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    void viewDidAppear(bool animated) override;
};

}  // namespace velkaro
