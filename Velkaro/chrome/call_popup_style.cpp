/*
 * Fills the values of the incoming-call pop-up for one look. forLook reads the call settings once,
 * then picks each field from rows by look; a row also serves the later looks up to the next row,
 * so os16 takes the os9 values.
 */
#include "Velkaro/chrome/call_popup_style.h"

#include "Velkaro/cues/call_cues.h"

namespace velkaro {

namespace {

using enum Appearance;

// The island's sizes are scaled from the authoring values; a missing one is the phone's own size.
double islandNameSize(const CallGroup::Settings& call) {
    // A setting of 68 gives 68 / 34 × 16 = 32.
    return call.nameFontSize ? call.nameFontSize.number() / 34 * 16 : 16;
}

// Here the scaled part is added to the base: 38 gives 38 / 19 + 14 = 16.
double islandSourceSize(const CallGroup::Settings& call) {
    return call.sourceFontSize ? call.sourceFontSize.number() / 19 + 14 : 14;
}

}  // namespace

CallPopupStyle CallPopupStyle::forLook(Appearance look, const OverlaySettings& settings) {
    CallPopupStyle style;
    const CallGroup::Settings call = CallGroup::groupTable().read(settings);
    style.body = byLook<Body>(look, {{os9, Body::card}, {os17, Body::island}});
    style.nameFontSize = byLook<double>(look, {{os9, 24}, {os17, islandNameSize(call)}});
    style.sourceFontSize = byLook<double>(look, {{os9, 14}, {os17, islandSourceSize(call)}});
    style.sourceFontWeight = byLook<ui::FontWeight>(look, {{os9, ui::FontWeight::Light}, {os17, ui::FontWeight::Regular}});
    // Looks before the first row get false.
    style.initialsWithoutPicture = byLook<bool>(look, {{os17, true}});
    style.callButtonIsShared = byLook<bool>(look, {{os9, true}, {os26, false}});
    style.answerEndsCall = byLook<bool>(look, {{os26, true}});
    style.inCallVolumePicture = byLook<QString>(
        look, {{os9, QStringLiteral("icon_incoming_popup_volume")}, {os17, QStringLiteral("icon_incoming_popup_volume_off_os17")}});
    return style;
}

}  // namespace velkaro
