/*
 * Runs the photo panel, either as a vertical grid or as a sideways strip with a title and a button
 * above it. The list libraryImages holds the truth: cells copy their picture and mark number from
 * it when they are dequeued, and changes to the list end in a reload. Marking a picture writes the
 * number to the list and to its visible cell directly, without a reload. The views come into being
 * in loadView, are set up in viewDidLoad and get their frames on each layout pass. List changes
 * made before that are kept and show once the views exist.
 */
#include "Velkaro/scenes/messages/input/messages_media_input_view_controller.h"

#include "Velkaro/model/language.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/layers/make.h"

#include <algorithm>

namespace velkaro {

namespace {

constexpr double hairlineTop = 14, hairlineHeight = 0.33;
constexpr double grabberWidth = 42, grabberHeight = 6;
constexpr double os26Side = 8, os26GridCornerRadius = 52;
constexpr double stripSide = 20, stripTitleTop = 20, stripTitleGap = 8;
constexpr double badgeInset = 4, badgeBorder = 2;
const ui::Color badgeBlue{0.23, 0.52, 0.97, 1};

}  // namespace

void MessagesMediaInputImageCollectionViewCell::build(bool numberedBadge) {
    numberedBadge_ = numberedBadge;
    // The views are made once per cell; a second call changes no more than the flag.
    if (imageView) return;
    imageView = ui::make<ui::ImageView>();
    imageView->setContentMode(ui::ContentMode::ScaleAspectFill);
    imageView->setClipsToBounds(true);
    contentView()->addSubview(imageView);
    selectIconView = ui::make<ui::ImageView>();
    selectionLabel = ui::make<ui::Label>();
    selectionLabel->setText(QStringLiteral("1"));
    selectionLabel->setTextColor(ui::Color::whiteColor());
    // Half of the 26-point edge gives a radius of 13, which makes the badge a circle.
    selectionLabel->layer()->setCornerRadius(badgeEdge / 2);
    selectionLabel->layer()->setBorderWidth(badgeBorder);
    selectionLabel->layer()->setBorderColor(ui::Color::whiteColor());
    selectionLabel->setBackgroundColor(badgeBlue);
    selectionLabel->setClipsToBounds(true);
    selectionLabel->setTextAlignment(ui::TextAlignment::Center);
    selectionLabel->setFont(ui::Font::systemFont(14, ui::FontWeight::Medium));
    // Both marks are created but only one enters the view tree, so refreshSelection and
    // layoutSubviews can handle both without asking which is in use.
    contentView()->addSubview(numberedBadge ? std::static_pointer_cast<ui::View>(selectionLabel) : selectIconView);
    refreshSelection();
}

void MessagesMediaInputImageCollectionViewCell::refreshSelection() {
    // The label is made in build, so before that there is nothing to refresh.
    if (!selectionLabel) return;
    selectionLabel->setText(QString::number(selectedIndex));
    // Marks count from 1; 0 stands for a picture that is not marked.
    selectionLabel->setHidden(selectedIndex < 1);
    selectIconView->setHidden(selectedIndex < 1);
}

void MessagesMediaInputImageCollectionViewCell::layoutSubviews() {
    ui::CollectionViewCell::layoutSubviews();
    if (!imageView) return;
    const ui::Rect b = contentView()->bounds();
    // One point is left free on each side. As the layout's own spacing is 0, neighbouring pictures
    // end up 2 points apart.
    imageView->setFrame({1, 1, std::max(0.0, b.size.width - 2), std::max(0.0, b.size.height - 2)});
    // The badge sits in the lower right corner: in a cell of 130 it starts at 130 - 4 - 26 = 100.
    selectionLabel->setFrame({b.size.width - badgeInset - badgeEdge, b.size.height - badgeInset - badgeEdge, badgeEdge, badgeEdge});
    const ui::Size icon = selectIconView->image().size();
    // The icon keeps the size of its image, so the frame depends on the image that cellForItem has
    // set.
    selectIconView->setFrame({0, 0, icon.width, icon.height});
}

MessagesMediaInputViewController::MessagesMediaInputViewController(const ScreenLook& shown, const MessagesInputLook& look)
    : look_(look), dark_(shown.isDark()), calibration_(shown.kit().calibration), language_(shown.sharedLanguage()),
      selectIconImage_(shown.rawPicture(selectIconName)) {}

ui::Color MessagesMediaInputViewController::calibrated(const ui::Color& color) const { return calibration_.color(color); }

// Until this has run, collectionView is null, which is why reload and visiblePanelCells test it
// first.
void MessagesMediaInputViewController::loadView() {
    ui::ViewController::loadView();
    layout_ = std::make_shared<ui::CollectionViewFlowLayout>();
    collectionView = ui::make<ui::CollectionView>(ui::Rect{}, layout_);
    titleLabel = ui::make<ui::Label>();
    allButton = ui::make<ui::Button>(ui::ButtonType::System);
    hairline_ = ui::make<ui::View>();
    grabber_ = ui::make<ui::View>();
}

void MessagesMediaInputViewController::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    // A look without a language falls back to English words.
    const std::shared_ptr<const Language> language = language_ ? language_ : std::make_shared<EnglishLanguage>();
    titleLabel->setText(language->recentPhotos());
    titleLabel->setFont(ui::Font::systemFont(17, ui::FontWeight::Semibold));
    allButton->setTitle(language->allPhotos(), ui::ControlStateNormal);
    allButton->setTintColor(calibrated(ui::Color::systemBlue()));
    layout_->setMinimumLineSpacing(0);
    layout_->setMinimumInteritemSpacing(0);
    // A placeholder; the real size comes from sizeForItem.
    layout_->setItemSize({10, 10});
    const bool grid = look_.gridPanel;
    layout_->setScrollDirection(grid ? ui::CollectionViewScrollDirection::Vertical : ui::CollectionViewScrollDirection::Horizontal);
    // The grid flag is captured by value, so cells made later during scrolling get the same kind
    // of mark as the first ones.
    collectionView->registerCell(cellIdentifier, [grid](const QString&) {
        auto cell = ui::make<MessagesMediaInputImageCollectionViewCell>();
        cell->build(grid);
        return cell;
    });
    // The cast needs the controller to be owned by a shared_ptr before its view is loaded;
    // shared_from_this throws otherwise.
    const auto self = std::static_pointer_cast<MessagesMediaInputViewController>(shared_from_this());
    collectionView->setDataSource(self);
    collectionView->setCollectionDelegate(self);
    // Keeps the system from adding safe-area insets to the ones set here; viewDidLayoutSubviews
    // takes the bottom safe area off the frame instead.
    collectionView->setContentInsetAdjustmentBehavior(ui::ContentInsetAdjustmentBehavior::Never);

