#pragma once

namespace orbisk {

// Registers the scene-wide, control, system-screen, call, video-call, phone-app and
// notification cue classes with the cue-class registry, and installs the makers of the
// three scene-wide cues every new scene holds. Registering again changes nothing.
void registerCoreCueClasses();

}  // namespace orbisk
