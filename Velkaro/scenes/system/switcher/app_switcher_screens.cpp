/*
 * Runs the three stages of the card carousel: a full-size picture, a horizontal list of cards, and
 * a full-size picture of the chosen app. The screens don't navigate themselves; each reports
 * through its didEndAction, and whoever set that callback decides what comes next. The list passes
 * the chosen app, or null once its last card has been removed. Pictures that should turn into one
 * another between two screens carry the same transition identifier, so the identifiers and
 * modifiers must be in place before the next screen is requested.
 */
#include "Velkaro/scenes/system/switcher/app_switcher_screens.h"

#include "Velkaro/scenes/system/switcher/app_switcher_collection_view_cell.h"
#include "platform/foundation/dispatch.h"
#include "platform/ui/controllers/shared_element_transition.h"
#include "platform/ui/controllers/storyboard_registry.h"
#include "platform/ui/gestures/tap_gesture_recognizer.h"
#include "platform/ui/layers/make.h"

namespace velkaro {

namespace {

using Transition = ui::SharedElementTransition;
using Modifiers = ui::SharedElementModifiers;

constexpr double arrivalLength = 0.8;
constexpr double departureLength = 1.0;
constexpr double chosenLength = 0.1;
constexpr double topZ = 1000;

// The image fills the view at its own proportions, so one side may overflow; clipping keeps that
// part from drawing outside the view.
std::shared_ptr<ui::ImageView> filledImageView() {
    auto view = ui::make<ui::ImageView>();
    view->setContentMode(ui::ContentMode::ScaleAspectFill);
    view->setClipsToBounds(true);
    return view;
}

Modifiers lasting(double seconds) {
    Modifiers modifiers;
    modifiers.duration = seconds;
    return modifiers;
}

// The blur over the background and the dock, behind the cards: the blur alone, no material colour.
std::shared_ptr<CustomBlurEffectView> backgroundBlur() {
    auto blur = ui::make<CustomBlurEffectView>();
    blur->setBlurRadius(CustomBlurEffect::defaultRadius);
    blur->setMaterialAlpha(0);
    blur->applyMaterialAlpha();
    return blur;
}

// The card's transform folded into its frame.
void foldTransform(ui::View& cell) {
    // The frame has to be read before the transform is reset, since it includes the transform. A
    // card 200 points wide scaled to 0.9 ends up with a real width of 180, on the same spot.
    // Folding a card twice changes nothing more.
    const ui::Rect frame = cell.frame();
    cell.layer()->setTransform(ui::Transform3D::identity());
    cell.setFrame(frame);
}

}  // namespace

void AppSwitcherInitialViewController::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    view()->setBackgroundColor(ui::Color::black());
    backgroundImageView = filledImageView();
    dockView = ui::make<HomeDockView>();
    imageView = filledImageView();
    imageView->setUserInteractionEnabled(true);
    // The recognizer belongs to a view this screen owns, so the handler holds the screen weakly; a
    // strong pointer would keep both alive in a cycle.
    imageView->addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>(
        foundation::guard(std::weak_ptr(std::static_pointer_cast<AppSwitcherInitialViewController>(shared_from_this())),
                          [](AppSwitcherInitialViewController& screen, ui::GestureRecognizer& tap) {
                              if (tap.state() == ui::GestureRecognizerState::Recognized && screen.didEndAction) screen.didEndAction();
                          })));
    Transition::setIdentifier(*imageView, imageIdentifier);
    backgroundBlurView = backgroundBlur();
    Transition::setIdentifier(*backgroundBlurView, blurIdentifier);
    // Later subviews lie on top: the picture covers the blur, which in turn covers the dock and
    // the background.
    view()->addSubview(backgroundImageView);
    view()->addSubview(dockView);
    view()->addSubview(backgroundBlurView);
    view()->addSubview(imageView);
}

void AppSwitcherInitialViewController::viewDidLayoutSubviews() {
    ui::ViewController::viewDidLayoutSubviews();
    backgroundImageView->setFrame(view()->bounds());
    backgroundBlurView->setFrame(view()->bounds());
    imageView->setFrame(view()->bounds());
    dockView->placeInSuperview();
}

// The screen asks to move on as soon as it has appeared, without waiting for a tap. The callback
// stays set, so a tap can ask a second time and the receiver must tolerate repeats.
void AppSwitcherInitialViewController::viewDidAppear(bool animated) {
    ui::ViewController::viewDidAppear(animated);
    if (didEndAction) didEndAction();
}