    const auto& root = view();
    root->layer()->setCornerRadius(look_.panelCornerRadius);
    root->setClipsToBounds(true);
    hairline_->setBackgroundColor(calibrated(ui::Color::white(0.8)));
    hairline_->setHidden(grid);
    root->addSubview(hairline_);
    grabber_->layer()->setCornerRadius(grabberHeight / 2);
    grabber_->setClipsToBounds(true);
    root->addSubview(collectionView);
    root->addSubview(grabber_);
    if (grid) {
        // The grid starts at its top without an inset, and the flag stops viewWillAppear from
        // applying the strip's side inset.
        initializedOffset_ = true;
        collectionView->setContentInset({});
        collectionView->setContentOffset({0, 0});
    } else {
        // Title and button belong to the strip alone. In the grid they exist but have no parent
        // view, and the layout pass leaves them out.
        root->addSubview(titleLabel);
        root->addSubview(allButton);
    }
    if (look_.insetGridPanel) {
        collectionView->layer()->setCornerRadius(os26GridCornerRadius);
        collectionView->setClipsToBounds(true);
    }
    const ui::Color page = calibrated(dark_ ? ui::Color(46 / 255.0, 44 / 255.0, 49 / 255.0) : ui::Color::white(0.99));
    grabber_->setBackgroundColor(calibrated(dark_ ? ui::Color(69 / 255.0, 68 / 255.0, 71 / 255.0)
                                                  : look_.translucentGrabber ? ui::Color::white(0, 0.4) : ui::Color::white(0.8)));
    collectionView->setBackgroundColor(page);
    root->setBackgroundColor(page);
    reload();
}

void MessagesMediaInputViewController::viewWillAppear(bool animated) {
    ui::ViewController::viewWillAppear(animated);
    // The starting position is applied once, so a panel that appears again keeps the place it was
    // scrolled to.
    if (initializedOffset_) return;
    initializedOffset_ = true;
    collectionView->setContentInset({0, stripSide, 0, 0});
    // With a left inset of 20 the resting offset is -20; at 0 the first square would touch the
    // left edge.
    collectionView->setContentOffset({-stripSide, 0});
}

