/*
 * Opens a screen by name on the source's navigation stack; a missing stack or an unregistered name
 * ends the attempt before the source is asked to prepare anything.
 */
#include "Velkaro/settingeditors/segue.h"

#include "platform/ui/controllers/navigation_controller.h"
#include "platform/ui/controllers/storyboard_registry.h"

namespace velkaro {

const QString Segues::storyboard = QStringLiteral("Interface");

bool Segues::perform(ui::ViewController& source, SegueSource& preparer, const QString& storyboard, const QString& identifier,
                     const std::any& sender) {
    const auto navigation = source.navigationController();
    if (!navigation) return false;
    const auto destination = ui::StoryboardRegistry::shared().instantiate(storyboard, identifier);
    if (!destination) return false;
    // Preparing comes before the push, so the destination has its values before it appears.
    preparer.prepareForSegue(identifier, destination, sender);
    navigation->pushViewController(destination, true);
    return true;
}

}  // namespace velkaro
