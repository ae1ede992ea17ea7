/*
 * Turns a look and the device's glass support into the plain values that the menu reads. Each
 * byLook table lists the looks where a value changes, and a look between two steps takes the
 * earlier step's value, so os16 uses the os9 rows.
 */
#include "Velkaro/scenes/messages/conversation/messages_attachment_menu_look.h"

#include "platform/ui/values/device.h"

namespace velkaro {

namespace {

using enum Appearance;
using Entries = std::vector<AttachmentMenuLook::Entry>;

}  // namespace

AttachmentMenuLook::Metrics AttachmentMenuLook::Metrics::forDevice(const ui::Device& device) {
    return {.glassSystem = device.isSystemVersionAtLeast(26)};
}

AttachmentMenuLook AttachmentMenuLook::forLook(Appearance look, const Metrics& metrics) {
    AttachmentMenuLook style;
    // The os18 list also serves os26 and os27, which have no step of their own here.
    style.entries = byLook<Entries>(look, {{os9, {{"Camera", "camera"}, {"Photos", "photo"}, {"Stickers", "stickers"}, {"Apple Cash", "apple_cash"},
                                                  {"Audio", "audio"}, {"Location", "location"}, {"More", "more"}}},
                                           {os17, {{"Camera", "camera"}, {"Photos", "photo"}, {"Stickers", "stickers"}, {"Apple Cash", "apple_cash"},
                                                   {"Audio", "audio"}, {"Send Later", "send_later"}, {"Genmoji", "genmoji"}}},
                                           {os18, {{"Camera", "camera"}, {"Photos", "photo"}, {"Stickers", "stickers"}, {"#images", "images"},
                                                   {"Audio", "audio"}, {"Send Later", "send_later"}, {"Genmoji", "genmoji"}}}});
    style.panel = byLook<bool>(look, {{os9, false}, {os27, true}});
    style.titleWeight = byLook<ui::FontWeight>(look, {{os9, ui::FontWeight::Medium}, {os26, ui::FontWeight::Regular}});
    // Matters to the column looks alone, since the panel finds its pictures through itemImage and
    // not pictureName.
    style.pictureSuffix = byLook<QString>(look, {{os9, QString()}, {os26, os26Suffix}, {os27, QString()}});
    style.fadesListOnly = byLook<bool>(look, {{os9, false}, {os26, true}});
    // Needs both a look from os26 on and a system of at least 26: an os18 look on system 26 gets
    // no glass, nor does an os26 look on system 18.
    style.glassBackdrop = style.fadesListOnly && metrics.glassSystem;
    return style;
}

}  // namespace velkaro
