/*
 * Answers, look by look, how the photo panel, the attachment strip and the keyboard's surroundings
 * appear and behave. forLook fills a whole set of values at once, each table entry holding from
 * its look until the next entry's. The other functions keep no state, and several also ask the
 * device for its idiom, system version or screen kind, so one look can give different answers on
 * two phones.
 */
#include "Velkaro/scenes/messages/input/messages_input_look.h"

#include "Velkaro/cues/device_family.h"
#include "platform/ui/values/device.h"

namespace velkaro {

MessagesInputLook MessagesInputLook::forLook(Appearance look) {
    using enum Appearance;
    MessagesInputLook out;
    out.gridPanel = byLook<bool>(look, {{os9, false}, {os16, true}});
    out.insetGridPanel = byLook<bool>(look, {{os9, false}, {os26, true}});
    out.panelCornerRadius = byLook<double>(look, {{os9, 14}, {os17, 0}, {os26, 14}});
    out.grabberTop = byLook<double>(look, {{os9, 4}, {os17, 8}});
    // True for os16 alone: an os15 look still falls under the os9 entry, and the os17 entry ends
    // the range.
    out.grabberUnderGrid = byLook<bool>(look, {{os9, false}, {os16, true}, {os17, false}});
    out.translucentGrabber = byLook<bool>(look, {{os9, false}, {os17, true}});
    out.cellCornerRadius = byLook<double>(look, {{os9, 0}, {os26, 4}});
    out.opening = byLook<PanelOpening>(look, {{os9, PanelOpening::atOnce}, {os17, PanelOpening::afterPop}});
    out.popDuration = byLook<double>(look, {{os9, 0}, {os17, 0.8}, {os26, 0.5}});
    out.popGrowsDisc = byLook<bool>(look, {{os9, false}, {os26, true}});
    out.openBottom = byLook<double>(look, {{os9, 6}, {os17, 0}});
    out.deletePictureName = byLook<QString>(look, {{os9, QStringLiteral("messages_attachment_delete")}, {os26, QStringLiteral("messages_attachment_delete_os26")}});
    out.clearStrip = byLook<bool>(look, {{os9, false}, {os26, true}});
    out.keyboardPicture = byLook<bool>(look, {{os9, false}, {mouse, true}, {quillon1, false}});
    out.subIconsCollapse = byLook<bool>(look, {{os9, true}, {os17, false}});
    out.keyboardMovesOffPanel = byLook<bool>(look, {{os9, false}, {os26, true}});
    out.panelOnPictures = byLook<bool>(look, {{os9, false}, {os16, true}, {os26, false}});
    out.panelOnSubIcon = byLook<bool>(look, {{os9, false}, {os16, true}, {os17, false}});
    out.attachmentMenuGate = byLook<bool>(look, {{os9, false}, {os17, true}});
    out.emojiSearchBar = byLook<bool>(look, {{os9, true}, {os26, false}});
    return out;
}

QString MessagesInputLook::expandPictureName(Appearance look, bool dark) {
    if (!lookAtLeast(look, Appearance::os15)) return QStringLiteral("messages_expand_icon");
    return dark ? QStringLiteral("messages_expand_icon_dark_os15") : QStringLiteral("messages_expand_icon_os15");
}

// An empty result also serves as the test for "not an os27 phone": subIconMargin and the keyboard
// controller both ask it that way.
std::optional<double> MessagesInputLook::sideMargin(Appearance look, bool keyboardVisible) {
    if (!lookAtLeast(look, Appearance::os27) || ui::Device::current().idiom() == ui::UserInterfaceIdiom::Pad) return std::nullopt;
    return keyboardVisible ? keyboardShownSideMargin : keyboardHiddenSideMargin;
}

std::optional<double> MessagesInputLook::subIconMargin(Appearance look, bool keyboardVisible) {
    // The two margins exclude each other. An os27 phone gets 20 or 28 at the bar's sides and
    // nothing here; an os26 look, or an os27 one on a pad, gets 12 or 20 for the icon alone.
    if (!lookAtLeast(look, Appearance::os26) || sideMargin(look, keyboardVisible)) return std::nullopt;
    return keyboardVisible ? keyboardShownSubIconMargin : keyboardHiddenSubIconMargin;
}

bool MessagesInputLook::animatesContentLayout() { return DeviceFamily().isIphoneX(); }

QString MessagesInputLook::appStripOnPictureName(Appearance look, const QString& languageSuffix, bool dark) {
    // For a dark os16 look on a notched phone the name is icon_app_keyboard, the language suffix,
    // then _os16_dark_on.
    return appStripPictureName(look, languageSuffix) + (dark ? QStringLiteral("_dark") : QString()) + QStringLiteral("_on");
}

bool MessagesInputLook::usesNewerCameraPreview(Appearance look) {
    return lookAtLeast(look, Appearance::os26) && ui::Device::current().isSystemVersionAtLeast(26);
}

MessagesInputLook::KeyboardPanel MessagesInputLook::keyboardPanel(Appearance look) {
    if (!lookAtLeast(look, Appearance::os26)) return KeyboardPanel::none;
    const ui::Device& device = ui::Device::current();
    // The plate is chosen before the system version is read, so an os27 phone look has it on old
    // and new systems alike.
    if (lookAtLeast(look, Appearance::os27) && device.idiom() != ui::UserInterfaceIdiom::Pad) return KeyboardPanel::plate;
    // 27 has to be tested before 26, since a system of 27 passes both tests. An os26 look gets
    // frosted glass on 27, glass on 26 and the plain view on 18.
    if (device.isSystemVersionAtLeast(27)) return KeyboardPanel::frostedGlass;
    return device.isSystemVersionAtLeast(26) ? KeyboardPanel::glass : KeyboardPanel::plain;
}

bool MessagesInputLook::usesAudioMessageButton(Appearance look) {
    return lookAtLeast(look, Appearance::os27) && ui::Device::current().idiom() != ui::UserInterfaceIdiom::Pad;
}

bool MessagesInputLook::hasGlassSendButton() { return ui::Device::current().isSystemVersionAtLeast(26); }

QString MessagesInputLook::appStripPictureName(Appearance look, const QString& languageSuffix) {
    if (!lookAtLeast(look, Appearance::os16)) return QStringLiteral("icon_app_keyboard2");
    // Pads are ruled out first: they are not notched phones either and would otherwise get the
    // _legacy picture.
    const bool homeButtonPhone = ui::Device::current().idiom() != ui::UserInterfaceIdiom::Pad && !DeviceFamily().isIphoneX();
    return QStringLiteral("icon_app_keyboard") + (homeButtonPhone ? QStringLiteral("_legacy") : QString()) + languageSuffix + QStringLiteral("_os16");
}

}  // namespace velkaro
