#pragma once

#include "Velkaro/cues/player_look.h"

#include <functional>
#include <memory>

namespace ui {
class View;
}

namespace velkaro {

class ScenePlayer;

// The styles a cue's "StatusBar Style" gives the Dynamic Island: a call that expands and counts, the
// lock, or a coloured pill.
enum class DynamicIslandStyle { call, lock, blue, green, gray };

// What the scene screens set on the imitated status bar; the bar draws it with the player's values,
// which alone hold what the theme sets (the network and the location arrow among them).
struct StatusBarState {
    enum class Content { dark, light };
    using Dot = StatusBarDotMode;

    bool visible = true;
    // A step's own hiding, over what the cues chose: an open menu, a camera, a forced landscape. It lasts
    // as long as the step: every screen's set-up clears it before the cue's settings apply.
    bool hiddenForStep = false;
    // Running system 26 on, for the step as hiddenForStep: the bar takes the label colour of the interface
    // style over the screen's scrolling content, whatever "StatusBar" chose.
    bool followsScrollEdge = false;
    bool disableAnimation = false;
    bool enableAirplane = false;
    Dot statusDotMode = Dot::none;
    Content statusBarStyle = Content::dark;
    bool enableStatusColor = false;
    bool enablePhoneIcon = false;
    bool enableDynamicIslandMode = false;
    bool enableDynamicIslandMode2 = false;
    // The padlock beside the time, as a call rings on a locked phone with a home button.
    bool showsLock = false;
    // The microphone mark in place of the signal bars, as a video call rings on a locked island phone.
    bool enableMicIndicator = false;
    // The time left out for the current screen, beside what the theme hides; the bar fades it unless
    // disableAnimation.
    bool hidesTimeForCue = false;
    // Island call layout: the middle gap the bar leaves for the island.
    double middleSpaceWidth = 0;
    double middleSpaceX = 0;
};

// The imitated status bar as the root screen holds it. The chrome registers a maker from above; without
// one the root keeps an empty slot and works on.
class StatusBarHost {
public:
    using Maker = std::function<std::shared_ptr<StatusBarHost>()>;
    virtual ~StatusBarHost() = default;

    virtual std::shared_ptr<ui::View> view() = 0;
    // Re-reads the state and the player's status values and look; animated unless disableAnimation.
    virtual void update(const StatusBarState& state, const ScenePlayer& player) = 0;
    // Where a screen's own views go to show inside the bar, above what it draws; the whole view unless
    // the bar keeps its drawing in a view of its own.
    virtual std::shared_ptr<ui::View> accessoryHolder() { return view(); }

    static void setMaker(Maker maker);
    static std::shared_ptr<StatusBarHost> make();
};

}  // namespace velkaro
