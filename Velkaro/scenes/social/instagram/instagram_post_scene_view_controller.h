#pragma once

#include "Velkaro/cues/scene_keys.h"
#include "Velkaro/cues/screen_cues.h"
#include "Velkaro/scenes/kit/scene_screen.h"
#include "Velkaro/scenes/social/instagram/instagram_post_look.h"
#include "Velkaro/scenes/social/instagram/instagram_post_navigation_controller.h"
#include "platform/ui/layout/layout_constraint.h"

#include <memory>
#include <optional>

namespace velkaro {

class InstagramPostViewController;
class InstagramLibraryViewController;

// Whether the step's flow has ended: a second "Share" or "Cancel" of the same step ends nothing more.
struct InstagramPostRun {
    bool ended = false;
};

// Instagram's new-post flow: the library page and its composer, or the imitated camera. Every cue starts
// the flow afresh at its first page; the flow's finish ends the step.
class InstagramPostSceneViewController
    : public SceneScreen<InstagramPostCue::Settings, InstagramPostLook, InstagramPostRun> {
public:
    static inline const QString& sceneKey = scene_keys::instagramPost;
    static void registerScreen();

    std::shared_ptr<InstagramPostNavigationController> navigationViewController;

    InstagramPostSceneViewController() : SceneScreen(InstagramPostCue::settingsTable()) {}

    void viewDidLoad() override;
    // The down key walks the flow as taps would: "Next", then the caption field, then one key a press.
    void handleDownKey() override;
    std::optional<Qt::Key> awaitedKey() const override;

protected:
    void play(const Step& step) override;

private:
    void showLibrary(const Step& step, const std::shared_ptr<InstagramLibraryViewController>& page);
    void showCamera(const Step& step);
    std::shared_ptr<InstagramPostViewController> shownComposer() const;
    std::shared_ptr<InstagramLibraryViewController> shownLibrary() const;

    ui::LayoutConstraintPtr navigationTopConstraint_;
};

}  // namespace velkaro
