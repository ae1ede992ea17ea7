#pragma once

#include "Velkaro/cues/player_look.h"
#include "Velkaro/cues/call_cues.h"
#include "platform/ui/values/device.h"

#include <QString>

#include <optional>

namespace velkaro {

// What of the phone the ringing body's look depends on beside the look itself.
struct RingingCallMetrics {
    // The running system has glass (26 or later).
    bool glassSystem = false;
    // A large phone (Max or Plus class).
    bool largePhone = false;
    bool hasDynamicIsland = false;
    // The locked call shows the padlock in the status bar: phones and pads without the notch's layout.
    bool lockInStatusBar = false;

    static RingingCallMetrics forDevice(const ui::Device& device);
};

// What the ringing body draws differently by look: pictures, captions, constraint constants and how
// an answer plays. The running system and the phone take part where the look alone does not decide.
// Every look reaches the incoming call, so its rows run from os9 to the newest look.
struct RingingCallLook {
    using Metrics = RingingCallMetrics;
    enum class ShortcutBackdrop { none, regularBlur, playerBlur };
    // How the accept button answers.
    enum class ButtonAnswer { atOnce, nextTurn, turnIntoPlace };
    // What follows the dial's run to the end of the track.
    enum class SlideAnswer { turnDial, fadeIntoHangUpAndTurn, fadeOut, endAfterRun };

    static RingingCallLook forLook(Appearance look, const Metrics& metrics, const CallGroup::Settings& settings = {});

    Appearance look = Appearance::os9;
    QString acceptImage, declineImage;
    bool glassButtons = false;
    std::optional<double> callTypeFontSize;
    bool showsInfoMark = false;
    // From the os17 look on the remind button offers Message and the message button Voicemail.
    bool voicemailShortcuts = false;
    ShortcutBackdrop backdrop = ShortcutBackdrop::none;
    QString remindImage, messageImage;
    // The message button's picture in French: the reminder's from os17 on.
    QString frenchMessageImage;
    bool plainTrackText = false;  // os26 on: white track text, no highlight over it, no vibrancy
    // From os18 on the remind button declines and the message button sends to voicemail.
    bool shortcutsAnswer = false;

    // Spacing of the lower part; none leaves the layout's own.
    std::optional<double> remindMeTopSpace, remindMeBottomSpace, slideCallHeight, slideBottom;

    double shortcutButtonSize = 48;
    double slideDialInset = 4;
    double slideDialDraggingInset = -6;
    double callButtonSideInset = 0;
    bool glassDial = false;  // os27 on
    // os26 on: the lower buttons' plates and backdrops are the look's own.
    bool buttonPlates = false;
    // os26 only: the call buttons' glass frosts their own colour, not the screen behind; from os27 on
    // their plates give the colour.
    bool filledCallGlass = false;
    // The press overlays take the glass off the call buttons, save on os26 whose glass stays.
    bool dropsGlassForPress = false;

    // The per-look layout pass.
    double sourceTopSpace = 65;
    std::optional<double> sliderLeft;
    std::optional<double> callTypeAlpha;
    double slideLabelCenterX = 20;
    std::optional<double> slideLabelFontSize;  // none keeps the layout's font
    double shortcutRowBottomBase = 32;
    bool shortcutPlates = false;   // os27 on: plate images inside the backdrops
    bool platesWithoutEffect = false;  // os27 on a glass system: the plates replace the blur

    ButtonAnswer buttonAnswer = ButtonAnswer::turnIntoPlace;
    SlideAnswer slideAnswer = SlideAnswer::turnDial;
    double slideFadeDuration = 0;
    // The side of the dial copy turned after a slide; none takes the decline button's height.
    std::optional<double> slideTurnedSide;

    // The shortcut buttons' horizontal offset: on the glass-dial looks with the track shown they line
    // up with the dial and the track's end.
    double shortcutButtonOffset(bool callButtonsShown) const;
    double callButtonCenterY(bool callButtonsShown) const;
    const QString& messageImageIn(bool french) const { return french ? frenchMessageImage : messageImage; }
    double captionTopSpace(bool callButtonsShown) const;
};

}  // namespace velkaro
