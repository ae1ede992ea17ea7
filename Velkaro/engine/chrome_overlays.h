#pragma once

#include "Velkaro/cues/player_look.h"
#include "Velkaro/model/setting.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace ui {
class View;
class ViewController;
}  // namespace ui

namespace velkaro {

class Cue;
class ScenePlayer;
class ScenePlayerRootViewController;
using OverlaySettings = SettingsByName;

// The overlays the chrome draws over a scene screen. The chrome registers a maker for each from above;
// without one the root makes none and the cues that ask for them still run and complete.

// A banner over the scene; the root hides it when the scene moves on.
class NotificationOverlay {
public:
    using Maker = std::function<std::shared_ptr<NotificationOverlay>()>;
    virtual ~NotificationOverlay() = default;
    virtual std::shared_ptr<ui::View> view() = 0;
    // Fills the banner from a cue's settings and slides it in.
    virtual void show(const OverlaySettings& settings) = 0;
    // Hides the banner; skip marks the end as not its own. The banner then runs didEndAction with the
    // flag (or its own ignore flag).
    virtual void hide(bool skip) = 0;
    std::function<void(bool skip)> didEndAction;

    static void setMaker(Maker maker);
    static std::shared_ptr<NotificationOverlay> make();
};

// The overlay picture above the scene; one per root screen, made when the root loads its view.
class OverlayImage {
public:
    using Maker = std::function<std::shared_ptr<OverlayImage>()>;
    virtual ~OverlayImage() = default;
    virtual std::shared_ptr<ui::View> view() = 0;
    // Reads "Intro Animation Images", "Loop Animation Images", "Animation Image Frame Rate", "Enable
    // Animation", "Hide When Goto Next Cue", "Enable Appear Animation", "Transition Type", "Enable
    // Disappear Animation" and the tap-action choice of the cue.
    virtual void configure(const OverlaySettings& settings, const std::shared_ptr<Cue>& cue) = 0;
    // Shows the picture, with its appear animation when enabled.
    virtual void show() = 0;
    virtual bool isVisible() const = 0;
    virtual bool hideWhenMoveCue() const = 0;
    virtual void hide() = 0;
    // Stops the frame animation and clears its frames.
    virtual void stopAnimation() = 0;
    std::function<void()> tapAction;
    // Runs when the overlay ends by itself.
    std::function<void()> didEndAction;

    static void setMaker(Maker maker);
    static std::shared_ptr<OverlayImage> make();
};

// The incoming-call pop-up a scene screen lays over itself; the maker picks the pop-up of the look.
class CallPopupOverlay {
public:
    using Maker = std::function<std::shared_ptr<CallPopupOverlay>(Appearance look)>;
    virtual ~CallPopupOverlay() = default;
    virtual std::shared_ptr<ui::View> view() = 0;
    // Pins the pop-up to the top of its superview, above the screen's top edge so show can slide it in.
    virtual void attachToSuperview() = 0;
    // Fills the pop-up from the pop-up cue (its island frames) and its merged call settings.
    virtual void configure(const std::shared_ptr<Cue>& cue, const OverlaySettings& settings) = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
    // Stops the call-time timer.
    virtual void stopTimers() = 0;
    // Finishing the call with moveToNextCue runs didEndAction; without it the pop-up only hides.
    bool moveToNextCue = false;
    bool advanceOnAnswer = false;
    std::function<void()> didEndAction;
    // Runs first when the call ends, for the screen under the pop-up to take up what it paused.
    std::function<void()> didFinishCallback;

    static void setMaker(Maker maker);
    static std::shared_ptr<CallPopupOverlay> make(Appearance look);
};

// The island's charging banner, one per root screen, laid over the island picture; a plain view when
// the chrome registers none.
class DynamicIslandChargingSlot {
public:
    using Maker = std::function<std::shared_ptr<ui::View>()>;
    static void setMaker(Maker maker);
    static std::shared_ptr<ui::View> make();
};

// The chroma-key panel that Shift with C and H toggles over the root; the chrome registers it. Without
// one the chord does nothing. The panel runs close when it is closed from within.
class ChromaPanelSlot {
public:
    using Maker = std::function<std::shared_ptr<ui::ViewController>(std::function<void()> close)>;
    static void setMaker(Maker maker);
    static std::shared_ptr<ui::ViewController> make(std::function<void()> close);
};

// The moment of being plugged in that a lock screen of the newest look plays as it opens: the root's
// charging banner in the island while the status bar's sides vanish. The chrome registers the sequence;
// without one a screen makes none and opens without it.
class LockScreenCharging {
public:
    // What the sequence acts on besides the root's island and status bar.
    struct Screen {
        std::weak_ptr<ScenePlayerRootViewController> root;
        // Used without a root.
        std::weak_ptr<ScenePlayer> player;
        // Hidden with the status bar's sides; none when the screen has no such control.
        std::weak_ptr<ui::View> topRightSlideView;
        // Starts the screen's unlock timer for a delay.
        std::function<void(double delay)> scheduleUnlock;
    };
    using Maker = std::function<std::shared_ptr<LockScreenCharging>(Screen screen)>;
    virtual ~LockScreenCharging() = default;

    // At the screen's set-up: ends an earlier run, reads the switch and defers an automatic unlock while
    // the banner is due. Returns whether the unlock was deferred (the screen then must not schedule it).
    virtual bool setUp(bool chargingSwitch, std::optional<double> automaticUnlockDelay) = 0;
    // Once the screen's set-up has completed: plays the moment when it is due.
    virtual void showDynamicIslandCharging() = 0;
    // Ends the moment at once: restoreIsland when the screen unlocks, not at the scene's end.
    virtual void hideDynamicIslandCharging(bool restoreIsland) = 0;

    static void setMaker(Maker maker);
    static std::shared_ptr<LockScreenCharging> make(Screen screen);
};

}  // namespace velkaro