void AppSwitcherListViewController::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    backgroundImageView = filledImageView();
    dockView = ui::make<HomeDockView>();
    backgroundBlurView = backgroundBlur();
    view()->setBackgroundColor(ui::Color::clear());
    view()->addSubview(backgroundImageView);
    view()->addSubview(dockView);
    view()->addSubview(backgroundBlurView);
    layout = std::make_shared<VnCarouselFlowLayout>();
    layout->setScrollDirection(ui::CollectionViewScrollDirection::Horizontal);
    collectionView = ui::make<ui::CollectionView>(ui::Rect{}, layout);
    const auto self = std::static_pointer_cast<AppSwitcherListViewController>(shared_from_this());
    collectionView->setDataSource(self);
    collectionView->setCollectionDelegate(self);
    collectionView->setBackgroundColor(ui::Color::clear());
    collectionView->setShowsHorizontalScrollIndicator(false);
    collectionView->setContentInsetAdjustmentBehavior(ui::ContentInsetAdjustmentBehavior::Never);
    view()->addSubview(collectionView);
    const ui::Size screen = screenSize;
    layout->setMinimumLineSpacing(20);
    layout->setSectionInset({0, 40, 0, 40});
    // On a screen of 390 by 844 points a card measures 260 by about 642.7: two thirds of each
    // side, plus 80 points of height.
    layout->setItemSize({screen.width * 2 / 3, screen.height * 2 / 3 + 80});
    collectionView->registerCell(cellIdentifier, [](const QString&) {
        return std::dynamic_pointer_cast<ui::CollectionViewCell>(
            ui::StoryboardRegistry::shared().loadNib(AppSwitcherCollectionViewCell::nibName));
    });
}

void AppSwitcherListViewController::viewDidLayoutSubviews() {
    ui::ViewController::viewDidLayoutSubviews();
    backgroundImageView->setFrame(view()->bounds());
    backgroundBlurView->setFrame(view()->bounds());
    collectionView->setFrame(view()->bounds());
    dockView->placeInSuperview();
    // Runs after the collection view has its new frame, so the visible cards keep their
    // transformed size as a plain frame.
    for (const auto& cell : collectionView->visibleCells()) foldTransform(*cell);
}

void AppSwitcherListViewController::viewWillAppear(bool animated) {
    ui::ViewController::viewWillAppear(animated);
    // Reset on every appearance, so the layout can tell a screen still arriving from one that has
    // settled; viewDidAppear sets it again.
    layout->didAppear = false;
}

void AppSwitcherListViewController::viewDidAppear(bool animated) {
    ui::ViewController::viewDidAppear(animated);
    layout->didAppear = true;
}

// Cards are reused, so texts, pictures, callback, visibility and identifier are all written again
// for the row, even when the value is empty.
std::shared_ptr<ui::CollectionViewCell> AppSwitcherListViewController::cellForItem(ui::CollectionView& view,
                                                                                  const ui::IndexPath& path) {
    auto dequeued = view.dequeueReusableCell(cellIdentifier, path);
    const auto card = std::dynamic_pointer_cast<AppSwitcherCollectionViewCell>(dequeued);
    if (!card || path.item >= int(apps.size())) return dequeued;
    const AppSwitcherApp& app = *apps[std::size_t(path.item)];
    // A title goes to one of two labels and the other is emptied: "Mail" with the subtitle "Inbox"
    // uses titleView, while "Maps" without a subtitle uses centralTitleView.
    card->titleView->setText(app.subtitle.isEmpty() ? QString() : app.title);
    card->centralTitleView->setText(app.subtitle.isEmpty() ? app.title : QString());
    card->subtitleView->setText(app.subtitle);
    card->calibrateColors(calibrated);
    card->didRemoveCallback = foundation::guard(
        std::weak_ptr(std::static_pointer_cast<AppSwitcherListViewController>(shared_from_this())),
        // The card owns this callback, so it is alive whenever the callback runs.
        [thrown = card.get()](AppSwitcherListViewController& list) { list.remove(*thrown); });
    // A card that was thrown away is hidden and may come back here for another row.
    card->setHidden(false);
    card->iconView->setImage(app.icon);
    card->imageView->setImage(app.screenshot);
    // Clears an identifier left from an earlier use as the first or the selected card; otherwise
    // two pictures could claim the same partner.
    Transition::setIdentifier(*card->imageView, {});
    card->fitSnapshotsTo(screenSize);
    const ui::Size screen = screenSize;
    // Outside home mode the first card's picture is the counterpart of the initial screen's
    // picture. In home mode row 0 has no such partner and arrives like the other rows.
    if (path.item == 0 && !useHomeMode) {
        Transition::setIdentifier(*card->imageView, AppSwitcherInitialViewController::imageIdentifier);
        Transition::setModifiers(*card->imageView, lasting(arrivalLength));
        Transition::setModifiers(*card, lasting(arrivalLength));
    } else {
        Transition::setEnabled(*card, true);
        Transition::setModifiers(*card->imageView, lasting(arrivalLength));
        Modifiers arriving = lasting(arrivalLength);
        // The offset grows to the left with the row: at a width of 390, row 0 gets x = 0 and row 2
        // gets x = -520, each at full screen size and half the screen's height.
        arriving.position = ui::Point{path.item * screen.width / -1.5, screen.height * 0.5};
        arriving.size = screen;
        Transition::setModifiers(*card, arriving);
    }
    return card;
}

