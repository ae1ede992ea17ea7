#include "Orbisk/editor/window_undo.h"

namespace orbisk::editor {

WindowUndo::WindowUndo(std::function<void()> changed) : changed_(std::move(changed)) {
    manager_.setChangeHandler([this] {
        if (changed_) changed_();
    });
}

void WindowUndo::registerUndo(std::function<void()> action) {
    manager_.registerUndo(std::move(action));
}

void WindowUndo::removeAllActions() {
    manager_.removeAllActions();  // reports the change, also when nothing was there
}

}  // namespace orbisk::editor
