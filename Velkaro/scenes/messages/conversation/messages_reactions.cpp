#include "Velkaro/scenes/messages/conversation/messages_reactions.h"

#include "Velkaro/scenes/messages/conversation/messages_reactions_look.h"
#include "Velkaro/scenes/messages/kit/kvt_messages_collection_view_cell.h"
#include "platform/ui/controls/image_view.h"

#include <algorithm>

namespace velkaro {

namespace {

// At most this many earlier reactions show behind the newest.
constexpr std::size_t stackedShown = 3;

}  // namespace

bool MessagesReactions::add(const std::optional<ui::Image>& picture, const QString& sender, int row) {
    if (!picture || picture->isNull()) return false;
    std::vector<Reaction> list;
    if (stacksReactions) {
        if (const auto known = stacks_.find(row); known != stacks_.end()) list = known->second;
    }
    std::erase_if(list, [&sender](const Reaction& reaction) { return reaction.sender == sender; });
    list.push_back({sender, *picture});
    stacks_[row] = std::move(list);
    icons_[row] = *picture;
    return true;
}

void MessagesReactions::clear() {
    stacks_.clear();
    icons_.clear();
}

const ui::Image* MessagesReactions::icon(int row) const {
    const auto found = icons_.find(row);
    return found == icons_.end() ? nullptr : &found->second;
}

std::vector<MessagesReactions::Reaction> MessagesReactions::stack(int row) const {
    const auto found = stacks_.find(row);
    return found == stacks_.end() ? std::vector<Reaction>{} : found->second;
}

std::vector<ui::Image> MessagesReactions::stackedImages(int row) const {
    const std::vector<Reaction> list = stack(row);
    std::vector<ui::Image> pictures;
    for (std::size_t i = list.size() >= 2 ? list.size() - 1 : 0; i-- > 0 && pictures.size() < stackedShown;) {
        pictures.push_back(lastFrameOf(list[i].picture));
    }
    return pictures;
}

ui::Image lastFrameOf(const ui::Image& picture) {
    const auto& frames = picture.frames();
    return frames.empty() ? picture : frames.back();
}

void applyReactionMark(KvtMessagesCollectionViewCell& cell, const ui::Image* icon, bool appeared, Appearance look) {
    const auto& mark = cell.reactionImageView;
    if (!mark) return;
    if (!icon) {
        mark->stopAnimating();
        mark->setAnimationImages({});
        mark->setImage({});
        mark->setHidden(true);
        return;
    }
    const ui::Image last = lastFrameOf(*icon);
    if (!mark->isHidden() && mark->image() == last) return;
    const ReactionMarkLook geometry = ReactionMarkLook::forLook(look);
    cell.kvt_updateConstraint(cell.reactionImageHeight, geometry.height);
    cell.kvt_updateConstraint(cell.reactionImageViewLeftConstraint, -geometry.outset);
    cell.kvt_updateConstraint(cell.reactionImageViewRightConstraint, -geometry.outset);
    mark->setHidden(false);
    mark->setContentMode(ui::ContentMode::ScaleAspectFit);
    mark->setImage(last);
    mark->setAnimationImages(icon->frames());
    mark->setAnimationDuration(icon->duration());
    mark->setAnimationRepeatCount(1);
    // A reaction plays once, the first time its row shows.
    if (!appeared && !icon->frames().empty()) mark->startAnimating();
    cell.setNeedsLayout();
}

}  // namespace velkaro
