#pragma once

#include "Velkaro/engine/scene_player_view_controller.h"

namespace velkaro {

// Stands in for a screen whose class does not exist yet: the scene key in the middle of a blank screen.
// It ends its step on the performer's next command, like any screen cue; having no controls of its
// own, it takes a tap anywhere and Return as that command too.
class PlaceholderSceneViewController : public ScenePlayerViewController {
public:
    explicit PlaceholderSceneViewController(QString sceneKey) : sceneKey_(std::move(sceneKey)) {}
    const QString& sceneKey() const { return sceneKey_; }

    void viewDidLoad() override;
    void handleEnterKey() override { stepOn(); }
    void touchesEnded(const ui::Touches& touches, const ui::Event& event) override;

private:
    void stepOn();

    QString sceneKey_;
};

}  // namespace velkaro
