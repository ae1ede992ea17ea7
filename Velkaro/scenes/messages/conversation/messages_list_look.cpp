/*
 * Turns a look and a device's metrics into the full set of list style values. The metrics are read
 * from the device first, so the style itself depends on just a pad flag and a scale. Most values
 * come from small tables keyed by look.
 */
#include "Velkaro/scenes/messages/conversation/messages_list_look.h"

#include "platform/ui/values/device.h"

namespace velkaro {

using enum Appearance;

MessagesListLook::Metrics MessagesListLook::Metrics::forDevice(const ui::Device& device) {
    return {.pad = device.idiom() == ui::UserInterfaceIdiom::Pad, .scale = device.scale()};
}

MessagesListLook MessagesListLook::forLook(Appearance look, const Metrics& metrics) {
    const bool pad = metrics.pad;
    MessagesListLook style;
    // The pad check comes after the table, so a pad gets false even in the os27 look.
    style.os27Layout = byLook<bool>(look, {{os9, false}, {os27, true}}) && !pad;
    style.glassCells = byLook<bool>(look, {{os9, false}, {os26, true}, {mouse, false}, {quillon1, true}});
    style.os26AudioRows = byLook<bool>(look, {{os9, false}, {os26, true}});
    style.voiceNotesPartSenders = byLook<bool>(look, {{os9, false}, {os26, true}});
    style.senderNameInset = byLook<double>(look, {{os9, 52}, {os26, 64}});
    style.failedKeepsTail = byLook<bool>(look, {{os9, false}, {os18, true}});
    style.centresFailedMark = byLook<bool>(look, {{os9, false}, {os18, true}});
    style.failedFont = byLook<ui::Font>(look, {{os9, ui::Font::boldSystemFont(14)}, {os18, ui::Font::systemFont(12, ui::FontWeight::Medium)}});
    style.pictureScale = metrics.scale;
    return style;
}

}  // namespace velkaro
