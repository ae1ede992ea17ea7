/*
 * Turns a look and a few device facts into the plain values the ringing screen is drawn and
 * answered by. The choices run from general to particular, and later assignments replace earlier
 * ones, so the order of the blocks matters. Three small methods then give the offsets that depend
 * on whether the call buttons or the slide track are shown.
 */
#include "Velkaro/scenes/calls/incoming/incoming_call_look.h"

namespace velkaro {

namespace {

constexpr double os27CallButtonsCenterY = 1.33;

}  // namespace

IncomingCallLook IncomingCallLook::forLook(Appearance look, Device device) {
    const LookTests is{look};
    IncomingCallLook style;
    style.look = look;
    // Tested first because the mouse look also counts as os27 and later, and would otherwise take
    // the os15 pictures.
    if (is.isMouseOS()) {
        style.acceptImage = QStringLiteral("mouse_icon_call_accept");
        style.declineImage = QStringLiteral("mouse_icon_call_stop");
    } else if (is.os15AndLater()) {
        style.acceptImage = QStringLiteral("button_call_accept_os15");
        style.declineImage = QStringLiteral("button_call_hang_os15");
    } else {
        style.acceptImage = QStringLiteral("button_call_accept");
        style.declineImage = QStringLiteral("button_call_hang");
    }
    // Takes both the system and the look: the os26 look on a system without glass keeps flat
    // buttons.
    style.glassButtons = device.glassSystem && is.os26AndLater();
    if (!style.glassButtons && look == Appearance::os16) style.callTypeFontSize = 22;
    style.showsInfoMark = is.os17AndLater() && !is.os26AndLater();
    style.voicemailShortcuts = is.os17AndLater();
    // An entry holds from its look until the next one listed, so os12 has no backdrop and os18 the
    // regular blur.
    style.backdrop = byLook<ShortcutBackdrop>(look, {{Appearance::os9, ShortcutBackdrop::none},
                                                     {Appearance::os17, ShortcutBackdrop::regularBlur},
                                                     {Appearance::os26, ShortcutBackdrop::playerBlur}});
    if (is.os17AndLater()) {
        // French has one picture for all looks from os17 on; otherwise os26 takes the os18 entry,
        // the last one before it.
        style.messageImage = device.french ? QStringLiteral("icon_incoming_reminder_os17")
                                           : byLook<QString>(look, {{Appearance::os17, QStringLiteral("icon_incoming_voicemail_os17")},
                                                                    {Appearance::os18, QStringLiteral("icon_incoming_voicemail_os18")},
                                                                    {Appearance::os27, QStringLiteral("icon_incoming_voicemail_os27")}});
        // From os17 on the remind button stands for Message and the message button for voicemail,
        // hence the crossed picture names.
        style.remindImage = byLook<QString>(look, {{Appearance::os17, QStringLiteral("icon_incoming_messages_os17")},
                                                   {Appearance::os26, QStringLiteral("icon_incoming_messages_os26")}});
    } else {
        style.remindImage = QStringLiteral("RemindMeButton");
        style.messageImage = QStringLiteral("MessageButton");
    }
    style.plainTrackText = is.os26AndLater();

    if (is.os16AndLater()) {
        style.remindMeTopSpace = is.os17AndLater() ? 20 : 8;
        style.remindMeBottomSpace = is.os17AndLater() ? 32 : 56;
        style.slideCallHeight = device.largePhone ? 86 : 82;
        style.slideBottom = device.largePhone ? 86 : 80;
        // Replaces the os16 distance on both phone sizes: 86 or 80 becomes 46, and the os27 block
        // below brings it to 44.
        if (is.os17AndLater()) style.slideBottom = 46;
        if (is.os27AndLater()) {
            style.slideCallHeight = 84;
            style.slideBottom = 44;
        }
    }

    style.glassDial = is.os27AndLater();
    if (style.glassDial) {
        style.shortcutButtonSize = 44;
        style.slideDialInset = 6;
        style.slideDialDraggingInset = -4;
        style.callButtonSideInset = 7.5;
        style.sourceTopSpace = 54.33;
        style.callTypeAlpha = 0.5;
        style.slideLabelCenterX = 34.67;
        style.slideLabelFontSize = 24;
        style.shortcutRowBottomBase = 47;
        style.shortcutPlates = true;
        style.platesWithoutEffect = device.glassSystem;
    }
    if (is.os17AndLater()) style.sliderLeft = style.glassDial ? 15 : 20;

    // The mouse look must come first here too, or it would answer on the next turn.
    if (is.isMouseOS()) style.buttonAnswer = ButtonAnswer::atOnce;
    else if (is.os17AndLater()) style.buttonAnswer = ButtonAnswer::nextTurn;
    if (style.glassDial) {
        style.slideAnswer = SlideAnswer::endAfterRun;
    } else if (is.os17AndLater()) {
        style.slideAnswer = SlideAnswer::fadeOut;
        style.slideFadeDuration = 0.1;
    } else if (is.os15AndLater()) {
        style.slideAnswer = SlideAnswer::fadeIntoHangUpAndTurn;
        style.slideFadeDuration = 0.25;
    }
    if (is.os16AndLater() && !device.largePhone) style.slideTurnedSide = 76;
    return style;
}

double IncomingCallLook::shortcutButtonOffset(bool callButtonsShown) const {
    if (!glassDial || callButtonsShown) return 0;
    // With the os27 insets this is (6 + 40) - (7.5 + 42) = -3.5. It applies only while the slide
    // track is shown; with the call buttons shown the shortcuts need no shift.
    return (slideDialInset + 40) - (callButtonSideInset + 42);
}

double IncomingCallLook::callButtonCenterY(bool callButtonsShown) const {
    return glassDial && callButtonsShown ? os27CallButtonsCenterY : 0;
}

double IncomingCallLook::captionTopSpace(bool callButtonsShown) const { return glassDial && callButtonsShown ? 5.67 : 8; }

}  // namespace velkaro
