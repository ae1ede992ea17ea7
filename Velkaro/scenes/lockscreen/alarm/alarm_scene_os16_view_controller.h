#pragma once

#include "Velkaro/cues/scene_keys.h"
#include "Velkaro/cues/system_screen_cues.h"
#include "Velkaro/scenes/kit/scene_screen_on.h"
#include "Velkaro/scenes/lockscreen/alarm/alarm_ringing.h"
#include "Velkaro/scenes/lockscreen/os16/lock_screen_os16_scene_view_controller.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/effects/visual_effect_view.h"

#include <memory>

namespace velkaro {

// The ringing alarm of the os16 to os18 looks: their lock screen under a half-black veil, the label over
// an orange "Snooze" pill and a small frosted "Stop" near the bottom; either ends the step.
class AlarmSceneOS16ViewController : public SceneScreenOn<LockScreenOS16SceneViewController, AlarmCue::Settings> {
public:
    static inline const QString& sceneKey = scene_keys::alarmOS16;

    AlarmSceneOS16ViewController();

    const std::shared_ptr<ui::Label> messageLabel = ui::make<ui::Label>();
    const std::shared_ptr<ui::Button> snoozeButton = ui::make<ui::Button>(ui::ButtonType::Custom);
    const std::shared_ptr<ui::Button> stopButton = ui::make<ui::Button>(ui::ButtonType::Custom);
    const std::shared_ptr<ui::VisualEffectView> visualEffectView;
    AlarmRinging ringing{*this};

    void viewDidLoad() override;
    void play(const Step& step) override;
    void viewDidAppear(bool animated) override;
    void endScene(bool sameScreenFollows) override;
    void end(ui::Control&);
};

}  // namespace velkaro
