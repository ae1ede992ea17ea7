#pragma once

#include "Velkaro/cues/player_look.h"
#include "platform/ui/effects/glass_effect.h"
#include "platform/ui/values/color.h"

#include <QString>

namespace ui {
class Device;
}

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

// The backdrop of a recorder capsule on the running system: glass from 26 on (clear on 26, regular
// from 27), and the capsule's picture up to 26.
struct AudioCapsuleBackdrop {
    bool glass = false;
    ui::GlassEffectStyle glassStyle = ui::GlassEffectStyle::Clear;
    bool picture = true;

    static AudioCapsuleBackdrop forDevice(const ui::Device& device);
};

}  // namespace velkaro
