#pragma once

#include "Velkaro/model/setting.h"
#include "platform/ui/values/geometry.h"

#include <QImage>
#include <QString>

#include <functional>
#include <map>
#include <memory>

namespace ui {
class View;
}

namespace velkaro {

class Cue;
class SettingType;

// The root screen of a running scene as the cues see it; the engine's root screen implements it.
class CueStage {
public:
    using Action = std::function<void()>;
    virtual ~CueStage() = default;

    // What the performer's next command runs; empty clears it.
    virtual void setNextStepAction(Action action) = 0;
    // Presents the cached screen of the cue's scene key with the cue's settings, then runs completion and
    // shows the root view; without a cached screen only runs completion and shows the root view.
    virtual void presentCueScreen(const std::shared_ptr<Cue>& cue, bool animated, Action completion) = 0;
    // The same with settings other than the cue's own (a call cue's merged with its call group).
    virtual void presentCueScreen(const std::shared_ptr<Cue>& cue, const SettingsByName& settings, bool animated,
                                  Action completion) = 0;

    // Overlays over the screen on show; the chrome draws them, and without it they show nothing.
    // The imitated alert of "Title", "Message", "Type", "On Dismiss" and "Button Data File".
    virtual void showAlert(const SettingsByName& settings) = 0;
    // Runs when a button ends an alert whose "On Dismiss" goes on to the next cue.
    virtual void setDidEndAlertAction(Action action) = 0;
    // The overlay picture configured from the cue's settings, then shown.
    virtual void showOverlayImage(const SettingsByName& settings, const std::shared_ptr<Cue>& cue) = 0;
    // Runs when the overlay picture ends by itself.
    virtual void setOverlayImageEndAction(Action action) = 0;
    // A notification banner over the screen; endAction (may be empty) runs when the newest banner ends
    // by itself.
    virtual void showNotificationOverlay(const SettingsByName& settings, Action endAction) = 0;
    // The incoming-call pop-up over the screen on show; false when no screen is on show.
    virtual bool installCallOverlay(const SettingsByName& settings, const std::shared_ptr<Cue>& cue) = 0;
    // What the screen on show runs when its step ends by itself; nothing without a screen on show.
    virtual void setCurrentScreenDidEndAction(Action action) = 0;

    // The full-screen gesture layer of the tap overlays.
    virtual void setOverlayTapCallback(Action callback) = 0;
    virtual void setOverlaySwipeCallback(Action callback) = 0;
    // Whether a point (in the root view) lies in the running overlay's area; empty clears it.
    virtual void setOverlayHitTestCallback(std::function<bool(ui::Point)> callback) = 0;
    virtual std::shared_ptr<ui::View> rootView() = 0;

    // The black screen-off layer and its tap.
    virtual void setBlackViewHidden(bool hidden) = 0;
    virtual void setBlackViewTapRequirement(int taps, int touches) = 0;
    virtual void currentScreenDidTurnBackOn() = 0;

    // Theme values that live on the root.
    virtual void setResetMode(const QString& mode) = 0;
    virtual void setLockImage(const QImage& image) = 0;
    virtual void setHomeImage(const QImage& image) = 0;
    // The status bar re-reads the player's status values and look.
    virtual void statusValuesDidChange() = 0;
};

}  // namespace velkaro
