/*
 * Writes enabled flags, identifiers and modifiers onto a home screen's views, from which the
 * shared-element transition takes its movements; nothing here starts an animation. HomeScreenParts
 * names the views, and its page and pill may be null, in which case their share is left out. A
 * step clears the old modifiers first and then arms its arrival, while a launch arms at the tap
 * and replaces what the arrival left on the same views. Several functions read bounds and cell
 * positions as they stand, so layout has to be finished before they run.
 */
#include "Velkaro/scenes/system/home/home_screen_transitions.h"

#include "Velkaro/scenes/system/home/home_dock_view.h"
#include "Velkaro/scenes/system/home/home_screen_collection_view_cell.h"
#include "Velkaro/scenes/system/home/home_screen_collection_view_controller.h"
#include "Velkaro/scenes/system/home/home_search_view.h"
#include "platform/ui/controllers/shared_element_transition.h"

#include <cmath>
#include <vector>

namespace velkaro {

namespace {

using Modifiers = ui::SharedElementModifiers;
using Transition = ui::SharedElementTransition;

constexpr double fadeLength = 0.8;
constexpr double pageDelay = 0.2;
constexpr double cascadeStep = 0.015;
constexpr double sinkDepth = 100;

Modifiers fadedOut(std::optional<double> duration = std::nullopt, bool normalSnapshot = false) {
    Modifiers modifiers = Modifiers::fade();
    modifiers.duration = duration;
    if (normalSnapshot) modifiers.snapshot = Modifiers::Snapshot::normal;
    return modifiers;
}

Modifiers moved(double y) {
    Modifiers modifiers;
    modifiers.translation = Modifiers::Translation{0, y, 0};
    return modifiers;
}

void arm(ui::View& view, const Modifiers& modifiers) {
    Transition::setEnabled(view, true);
    Transition::setModifiers(view, modifiers);
}

// The pill's content and blur fade while the pill itself moves as given.
void armPill(HomeSearchView& pill, const Modifiers& pillItself, std::optional<double> duration) {
    Transition::setModifiers(*pill.effectView, fadedOut(duration));
    Transition::setModifiers(*pill.label, fadedOut(duration, true));
    Transition::setModifiers(*pill.imageView, fadedOut(duration, true));
    arm(pill, pillItself);
}

}  // namespace

// These checks come before the cast below, because converting NaN or infinity to an integer is
// undefined.
std::shared_ptr<ui::View> homeZoomOutTarget(const HomeScreenParts& parts, double index, std::size_t dockIcons) {
    // Fractions name no icon: the index counts whole icons.
    if (!std::isfinite(index) || index < 0 || !parts.page) return nullptr;
    const auto k = static_cast<std::size_t>(index);
    const std::size_t pageIcons = parts.page->items.size();
    if (k < pageIcons) {
        const auto cell = std::dynamic_pointer_cast<HomeScreenCollectionViewCell>(
            parts.page->collectionView->cellForItem({0, int(k)}));
        return cell ? std::static_pointer_cast<ui::View>(cell->imageView) : nullptr;
    }
    // With 2 page icons and 2 dock icons, index 3 gives position 1, the second view of the row,
    // and index 4 gives position 2, which is refused.
    const std::size_t position = k - pageIcons;
    const auto& row = parts.dock.arrangedSubviews();
    if (position >= dockIcons || position >= row.size()) return nullptr;
    return row[position];
}

// The target's size is read here, at the moment of arming, so a target not yet laid out would give
// the previous screen a wrong size to shrink to.
void armHomeZoomOut(const HomeScreenParts& parts, ui::View& target) {
    Transition::setEnabled(parts.screen, true);
    Transition::setIdentifier(target, ui::previousScreenIdentifier);
    Modifiers shrinkTarget;
    shrinkTarget.size = target.bounds().size;
    shrinkTarget.snapshot = Modifiers::Snapshot::layerRender;
    arm(target, shrinkTarget);
    if (parts.page) {
        Transition::setEnabled(*parts.page, true);
        Modifiers page = fadedOut();
        page.scale = 0.8;
        arm(*parts.page->collectionView, page);
    }
    // With y growing downwards, the negative move puts the dock's starting point 100 above its
    // place, at 0.8 of its size and fully transparent.
    Modifiers dock = moved(-sinkDepth);
    dock.scale = 0.8;
    dock.opacity = 0;
    arm(parts.dock, dock);
}

// The dock's blur and stack fade on their own while the dock as a whole follows the timing's
// arrival. Without a page the function ends after the dock and pill.
void armHomeZoomIn(const HomeScreenParts& parts, const HomeZoomTiming& timing) {
    Transition::setEnabled(parts.screen, true);
    Transition::setEnabled(parts.dock, true);
    Transition::setModifiers(*parts.dock.effectView, fadedOut(fadeLength));
    arm(*parts.dock.stackParentView, fadedOut(fadeLength, true));
    Transition::setModifiers(parts.dock, timing.dockArrival);
    if (parts.pill && timing.pillRises) armPill(*parts.pill, timing.dockArrival, fadeLength);
    if (!parts.page) return;
    auto& page = *parts.page;
    auto& collection = *page.collectionView;
    Transition::setEnabled(page, true);
    Transition::setEnabled(*page.view(), true);
    const ui::Rect bounds = collection.bounds();
    const ui::Point centre{bounds.midX(), bounds.midY()};
    Modifiers cascade;
    cascade.delay = pageDelay;
    cascade.cascade = Modifiers::RadialCascade{cascadeStep, centre, true};
    arm(collection, cascade);
    // Covers the cells on screen at this moment, so the collection must have been reloaded and
    // laid out. A cell of another class skips the label but still gets the translation below.
    for (const auto& cell : collection.visibleCells()) {
        if (const auto icon = std::dynamic_pointer_cast<HomeScreenCollectionViewCell>(cell)) {
            Transition::setModifiers(*icon->countLabel, moved(0));
        }
        // A copy of the timing's icon modifiers in which only the translation differs from cell to
        // cell. It is half the cell's offset from the centre: a cell 100 to the right and 40 below
        // gets 50 and 20, so the icons draw in from further out.
        Modifiers modifiers = timing.icon;
        const ui::Point at = cell->center();
        modifiers.translation = Modifiers::Translation{(at.x - centre.x) * 0.5, (at.y - centre.y) * 0.5, 0};
        Transition::setModifiers(*cell, modifiers);
    }
}

// The identifier pairs the icon with the next screen. The other views get modifiers for leaving,
// so this has to run before the next screen is asked for.
void armHomeLaunch(const HomeScreenParts& parts, ui::View& icon, const HomeZoomTiming& timing) {
    // Without the screen taking part nothing would fade or sink.
    Transition::setEnabled(parts.screen, true);
    Transition::setEnabled(parts.dock, true);
    Transition::setEnabled(icon, true);
    Transition::setIdentifier(icon, ui::nextScreenIdentifier);
    Transition::setModifiers(*parts.dock.effectView, fadedOut());
    arm(*parts.dock.stackParentView, fadedOut(std::nullopt, true));
    Transition::setModifiers(parts.dock, moved(sinkDepth));
    if (parts.pill && timing.pillRises) armPill(*parts.pill, moved(sinkDepth), std::nullopt);
    if (!parts.page) return;
    Transition::setEnabled(*parts.page, true);
    Transition::setEnabled(*parts.page->view(), true);
    Transition::setEnabled(*parts.page->collectionView, true);
    // The collection may still hold the delay and cascade of the zoom-in or the scale of the
    // zoom-out. Clearing them leaves the fade to the cells alone.
    Transition::clearModifiers(*parts.page->collectionView);
    for (const auto& cell : parts.page->collectionView->visibleCells()) Transition::setModifiers(*cell, fadedOut());
}

// Only modifiers go; the enabled flags stay as they were. Cells are not in the list: zoom-in and
// launch write new modifiers onto the visible ones.
void clearHomeModifiers(const HomeScreenParts& parts) {
    std::vector<ui::View*> views{&parts.dock, parts.dock.effectView.get(), parts.dock.stackParentView.get()};
    if (parts.pill) views.insert(views.end(), {parts.pill, parts.pill->effectView.get(), parts.pill->label.get(), parts.pill->imageView.get()});
    if (parts.page) views.push_back(parts.page->collectionView.get());
    for (ui::View* view : views) Transition::clearModifiers(*view);
}

// The modifiers themselves stay in place. Anything that animates later has to switch these views
// on again, as armHomeLaunch does.
void disarmHomeArrival(const HomeScreenParts& parts) {
    if (parts.page) {
        Transition::setEnabled(*parts.page, false);
        Transition::setEnabled(*parts.page->collectionView, false);
    }
    Transition::setEnabled(parts.dock, false);
}

}  // namespace velkaro
