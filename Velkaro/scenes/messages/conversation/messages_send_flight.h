#pragma once

#include "Velkaro/cues/player_look.h"
#include "platform/ui/images/image.h"
#include "platform/ui/values/geometry.h"

#include <functional>
#include <memory>

namespace ui {
class ImageView;
class View;
}  // namespace ui

namespace velkaro {

class KvtMessagesCellTextView;
class KvtMessagesCollectionViewCell;
class KvtMessagesInputView;
class MessagesViewController;

// The performer's typed text leaving the input field: a picture of the new bubble, with the text
// over it, flies from the field up to the bubble's place and turns into it, while the send button
// shrinks away. The real bubble is hidden meanwhile and shown again when the flight lands.
class MessagesSendFlight : public std::enable_shared_from_this<MessagesSendFlight> {
public:
    static constexpr double duration = 0.4;

    struct Scene {
        // The view holding the list and the input bar; the flight flies in its coordinates.
        std::shared_ptr<ui::View> stage;
        std::shared_ptr<MessagesViewController> list;
        std::shared_ptr<KvtMessagesInputView> input;
        // The newest looks' flight: under the input bar's glass, its text inset as their bubbles set it.
        bool underGlass = false;
        bool dark = false;
        // Under the textless test the texts keep their alphas.
        bool hidesTexts = false;
        // The player's calibration of a picture, with a white tint.
        std::function<ui::Image(const ui::Image&)> calibrated{};
    };

    // The frames the flight passes: from the field's, through a quarter and a half, to the bubble's.
    struct Path {
        ui::Rect start;
        ui::Rect quarter;
        ui::Rect half;
        ui::Rect end;
        bool emoji = false;
    };
    // The flight container's first frame is the field grown by 6 to the left and 2 up; the end is
    // the bubble less its clear left columns, raised by what of the list runs below its bottom.
    static Path path(ui::Rect field, ui::Rect bubble, double bubblePictureWidth, double croppedWidth, double overflow, bool emoji);
    // One to three emoji fly lower and land on the big glyphs.
    static bool fliesAsEmoji(const QString& text);

    // Flies the list's last row; none when its cell, its picture or a view of the scene is missing
    // (the row then only fades in, with its bubble shown).
    static std::shared_ptr<MessagesSendFlight> start(const Scene& scene);

    const std::shared_ptr<ui::View>& container() const { return container_; }
    const Path& flightPath() const { return path_; }
    bool isFlying() const { return bool(container_); }
    // Lands at once: the real bubble shows again and the flight goes.
    void land();

private:
    bool build(const Scene& scene);
    void fly(const Scene& scene);

    std::weak_ptr<MessagesViewController> list_;
    std::weak_ptr<KvtMessagesCollectionViewCell> cell_;
    std::shared_ptr<ui::View> container_;
    std::shared_ptr<ui::ImageView> underBubble_, overBubble_, sendIcon_;
    std::shared_ptr<KvtMessagesCellTextView> ghostText_, cellText_;
    Path path_;
};

}  // namespace velkaro