void MessagesMediaInputViewController::viewDidLayoutSubviews() {
    ui::ViewController::viewDidLayoutSubviews();
    // Remembered before the frames change, to be compared at the end of the pass.
    const double laidOutWidth = collectionView->frame().size.width;
    const ui::Rect b = view()->bounds();
    const double safeBottom = view()->safeAreaInsets().bottom;
    hairline_->setFrame({0, hairlineTop, b.size.width, hairlineHeight});
    const double grabberTop = look_.grabberTop;
    grabber_->setFrame({(b.size.width - grabberWidth) / 2, grabberTop, grabberWidth, grabberHeight});
    if (look_.insetGridPanel) {
        // Margins of 8 stay free on the left and right and above the safe area: a view 390 wide
        // gives a grid of 374.
        collectionView->setFrame({os26Side, 0, std::max(0.0, b.size.width - 2 * os26Side), std::max(0.0, b.size.height - safeBottom - os26Side)});
    } else if (look_.gridPanel) {
        // With the grabber at 5 the grid would start at 5 + 6 + 4 = 15. Otherwise it starts at 0
        // and the grabber, added later, lies over it.
        const double top = look_.grabberUnderGrid ? grabberTop + grabberHeight + 4 : 0;
        collectionView->setFrame({0, top, b.size.width, std::max(0.0, b.size.height - safeBottom - top)});
    } else {
        titleLabel->sizeToFit();
        const ui::Size title = titleLabel->frame().size;
        titleLabel->setFrame({stripSide, stripTitleTop, title.width, title.height});
        allButton->sizeToFit();
        const ui::Size all = allButton->frame().size;
        // The button is centred on the title's line: for a title 20 high and a button 34 high its
        // top is 20 + (20 - 34) / 2 = 13.
        allButton->setFrame({b.size.width - stripSide - all.width, stripTitleTop + (title.height - all.height) / 2, all.width, all.height});
        const double top = stripTitleTop + title.height + stripTitleGap;
        collectionView->setFrame({0, top, b.size.width, std::max(0.0, b.size.height - safeBottom - top)});
    }
    // The squares are a third of the width: a new width sizes them anew.
    if (collectionView->frame().size.width != laidOutWidth) layout_->invalidateLayout();
}

std::optional<ui::Size> MessagesMediaInputViewController::sizeForItem(ui::CollectionView& view, ui::CollectionViewFlowLayout&, const ui::IndexPath&) {
    // A width of 390 gives squares of 130. The lower bound of 1 keeps the size positive while the
    // view has no width yet.
    const double side = std::max(1.0, view.frame().size.width / 3);
    return ui::Size{side, side};
}

std::shared_ptr<ui::CollectionViewCell> MessagesMediaInputViewController::cellForItem(ui::CollectionView& view, const ui::IndexPath& path) {
    auto dequeued = view.dequeueReusableCell(cellIdentifier, path);
    const auto cell = std::dynamic_pointer_cast<MessagesMediaInputImageCollectionViewCell>(dequeued);
    // A cell of another type, or a path beyond the list, is handed back as it was dequeued.
    if (!cell || path.item < 0 || path.item >= int(libraryImages.size())) return dequeued;
    const auto& picture = libraryImages[size_t(path.item)];
    cell->imageView->setImage(picture.image);
    // A reused cell still carries the number of its former picture, so the number is copied before
    // the refresh.
    cell->selectedIndex = picture.selectedIndex;
    cell->refreshSelection();
    cell->selectIconView->setImage(selectIconImage_);
    if (look_.cellCornerRadius > 0) {
        cell->layer()->setCornerRadius(look_.cellCornerRadius);
        cell->setClipsToBounds(true);
    }
    return cell;
}

void MessagesMediaInputViewController::reload() {
    if (collectionView) collectionView->reloadData();
}

