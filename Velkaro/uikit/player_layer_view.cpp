#include "Velkaro/uikit/player_layer_view.h"

#include "platform/foundation/dispatch.h"
#include "platform/foundation/lifetime.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/layers/make.h"

namespace velkaro {

namespace {

// How long a load waits before the player takes an item it did not start a new player on.
constexpr double itemReplacementDelay = 0.01;
// What a new player plays at.
constexpr float newPlayerVolume = 1;

}  // namespace

void PlayerLayerView::setUp() {
    View::setUp();
    player_ = ui::make<ui::VideoPlayerView>(bounds());
    addSubview(player_);
    imageLayer_ = ui::make<ui::Layer>();
    // The placeholder changes at once and follows the view; no fade or slide of its own.
    for (const char* key : {"contents", "position", "bounds"}) imageLayer_->setActionDisabled(QString::fromLatin1(key), true);
    layer()->addSublayer(imageLayer_);

    // Both reach the view only while it lives: a player an owner still holds reports to nobody once the view is gone.
    std::weak_ptr self = std::static_pointer_cast<PlayerLayerView>(shared_from_this());
    player_->readyForDisplayCallback = foundation::guard(self, [](PlayerLayerView& view) { view.observeReadyForDisplay(); });
    player_->didEndCallback = foundation::guard(self, [](PlayerLayerView& view) { view.playerDidReachEnd(); });
}

void PlayerLayerView::layoutSubviews() {
    View::layoutSubviews();
    player_->setFrame(bounds());
    imageLayer_->setFrame(bounds());
}

ui::Size PlayerLayerView::currentVideoSize() const {
    if (!currentItem_ || !currentItem_->asset->isPlayable()) return {};
    const QSizeF shown = currentItem_->asset->shownSize();
    return {shown.width(), shown.height()};
}

std::optional<imaging::ColorMatrixFilter> PlayerLayerView::calibrationFilter() const {
    return calibration.videoFilter();
}

std::shared_ptr<const PlayerItem> PlayerLayerView::takeItem(std::shared_ptr<const PlayerItem> item) {
    std::swap(playerItem_, item);
    return item;
}

void PlayerLayerView::showPlaceholder(const QImage& image) {
    imageLayer_->setContents(image);
    imageLayer_->setContentsGravity(aspectMode1);
    imageLayer_->removeAllAnimations();
}

void PlayerLayerView::clearPlaceholder() { imageLayer_->setContents({}); }

void PlayerLayerView::replacePlayer(const std::shared_ptr<const PlayerItem>& item) {
    currentItem_.reset();
    replaceCurrentItem(item);
    player_->setVolume(newPlayerVolume);
}

void PlayerLayerView::replaceCurrentItem(const std::shared_ptr<const PlayerItem>& item) {
    if (currentItem_ == item) return;
    currentItem_ = item;
    player_->setColorMatrix(item->calibration);
    player_->loadVideo(item->asset->url());
}

void PlayerLayerView::replaceCurrentItemSoon(const std::shared_ptr<const PlayerItem>& item) {
    std::weak_ptr self = std::static_pointer_cast<PlayerLayerView>(shared_from_this());
    foundation::DispatchQueue::main().asyncAfter(itemReplacementDelay, foundation::guard(self, [item](PlayerLayerView& view) {
        if (view.playerItem_ == item) view.replaceCurrentItem(item);
    }));
}

void PlayerLayerView::playerDidReachEnd() {
    // The player has started a repeating video over by now. The callback may replace itself or the video.
    if (auto callback = didEndCallback) callback();
}

}  // namespace velkaro
