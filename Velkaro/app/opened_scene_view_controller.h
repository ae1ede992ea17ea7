#pragma once

#include "platform/ui/controllers/view_controller.h"

#include <memory>

namespace ui {
class Button;
class Label;
}  // namespace ui

namespace velkaro {

class Scene;

// What "OpenScene" shows while the player has no scene screen of its own: the scene's name and cue count
// and a start button that plays it; the scene's end comes back here, "Library" goes back.
class OpenedSceneViewController : public ui::ViewController {
public:
    static const QString startTitle;    // "Start"
    static const QString libraryTitle;  // "Library"

    explicit OpenedSceneViewController(std::shared_ptr<Scene> scene);

    const std::shared_ptr<Scene>& scene() const { return scene_; }
    const std::shared_ptr<ui::Button>& startButton() const { return startButton_; }
    void startScene();

    // The navigation controller "OpenScene" presents, over this screen for the scene the library opened.
    static std::shared_ptr<ui::ViewController> makeDestination(std::shared_ptr<Scene> scene);

    void loadView() override;
    void viewDidLayoutSubviews() override;

private:
    std::shared_ptr<Scene> scene_;
    // The scene read for playing, kept while its cues play.
    std::shared_ptr<const Scene> playing_;
    std::shared_ptr<ui::Label> summaryLabel_;
    std::shared_ptr<ui::Button> startButton_;
};

}  // namespace velkaro
