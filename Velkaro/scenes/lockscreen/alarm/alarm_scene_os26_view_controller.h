#pragma once

#include "Velkaro/cues/scene_keys.h"
#include "Velkaro/cues/system_screen_cues.h"
#include "Velkaro/scenes/kit/scene_screen_on.h"
#include "Velkaro/scenes/lockscreen/alarm/alarm_ringing.h"
#include "Velkaro/scenes/lockscreen/os26/lock_screen_os26_scene_view_controller.h"
#include "Velkaro/uikit/cross_fade_image_button.h"
#include "Velkaro/uikit/shimmer_label.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/effects/visual_effect_view.h"

#include <memory>

namespace velkaro {

// The ringing alarm of the os26 look and later on its lock screen: the animated alarm icon beside the
// label over a clock of digit pictures, a wide "Snooze" and a dark track whose glass knob slides to stop.
// While the knob travels, everything else dims; let go near the end it stops the alarm, else it slides back.
class AlarmSceneOS26ViewController : public SceneScreenOn<LockScreenOS26SceneViewController, AlarmCue::Settings> {
public:
    static inline const QString& sceneKey = scene_keys::alarmOS26;

    AlarmSceneOS26ViewController();

    std::shared_ptr<CrossFadeImageButton> snoozeButton;
    const std::shared_ptr<ShimmerLabel> stopLabel = ui::make<ShimmerLabel>();
    const std::shared_ptr<ui::Button> stopDragButton = ui::make<ui::Button>(ui::ButtonType::Custom);
    const std::shared_ptr<ui::VisualEffectView> stopDragGlassView = ui::make<ui::VisualEffectView>();
    const std::shared_ptr<ui::View> stopButtonView = ui::make<ui::View>();
    const std::shared_ptr<ui::View> blackView = ui::make<ui::View>();
    // Between the screen's content and the slider: one blend dims everything behind it.
    const std::shared_ptr<ui::View> dimmingCover = ui::make<ui::View>();
    const std::shared_ptr<ui::StackView> h = ui::make<ui::StackView>();
    const std::shared_ptr<ui::ImageView> animationImageView = ui::make<ui::ImageView>();
    ui::LayoutConstraintPtr stopDragLeadingConstraint;
    bool isStopDragActive = false;
    QString alarmText;
    AlarmRinging ringing{*this};

    void viewDidLoad() override;
    void play(const Step& step) override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void endScene(bool sameScreenFollows) override;
    void end(ui::Control&);
    void updateGlassClock(GlassClock::Completion completion) override;
    void applyClockFonts() override;

    // The knob's travel along the track; 0 before the track is laid out.
    double maximumTravel() const;
    void beginStopDragPress(ui::Control&);
    void cancelStopDragPress(ui::Control&);
    void handleStopDrag(ui::GestureRecognizer& pan);
    // Dims everything outside the slider for a progress along the track.
    void updateStopDragDimming(double progress);
    void resetStopDrag();

private:
    void buildSlider();
    void applyAlarmLayout();
    void applyAlarmClock();
    void applyFakeHomeBarSwitch(const ScreenSettings& own);
    void completeStopDrag();
    void setKnobScale(double scale);
};

}  // namespace velkaro
