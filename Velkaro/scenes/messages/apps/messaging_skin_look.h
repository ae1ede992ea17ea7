#pragma once

#include "Velkaro/cues/cue_settings.h"
#include "Velkaro/cues/messaging_skin_settings.h"
#include "Velkaro/cues/player_look.h"
#include "Velkaro/scenes/messages/conversation/kvt_messages_input_view.h"
#include "platform/ui/values/geometry.h"

#include <array>
#include <optional>

namespace velkaro {

// A number of the skin: none when the setting is absent or holds no finite number, so a NaN or an
// infinity leaves what an absent setting leaves.
std::optional<double> skinNumber(const SettingRead& read);

using SkinInputGeometry = KvtMessagesInputView::SkinLayout;

// The custom skin's input bar: its base numbers plus the cue's offsets. Sizes and distances that would
// come out negative are 0; the send button's moves may go either way.
SkinInputGeometry customInputGeometry(Appearance look, const MessagingSkinSettings& settings);
// The field's padding above and below in the apps with a header of their own: 6 plus the offset,
// never below 0.
double fieldPadding(const MessagingSkinSettings& settings);

// The typing box's caps for a picture of this size (points): the four given caps when all four are
// there, else half the picture each way. Negative caps are 0 and two caps together never exceed the
// picture's side, so a cap larger than the picture cannot turn the stretch inside out.
ui::EdgeInsets typingBoxCaps(ui::Size picture, const MessagingSkinSettings& settings);

// The overlay's height when shown width points wide: its picture's height over width; none for a
// picture without width or height.
std::optional<double> overlayHeight(ui::Size picture, double width);

// Bubble caps from the bubble picture's size: half each way, the tail side narrowed by 3 points on
// the side it points to (outgoing: left, incoming: right).
ui::EdgeInsets halfCaps(ui::Size picture);
ui::EdgeInsets tailCaps(ui::Size picture, bool incoming);

}  // namespace velkaro
