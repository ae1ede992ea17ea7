/*
 * Hosts the chroma view at full size and leads both ways out, the view's corner gesture and the
 * Escape key, into close(). viewDidLoad builds the view and wires its closeAction; viewDidAppear
 * then makes the screen first responder so that key presses arrive here.
 */
#include "Velkaro/scenes/system/chroma_main_view_controller.h"

#include "Velkaro/chrome/chroma_keys.h"
#include "Velkaro/scenes/system/chroma_main_view.h"
#include "platform/foundation/lifetime.h"
#include "platform/ui/controllers/storyboard_registry.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/views/event.h"

#include <algorithm>

namespace velkaro {

void ChromaMainViewController::registerScreen() {
    ui::StoryboardRegistry::shared().registerController(ChromaScreen::storyboardName, ChromaScreen::identifier,
                                                        [] { return ui::make<ChromaMainViewController>(); });
}

void ChromaMainViewController::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    chromaView = ui::make<ChromaMainView>(view()->bounds());
    chromaView->setAutoresizingMask(ui::AutoresizingFlexibleWidth | ui::AutoresizingFlexibleHeight);
    // The screen owns the view and the view holds this callback, so a strong pointer here would
    // keep both alive.
    const auto self = std::weak_ptr<ChromaMainViewController>(std::static_pointer_cast<ChromaMainViewController>(shared_from_this()));
    chromaView->closeAction = foundation::guard(self, [](ChromaMainViewController& screen) { screen.close(); });
    view()->addSubview(chromaView);
}

void ChromaMainViewController::viewDidAppear(bool animated) {
    ui::ViewController::viewDidAppear(animated);
    // Escape reaches this screen while it shows.
    becomeFirstResponder();
}

void ChromaMainViewController::pressesBegan(const std::vector<ui::Press>& presses, const ui::Event& event) {
    const bool escape = std::ranges::any_of(presses, [](const ui::Press& press) {
        return press.key && press.key->keyCode == ui::KeyboardHIDUsageEscape;
    });
    // Presses without Escape among them go on to the base class.
    if (!escape) return ui::ViewController::pressesBegan(presses, event);
    close();
}

void ChromaMainViewController::close() {
    // Read before dismiss, which ends the presentation and with it the link to the presenter. The
    // cast gives null when the presenter is no ChromaScreenOpener, and then nobody is told.
    const auto opener = std::dynamic_pointer_cast<ChromaScreenOpener>(presentingViewController());
    resignFirstResponder();
    dismiss(true);
    if (opener) opener->chromaScreenDidClose();
}

}  // namespace velkaro
