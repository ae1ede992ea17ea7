#pragma once

#include "Velkaro/cues/player_look.h"
#include "platform/ui/images/image.h"

#include <QString>

#include <map>
#include <optional>
#include <vector>

namespace velkaro {

class KvtMessagesCollectionViewCell;

// The reactions put on the conversation's rows, by row index: each row's senders and pictures in the
// order they came (the last is the newest), and the newest picture. Stacking on, a sender's new reaction
// replaces only that sender's earlier one; off, every reaction replaces the row's list.
class MessagesReactions {
public:
    struct Reaction {
        QString sender;
        ui::Image picture;
    };

    bool stacksReactions = false;

    // False when there is no picture: nothing changes.
    bool add(const std::optional<ui::Image>& picture, const QString& sender, int row);
    void clear();

    const std::map<int, ui::Image>& icons() const { return icons_; }
    const ui::Image* icon(int row) const;
    std::vector<Reaction> stack(int row) const;
    // The pictures behind the newest, newest first, at most three; an animation gives its last frame.
    std::vector<ui::Image> stackedImages(int row) const;

private:
    std::map<int, std::vector<Reaction>> stacks_;
    std::map<int, ui::Image> icons_;
};

// The last frame of an animated picture, else the picture.
ui::Image lastFrameOf(const ui::Image& picture);

// Shows a row's reaction on its cell's corner, or clears it without one: the newest picture, playing once
// the first time the row shows (appeared false), sized by the look.
void applyReactionMark(KvtMessagesCollectionViewCell& cell, const ui::Image* icon, bool appeared, Appearance look);

}  // namespace velkaro
