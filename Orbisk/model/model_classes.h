#pragma once

#include "platform/foundation/keyed_archive.h"

namespace orbisk {

// The allow-list of a project read: Scene, Cue, CueFolder, RemovedCue, every setting class,
// every registered cue class, and the retired "CustomNotificationScreenCue" read as RemovedCue.
void registerModelClasses(foundation::ClassRegistry& registry);

}  // namespace orbisk
