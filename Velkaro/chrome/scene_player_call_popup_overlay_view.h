#pragma once

#include "Velkaro/chrome/scene_player_call_popup_overlay_base_view.h"

namespace ui {
class PanGestureRecognizer;
class VisualEffectView;
}  // namespace ui

namespace velkaro {

// The incoming-call pop-up before os17: a dark blurred card that slides down; a tap answers inside it,
// a drag up dismisses it.
class ScenePlayerCallPopupOverlayView : public ScenePlayerCallPopupOverlayBaseView {
public:
    using ScenePlayerCallPopupOverlayBaseView::ScenePlayerCallPopupOverlayBaseView;
    void setUp() override;

    void show() override;
    void hide() override;
    void didTap(ui::Point point) override;
    void didPan(ui::GestureRecognizerState state, double translationY, double velocityY);

    const std::shared_ptr<ui::VisualEffectView>& blurEffectView() const { return blurEffectView_; }

protected:
    void prepareForCall(const std::shared_ptr<Cue>& cue, const OverlaySettings& settings) override;
    void receiveCall() override;

private:
    std::shared_ptr<ui::VisualEffectView> blurEffectView_;
    bool isDragged_ = false;
};

}  // namespace velkaro
