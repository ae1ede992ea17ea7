#pragma once

#include "Velkaro/cues/player_look.h"
#include "platform/ui/values/font.h"

namespace ui {
class Device;
}

namespace velkaro {

// What the conversation's list of rows draws differently from look to look.
struct MessagesListLook {
    // The os27 list: the rows' own sizes and the header's blur above them (not on a pad).
    bool os27Layout = false;
    // The os26 bubbles' cells (the mouse look keeps the older ones).
    bool glassCells = false;
    // The voice rows of the os26 look: their own caption, time and status.
    bool os26AudioRows = false;
    // A voice row with notes under it needs no more room over the next sender's row.
    bool voiceNotesPartSenders = false;
    // A failed row keeps its tail when the same sender's row follows.
    bool failedKeepsTail = false;
    // A failed outgoing row's mark sits beside the bubble's middle.
    bool centresFailedMark = false;
    // The sender's name over a group thread's row starts this far in, past the pictures.
    double senderNameInset = 52;
    // "Not Delivered" under a failed row.
    ui::Font failedFont;
    // The screen's pixels a point, at which the list draws its own pictures.
    double pictureScale = 3;

    // The phone the list shows on.
    struct Metrics {
        bool pad = false;
        double scale = 3;

        static Metrics forDevice(const ui::Device& device);
    };

    static MessagesListLook forLook(Appearance look, const Metrics& metrics);
};

}  // namespace velkaro
