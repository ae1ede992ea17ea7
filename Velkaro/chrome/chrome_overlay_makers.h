#pragma once

#include <functional>
#include <memory>

namespace ui {
class ViewController;
}

namespace velkaro {

// Registers the chrome's banners, overlay picture, call pop-ups, island charging banner, the lock
// screen's charging sequence and the chroma-key panel in the engine's slots, and the chrome's pictures
// in the shared asset catalogue. Idempotent.
void installChromeOverlays();

// The chroma-key panel as the key chord shows it over a scene: it opens the chroma-key screen at once,
// and closing that screen runs close, which takes the panel down.
std::shared_ptr<ui::ViewController> makeChromaPanelOverScene(std::function<void()> close);

}  // namespace velkaro
