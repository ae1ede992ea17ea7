/*
 * Computes the header's height, offsets and part sizes by asking LookTests whether the look is at
 * least os16 or os26. messagesHeaderMetrics settles the phone's shape first and returns early
 * without a notch or in landscape; messagesHeaderSizes adjusts picture, title and extra height in
 * steps that build on each other, so their order matters.
 */
#include "Velkaro/scenes/messages/conversation/messages_header_metrics.h"

namespace velkaro {

MessagesHeaderMetrics messagesHeaderMetrics(Appearance look, const MessagesHeaderDevice& device) {
    const LookTests tests{look};
    MessagesHeaderMetrics metrics;
    // Without a notch the defaults stand, height 84, whatever the look and the other two flags
    // say.
    if (!device.notched) return metrics;
    if (device.landscape) {
        metrics.height = 44;
        metrics.oneLineTitle = true;
        return metrics;
    }
    metrics.height = tests.os26AndLater() ? 116 : 108;
    if (tests.os26AndLater()) metrics.extraScrollInset = -8;
    if (tests.os16AndLater()) {
        metrics.centerTopOffset = 10;
        metrics.centerLabelOffset = -2;
    }
    metrics.buttonTopInset = 24;
    if (device.dynamicIsland) {
        metrics.height += 12;
        metrics.centerTopOffset = 20;
        metrics.buttonTopInset = 40;
    }
    return metrics;
}

MessagesHeaderSizes messagesHeaderSizes(Appearance look, const MessagesHeaderSizeRequest& request) {
    const LookTests tests{look};
    MessagesHeaderSizes sizes;
    sizes.titleSize = request.titleSize;
    if (tests.os16AndLater() && !request.landscape) {
        sizes.pictureHeight = 50;
        sizes.extraHeight = 20;
    }
    if (request.imagePercent) {
        // The percentage applies to the height the look has set: 150 % of 50 is 75, and
        // extraHeight goes from 20 to 45. The difference needs the old pictureHeight, so that is
        // replaced last. The title loses 2 points whenever a percentage is given, even 100.
        const double height = sizes.pictureHeight * *request.imagePercent / 100;
        sizes.extraHeight += height - sizes.pictureHeight;
        sizes.titleSize -= 2;
        sizes.pictureHeight = height;
    }
    sizes.boldTitle = tests.os26AndLater();
    if (sizes.boldTitle) sizes.titleSize += 4;
    if (request.titlePercent && request.titleHeight) {
        const double before = request.titleHeight(sizes.titleSize, sizes.boldTitle);
        sizes.titleSize = sizes.titleSize * *request.titlePercent / 100;
        sizes.extraHeight += request.titleHeight(sizes.titleSize, sizes.boldTitle) - before;
    }
    return sizes;
}

}  // namespace velkaro
