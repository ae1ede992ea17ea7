#pragma once

#include "Velkaro/engine/scene_player_view_controller.h"

namespace velkaro {

class LockScreenCharging;

// Stands in for a screen whose class does not exist yet: the scene key in the middle of a blank screen.
// It ends its step on the performer's next command, like any screen cue; having no controls of its
// own, it takes a tap anywhere and Return as that command too. Standing in for a lock screen of the
// newest look, it plays the island's charging moment as that screen would.
class PlaceholderSceneViewController : public ScenePlayerViewController {
public:
    explicit PlaceholderSceneViewController(QString sceneKey) : sceneKey_(std::move(sceneKey)) {}
    const QString& sceneKey() const { return sceneKey_; }
    // The screens of the newest look that open with the charging moment.
    static bool playsChargingMoment(const QString& sceneKey);

    void viewDidLoad() override;
    void setupSceneWithCompletion(const SettingsByName& settings, const std::shared_ptr<Cue>& cue,
                                  std::function<void()> completion) override;
    void setupScene(const SettingsByName& settings, const std::shared_ptr<Cue>& cue) override;
    void endScene(bool sameScreenFollows) override;
    void handleEnterKey() override { stepOn(); }
    void touchesEnded(const ui::Touches& touches, const ui::Event& event) override;

private:
    void stepOn();

    QString sceneKey_;
    std::shared_ptr<LockScreenCharging> charging_;
};

}  // namespace velkaro
