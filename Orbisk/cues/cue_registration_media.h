#pragma once

namespace orbisk {

// Registers the messaging, image and video, camera, social-feed and reading cue classes with
// the cue-class registry, each under its archive name. Registering again changes nothing.
void registerMediaCueClasses();

}  // namespace orbisk
