#pragma once

#include "Orbisk/model/cue.h"

namespace orbisk {

// What a cue of a retired cue class becomes when an old project file is read. It behaves
// as the base cue: its title and type tag are "Cue", which the player skips.
class RemovedCue : public Cue {
public:
    static constexpr QLatin1String className{"RemovedCue"};
    // Archived class names that are read as a removed cue.
    static constexpr QLatin1String retiredNotificationScreenCue{"CustomNotificationScreenCue"};

    RemovedCue() = default;

    QString archiveClassName() const override;
};

}  // namespace orbisk
