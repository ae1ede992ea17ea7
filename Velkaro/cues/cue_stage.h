#pragma once

#include "platform/ui/values/geometry.h"

#include <QImage>
#include <QString>

#include <functional>
#include <memory>

namespace ui {
class View;
}

namespace velkaro {

class Cue;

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
