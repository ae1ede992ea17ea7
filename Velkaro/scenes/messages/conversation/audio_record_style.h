#pragma once

#include "Velkaro/cues/player_look.h"
#include "platform/ui/values/color.h"

#include <QString>

namespace velkaro {

// How the voice recorder panel looks: the os27 look, the os26 look (that appearance on a system of 26
// or later), or the older one. Some pictures follow the os26 appearance alone, whatever the system.
struct AudioRecordStyle {
    enum class Kind { older, os26, os27 };
    Kind kind = Kind::older;
    // The os26 appearance or a later one, regardless of the system version.
    bool os26Appearance = false;
    // The running system is 26 or later.
    bool newerSystem = false;

    static AudioRecordStyle of(Appearance look);

    bool isOS27() const { return kind == Kind::os27; }
    double panelHeight() const { return isOS27() ? 76.67 : 74; }
    double pillHeight() const { return isOS27() ? 66.67 : 64; }
    double outerSpacing() const { return isOS27() ? 11.33 : 20; }

    QString playImageName() const;
    QString plusImageName() const;
    QString sendImageName() const;
    QString finishedWaveImageName() const;
    // The pill behind the controls while recording and after stopping; clear in the os27 look, which
    // has a picture there.
    ui::Color recordingPillColour() const;
    ui::Color finishedPillColour() const;
    ui::Color finishedTimeColour() const;

    // The system's red of the running time and the marker.
    static ui::Color recordingRed() { return {1, 59 / 255.0, 48 / 255.0}; }
};

}  // namespace velkaro
