#pragma once

#include <memory>

namespace ui {
class ViewController;
}

namespace velkaro {

// The controller at the top of screen's parents: the window's root screen. The library's dialogs go up
// there, where the import looks for a screen in its way.
std::shared_ptr<ui::ViewController> rootScreenOf(const std::shared_ptr<ui::ViewController>& screen);

}  // namespace velkaro
