/*
 * Fills one set of spacing values from two inputs: the look picks the row values through tables,
 * and the device's idiom decides whether the bubble margin is fixed.
 */
#include "Velkaro/scenes/messages/kit/kvt_messages_flow_layout_look.h"

#include "platform/ui/values/device.h"

namespace velkaro {

namespace {
using enum Appearance;
constexpr double padBubbleMargin = 240;
}  // namespace

KvtMessagesFlowLayoutLook::Metrics KvtMessagesFlowLayoutLook::Metrics::forDevice(const ui::Device& device) {
    return {.pad = device.idiom() == ui::UserInterfaceIdiom::Pad};
}

KvtMessagesFlowLayoutLook KvtMessagesFlowLayoutLook::forLook(Appearance look, const Metrics& metrics) {
    KvtMessagesFlowLayoutLook style;
    // An entry holds from its look until the next entry, so os18 still reads the os9 values.
    style.roomierRows = byLook<bool>(look, {{os9, false}, {os26, true}});
    style.sectionInset = byLook<ui::EdgeInsets>(look, {{os9, {10, 0, 10, 0}}, {os26, {10, 8, 10, 8}}});
    style.incomingInsets = byLook<ui::EdgeInsets>(look, {{os9, {7, 14, 7, 14}}, {os26, {9, 7, 7, 14}}});
    style.outgoingInsets = byLook<ui::EdgeInsets>(look, {{os9, {7, 14, 7, 14}}, {os26, {9, 14, 7, 7}}});
    style.avatarColumnWidening = byLook<double>(look, {{os9, 0}, {os26, 16}});
    // Independent of the look; off a pad the optional stays empty.
    if (metrics.pad) style.bubbleMargin = padBubbleMargin;
    return style;
}

}  // namespace velkaro
