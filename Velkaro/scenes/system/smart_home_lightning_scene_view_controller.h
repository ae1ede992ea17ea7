#pragma once

#include "Velkaro/cues/scene_keys.h"
#include "Velkaro/cues/screen_cues.h"
#include "Velkaro/scenes/kit/scene_screen.h"
#include "Velkaro/scenes/system/smart_home_look.h"
#include "Velkaro/scenes/system/smart_home_ring_view.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/layout/layout_constraint.h"

#include <memory>
#include <vector>

namespace ui {
class GestureRecognizer;
}

namespace velkaro {

// A smart-home light panel: three light sliders over a picture, each a knob dragged up and down with its
// level as a number near the bottom inside an orange ring that fills with it. Every appearance starts from
// 75, 48 and 86 percent; nothing on it ends the step.
class SmartHomeLightningSceneViewController : public SceneScreen<SpecialCue::Settings, SmartHomeLook> {
public:
    static inline const QString& sceneKey = scene_keys::smartHomeLightControl;
    static void registerScreen();

    SmartHomeLightningSceneViewController() : SceneScreen(SpecialCue::settingsTable()) {}

    std::vector<std::shared_ptr<ui::Label>> labels;
    std::vector<std::shared_ptr<ui::ImageView>> buttons;
    std::vector<std::shared_ptr<SmartHomeRingView>> circleViews;
    std::vector<ui::LayoutConstraintPtr> sliderConstraints;
    // Taken from the height the view has when it loads.
    SmartHomeTravel travel;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    // A column's level, 0 to 100.
    void setLevel(std::size_t column, double percent);

protected:
    void play(const Step& step) override;

private:
    void panGesture(ui::GestureRecognizer& pan);
    void showLevel(std::size_t column, double offset, double percent);
};

}  // namespace velkaro
