/*
 * Sets a view's transition modifiers from its height at the time of the call, so the view needs
 * its final frame before then.
 */
#include "Velkaro/scenes/lockscreen/common/slide_up_exit.h"

#include "platform/ui/controllers/shared_element_transition.h"
#include "platform/ui/views/view.h"

namespace velkaro {

void setSlideUpExit(ui::View& view) {
    ui::SharedElementModifiers modifiers;
    modifiers.translation = ui::SharedElementModifiers::Translation{0, -view.frame().height(), 0};
    modifiers.opacity = 0;
    ui::SharedElementTransition::setModifiers(view, modifiers);
}

}  // namespace velkaro
