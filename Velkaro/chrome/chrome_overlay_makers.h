#pragma once

namespace velkaro {

// Registers the chrome's banners, overlay picture, call pop-ups, island charging banner, the lock
// screen's charging sequence and the chroma-key panel in the engine's slots, and the chrome's pictures
// in the shared asset catalogue. Idempotent.
void installChromeOverlays();

}  // namespace velkaro
