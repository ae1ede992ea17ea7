#pragma once

#include "Velkaro/scenes/system/home/home_icon_entry.h"
#include "Velkaro/scenes/system/home/home_screen_look.h"
#include "platform/ui/controllers/view_controller.h"
#include "platform/ui/scrolling/flow_layout.h"

#include <functional>
#include <memory>
#include <vector>

namespace velkaro {

// One page of a home screen: a grid of icons with their titles and badges over a clear background.
// A pressed target icon hands its picture view to tapToOpenCallback; the owner does the rest.
class HomeScreenCollectionViewController : public ui::ViewController,
                                           public ui::CollectionViewDataSource,
                                           public ui::CollectionViewDelegate {
public:
    static inline const QString cellIdentifier = QStringLiteral("MainCell");

    int index = 0;
    std::vector<HomeIconEntry> items;
    bool tapAnyToLaunch = false;
    // Calibrated by the owner.
    ui::Color titleColor = ui::Color::whiteColor();
    ui::Color badgeColor{1, 0, 0};
    ui::Font titleFont = ui::Font::systemFont(12, ui::FontWeight::Medium);
    std::shared_ptr<ui::CollectionViewFlowLayout> flowLayout;
    std::shared_ptr<ui::CollectionView> collectionView;
    std::function<void(const std::shared_ptr<ui::View>& iconView)> tapToOpenCallback;

    // The grid metrics, set once right after creation.
    void configureLayout(const HomeIconGrid& grid);
    void loadItems(const TextFileSetting* iconOrderFile, const HomePictures& images);
    // Reloads the grid and lays it out, so its cells exist.
    void reload();

    int numberOfItemsInSection(ui::CollectionView&, int) override { return int(items.size()); }
    std::shared_ptr<ui::CollectionViewCell> cellForItem(ui::CollectionView& view, const ui::IndexPath& path) override;

    void loadView() override;
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    double iconSide_ = 60;
};

}  // namespace velkaro
