#pragma once

#include <memory>

namespace ui {
class NavigationController;
}

namespace velkaro {

class Scene;

// Registers the scene screen's destinations with the storyboard registry: "OpenScene" (the scene screen
// of the library's opening scene in its own navigation stack), "Cue" (a cue's settings), "Settings" (the
// preference form in its own navigation stack) and every setting editor.
void registerSceneScreenSegues();

// The scene screen of a scene as the top of a navigation stack whose bar carries the scene bar.
std::shared_ptr<ui::NavigationController> makeSceneNavigation(std::shared_ptr<Scene> scene);

}  // namespace velkaro
