#pragma once

#include <functional>

namespace foundation {

// Installs, before the application object, a message handler (and logging rules) that drop the windowing,
// media and Bluetooth libraries' complaints about what this machine goes without, which mean nothing to a performer or an author: the
// runtime folder Qt falls back to, the offscreen platform's size hints, an absent Bluetooth stack, and the
// absent sound server, for which missingSoundServer runs instead (when given). Every other message goes
// on to the handler that was there.
void quietPlatformMessages(std::function<void()> missingSoundServer = {});

}  // namespace foundation
