/*
 * Works out what the conversation draws for a given look and phone. Many values come from byLook
 * tables, where a look takes the last row at or before it, so a row is needed only where a value
 * changes. forDevice gathers the phone's facts, forLook joins them with the look and the cue's
 * settings into one struct, and drawnBubbleColors then settles a cue's bubble colours against that
 * struct. idleSendPicture and the two header checks are static, so they can be asked before a
 * struct is built.
 */
#include "Velkaro/scenes/messages/conversation/messages_conversation_look.h"

#include "Velkaro/cues/device_family.h"
#include "platform/ui/values/device.h"

namespace velkaro {

using enum Appearance;

MessagesConversationLook::Metrics MessagesConversationLook::Metrics::forDevice(const ui::Device& device) {
    Metrics metrics;
    metrics.notched = DeviceFamily().isIphoneX();
    metrics.dynamicIsland = device.hasDynamicIsland();
    metrics.pad = device.idiom() == ui::UserInterfaceIdiom::Pad;
    // This follows the phone's system, not the look, so an os26 look can be drawn with glassSystem
    // false; softTopEdge and keysTopCornerRadius need both.
    metrics.glassSystem = device.isSystemVersionAtLeast(26);
    metrics.scale = device.scale();
    metrics.uprightSafeAreaTop = device.profile().safeAreaInsets.top;
    return metrics;
}

bool MessagesConversationLook::hasGlassHeader(Appearance look) { return byLook<bool>(look, {{os9, false}, {os26, true}}); }

// The mouse look is not the last one, so quillon1 needs its own row; without it quillon1 would
// inherit true.
bool MessagesConversationLook::hasMouseHeader(Appearance look) { return byLook<bool>(look, {{os9, false}, {mouse, true}, {quillon1, false}}); }

// The branches go from the newest look down, because the os17 condition also holds for os26 and
// os27. An os27 pad skips the first branch and gets the wave picture after a voice message,
// otherwise the tinted symbol.
MessagesConversationLook::IdleSendPicture MessagesConversationLook::idleSendPicture(Appearance look, bool pad, bool dark, bool afterAudio) {
    const ui::Color darkGrey = ui::Color::white(0.278);
    IdleSendPicture picture;
    // The voice glyph is drawn black; on the dark field it shows white.
    if (byLook<bool>(look, {{os9, false}, {os27, true}}) && !pad) {
        picture.name = QStringLiteral("messages_input_audio_os27");
        if (dark) picture.pictureTint = ui::Color::whiteColor();
        picture.fits = true;
        picture.offsetX = 4.33;
    } else if (byLook<bool>(look, {{os9, false}, {os17, true}}) && afterAudio) {
        picture.name = byLook<QString>(look, {{os17, QStringLiteral("messages_input_mic_wave_os18")}, {os26, QStringLiteral("messages_input_mic_wave_os26")}});
    } else if (byLook<bool>(look, {{os9, false}, {os26, true}})) {
        // The name stays empty here, and that is what selects the symbol.
        picture.symbolTint = dark ? darkGrey : ui::Color{0.71, 0.72, 0.74, 1};
        picture.fits = true;
    } else if (byLook<bool>(look, {{os9, false}, {os17, true}})) {
        picture.name = QStringLiteral("messages_input_mic_os17");
        if (dark) picture.pictureTint = darkGrey;
    } else {
        // Reached only for looks before os17. The os12 row goes back to the os9 picture; without
        // it the os11 picture would last until os16.
        picture.name = byLook<QString>(look, {{os9, QStringLiteral("messages_input_mic")},
                                              {os11, QStringLiteral("messages_input_mic_os11")},
                                              {os12, QStringLiteral("messages_input_mic")},
                                              {os16, QStringLiteral("messages_input_mic_os16")}});
    }
    return picture;
}

MessagesConversationLook::BubbleColors MessagesConversationLook::drawnBubbleColors(const BubbleColors& chosen, bool dark, bool textMode) const {
    // Compared as the setting stores it, in whole steps of 255.
    const auto same = [](const ui::Color& a, const ui::Color& b) { return a.toQt().rgba() == b.toQt().rgba(); };
    BubbleColors drawn = chosen;
    // Tested on chosen, not on drawn: the dark step overwrites drawn.incoming, and the look's own
    // bubble must still know that the cue kept the default.
    const bool defaultIncoming = same(chosen.incoming, cueBubbleColors.incoming);
    if (defaultIncoming && dark) {
        drawn.incoming = darkIncomingBubble;
        // Black turns white on the dark mode's own bubble; a light bubble of the cue's keeps it readable.
        if (same(chosen.incomingText, ui::Color::black())) drawn.incomingText = ui::Color::whiteColor();
    }
    // Runs after the dark step so that the look's own bubble wins: the mouse look in the dark ends
    // on slate, not dark grey. The text colour goes with it, even one the cue chose.
    if (defaultIncoming && ownIncomingBubble) {
        drawn.incoming = ownIncomingBubble->fill;
        drawn.incomingText = ownIncomingBubble->text;
    }
    // Text mode is asked first and ignores the cue: a chosen red outgoing bubble still turns
    // green, and so does the mouse look's pale one.
    if (textMode) {
        drawn.outgoing = textModeBubble;
        drawn.outgoingText = ui::Color::whiteColor();
    } else if (ownOutgoingBubble && same(chosen.outgoing, cueBubbleColors.outgoing)) {
        drawn.outgoing = ownOutgoingBubble->fill;
        drawn.outgoingText = ownOutgoingBubble->text;
    }
    return drawn;
}

// The order of the lines matters: glassHeader, mouseHeader and audioMessageButton are read again
// further down and must be set before that.
MessagesConversationLook MessagesConversationLook::forLook(Appearance look, const Metrics& metrics, const MessagesSceneSettings& settings) {
    MessagesConversationLook style;
    style.glassHeader = hasGlassHeader(look);
    style.mouseHeader = hasMouseHeader(look);
    style.headerBlur = byLook<bool>(look, {{os9, false}, {os27, true}}) && !metrics.pad;
    style.softTopEdge = style.glassHeader && metrics.glassSystem;
    style.titleChevron = byLook<QString>(look, {{os9, QStringLiteral("icon_arrow_messages_os16")}, {os26, QStringLiteral("icon_arrow_messages_os26")}});
    style.titleShowsFirstWord = byLook<bool>(look, {{os9, false}, {os12, true}});
    style.headerButtonLift = byLook<double>(look, {{os9, 10}, {os26, 0}});
    style.backPicture = byLook<QString>(look, {{os9, QStringLiteral("messages_navigation_back")}, {os17, QStringLiteral("messages_navigation_back_os17")}});
    style.infoPicture = byLook<QString>(look, {{os9, QStringLiteral("icon_messages_facetime_ios15")},
                                               {os11, QStringLiteral("messages_header_info_os11")},
                                               {os12, QStringLiteral("icon_messages_facetime_ios15")}});
    style.showsInfoButton = byLook<bool>(look, {{os9, false}, {os11, true}, {os12, false}, {os15, true}});
    style.badgeFont = byLook<ui::Font>(look, {{os9, ui::Font::systemFont(15, ui::FontWeight::Semibold)}, {os18, ui::Font::systemFont(12)}});
    style.badgeColor = byLook<ui::Color>(look, {{os9, ui::Color{0.2, 0.47, 0.96, 1}}, {os18, ui::Color{0, 122 / 255.0, 1, 1}}});
    style.groupAvatarSize = byLook<ui::Size>(look, {{os9, ui::Size{30, 30}}, {os26, ui::Size{32, 32}}});
    style.stacksReactions = byLook<bool>(look, {{os9, false}, {os18, true}});
    style.dictationHoldsCaret = byLook<bool>(look, {{os9, false}, {os17, true}});
    style.photoDoubleTapReacts = style.glassHeader;
    style.glassSendProgress = style.glassHeader;
    style.glassSendFlight = style.glassHeader;
    style.keysBottomPadding = byLook<double>(look, {{os9, 0}, {os26, 12}});
    if (style.glassHeader && metrics.glassSystem) style.keysTopCornerRadius = 24;
    style.keysOnClear = style.glassHeader;
    style.audioMessageButton = byLook<bool>(look, {{os9, false}, {os27, true}}) && !metrics.pad;
    // The factor 1.0625 is 17/16, the ratio of the two default sizes: a cue's 20 becomes 21.25
    // beside the voice button and stays 20 without it.
    style.inputFontSize = settings.textFieldFontSize ? settings.textFieldFontSize.number() * (style.audioMessageButton ? 1.0625 : 1)
                                                     : (style.audioMessageButton ? 17 : 16);
    // Only the replacement colours are set here; drawnBubbleColors uses them where a cue's bubble
    // equals the default.
    if (style.mouseHeader) {
        style.ownIncomingBubble = OwnBubble{.fill = ui::Color{0.36, 0.40, 0.47, 1}, .text = ui::Color::whiteColor()};
        style.ownOutgoingBubble = OwnBubble{.fill = ui::Color{0.88, 0.90, 0.93, 1}, .text = ui::Color::white(0.33)};
    }
    return style;
}

}  // namespace velkaro
