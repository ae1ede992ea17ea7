/*
 * Works out the conversation header's measures from the look, the kind of phone and the size
 * settings. Values that depend on the look come from byLook tables, where a look takes the last
 * row it has reached: os18 takes an os16 row but not an os26 one. Both functions start from the
 * struct defaults and adjust them in a fixed order.
 */
#include "Velkaro/scenes/messages/conversation/messages_header_look.h"

namespace velkaro {

using enum Appearance;

MessagesHeaderMetrics messagesHeaderMetrics(Appearance look, const MessagesHeaderDevice& device) {
    MessagesHeaderMetrics metrics;
    if (!device.notched) return metrics;
    if (device.landscape) {
        metrics.height = 44;
        metrics.oneLineTitle = true;
        return metrics;
    }
    metrics.height = byLook<double>(look, {{os9, 108}, {os26, 116}});
    metrics.extraScrollInset = byLook<double>(look, {{os9, 0}, {os26, -8}});
    metrics.centerTopOffset = byLook<double>(look, {{os9, 0}, {os16, 10}});
    metrics.centerLabelOffset = byLook<double>(look, {{os9, 0}, {os16, -2}});
    metrics.buttonTopInset = 24;
    // The island adds to the look's height but replaces the two top distances: os26 gives 116 + 12
    // = 128, with a centre offset of 20 instead of 10.
    if (device.dynamicIsland) {
        metrics.height += 12;
        metrics.centerTopOffset = 20;
        metrics.buttonTopInset = 40;
    }
    return metrics;
}

MessagesHeaderSizes messagesHeaderSizes(Appearance look, const MessagesHeaderSizeRequest& request) {
    MessagesHeaderSizes sizes;
    sizes.titleSize = request.titleSize;
    // From os16 on the portrait header shows a larger picture.
    if (byLook<bool>(look, {{os9, false}, {os16, true}}) && !request.landscape) {
        sizes.pictureHeight = 50;
        sizes.extraHeight = 20;
    }
    if (request.imagePercent) {
        const double height = sizes.pictureHeight * *request.imagePercent / 100;
        sizes.extraHeight += height - sizes.pictureHeight;
        sizes.titleSize -= 2;
        sizes.pictureHeight = height;
    }
    sizes.boldTitle = byLook<bool>(look, {{os9, false}, {os26, true}});
    if (sizes.boldTitle) sizes.titleSize += 4;
    if (request.titlePercent && request.titleHeight) {
        // Measured after the change for bold, so extraHeight takes in the percentage alone: at 1.5
        // per point, 18 to 36 adds 54 - 27 = 27. Below 100 % the difference is negative and the
        // header shrinks. Without titleHeight the percentage is not applied at all.
        const double before = request.titleHeight(sizes.titleSize, sizes.boldTitle);
        sizes.titleSize = sizes.titleSize * *request.titlePercent / 100;
        sizes.extraHeight += request.titleHeight(sizes.titleSize, sizes.boldTitle) - before;
    }
    return sizes;
}

}  // namespace velkaro
