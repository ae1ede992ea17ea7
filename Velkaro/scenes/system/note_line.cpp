/*
 * Makes the icon and label and adds them with autoresizing off, so the constraints of the screen
 * that places the line alone decide their layout.
 */
#include "Velkaro/scenes/system/note_line.h"

#include "platform/ui/layers/make.h"

namespace velkaro {

void NoteLine::setUp() {
    ui::View::setUp();
    icon = ui::make<ui::ImageView>();
    label = ui::make<ui::Label>();
    for (const std::shared_ptr<ui::View>& part : {std::static_pointer_cast<ui::View>(icon), std::static_pointer_cast<ui::View>(label)}) {
        addSubview(part);
        part->setTranslatesAutoresizingMaskIntoConstraints(false);
    }
}

}  // namespace velkaro
