#pragma once

#include "Velkaro/cues/call_cues.h"
#include "Velkaro/cues/player_look.h"
#include "Velkaro/scenes/calls/common/call_controls_style.h"
#include "platform/ui/values/device.h"

#include <QString>

namespace velkaro {

// How the call screen shows that the call has ended.
enum class CallEnding {
    // Grid, captions and labels fade to half.
    fade,
    // A selected button's icon becomes a hole in a half-white disc.
    cutOutIcons,
    // The end button stays pressed and the plates dim.
    dimmedPlates,
};

// What the call in progress draws differently by look and device, beside the captions and sizes of
// its controls (CallControlsStyle, which needs the language).
struct CallInProgressLook {
    // The phone's own geometry and system the screen depends on.
    struct Metrics {
        // The larger phones' controls stand further apart.
        bool largePhone = false;
        // The end button moves up with the in-call keypad on phones with a home button.
        bool endButtonFollowsKeypad = false;
        // The system draws the end button as prominent glass.
        bool systemDrawsGlass = false;
        // The system's menus spring into place.
        bool systemBouncesMenus = false;

        static Metrics forDevice(const ui::Device& device);
    };

    Appearance appearance = Appearance::os9;
    CallGridRoles roles{};
    bool largePhone = false;
    bool endButtonFollowsKeypad = false;

    // The audio button's caption once a route is chosen: "Audio" rather than the language's own word.
    bool routeCaptionIsAudio = false;
    // The info symbol at the top right.
    bool showsInfo = false;
    // The caller-type label starts half faded.
    bool fadesCallerType = false;
    // The end button is the system's prominent glass capsule.
    bool glassEndButton = false;
    // The profile picture takes part in the shared-element transition.
    bool sharesProfilePicture = false;
    // The keypad's keys are dark discs without a poster.
    bool darkKeypadKeys = false;
    // The mouse look: captionless, unselectable controls drawn as they are.
    bool plainControls = false;
    // Mute shows red when selected.
    bool redMute = false;
    QString addCallIcon;
    // Icons are drawn padded in the grid's buttons, and the grid takes the style's sizes.
    bool paddedIcons = false;
    // The route list replaces the audio button's toggle.
    bool readsRouteList = false;
    // The end button is as wide as a grid button.
    bool endButtonMatchesGrid = false;
    // The wallpaper zooms in slightly as the call appears.
    bool zoomsBackground = false;
    // The grid's icons are templates tinted white.
    bool templateIcons = false;
    // A switched-on audio button is selected at once rather than pressed through.
    bool selectsAudioDirectly = false;
    // "Call Ending…" and then "Call Ended" rather than the one lower-case text.
    bool endingThenEnded = false;
    // The end button stops taking taps once the call ended.
    bool disablesEndButtonOnEnd = false;
    // A round backdrop stands in for the end button once the call ended.
    bool roundBackdropOnEnd = false;
    CallEnding ending = CallEnding::fade;
    // The keypad's columns line up with the grid's.
    bool keypadMatchesGridGaps = false;
    // The shown keypad lightens the blurred wallpaper; from os26 on the blur is a picture that the
    // keypad leaves as it is.
    bool keypadLightensBlur = false;
    // A contact poster's name and type animate into place before the call starts.
    bool postersAnimate = false;
    // Plates behind the buttons, press animations, the route and More menus over the screen.
    bool platesAndMenus = false;
    bool moreMenuBounces = false;

    // Whether a "Microphone" indicator waits for the call to connect.
    static bool holdsMicrophoneDot(Appearance look);

    static CallInProgressLook forLook(Appearance look, const Metrics& metrics, const CallInProgressCue::Settings& settings);
};

}  // namespace velkaro
