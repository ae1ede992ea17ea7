#include "platform/ui/rendering/still_backdrop.h"

#include "platform/ui/layers/layer.h"
#include "platform/ui/rendering/render_tree.h"

#include <algorithm>

namespace ui {

namespace {

bool bordered(const RenderNode& node) { return node.look->borderWidth() > 0 && !node.look->borderColor().isClear(); }

}  // namespace

std::optional<StillBackdrops::Beneath> StillBackdrops::beneath(const RenderTree& tree, const RenderNode& backdrop, const QRect& area) {
    if (!tree.root || tree.contentOnly || area.isEmpty()) return std::nullopt;
    const auto at = std::find(tree.backdrops.begin(), tree.backdrops.end(), &backdrop);
    if (at == tree.backdrops.end()) return std::nullopt;
    const int index = int(at - tree.backdrops.begin());
    Beneath found;
    std::vector<const RenderNode*> path;  // the layers holding the one visited
    bool failed = false, reached = false;
    // Only layers filling the frame make the picture: a wallpaper stays while cards move over it, where the
    // set of smaller layers beneath each card would change with every move.
    const auto add = [&](const RenderNode& node) {
        if (!(node.composited ? node.subtreeRect : node.ownRect).contains(tree.frame)) {
            failed = true;
            return;
        }
        found.layers.push_back(&node);
        for (const RenderNode* holder : path)
            if (std::find(found.holders.begin(), found.holders.end(), holder) == found.holders.end()) found.holders.push_back(holder);
    };
    const auto visit = [&](auto& self, const RenderNode& node, bool inGroup) -> void {
        if (failed || reached) return;
        if (&node == &backdrop) {
            reached = true;
            return;
        }
        const bool holdsIt = node.backdropsBegin <= index && index < node.backdropsEnd;
        // Within a picture placed anew each frame the backdrop's pixels lie apart from the frame's.
        if (holdsIt && node.placed) {
            failed = true;
            return;
        }
        if (!holdsIt && !node.subtreeRect.intersects(area)) return;
        if (node.composited && !holdsIt) {
            // A group beneath is painted whole; one moving or changing by itself is no still picture.
            if (inGroup || node.placed || !node.transitionContent.isNull()) failed = true;
            else add(node);
            return;
        }
        // A layer holding the backdrop paints its border over it; one beside it painted its border before it.
        const bool paints = paintsBeneathSublayers(node) || (!holdsIt && bordered(node));
        if (paints && node.ownRect.intersects(area)) {
            // Pixels painted into a group beneath the backdrop, or moving or changing by themselves, are no still picture.
            if (inGroup || node.composited || node.placed || !node.transitionContent.isNull() ||
                (holdsIt && bordered(node))) {
                failed = true;
                return;
            }
            add(node);
        }
        path.push_back(&node);
        for (const auto& child : node.children) self(self, *child, inGroup || node.composited);
        path.pop_back();
    };
    visit(visit, *tree.root, false);
    if (failed || !reached || found.layers.empty()) return std::nullopt;
    // Where a holder clips, its shape bounds the picture too.
    std::uint64_t stamp = rectStamp(0x5717, tree.frame);
    for (const RenderNode* node : found.layers)
        stamp = rectStamp(mixStamp(mixStamp(stamp, node->key), node->composited ? node->groupStamp : node->signature), node->clip);
    for (const RenderNode* node : found.holders)
        if (node->look->masksToBounds()) stamp = mixStamp(mixStamp(stamp, ~node->key), node->signature);
    found.stamp = stamp;
    return found;
}

const QImage* StillBackdrops::answer(const RenderTree& tree, const Beneath& beneath, const BackdropEffect& effect, double scale,
                                     const imaging::RowSplitter& split, const PaintAlone& paint) {
    const std::uint64_t settings = effect.wholeStamp(scale);
    if (settings == 0) return nullptr;
    std::shared_ptr<Answer> answer;
    QColor ground;
    {
        std::lock_guard lock(mutex_);
        ground = ground_;
        const std::uint64_t key = mixStamp(mixStamp(beneath.stamp, settings), std::uint64_t(ground.rgba64()));
        auto found = asked_.constFind(key);
        if (found != asked_.constEnd()) {
            answer = *found;
        } else {
            answer = answers_.value(key);
            if (!answer) answer = std::make_shared<Answer>();
            asked_.insert(key, answer);
        }
    }
    std::call_once(answer->once, [&] {
        QImage picture(tree.frame.size(), QImage::Format_ARGB32_Premultiplied);
        if (picture.isNull()) return;
        picture.fill(ground);
        paint(picture, beneath);
        answer->image = effect.filterWhole(picture, scale, split);
        std::lock_guard lock(mutex_);
        ++filtered_;
    });
    return answer->image.isNull() ? nullptr : &answer->image;
}

void StillBackdrops::setGround(const QColor& ground) {
    std::lock_guard lock(mutex_);
    ground_ = ground;
}

void StillBackdrops::clear() {
    std::lock_guard lock(mutex_);
    answers_.clear();
    asked_.clear();
}

void StillBackdrops::endFrame() {
    std::lock_guard lock(mutex_);
    answers_ = std::move(asked_);
    asked_.clear();
}

int StillBackdrops::filtered() const {
    std::lock_guard lock(mutex_);
    return filtered_;
}

}  // namespace ui