void AppSwitcherListViewController::didSelectItem(ui::CollectionView& view, const ui::IndexPath& path) {
    if (path.item >= int(apps.size())) return;
    const double width = screenSize.width, height = screenSize.height;
    const int chosen = path.item;
    for (const auto& cell : view.visibleCells()) {
        const auto row = view.indexPathForCell(*cell);
        if (!row) continue;
        foldTransform(*cell);
        Modifiers leaving = lasting(departureLength);
        // With row 3 chosen and a width of 390, row 2 gets x = 780, row 4 gets x = -780 and the
        // chosen card itself x = 0.
        leaving.position = ui::Point{(row->item - chosen) * -width * 2, height * 0.5};
        // Lower rows stay above higher ones: row 2 gets 998 and row 3 gets 997.
        leaving.zPosition = topZ - row->item;
        Transition::setModifiers(*cell, leaving);
        if (const auto card = std::dynamic_pointer_cast<AppSwitcherCollectionViewCell>(cell)) {
            Modifiers fading = Modifiers::fade();
            fading.duration = departureLength;
            Transition::setModifiers(*card->containerView, fading);
        }
    }
    // The loop has also given the chosen card a fading container, so its picture is set apart
    // here: it shares the final screen's identifier and is kept from fading. If the card has no
    // cell, this is skipped and the choice is still reported.
    if (const auto card = std::dynamic_pointer_cast<AppSwitcherCollectionViewCell>(view.cellForItem(path))) {
        foldTransform(*card);
        Transition::setIdentifier(*card->imageView, selectedIdentifier);
        Modifiers grows = lasting(chosenLength);
        grows.forceNoFade = true;
        grows.zPosition = topZ - chosen;
        Transition::setModifiers(*card->imageView, grows);
    }
    if (didEndAction) didEndAction(apps[std::size_t(chosen)]);
}

// The row is looked up at once, while the card is still in the collection view, but the deletion
// waits for the main queue so that it doesn't run inside the card's own callback.
void AppSwitcherListViewController::remove(const ui::CollectionViewCell& card) {
    const auto path = collectionView->indexPathForCell(card);
    if (!path) return;
    foundation::DispatchQueue::main().async(foundation::guard(
        std::weak_ptr(std::static_pointer_cast<AppSwitcherListViewController>(shared_from_this())),
        [row = path->item](AppSwitcherListViewController& list) {
            // The list may have shrunk between queuing and running, so the row is checked again
            // before erasing.
            if (row >= int(list.apps.size())) return;
            // The data goes before the cell, because cellForItem reads apps by row while the
            // collection view updates.
            list.apps.erase(list.apps.begin() + row);
            list.collectionView->deleteItems({{0, row}});
            list.layout->invalidateLayout();
            if (list.apps.empty() && list.didEndAction) list.didEndAction(nullptr);
        }));
}

void AppSwitcherFinalViewController::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    view()->setBackgroundColor(ui::Color::black());
    backgroundImageView = filledImageView();
    imageView = filledImageView();
    // The same identifier as the chosen card's picture, which makes this view the full-screen end
    // of its growth.
    Transition::setIdentifier(*imageView, AppSwitcherListViewController::selectedIdentifier);
    Transition::setModifiers(*imageView, lasting(0.5));
    view()->addSubview(backgroundImageView);
    view()->addSubview(imageView);
    Transition::setEnabled(*this, true);
}

void AppSwitcherFinalViewController::viewDidLayoutSubviews() {
    ui::ViewController::viewDidLayoutSubviews();
    backgroundImageView->setFrame(view()->bounds());
    imageView->setFrame(view()->bounds());
}

// The callback is taken out of the member before it runs, so a later appearance finds none, and
// the callback may install a new one without destroying itself while running.
void AppSwitcherFinalViewController::viewDidAppear(bool animated) {
    ui::ViewController::viewDidAppear(animated);
    // Once per set-up.
    if (const auto action = std::exchange(didEndAction, nullptr)) action();
}

}  // namespace velkaro
