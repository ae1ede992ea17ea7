/*
 * Turns a look and its light or dark mode into a filled Style, touching no views. styleFor sets
 * the colours and picture names, picks the plus icon, then lets the mouse look replace some of
 * them; applyGlass runs last and may clear the field's fill or swap the icon's disc for a
 * container. Both also read the current device, so a Style goes stale when the device's idiom or
 * system version changes.
 */
#include "Velkaro/scenes/messages/conversation/kvt_messages_input_view.h"

#include "Velkaro/scenes/messages/input/messages_input_bar_style.h"
#include "platform/ui/effects/glass_effect.h"
#include "platform/ui/values/device.h"

namespace velkaro {

namespace {

using enum Appearance;

const ui::Color systemBlue{0, 122 / 255.0, 1, 1};

// The plus icon left of the field.
enum class SubIcon { none, cameraAndApps, disc, glassSymbol, os27, mouse };

// From os26 the field and the sub icon stand on glass where the running system has it; an os27 phone
// shows its drawn plates where the system is older than 27, and keeps its container even without glass.
void applyGlass(KvtMessagesInputView::Style& style, Appearance look) {
    if (!lookAtLeast(look, Appearance::os26)) return;
    const ui::Device& device = ui::Device::current();
    // Glass is asked of the running system, not derived from the look; the version check only
    // decides between real glass and the drawn plates.
    const bool system26 = ui::GlassEffect::isSupported(), system27 = device.isSystemVersionAtLeast(27);
    const bool os27Phone = lookAtLeast(look, Appearance::os27) && device.idiom() != ui::UserInterfaceIdiom::Pad;
    if (system26) style.fieldGlass = ui::GlassEffectStyle::Regular;
    // Glass and plate are independent: an os27 phone look gets the plate alone on system 25, both
    // on 26 and glass alone on 27.
    if (os27Phone && !system27) style.fieldPlateName = QStringLiteral("messages_input_field_os27");
    // The mouse look keeps its grey under that ground, and its own icons inside the field.
    if (look == mouse) return;
    // An opaque fill would hide the ground. The os26 look on system 25 has neither glass nor
    // plate, so it keeps the fill from styleFor.
    if (style.fieldGlass || !style.fieldPlateName.isEmpty()) style.fieldBackground = ui::Color::clear();
    if (!os27Phone) style.fieldShadowOpacity = 0.1;
    if (!MessagesInputBarStyle::subIconInContainer(look)) return;
    KvtMessagesInputView::Style::SubIconContainer container;
    // Only an os27 phone look on system 27 gets Regular; on system 26 it gets Clear, as the os26
    // look does on both.
    if (system26) container.glass = os27Phone && system27 ? ui::GlassEffectStyle::Regular : ui::GlassEffectStyle::Clear;
    if (os27Phone) {
        if (!system27) container.plateName = QStringLiteral("messages_add_bg_os27");
        // Half of the 40-point container, which makes it a circle.
        container.cornerRadius = 20;
        container.iconSize = {15.33, 16};
        container.iconLift = 0.33;
    } else {
        container.shadowOpacity = 0.3;
        container.iconSize = {20, 20};
    }
    style.subIconContainer = container;
    style.subIconDisc = false;
}

}  // namespace

KvtMessagesInputView::Style KvtMessagesInputView::styleFor(Appearance look, bool dark) {
    // A byLook row holds from its look until the next row's, so this stays true for os27, mouse
    // and quillon1 as well.
    const bool glass = byLook<bool>(look, {{os9, false}, {os26, true}});
    const bool mouseLook = byLook<bool>(look, {{os9, false}, {mouse, true}, {quillon1, false}});
    Style style;
    style.capsule = glass;
    style.textColor = dark ? ui::Color::whiteColor() : ui::Color::black();
    style.placeholderColor = dark ? ui::Color::white(0.278) : ui::Color{0.8, 0.8, 0.82, 1};
    style.borderColor = dark ? ui::Color::white(0.278) : ui::Color::white(0.906);
    style.borderWidth = glass ? 0 : 1;
    style.sendColor = systemBlue;
    style.sendPictureName = glass ? (dark ? QStringLiteral("messages_send_dark_os26") : QStringLiteral("messages_send_os26"))
                                  : (dark ? QStringLiteral("messages_send_dark") : QStringLiteral("messages_send"));
    style.tintsSendPicture = !dark;
    // The third row is needed to end the os11 picture; without it every later look would keep that
    // one.
    style.micPictureName = byLook<QString>(look, {{os9, QStringLiteral("messages_input_mic")},
                                                  {os11, QStringLiteral("messages_input_mic_11")},
                                                  {os12, QStringLiteral("messages_input_mic")}});
    style.attachColor = dark ? ui::Color::white(0.6) : ui::Color{0.56, 0.56, 0.58, 1};
    style.fieldBackground = glass ? (dark ? ui::Color::white(0.17) : ui::Color::whiteColor()) : ui::Color::clear();
    // The oldest looks' picture is a camera-and-apps pair, wider than tall; the os27 one is the phone's only.
    SubIcon icon = byLook<SubIcon>(look, {{os9, SubIcon::none},
                                          {os11, SubIcon::cameraAndApps},
                                          {os17, SubIcon::disc},
                                          {os26, SubIcon::glassSymbol},
                                          {os27, SubIcon::os27},
                                          {mouse, SubIcon::mouse},
                                          {quillon1, SubIcon::os27}});
    // Must come before the switch, so that a Pad takes the symbol's size and tint and no picture
    // name.
    if (icon == SubIcon::os27 && ui::Device::current().idiom() == ui::UserInterfaceIdiom::Pad) icon = SubIcon::glassSymbol;
    switch (icon) {
    case SubIcon::none:
        break;
    case SubIcon::cameraAndApps:
        style.subIconPictureName = byLook<QString>(look, {{os11, QStringLiteral("messages_sub_icon_os11")}, {os15, QStringLiteral("messages_sub_icon_os15")}});
        style.subIconDisc = false;
        break;
    case SubIcon::disc:
        style.subIconPictureName = dark ? QStringLiteral("messages_sub_icon_os17_dark") : QStringLiteral("messages_sub_icon_os17");
        style.subIconDisc = false;
        break;
    case SubIcon::glassSymbol:
        // The picture name stays empty, which selects the symbol; it is fitted down to the icon's
        // box, 20 by 20 in the os26 container.
        style.symbolPointSize = 128;
        style.subIconTint = dark ? ui::Color::whiteColor() : ui::Color::black();
        break;
    case SubIcon::os27:
        style.subIconPictureName = QStringLiteral("messages_add_icon_os27");
        style.subIconTint = dark ? ui::Color::whiteColor() : ui::Color::black();
        break;
    case SubIcon::mouse:
        style.subIconPictureName = QStringLiteral("mouse_icon_keyboard_subicon");
        // Drawn on the field's ground, so no disc of the field's colour behind it.
        style.subIconDisc = false;
        style.subIconInField = true;
        style.sideSendPictureName = QStringLiteral("mouse_icon_keyboard_send");
        break;
    }
    // Replaces the fill chosen above in light and dark alike, while the capsule shape and zero
    // border width stay.
    if (mouseLook) {
        style.fieldBackground = {0.71, 0.74, 0.76, 1};
        style.showsSendButton = false;
    }
    applyGlass(style, look);
    return style;
}

}  // namespace velkaro
