#pragma once

#include "Velkaro/cues/player_look.h"
#include "platform/ui/values/geometry.h"

#include <optional>

namespace ui {
class Device;
}

namespace velkaro {

// What the message list's layout spaces differently from look to look and on a pad.
struct KvtMessagesFlowLayoutLook {
    struct Metrics {
        bool pad = false;

        static Metrics forDevice(const ui::Device& device);
    };

    // From os26 on the rows keep off the sides, the bubbles pad their text towards the tail and the
    // rows grow by a fixed amount.
    bool roomierRows = false;
    ui::EdgeInsets sectionInset{10, 0, 10, 0};
    ui::EdgeInsets incomingInsets{7, 14, 7, 14};
    ui::EdgeInsets outgoingInsets{7, 14, 7, 14};
    // Points the cells' avatar column widens by, where it has a width at all.
    double avatarColumnWidening = 0;
    // The bubbles' fixed side margin on a pad; elsewhere the layout works it out from its width.
    std::optional<double> bubbleMargin;

    static KvtMessagesFlowLayoutLook forLook(Appearance look, const Metrics& metrics);
};

}  // namespace velkaro
