#pragma once

#include "Velkaro/cues/reaction_glass_frames.h"
#include "Velkaro/scenes/messages/conversation/reaction_glass_tracks.h"
#include "Velkaro/scenes/messages/conversation/reaction_glass_view.h"
#include "Velkaro/scenes/messages/conversation/reaction_popup_view.h"
#include "platform/foundation/lifetime.h"
#include "platform/ui/layers/display_link.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace velkaro {

// The newest looks' tapback: the conversation dims a little, a glass capsule with the reactions swells
// out of a small glass bubble beside the message, and the chosen reaction shrinks into a chip that flies
// to the bubble's corner. No context menu, no blur. One display link drives each animation (an act),
// placing the glass pieces along fixed tracks and showing the prepared glass frames.
class ReactionPopupOS27View : public ReactionPopupView {
public:
    explicit ReactionPopupOS27View(bool systemGlass);
    ~ReactionPopupOS27View() override;

    std::shared_ptr<ui::View> veilView;
    std::shared_ptr<ReactionGlassView> glassView;
    bool isShowing() const { return isShowing_; }
    ui::Rect bubbleFrame() const { return bubbleFrame_; }
    bool hasDisplayLink() const { return displayLink_ != nullptr; }

    // The display link ends with this lifetime at the latest; unbound, it ends with the view.
    void setStepLifetime(foundation::LifetimeToken lifetime) { stepLifetime_ = std::move(lifetime); }

    bool isBusy() const override { return act_.has_value(); }
    const ui::View& reactionBar() const override { return *glassView->bar; }
    void setupViews(const ScreenLook& shown) override;
    bool show(const std::shared_ptr<KvtMessagesCollectionViewCell>& cell) override;
    void playReaction(const std::shared_ptr<MessageRecord>& message, std::function<void()> completion) override;
    void close(std::function<void()> completion) override;
    void hideNow() override;
    void willMoveToWindow(const std::shared_ptr<ui::Window>& newWindow) override;
    // Only the acts place the frame images; the frame menu's layout would move them under the bar.
    void layoutSubviews() override { ui::View::layoutSubviews(); }

    // Places the pieces and frame images of the running act's frame i.
    void renderFrame(int i);
    // Everything gone at once; a running act is dropped without its completion.
    void tearDown();

    static constexpr int framesPerSecond = 60;
    static constexpr double veilAlpha = 0.1;
    static constexpr double veilInDuration = 0.15;
    static constexpr double veilOutDuration = 0.35;
    // Pieces smaller than this in either direction are hidden rather than drawn as slivers.
    static constexpr double smallestPiece = 1;

private:
    struct Act {
        ReactionGlassFrames::Frames bar;
        std::vector<std::optional<ReactionGlassTracks::Capsule>> barTrack;
        ui::Point barOrigin;
        ReactionGlassFrames::Frames bubble;
        std::vector<std::optional<ReactionGlassTracks::BubblePose>> bubbleTrack;
        ui::Point bubbleOrigin;
        ui::Point drift;
        std::function<void()> completion;
        double start = 0;
    };

    void runAct(Act act);
    void tick(ui::DisplayLink& link);
    void stopDisplayLink();
    static void place(ui::View& piece, const ui::Rect& rect);
    static void placeFrame(ui::ImageView& view, const std::optional<ReactionGlassFrames::Frame>& frame, ui::Point origin);

    bool isShowing_ = false;
    ui::Rect bubbleFrame_;
    std::shared_ptr<ui::DisplayLink> displayLink_;
    std::optional<Act> act_;
    foundation::LifetimeToken stepLifetime_;
    bool darkMode_ = false;
    bool glassBuilt_ = false;
};

}  // namespace velkaro
