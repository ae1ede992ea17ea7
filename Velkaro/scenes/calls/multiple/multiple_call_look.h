#pragma once

#include "Velkaro/cues/call_cues.h"
#include "Velkaro/cues/player_look.h"
#include "Velkaro/scenes/kit/screen_metrics.h"
#include "Velkaro/scenes/calls/common/call_controls_style.h"
#include "platform/ui/values/color.h"

#include <QString>

#include <optional>

namespace velkaro {

class Language;

// The two-calls screen's captions in the scene's language, by look.
struct MultipleCallCaptions {
    QString mute, keypad, speaker, mergeCalls, swap;
    // None where the look has no such caption.
    std::optional<QString> contacts, end;
    QString hideKeypad;
    // The first call's status once it has ended.
    QString callEnded;
    // The bottom-left caption with "Second Call Only".
    QString secondCallOnlyAdd;

    static MultipleCallCaptions forLook(Appearance look, const Language& language);
};

// Everything else the two-calls screen changes by look: which grid place plays which role, the sizes
// and the pictures.
struct MultipleCallLook {
    CallGridRoles roles;
    // The bottom-left icon with "Second Call Only".
    QString secondCallOnlyAddIcon;
    // The mouse look: no keypad, and the grid's captions empty unless a later step names them.
    bool plainMouseGrid = false;
    double gridButtonSide = 74;
    double buttonSetCenterY = 0;
    double callButtonBottomSpace = 70;
    double keypadButtonSide = 74;
    double buttonFontExtra = 0;
    // The first call's status line stands at half strength.
    bool dimsCallStatus = false;
    std::optional<QString> endButtonImage;
    bool semiboldNames = false;
    bool hidesEndButtonWhenEnded = false;
    bool marksProfilePicture = false;
    bool offersRouteList = false;
    bool remembersLastRoute = false;
    // The mute, keypad and contacts icons stand padded in a larger square; the add and FaceTime icons too with
    // "Second Call Only".
    bool padsIcons = false;
    std::optional<ui::Color> muteSelectedColor;
    // The route list's default route also sets the audio button's icon.
    bool listDefaultSetsSpeakerIcon = false;

    static MultipleCallLook forLook(Appearance look, const ScreenMetrics& metrics, const MultipleCallInProgressCue::Settings& settings);
};

}  // namespace velkaro