void MessagesMediaInputViewController::addLibraryImage(const ui::Image& image, const QString& name, int index) {
    // Names are unique in the list. This search comes before the index is looked at, so a known
    // name goes to the front even when append was asked for.
    const auto same = std::ranges::find(libraryImages, name, &LibraryImage::name);
    if (same != libraryImages.end()) {
        libraryImages.erase(same);
        libraryImages.insert(libraryImages.begin(), LibraryImage(image, name));
    } else if (index == append) {
        libraryImages.emplace_back(image, name);
    } else {
        // The callers pass the front or append; anything else lands at the nearer end.
        const auto at = std::clamp<qsizetype>(index, 0, qsizetype(libraryImages.size()));
        libraryImages.insert(libraryImages.begin() + at, LibraryImage(image, name));
    }
    reload();
}

void MessagesMediaInputViewController::removeAllLibraryImages() {
    libraryImages.clear();
    reload();
}

std::vector<std::pair<ui::IndexPath, std::shared_ptr<MessagesMediaInputImageCollectionViewCell>>>
MessagesMediaInputViewController::visiblePanelCells() const {
    std::vector<std::pair<ui::IndexPath, std::shared_ptr<MessagesMediaInputImageCollectionViewCell>>> cells;
    if (!collectionView) return cells;
    // The cells of the latest contents, not of the last pass.
    collectionView->layoutIfNeeded();
    for (const auto& shown : collectionView->visibleCells()) {
        const auto cell = std::dynamic_pointer_cast<MessagesMediaInputImageCollectionViewCell>(shown);
        const auto path = cell ? collectionView->indexPathForCell(*cell) : std::nullopt;
        // Paths beyond the list are dropped here, so callers may index libraryImages with the
        // returned items unchecked.
        if (path && path->item >= 0 && path->item < int(libraryImages.size())) cells.emplace_back(*path, cell);
    }
    // Sorted by item so that the first entry is the lowest visible picture, which
    // selectLibraryImage relies on.
    std::ranges::sort(cells, {}, [](const auto& entry) { return entry.first.item; });
    return cells;
}

// The strip scrolls sideways; the grid's edges along its scrolling are its top and bottom.
ui::CollectionViewScrollPosition MessagesMediaInputViewController::leadingEdge() const {
    return look_.gridPanel ? ui::CollectionViewScrollPosition::Top : ui::CollectionViewScrollPosition::Left;
}

ui::CollectionViewScrollPosition MessagesMediaInputViewController::trailingEdge() const {
    return look_.gridPanel ? ui::CollectionViewScrollPosition::Bottom : ui::CollectionViewScrollPosition::Right;
}

// Works in two steps for a picture out of sight: the first call only scrolls and still returns
// true, and a later call, once the cell is visible, sets the mark.
bool MessagesMediaInputViewController::selectLibraryImage(const QString& name) {
    const auto cells = visiblePanelCells();
    // With no visible cell this is -1; no index is lower, so the scroll below then uses the
    // trailing edge.
    const int firstVisible = cells.empty() ? -1 : cells.front().first.item;
    for (const auto& [path, cell] : cells) {
        auto& picture = libraryImages[size_t(path.item)];
        if (picture.name != name) continue;
        if (picture.selectedIndex != 0) return false;
        int highest = 0;
        for (const auto& other : libraryImages) highest = std::max(highest, other.selectedIndex);
        // The new number follows the highest one in the whole list, visible or not: marks 1 and 3
        // lead to 4, and gaps are not filled.
        picture.selectedIndex = highest + 1;
        cell->selectedIndex = picture.selectedIndex;
        cell->refreshSelection();
        collectionView->scrollToItem(path, trailingEdge(), true);
        return true;
    }
    const auto found = std::ranges::find(libraryImages, name, &LibraryImage::name);
    if (found == libraryImages.end()) return false;
    const int at = int(found - libraryImages.begin());
    // A picture before the visible ones is brought in at the leading edge, any other at the
    // trailing edge.
    collectionView->scrollToItem({0, at}, at < firstVisible ? leadingEdge() : trailingEdge(), true);
    return true;
}

void MessagesMediaInputViewController::clearSelection() {
    for (auto& picture : libraryImages) picture.selectedIndex = 0;
    for (const auto& [path, cell] : visiblePanelCells()) cell->selectIconView->setHidden(true);
}

void MessagesMediaInputViewController::refreshVisibleSelections() {
    // Only visible cells need this; the others take their number from the list in cellForItem.
    for (const auto& [path, cell] : visiblePanelCells()) {
        cell->selectedIndex = libraryImages[size_t(path.item)].selectedIndex;
        cell->refreshSelection();
    }
}

}  // namespace velkaro
