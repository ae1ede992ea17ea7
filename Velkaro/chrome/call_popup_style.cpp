#include "Velkaro/chrome/call_popup_style.h"

#include "Velkaro/chrome/overlay_settings.h"
#include "Velkaro/model/value_settings.h"

namespace velkaro {

namespace {

using enum Appearance;

// The island's sizes are scaled from the authoring values; a missing one is the phone's own size.
double islandNameSize(const OverlaySettings& settings) {
    const auto size = settingNamed<NumberSetting>(settings, QStringLiteral("Name Font Size"));
    return size ? static_cast<double>(size->defaultValue) / 34 * 16 : 16;
}

double islandSourceSize(const OverlaySettings& settings) {
    const auto size = settingNamed<NumberSetting>(settings, QStringLiteral("Source Font Size"));
    return size ? static_cast<double>(size->defaultValue) / 19 + 14 : 14;
}

}  // namespace

CallPopupStyle CallPopupStyle::forLook(Appearance look, const OverlaySettings& settings) {
    CallPopupStyle style;
    style.body = byLook<Body>(look, {{os9, Body::card}, {os17, Body::island}});
    const bool island = style.body == Body::island;
    style.nameFontSize = island ? islandNameSize(settings) : 24;
    style.sourceFontSize = island ? islandSourceSize(settings) : 14;
    style.sourceFontWeight = island ? ui::FontWeight::Regular : ui::FontWeight::Light;
    style.initialsWithoutPicture = island;
    style.callButtonIsShared = byLook<bool>(look, {{os9, true}, {os26, false}});
    style.answerEndsCall = byLook<bool>(look, {{os26, true}});
    style.inCallVolumePicture = island ? QStringLiteral("icon_incoming_popup_volume_off_os17") : QStringLiteral("icon_incoming_popup_volume");
    return style;
}

}  // namespace velkaro
