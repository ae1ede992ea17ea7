#include "Velkaro/scenes/social/instagram/instagram_library_view_controller.h"

#include "Velkaro/scenes/social/instagram/instagram_post_look.h"
#include "Velkaro/scenes/social/instagram/instagram_post_navigation_controller.h"
#include "Velkaro/scenes/social/instagram/instagram_post_view_controller.h"
#include "Velkaro/uikit/view_constraints.h"
#include "platform/foundation/lifetime.h"
#include "platform/ui/bars/bar_button_item.h"
#include "platform/ui/bars/navigation_item.h"
#include "platform/ui/controllers/storyboard_registry.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/layout/layout_anchor.h"
#include "platform/ui/layout/layout_guide.h"

namespace velkaro {

namespace {

using Look = InstagramPostLook;

template <class Page>
ui::BarButtonItem::Action onPage(Page& page, void (Page::*method)()) {
    return foundation::guard(std::weak_ptr<Page>(std::static_pointer_cast<Page>(page.shared_from_this())),
                             [method](Page& shown, ui::BarButtonItem&) { (shown.*method)(); });
}

}  // namespace

void InstagramLibraryViewCell::setUp() {
    ui::CollectionViewCell::setUp();
    imageView = ui::make<ui::ImageView>();
    imageView->setContentMode(ui::ContentMode::ScaleAspectFill);
    imageView->setClipsToBounds(true);
    contentView()->addSubview(imageView);
    pinEdgesToSuperview(imageView);
}

void InstagramLibraryViewController::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    const auto item = ui::navigationItem(*this);
    const auto cancelItem = ui::BarButtonItem::withTitle(Look::cancelTitle, ui::BarButtonItemStyle::Plain,
                                                         onPage(*this, &InstagramLibraryViewController::cancel));
    cancelItem->setTintColor(Look::cancelTint);
    item->setLeftBarButtonItem(cancelItem);
    item->setRightBarButtonItem(ui::BarButtonItem::withTitle(Look::nextTitle, ui::BarButtonItemStyle::Done,
                                                             onPage(*this, &InstagramLibraryViewController::next)));
    if (pictureNamed) item->setTitleView(ui::make<ui::ImageView>(pictureNamed(Look::libraryTitlePicture)));

    const auto& root = view();
    root->setBackgroundColor(ui::Color::whiteColor());
    const auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
    layout->setSectionInset({});
    layout->setMinimumLineSpacing(Look::thumbnailGap);
    layout->setMinimumInteritemSpacing(Look::thumbnailGap);
    layout->setItemSize({10, 10});
    layout->setScrollDirection(ui::CollectionViewScrollDirection::Vertical);
    collectionView = ui::make<ui::CollectionView>(ui::Rect{}, layout);
    collectionView->setBackgroundColor(ui::Color::whiteColor());
    collectionView->registerCell(Look::libraryCell, [](const QString&) -> std::shared_ptr<ui::CollectionViewCell> {
        return ui::make<InstagramLibraryViewCell>();
    });
    const auto self = std::static_pointer_cast<InstagramLibraryViewController>(shared_from_this());
    collectionView->setDataSource(self);
    collectionView->setCollectionDelegate(self);
    mainImageView = ui::make<ui::ImageView>();
    mainImageView->setContentMode(ui::ContentMode::ScaleAspectFill);
    mainImageView->setClipsToBounds(true);
    for (const std::shared_ptr<ui::View>& part : {std::static_pointer_cast<ui::View>(mainImageView), std::static_pointer_cast<ui::View>(collectionView)}) {
        part->setTranslatesAutoresizingMaskIntoConstraints(false);
        root->addSubview(part);
    }
    const auto edges = ui::anchors(root), safe = ui::anchors(ui::safeAreaLayoutGuide(root)), large = ui::anchors(mainImageView),
               grid = ui::anchors(collectionView);
    ui::LayoutConstraint::activate({large.top.constraintEqualTo(safe.top), large.left.constraintEqualTo(edges.left),
                                    large.right.constraintEqualTo(edges.right), large.height.constraintEqualTo(large.width),
                                    grid.top.constraintEqualTo(large.bottom, Look::thumbnailGap),
                                    grid.left.constraintEqualTo(edges.left), grid.right.constraintEqualTo(edges.right),
                                    grid.bottom.constraintEqualTo(edges.bottom)});
    mainImageView->setImage(mainImage.value_or(ui::Image()));
}

// The thumbnails are a quarter of the grid's width: a new width lays them out again.
void InstagramLibraryViewController::viewDidLayoutSubviews() {
    ui::ViewController::viewDidLayoutSubviews();
    const double width = collectionView->frame().size.width;
    if (width == laidOutWidth_) return;
    laidOutWidth_ = width;
    collectionView->collectionViewLayout()->invalidateLayout();
}

void InstagramLibraryViewController::next() { openComposer(); }

void InstagramLibraryViewController::cancel() { InstagramPostNavigationController::finishPostFlow(*this); }

void InstagramLibraryViewController::openComposer() {
    const auto composer = std::dynamic_pointer_cast<InstagramPostViewController>(
        ui::StoryboardRegistry::shared().instantiate(Look::storyboard, Look::composerPage));
    const auto flow = navigationController();
    if (!composer || !flow) return;
    composer->postImage = mainImage;
    composer->pictureNamed = pictureNamed;
    composer->calibrate = calibrate;
    flow->pushViewController(composer, true);
    flow->setNavigationBarHidden(false, true);
}

int InstagramLibraryViewController::numberOfItemsInSection(ui::CollectionView&, int) { return int(libraryImages.size()); }

std::shared_ptr<ui::CollectionViewCell> InstagramLibraryViewController::cellForItem(ui::CollectionView& view, const ui::IndexPath& path) {
    const auto cell = view.dequeueReusableCell(Look::libraryCell, path);
    if (const auto thumbnail = std::dynamic_pointer_cast<InstagramLibraryViewCell>(cell);
        thumbnail && path.item >= 0 && std::size_t(path.item) < libraryImages.size()) {
        thumbnail->imageView->setImage(libraryImages[std::size_t(path.item)]);
    }
    return cell;
}

std::optional<ui::Size> InstagramLibraryViewController::sizeForItem(ui::CollectionView& view, ui::CollectionViewFlowLayout&, const ui::IndexPath&) {
    const double side = view.frame().size.width / Look::thumbnailsAcross - Look::thumbnailGap;
    return ui::Size{side, side};
}

}  // namespace velkaro
