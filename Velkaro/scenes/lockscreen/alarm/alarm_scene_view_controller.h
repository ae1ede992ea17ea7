#pragma once

#include "Velkaro/cues/scene_keys.h"
#include "Velkaro/cues/system_screen_cues.h"
#include "Velkaro/scenes/kit/scene_screen.h"
#include "Velkaro/scenes/lockscreen/alarm/alarm_look.h"
#include "Velkaro/scenes/lockscreen/alarm/alarm_ringing.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/layers/make.h"

#include <memory>
#include <vector>

namespace velkaro {

// The ringing alarm of the looks os9 to os15 over the blurred lock-screen wallpaper: a padlock that opens
// after a delay, the time in large thin digits, the date, the alarm's label, an orange "Snooze" and a
// "Stop"; either button ends the step.
class AlarmSceneViewController : public SceneScreen<AlarmCue::Settings, AlarmLook> {
public:
    static inline const QString& sceneKey = scene_keys::alarm;

    AlarmSceneViewController() : SceneScreen(AlarmCue::settingsTable()) {}

    const std::shared_ptr<ui::ImageView> faceUnlockImageView = ui::make<ui::ImageView>();
    const std::shared_ptr<ui::Label> timeLabel = ui::make<ui::Label>();
    const std::shared_ptr<ui::Label> messageLabel = ui::make<ui::Label>();
    const std::shared_ptr<ui::Label> dateLabel = ui::make<ui::Label>();
    const std::shared_ptr<ui::Button> snoozeButton = ui::make<ui::Button>(ui::ButtonType::Custom);
    const std::shared_ptr<ui::Button> stopButton = ui::make<ui::Button>(ui::ButtonType::Custom);
    AlarmRinging ringing{*this};

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void endScene(bool sameScreenFollows) override;
    void end(ui::Control&);

protected:
    void play(const Step& step) override;

private:
    void playUnlockAnimation();
    std::vector<ui::Image> unlockImages_;
};

}  // namespace velkaro
