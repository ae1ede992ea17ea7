#include "Velkaro/engine/placeholder_scene_view_controller.h"

#include "Velkaro/engine/scene_player_root_view_controller.h"
#include "platform/ui/values/font.h"
#include "platform/ui/controls/label.h"

namespace velkaro {

void PlaceholderSceneViewController::viewDidLoad() {
    ScenePlayerViewController::viewDidLoad();
    const auto& container = view();
    container->setBackgroundColor(ui::Color::whiteColor());
    auto label = ui::make<ui::Label>();
    label->setText(sceneKey_);
    label->setTextColor(ui::Color::black());
    label->setFont(ui::Font::systemFont(24, ui::FontWeight::Semibold));
    label->setTextAlignment(ui::TextAlignment::Center);
    // Zero lifts the line limit, so a long scene key wraps instead of being cut.
    label->setNumberOfLines(0);
    label->setFrame(container->bounds());
    // The label starts at the container's bounds, and the flexible width and height keep it
    // filling the container when that is resized.
    label->setAutoresizingMask(ui::AutoresizingFlexibleWidth | ui::AutoresizingFlexibleHeight);
    container->addSubview(label);
}

void PlaceholderSceneViewController::touchesEnded(const ui::Touches& touches, const ui::Event& event) {
    stepOn();
    ScenePlayerViewController::touchesEnded(touches, event);
}

// Without a root there is no step to end, and the command is ignored.
void PlaceholderSceneViewController::stepOn() {
    if (const auto root = rootViewController()) root->goToNextStep();
}

}  // namespace velkaro
