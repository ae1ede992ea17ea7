#pragma once

#include "Velkaro/scenes/calls/facetime/facetime_look.h"
#include "platform/ui/values/geometry.h"

#include <memory>
#include <optional>

namespace ui {
class Control;
class View;
}  // namespace ui

namespace velkaro {

class FaceTimeSceneViewController;

// What FaceTime's controls draw differently by form: the top bar each form builds, its accept and
// decline buttons, what shows while the call connects. The look's form picks the body; the screen owns
// it and drives the call, the camera picture and the views every form shares.
class FaceTimeBody {
public:
    virtual ~FaceTimeBody() = default;
    FaceTimeBody(const FaceTimeBody&) = delete;
    FaceTimeBody& operator=(const FaceTimeBody&) = delete;

    // The body of the form, laying out the screen's views.
    static std::unique_ptr<FaceTimeBody> make(FaceTimeForm form, FaceTimeSceneViewController& screen);

    // Once, when the view loads: the top bar; then, over the buttons on the camera picture, the controls
    // the form has below.
    virtual void build(const std::shared_ptr<ui::View>& root) = 0;
    virtual void buildLowerControls(const std::shared_ptr<ui::View>&) {}
    // Each step, once the ringing body is set up: what a step before left is put back.
    virtual void prepareStep() {}
    // Each step: the accept and decline buttons.
    virtual void applyCallButtons() = 0;
    // The top bar's pictures, in a look whose controls are the top bar.
    virtual void applyBarPictures() {}
    // The call starts connecting, animated or at once; and has connected.
    virtual void beginConnecting(bool animated) = 0;
    virtual void endConnecting() = 0;
    // The flip button over the camera picture, full screen or in the corner at picture.
    virtual void layoutFlipButton(bool full, const ui::Rect& picture);
    // The top of the column of call buttons the corner picture keeps clear of, once laid out.
    virtual std::optional<double> buttonColumnTop() const { return std::nullopt; }
    // Presses and releases of the accept or decline button, presses of the end button, the mic's tap.
    virtual void callButtonHeld(ui::Control&, bool) {}
    virtual void endButtonHeld(bool) {}
    virtual void toggleMic(ui::Control&) {}

protected:
    explicit FaceTimeBody(FaceTimeSceneViewController& screen) : screen_(screen) {}

    // The screen owns the body, so it outlives it.
    FaceTimeSceneViewController& screen_;
};

}  // namespace velkaro
