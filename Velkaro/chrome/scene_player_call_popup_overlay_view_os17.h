#pragma once

#include "Velkaro/chrome/scene_player_call_popup_overlay_base_view.h"
#include "Velkaro/cues/packed_frame_list.h"

#include <vector>

namespace velkaro {

class AspectRatioImageView;

// The incoming-call pop-up from os17: the island opens into the banner (frame animation), the status
// bar slides apart, the contents grow in; answering turns it into a small call with a timer.
class ScenePlayerCallPopupOverlayViewOS17 : public ScenePlayerCallPopupOverlayBaseView {
public:
    static constexpr double islandAnimationDuration = 0.8166666666666667;
    static inline const ui::Color callDotColor{1.0, 0.65, 0, 1};
    static inline const ui::Color callTimeColor{0.44, 1.0, 0.6, 1};

    using ScenePlayerCallPopupOverlayBaseView::ScenePlayerCallPopupOverlayBaseView;
    void setUp() override;

    void installConstraints() override;
    void show() override;
    void hide() override;
    void didTap(ui::Point point) override;
    void callButtonTapped();
    void toggleVolume();

    const std::shared_ptr<ui::View> buttonRootView = ui::make<ui::View>();
    const std::shared_ptr<ui::View> yellowDotView = ui::make<ui::View>();
    std::shared_ptr<AspectRatioImageView> backgroundImageView;
    // Packed; each is unpacked only while the island plays it.
    PackedFrameList dynamicIslandStartImages, dynamicIslandStopImages;
    bool isVolumeOn = false;

protected:
    void prepareForCall(const std::shared_ptr<Cue>& cue, const OverlaySettings& settings) override;
    void receiveCall() override;
    void callEndedMovingOn() override;

private:
    void stopCallEffects();
    // Queued on the main queue; holds the root weakly, not the pop-up, so it runs even after the
    // pop-up has gone with its screen.
    void restoreStatusBarAfter(double delay) const;
};

}  // namespace velkaro
