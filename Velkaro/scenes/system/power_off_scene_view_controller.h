#pragma once

#include "Velkaro/cues/scene_keys.h"
#include "Velkaro/cues/system_screen_cues.h"
#include "Velkaro/scenes/kit/scene_screen.h"
#include "Velkaro/scenes/system/power_off_look.h"
#include "Velkaro/uikit/shimmering_view.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/effects/visual_effect_view.h"
#include "platform/ui/layout/layout_constraint.h"

#include <memory>

namespace ui {
class GestureRecognizer;
}

namespace velkaro {

// The power-off screen of the looks up to os26 (its key gives the later looks their own screen): "slide to power off", Medical ID and the red SOS slider
// over the blurred lock-screen wallpaper, and a round cancel button. Completing a slide or the cancel
// ends the step; a knob let go short of its end goes back to rest. Completing the power slide leaves the
// screen black with only the dimmed power knob.
class PowerOffSceneViewController : public SceneScreen<PowerOffCue::Settings, PowerOffLook> {
public:
    static inline const QString& sceneKey = scene_keys::powerOff;
    static void registerScreen();

    PowerOffSceneViewController() : SceneScreen(PowerOffCue::settingsTable()) {}

    std::shared_ptr<ui::Label> powerOffLabel;
    std::shared_ptr<ShimmeringView> slideToUnlockView;
    std::shared_ptr<ui::View> powerOffView;
    std::shared_ptr<ui::VisualEffectView> powerOffEffectView;
    ui::LayoutConstraintPtr powerOffLeftConstraint;
    std::shared_ptr<ui::View> medicalIDView;
    std::shared_ptr<ui::VisualEffectView> medicalIDEffectView;
    ui::LayoutConstraintPtr medicalIDLeftConstraint;
    std::shared_ptr<ui::Label> medicalIDLabel;
    std::shared_ptr<ui::View> sosDragView;
    std::shared_ptr<ui::VisualEffectView> sosEffectView;
    ui::LayoutConstraintPtr sosWidthConstraint;
    std::shared_ptr<ui::Label> sosLabel;
    std::shared_ptr<ui::Label> powerOffDescriptionLabel;
    std::shared_ptr<ui::View> blackView;
    // The power track while its knob is away from rest: a picture of it, cut by a clip that follows the knob.
    std::shared_ptr<ui::View> powerTrackClip;
    std::shared_ptr<ui::ImageView> powerTrackPicture;
    std::shared_ptr<ui::VisualEffectView> cancelView;
    std::shared_ptr<ui::Label> cancelLabel;

    void viewDidLoad() override;

    void didPanMedicalID(ui::GestureRecognizer& pan);
    void didPanPowerOff(ui::GestureRecognizer& pan);
    void didPanSos(ui::GestureRecognizer& pan);
    void end(ui::GestureRecognizer& tap);
    // The power knob held at position along its track (as a pan gives it): the track ends at the knob,
    // the black cover darkens the further it goes.
    void slidePowerKnob(double position);

protected:
    void setUp() override;
    void play(const Step& step) override;

private:
    std::shared_ptr<ui::View> makeKnob(const ui::Color& color, const QString& picture, ui::LayoutConstraintPtr& left,
                                       void (PowerOffSceneViewController::*handler)(ui::GestureRecognizer&));
    std::shared_ptr<ui::Label> addTrackText(const std::shared_ptr<ui::View>& parent, const std::shared_ptr<ui::View>& track,
                                            const QString& text, double size);
    void buildPowerTrack();
    void buildSosTrack();
    void buildCancel();
    void buildMedicalIDTrack();
    // The SOS track's width: the reference of all three slides.
    double trackWidth() const;
    void returnToRest();
    void buildPowerTrackPicture();
    void showPowerTrackPicture();
    void showLivePowerTrack();
    // The frame's pixels within `pixels` with nothing above the power track.
    ui::Image pictureOfPowerTrack(const QRect& pixels, double scale);

    ui::LayoutConstraintPtr pictureLeft, pictureTop, pictureWidth, pictureHeight;
};

}  // namespace velkaro
