/*
 * Shows the icon records of one page in a collection view and passes taps on them to the owner.
 * configureLayout comes first, as it loads the view and registers the cell; loadItems then
 * replaces the records and reload makes the grid show them. cellForItem copies each record into a
 * cell along with the page's colours, font and icon side, so a change to any of these shows in
 * existing cells only after another reload.
 */
#include "Velkaro/scenes/system/home/home_screen_collection_view_controller.h"

#include "Velkaro/scenes/system/home/home_screen_collection_view_cell.h"
#include "platform/ui/controllers/shared_element_transition.h"
#include "platform/ui/controllers/storyboard_registry.h"
#include "platform/ui/layers/make.h"

namespace velkaro {

void HomeScreenCollectionViewController::loadView() {
    ui::ViewController::loadView();
    flowLayout = std::make_shared<ui::CollectionViewFlowLayout>();
    collectionView = ui::make<ui::CollectionView>(ui::Rect{}, flowLayout);
}

void HomeScreenCollectionViewController::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    view()->setBackgroundColor(ui::Color::clear());
    view()->addSubview(collectionView);
}

void HomeScreenCollectionViewController::viewDidLayoutSubviews() {
    ui::ViewController::viewDidLayoutSubviews();
    collectionView->setFrame(view()->bounds());
}

void HomeScreenCollectionViewController::configureLayout(const HomeIconGrid& grid) {
    // flowLayout and collectionView are null until loadView has run, so the view must be loaded
    // before the lines below use them.
    loadViewIfNeeded();
    flowLayout->setSectionInset(grid.sectionInset);
    flowLayout->setItemSize(grid.itemSize);
    flowLayout->setMinimumInteritemSpacing(grid.interItemSpacing);
    flowLayout->setMinimumLineSpacing(grid.lineSpacing);
    iconSide_ = grid.iconSide;
    collectionView->setClipsToBounds(true);
    collectionView->setContentInsetAdjustmentBehavior(ui::ContentInsetAdjustmentBehavior::Never);
    collectionView->setContentInset({8, 0, 0, 0});
    const auto self = std::static_pointer_cast<HomeScreenCollectionViewController>(shared_from_this());
    collectionView->setDataSource(self);
    collectionView->setCollectionDelegate(self);
    // Must be in place before the first reload, because cellForItem dequeues by this identifier.
    // The nib name is the one HomeScreenCollectionViewCell::registerNib registers its builder
    // under.
    collectionView->registerCell(cellIdentifier, [](const QString&) {
        return std::dynamic_pointer_cast<ui::CollectionViewCell>(
            ui::StoryboardRegistry::shared().loadNib(HomeScreenCollectionViewCell::nibName));
    });
    collectionView->setBackgroundColor(ui::Color::clear());
}

// Changes only the records, not the grid on screen. A null file leaves the page with no icons.
void HomeScreenCollectionViewController::loadItems(const TextFileSetting* iconOrderFile, const HomePictures& images) {
    items = homePageEntries(homeFileLines(iconOrderFile), images);
}

void HomeScreenCollectionViewController::reload() {
    collectionView->reloadData();
    collectionView->layoutIfNeeded();
}

std::shared_ptr<ui::CollectionViewCell> HomeScreenCollectionViewController::cellForItem(ui::CollectionView& view,
                                                                                        const ui::IndexPath& path) {
    auto dequeued = view.dequeueReusableCell(cellIdentifier, path);
    const auto cell = std::dynamic_pointer_cast<HomeScreenCollectionViewCell>(dequeued);
    // An index past the records, or a cell of another type, gives back the dequeued cell without
    // filling it in.
    if (!cell || path.item >= int(items.size())) return dequeued;
    const HomeIconEntry& entry = items[std::size_t(path.item)];
    // A reused cell never carries an earlier transition's identifier.
    ui::SharedElementTransition::setIdentifier(*cell->imageView, {});
    ui::SharedElementTransition::clearModifiers(*cell);
    cell->iconSide = iconSide_;
    cell->imageView->setImage(entry.image);
    cell->titleLabel->setText(entry.title.value_or(QString()));
    cell->titleLabel->setFont(titleFont);
    cell->titleLabel->setTextColor(titleColor);
    cell->isTarget = tapAnyToLaunch || entry.isTarget;
    // Set for every record, since a reused cell may still show the badge of its previous icon. An
    // old text may remain in the label, but it is hidden.
    cell->countLabel->setHidden(!entry.count);
    if (entry.count) {
        cell->countLabel->setText(homeBadgeText(*entry.count));
        cell->countLabel->setBackgroundColor(badgeColor);
    }
    // The cell stores this closure, so holding the cell strongly here would be a cycle that never
    // frees it. The page is held weakly too, and tapToOpenCallback is read at the tap, so the
    // owner may set it after the cells exist.
    cell->didTap = foundation::guard(
        std::weak_ptr(std::static_pointer_cast<HomeScreenCollectionViewController>(shared_from_this())),
        [weakCell = std::weak_ptr(cell)](HomeScreenCollectionViewController& page) {
            foundation::guard(weakCell, [&page](auto& tapped) {
                if (page.tapToOpenCallback) page.tapToOpenCallback(tapped.imageView);
            })();
        });
    // The badge's width depends on its text and the picture's frame on iconSide, and both may have
    // just changed on a reused cell.
    cell->setNeedsLayout();
    return cell;
}

}  // namespace velkaro
