#include "Velkaro/scenes/messages/conversation/messages_header_metrics.h"

namespace velkaro {

MessagesHeaderMetrics messagesHeaderMetrics(Appearance look, const MessagesHeaderDevice& device) {
    const LookTests tests{look};
    MessagesHeaderMetrics metrics;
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

}  // namespace velkaro
