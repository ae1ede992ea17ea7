/*
 * Archives a removed cue under its own name, not its retired one.
 */
#include "Orbisk/model/removed_cue.h"

namespace orbisk {

QString RemovedCue::archiveClassName() const { return className; }

}  // namespace orbisk
