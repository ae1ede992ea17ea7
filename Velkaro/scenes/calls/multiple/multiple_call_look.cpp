/*
 * Turns a look into plain values for the two-call screen: its captions in the scene's language,
 * and its sizes, pictures and switches. Both functions start from a default-constructed struct and
 * overwrite what the look changes. Nothing is kept between calls, so the same look and language
 * give the same result.
 */
#include "Velkaro/scenes/calls/multiple/multiple_call_look.h"

#include "Velkaro/model/language.h"

namespace velkaro {

MultipleCallCaptions MultipleCallCaptions::forLook(Appearance look, const Language& language) {
    using A = Appearance;
    const bool titled = lookAtLeast(look, A::os16), fromOS17 = lookAtLeast(look, A::os17);
    MultipleCallCaptions style;
    style.mute = titled ? language.muteTitle() : language.mute();
    style.keypad = titled ? language.keypadTitle() : language.keypad();
    style.speaker = titled ? language.speakerTitle() : language.speaker();
    style.mergeCalls = titled ? language.mergeCallsTitle() : language.mergeCalls();
    style.swap = titled ? language.swapTitle() : language.swap();
    // Contacts and end exclude each other: before os17 the grid has the one, from os17 the other,
    // and the unused optional stays empty.
    if (!fromOS17) style.contacts = titled ? language.contactsTitle() : language.contacts();
    if (fromOS17) style.end = language.endTitle();
    style.hideKeypad = byLook<QString>(look, {{A::os9, language.back()}, {A::os16, language.hide()}, {A::os17, language.hideKeypad()}});
    style.callEnded = fromOS17 ? language.callEnded() : language.callEndedLower();
    style.secondCallOnlyAdd = language.addTitle();
    return style;
}

// The metrics and settings are unnamed because the result depends on the look alone. Some fields
// are derived from earlier ones, so the order of the assignments matters.
MultipleCallLook MultipleCallLook::forLook(Appearance look, const ScreenMetrics&, const MultipleCallInProgressCue::Settings&) {
    using A = Appearance;
    const bool titled = lookAtLeast(look, A::os16), fromOS17 = lookAtLeast(look, A::os17);
    MultipleCallLook style;
    style.roles = CallGridRoles::forLook(look);
    style.secondCallOnlyAddIcon = fromOS17 ? QStringLiteral("AddCallButton_os17") : QStringLiteral("AddCallButton_off13");
    style.plainMouseGrid = look == Appearance::mouse;
    // The last entry the look has reached applies: os15 gets 74, os16 gets 86 and os17 gets 80.
    style.gridButtonSide = byLook<double>(look, {{A::os9, 74}, {A::os16, 86}, {A::os17, 80}});
    style.buttonSetCenterY = byLook<double>(look, {{A::os9, 0}, {A::os16, -10}});
    style.callButtonBottomSpace = byLook<double>(look, {{A::os9, 70}, {A::os16, 90}, {A::os17, 50}});
    style.keypadButtonSide = style.gridButtonSide;
    style.buttonFontExtra = titled ? 2 : 0;
    style.dimsCallStatus = lookAtLeast(look, A::os15);
    if (style.dimsCallStatus) style.endButtonImage = QStringLiteral("button_call_hang_os15");
    style.semiboldNames = lookAtLeast(look, A::os14);
    style.hidesEndButtonWhenEnded = style.semiboldNames;
    style.marksProfilePicture = style.semiboldNames;
    style.offersRouteList = style.semiboldNames;
    style.remembersLastRoute = titled;
    // True for os14 and os15: route lists begin at os14, and from os16 titled switches this off.
    style.listDefaultSetsSpeakerIcon = style.offersRouteList && !titled;
    style.padsIcons = titled;
    if (fromOS17) style.muteSelectedColor = ui::Color(1, 0, 0, 1);
    return style;
}

}  // namespace velkaro
