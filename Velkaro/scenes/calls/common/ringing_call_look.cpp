/*
 * Turns an appearance and a few device facts into the sizes, picture names and answer kinds a
 * ringing call is drawn with. The metrics are gathered first, forLook combines them with the
 * appearance into one plain value, and the small functions at the end derive positions from that
 * value and from whether the call buttons are showing. No view is touched here; RingingCallBody
 * holds the resulting look and reads its numbers from it. The value is a snapshot, so another
 * appearance needs another forLook call.
 */
#include "Velkaro/scenes/calls/common/ringing_call_look.h"

#include "Velkaro/cues/device_family.h"
#include "platform/ui/effects/glass_effect.h"

namespace velkaro {

namespace {

using enum Appearance;
using Spacing = std::optional<double>;

constexpr double os27CallButtonsCenterY = 1.33;

}  // namespace

// Glass support is asked of the running system, not of the appearance, so a newer look can meet a
// system without glass. The designated initialisers must stay in the order in which the struct
// declares its fields.
RingingCallMetrics RingingCallMetrics::forDevice(const ui::Device& device) {
    const DeviceFamily family(device.profile());
    return {.glassSystem = ui::GlassEffect::isSupported(),
            .largePhone = family.isIphoneXMax(),
            .hasDynamicIsland = device.hasDynamicIsland(),
            .lockInStatusBar = !family.isIphoneX() && !family.isNewIPad()};
}

RingingCallLook RingingCallLook::forLook(Appearance look, const Metrics& metrics, const CallGroup::Settings&) {
    using enum ShortcutBackdrop;
    using enum ButtonAnswer;
    using enum SlideAnswer;
    const bool large = metrics.largePhone;
    RingingCallLook style;
    style.look = look;
    // mouse has pictures of its own, while quillon1 shares the os15 pair. A new os15 picture name
    // has to be repeated in the quillon1 entry, here and for decline.
    style.acceptImage = byLook<QString>(look, {{os9, QStringLiteral("button_call_accept")},
                                               {os15, QStringLiteral("button_call_accept_os15")},
                                               {mouse, QStringLiteral("mouse_icon_call_accept")},
                                               {quillon1, QStringLiteral("button_call_accept_os15")}});
    style.declineImage = byLook<QString>(look, {{os9, QStringLiteral("button_call_hang")},
                                                {os15, QStringLiteral("button_call_hang_os15")},
                                                {mouse, QStringLiteral("mouse_icon_call_stop")},
                                                {quillon1, QStringLiteral("button_call_hang_os15")}});
    // Both the system and the look must agree: os26 on a system without glass still gets false.
    style.glassButtons = metrics.glassSystem && byLook<bool>(look, {{os9, false}, {os26, true}});
    style.callTypeFontSize = byLook<std::optional<double>>(look, {{os9, std::nullopt}, {os16, 22}, {os17, std::nullopt}});
    style.showsInfoMark = byLook<bool>(look, {{os9, false}, {os17, true}, {os26, false}});
    style.voicemailShortcuts = byLook<bool>(look, {{os9, false}, {os17, true}});
    style.backdrop = byLook<ShortcutBackdrop>(look, {{os9, none}, {os17, regularBlur}, {os26, playerBlur}});
    style.messageImage = byLook<QString>(look, {{os9, QStringLiteral("MessageButton")},
                                                {os17, QStringLiteral("icon_incoming_voicemail_os17")},
                                                {os18, QStringLiteral("icon_incoming_voicemail_os18")},
                                                {os27, QStringLiteral("icon_incoming_voicemail_os27")}});
    style.frenchMessageImage =
        byLook<QString>(look, {{os9, QStringLiteral("MessageButton")}, {os17, QStringLiteral("icon_incoming_reminder_os17")}});
    style.remindImage = byLook<QString>(look, {{os9, QStringLiteral("RemindMeButton")},
                                               {os17, QStringLiteral("icon_incoming_messages_os17")},
                                               {os26, QStringLiteral("icon_incoming_messages_os26")}});
    style.plainTrackText = byLook<bool>(look, {{os9, false}, {os26, true}});
    style.shortcutsAnswer = byLook<bool>(look, {{os9, false}, {os18, true}});

    // In the Spacing tables nullopt means the look names no number, which differs from 0; a reader
    // has to test for a value before using it.
    style.remindMeTopSpace = byLook<Spacing>(look, {{os9, std::nullopt}, {os16, 8}, {os17, 20}});
    style.remindMeBottomSpace = byLook<Spacing>(look, {{os9, std::nullopt}, {os16, 56}, {os17, 32}});
    style.slideCallHeight = byLook<Spacing>(look, {{os9, std::nullopt}, {os16, large ? 86 : 82}, {os27, 84}});
    // Phone size matters only in the os16 entry, 86 on a large phone and 80 otherwise; the os17
    // and os27 entries are the same for both.
    style.slideBottom = byLook<Spacing>(look, {{os9, std::nullopt}, {os16, large ? 86 : 80}, {os17, 46}, {os27, 44}});

    style.glassDial = byLook<bool>(look, {{os9, false}, {os27, true}});
    style.buttonPlates = byLook<bool>(look, {{os9, false}, {os26, true}});
    style.filledCallGlass = byLook<bool>(look, {{os9, false}, {os26, true}, {os27, false}});
    style.dropsGlassForPress = metrics.glassSystem && byLook<bool>(look, {{os9, true}, {os26, false}, {os27, true}});
    style.shortcutButtonSize = byLook<double>(look, {{os9, 48}, {os27, 44}});
    style.slideDialInset = byLook<double>(look, {{os9, 4}, {os27, 6}});
    // Negative insets let the dial grow past its resting edge during a drag. Both entries differ
    // from the resting inset by 10: 4 to -6 for os9, 6 to -4 for os27.
    style.slideDialDraggingInset = byLook<double>(look, {{os9, -6}, {os27, -4}});
    style.callButtonSideInset = byLook<double>(look, {{os9, 0}, {os27, 7.5}});
    style.sourceTopSpace = byLook<double>(look, {{os9, 65}, {os27, 54.33}});
    style.callTypeAlpha = byLook<std::optional<double>>(look, {{os9, std::nullopt}, {os27, 0.5}});
    style.slideLabelCenterX = byLook<double>(look, {{os9, 20}, {os27, 34.67}});
    style.slideLabelFontSize = byLook<std::optional<double>>(look, {{os9, std::nullopt}, {os27, 24}});
    style.shortcutRowBottomBase = byLook<double>(look, {{os9, 32}, {os27, 47}});
    style.shortcutPlates = byLook<bool>(look, {{os9, false}, {os27, true}});
    // Reads shortcutPlates, so it must come after the line that sets it.
    style.platesWithoutEffect = metrics.glassSystem && style.shortcutPlates;
    style.sliderLeft = byLook<Spacing>(look, {{os9, std::nullopt}, {os17, 20}, {os27, 15}});

    style.buttonAnswer = byLook<ButtonAnswer>(look, {{os9, turnIntoPlace}, {os17, nextTurn}, {mouse, atOnce}, {quillon1, nextTurn}});
    style.slideAnswer = byLook<SlideAnswer>(look, {{os9, turnDial}, {os15, fadeIntoHangUpAndTurn}, {os17, fadeOut}, {os27, endAfterRun}});
    // Goes with slideAnswer: the duration is non-zero just at the os15 and os17 entries, whose
    // answers fade. A change to one table usually needs the other.
    style.slideFadeDuration = byLook<double>(look, {{os9, 0}, {os15, 0.25}, {os17, 0.1}, {os27, 0}});
    // A large phone gets no value here, whatever the look.
    style.slideTurnedSide = large ? std::nullopt : byLook<Spacing>(look, {{os9, std::nullopt}, {os16, 76}});
    return style;
}

// Difference between the dial's inset plus 40 and the call button's side inset plus 42, needed
// only when the glass dial takes the place of the call buttons. For os27 that is (6 + 40) - (7.5 +
// 42) = -3.5; in the other cases it is 0.
double RingingCallLook::shortcutButtonOffset(bool callButtonsShown) const {
    if (!glassDial || callButtonsShown) return 0;
    return (slideDialInset + 40) - (callButtonSideInset + 42);
}

// Shares its condition with captionTopSpace, so the button's shift of 1.33 and the tighter caption
// gap, 5.67 instead of 8, take effect together.
double RingingCallLook::callButtonCenterY(bool callButtonsShown) const {
    return glassDial && callButtonsShown ? os27CallButtonsCenterY : 0;
}

double RingingCallLook::captionTopSpace(bool callButtonsShown) const { return glassDial && callButtonsShown ? 5.67 : 8; }

}  // namespace velkaro
