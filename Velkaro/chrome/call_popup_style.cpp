#include "Velkaro/chrome/call_popup_style.h"

#include "Velkaro/cues/call_cues.h"

namespace velkaro {

namespace {

using enum Appearance;

// The island's sizes are scaled from the authoring values; a missing one is the phone's own size.
double islandNameSize(const CallGroup::Settings& call) {
    return call.nameFontSize ? call.nameFontSize.number() / 34 * 16 : 16;
}

double islandSourceSize(const CallGroup::Settings& call) {
    return call.sourceFontSize ? call.sourceFontSize.number() / 19 + 14 : 14;
}

}  // namespace

CallPopupStyle CallPopupStyle::forLook(Appearance look, const OverlaySettings& settings) {
    CallPopupStyle style;
    style.body = byLook<Body>(look, {{os9, Body::card}, {os17, Body::island}});
    const bool island = style.body == Body::island;
    const CallGroup::Settings call = CallGroup::groupTable().read(settings);
    style.nameFontSize = island ? islandNameSize(call) : 24;
    style.sourceFontSize = island ? islandSourceSize(call) : 14;
    style.sourceFontWeight = island ? ui::FontWeight::Regular : ui::FontWeight::Light;
    style.initialsWithoutPicture = island;
    style.callButtonIsShared = byLook<bool>(look, {{os9, true}, {os26, false}});
    style.answerEndsCall = byLook<bool>(look, {{os26, true}});
    style.inCallVolumePicture = island ? QStringLiteral("icon_incoming_popup_volume_off_os17") : QStringLiteral("icon_incoming_popup_volume");
    return style;
}

}  // namespace velkaro
