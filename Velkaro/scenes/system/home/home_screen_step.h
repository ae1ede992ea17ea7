#pragma once

#include "Velkaro/cues/screen_cues.h"
#include "Velkaro/scenes/kit/screen_look.h"
#include "Velkaro/scenes/system/home/home_dock_view.h"
#include "Velkaro/scenes/system/home/home_icon_entry.h"
#include "Velkaro/scenes/system/home/home_screen_look.h"

#include <memory>
#include <vector>

namespace velkaro {

class Cue;
class ScreenHost;

// What both home screens keep from one step to the next.
struct HomeScreenState {
    std::vector<HomeIconEntry> dockItems;
    bool tapAnyToLaunch = false;
    // Kept from the last cue that set it.
    ui::Color titleColor = ui::Color::whiteColor();
    // Kept when a cue of another type shows the screen.
    bool useTransition = false;
    // While the player prepares the scene no effect is armed.
    bool preparing = false;
};

// The set-up both home screens share: their pictures, the dock from its file, laid out and blurred, the
// title colour and whether the zoom-in runs (the step's home cue says; none for a cue of another type).
// Hands back the pictures for the pages.
HomePictures setUpHomeStep(HomeScreenState& state, HomeDockView& dock, const HomeScreenCue::Settings& settings,
                           const HomeScreenLook& look, const ScreenLook& screenLook, ScreenHost& host,
                           const HomeScreenCue* cue);

}  // namespace velkaro
