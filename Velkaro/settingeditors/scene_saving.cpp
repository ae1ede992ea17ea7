/*
 * Saves a scene and, if that fails, shows an alert above whatever is on screen. The result tells
 * the caller whether the save succeeded; false is returned without waiting for the alert to be
 * dismissed.
 */
#include "Velkaro/settingeditors/scene_saving.h"

#include "Velkaro/model/scene.h"
#include "platform/ui/controllers/alert_controller.h"
#include "platform/ui/controllers/navigation_controller.h"

namespace velkaro {

const QString SceneSaving::alertTitle = QStringLiteral("Error");
const QString SceneSaving::failureMessage =
    QStringLiteral("The scene could not be saved. Your changes stay until the app closes; free some space and try again.");
const QString SceneSaving::okTitle = QStringLiteral("OK");

bool SceneSaving::save(const Scene& scene, ui::ViewController& near) {
    if (scene.save()) return true;
    // Starts at the navigation controller, or at `near` without one, then follows the presented
    // controllers to the topmost, since one that is already presenting cannot present the alert as
    // well.
    std::shared_ptr<ui::ViewController> presenter = near.navigationController();
    if (!presenter) presenter = near.shared_from_this();
    while (const auto presented = presenter->presentedViewController()) presenter = presented;
    auto alert = ui::make<ui::AlertController>(alertTitle, failureMessage, ui::AlertController::Style::Alert);
    alert->addAction(ui::AlertAction::create(okTitle, ui::AlertAction::Style::Default));
    presenter->present(alert, true);
    return false;
}

}  // namespace velkaro
