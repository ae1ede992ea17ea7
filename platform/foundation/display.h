#pragma once

namespace foundation {

// Whether a window can be shown, asked before the application object: a display server in the environment
// that answers, or a windowing platform the user named.
bool displayAvailable();

// Before the application object: a command that opens no window draws without asking for a display.
void useOffscreenDisplay();

}  // namespace foundation
