#pragma once

#include "Velkaro/scenes/system/home/home_screen_look.h"

#include <memory>
#include <optional>

namespace ui {
class View;
class ViewController;
}  // namespace ui

namespace velkaro {

class HomeDockView;
class HomeScreenCollectionViewController;
class HomeSearchView;

// The views of a home screen that take part in its transitions: the screen, the page shown, the dock
// and the search pill (none where the screen shows no pill).
struct HomeScreenParts {
    ui::ViewController& screen;
    HomeScreenCollectionViewController* page;
    HomeDockView& dock;
    HomeSearchView* pill;
};

// The view the previous screen shrinks into for a "Zoom Out Index": the picture of a page icon, or
// past the page's icons a view of the dock's row (dividers counted) while the index stays below the
// number of dock icons. None for a negative index, one beyond the icons or a cell not on screen.
std::shared_ptr<ui::View> homeZoomOutTarget(const HomeScreenParts& parts, double index, std::size_t dockIcons);

// The previous screen shrinks into target while the page grows from 0.8 and the dock drops in.
void armHomeZoomOut(const HomeScreenParts& parts, ui::View& target);
// The icons shrink into place from five times their size, ring by ring from the centre, while the dock
// (and, where the timing says, the pill) rises in.
void armHomeZoomIn(const HomeScreenParts& parts, const HomeZoomTiming& timing);
// The icon grows into the next screen while the other icons fade and the dock (and, where the timing
// says, the pill) sink out.
void armHomeLaunch(const HomeScreenParts& parts, ui::View& icon, const HomeZoomTiming& timing);
// Forgets what an earlier step armed, before a new step arms its own.
void clearHomeModifiers(const HomeScreenParts& parts);
// Once the screen shows, the arrival modifiers leave the page and the dock alone.
void disarmHomeArrival(const HomeScreenParts& parts);

}  // namespace velkaro
