/*
 * Plays the tapback menu as two acts, show and reaction, each pairing image sequences with glass
 * tracks. Both entry points fill an Act for runAct, which stamps the start, draws index 0 and
 * keeps one display link running; each tick turns elapsed time into an index for renderFrame. The
 * bubble frame measured in show anchors both acts, so playReaction has something to play only
 * after a successful show. A finished act stays as last drawn until tearDown, reached from close,
 * hideNow or leaving the window, clears it.
 */
#include "Velkaro/scenes/messages/conversation/reaction_popup_os27_view.h"

#include "Velkaro/cues/message_record.h"
#include "Velkaro/scenes/messages/kit/kvt_messages_collection_view_cell.h"
#include "Velkaro/uikit/view_constraints.h"
#include "platform/foundation/clock.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace velkaro {

namespace {

// The track coordinates are pixels of a 3x reference.
constexpr double referenceScale = 3;
// The bar drifts towards its target between these frames, on a smooth step.
constexpr double driftFirstFrame = 8;
constexpr double driftFrames = 11;
// The small bubble's disc and bump, in reference pixels: sizes, and offsets per unit of scale.
constexpr double discSize = 131.32;
constexpr double bumpSize = 46.5;
constexpr ui::Point discOffset{-3.37, -5.0};
constexpr ui::Point bumpOffset{35.68, 53.88};
constexpr ui::Point poseBase{70.29, 129.78};
// Where the bar and the small bubble sit against the message bubble, in points.
constexpr double barLeft = -1.5;
// Sums to -73: the bar's origin lies 73 points above the top of the message bubble.
constexpr double barTop = 4 - 79 + 2;
constexpr double chipShift = 5.0 / 3;
constexpr double bubbleLeft = 4 + 1.44;
constexpr double showBubbleTop = 4 - 36;
constexpr double reactionBubbleTop = 4 - 36 + 10.25;
// The last capsule of the reaction bar track, in points from the bar origin: where the chip comes to rest.
constexpr ui::Point chipRest{799.0 / 3, 217.0 / 3};
const QString leftSuffix = QStringLiteral("_left");

// A track that runs out holds its last entry: index 12 in a track of 10 gives entry 9. Null means
// the track is empty, while a pointer to an empty optional means the piece is absent in that
// frame; callers hide the piece for both.
template <class Entry>
const std::optional<Entry>* clampedEntry(const std::vector<std::optional<Entry>>& track, int i) {
    if (track.empty()) return nullptr;
    return &track[size_t(std::clamp(i, 0, int(track.size()) - 1))];
}

}  // namespace

ReactionPopupOS27View::ReactionPopupOS27View(bool systemGlass)
    : veilView(ui::make<ui::View>()), glassView(ui::make<ReactionGlassView>(systemGlass)) {}

ReactionPopupOS27View::~ReactionPopupOS27View() {
    if (displayLink_) displayLink_->invalidate();
}

void ReactionPopupOS27View::setupViews(const ScreenLook& shown) {
    // Only the first call builds, so no subview is added twice, and the mode read then is the one
    // show applies.
    if (glassBuilt_) return;
    glassBuilt_ = true;
    darkMode_ = shown.isDark();
    // The order of adding is the stacking: veil, bubble snapshot, glass, then the tail and bar
    // pictures over the glass.
    addSubview(veilView);
    pinEdgesToSuperview(veilView);
    veilView->setBackgroundColor(ui::Color::black().withAlpha(veilAlpha));
    veilView->setAlpha(0);
    addSubview(imageView);
    addSubview(glassView);
    pinEdgesToSuperview(glassView);
    for (const auto& frames : {animationTailView, animationImageView}) {
        addSubview(frames);
        frames->setContentMode(ui::ContentMode::ScaleToFill);
        frames->setHidden(true);
    }
    setAlpha(0);
}

bool ReactionPopupOS27View::show(const std::shared_ptr<KvtMessagesCollectionViewCell>& cell) {
    if (!cell || isShowing_) return false;
    const auto& container = cell->messageBubbleContainerView;
    if (!container) return false;
    // The last reason to refuse, tested before isShowing_ is set and anything becomes visible.
    const std::optional<ui::Image> snapshot = bubbleSnapshot(*cell);
    if (!snapshot) return false;
    isShowing_ = true;
    setOverrideUserInterfaceStyle(darkMode_ ? ui::UserInterfaceStyle::Dark : ui::UserInterfaceStyle::Light);
    // Layout has to be settled before the conversion below, since the origins of both acts derive
    // from bubbleFrame_.
    layoutIfNeeded();
    setAlpha(1);
    bubbleFrame_ = container->convertRect(container->bounds(), this);
    imageView->setImage(*snapshot);
    imageView->setFrame(bubbleFrame_);

    veilView->layer()->removeAllAnimations();
    veilView->setAlpha(0);
    const auto veil = veilView;
    ui::View::animate(veilInDuration, 0, ui::AnimationOptionCurveEaseOut, [veil] { veil->setAlpha(1); });

    runAct({.bar = ReactionGlassFrames::showBarFrames(),
            .barTrack = ReactionGlassTracks::showBar(),
            .barOrigin = {bubbleFrame_.minX() + barLeft, bubbleFrame_.minY() + barTop},
            .bubble = ReactionGlassFrames::showBubbleFrames(),
            .bubbleTrack = ReactionGlassTracks::showBubble(),
            .bubbleOrigin = {bubbleFrame_.maxX() + bubbleLeft, bubbleFrame_.minY() + showBubbleTop},
            .drift = {0, 0},
            .completion = {}});
    return true;
}

void ReactionPopupOS27View::playReaction(const std::shared_ptr<MessageRecord>& message, std::function<void()> completion) {
    if (!isShowing_) {
        // The conversation waits for this completion, so it comes even with nothing to play.
        if (completion) foundation::Clock::shared().schedule(0, std::move(completion));
        return;
    }
    const auto veil = veilView;
    // The fade-in from show may still be running, so this fade starts from wherever the veil is
    // now.
    ui::View::animate(veilOutDuration, 0, ui::AnimationOptionBeginFromCurrentState, [veil] { veil->setAlpha(0); });
    // A missing message is treated like a "_left" reaction: the chip goes to the bubble's right
    // edge.
    const bool toRight = !message || message->reactionType.toLower().endsWith(leftSuffix);
    // The drift carries the chip's resting point onto this corner. For a bubble from x 100 to 200
    // with its top at 300, the origin is (100.17, 228.67) and the chip would rest at (366.5, 301),
    // so going right needs a drift of (-166.5, -1).
    const ui::Point target{toRight ? bubbleFrame_.maxX() : bubbleFrame_.minX(), bubbleFrame_.minY()};
    const ui::Point origin{bubbleFrame_.minX() + barLeft + chipShift, bubbleFrame_.minY() + barTop + chipShift};
    runAct({.bar = ReactionGlassFrames::reactionFrames(message ? std::optional(message->reactionType) : std::nullopt),
            .barTrack = ReactionGlassTracks::reactionBar(),
            .barOrigin = origin,
            .bubble = ReactionGlassFrames::reactionBubbleFrames(),
            .bubbleTrack = ReactionGlassTracks::reactionBubble(),
            .bubbleOrigin = {bubbleFrame_.maxX() + bubbleLeft, bubbleFrame_.minY() + reactionBubbleTop},
            .drift = {target.x - (origin.x + chipRest.x), target.y - (origin.y + chipRest.y)},
            .completion = std::move(completion)});
}

void ReactionPopupOS27View::close(std::function<void()> completion) {
    // Torn down first, so the completion finds the popup idle and may show it again.
    tearDown();
    if (completion) completion();
}

void ReactionPopupOS27View::hideNow() {
    ReactionPopupView::hideNow();
    tearDown();
}

void ReactionPopupOS27View::willMoveToWindow(const std::shared_ptr<ui::Window>& newWindow) {
    ReactionPopupView::willMoveToWindow(newWindow);
    if (!newWindow) tearDown();
}

void ReactionPopupOS27View::runAct(Act act) {
    act.start = foundation::Clock::shared().now();
    act_ = std::move(act);
    // Drawn at once, so the previous act's picture does not linger until the first tick.
    renderFrame(0);
    // A running link can serve the new act, because tick reads act_ and its start afresh.
    if (displayLink_) return;
    // Held weakly, so the link's callback does not keep the popup alive.
    const auto weak = std::weak_ptr(std::static_pointer_cast<ReactionPopupOS27View>(shared_from_this()));
    auto tickOwner = foundation::guard(weak, [](ReactionPopupOS27View& popup, ui::DisplayLink& link) { popup.tick(link); });
    displayLink_ = stepLifetime_.isBound() ? ui::DisplayLink::create(stepLifetime_, std::move(tickOwner))
                                           : ui::DisplayLink::create(std::weak_ptr<void>(weak), std::move(tickOwner));
    displayLink_->setPreferredFramesPerSecond(framesPerSecond);
    displayLink_->start();
}

void ReactionPopupOS27View::tick(ui::DisplayLink& link) {
    if (!act_) {
        link.invalidate();
        displayLink_.reset();
        return;
    }
    // Dropped display frames skip indexes rather than slow the act down.
    const int n = int(std::floor((link.targetTimestamp() - act_->start) * framesPerSecond));
    // The longer glass track sets the length; the picture sequences do not count. With tracks of
    // 40 and 55 entries last is 54, and a tick at n = 60 draws entry 54 and ends the act.
    const int last = int(std::max(act_->barTrack.size(), act_->bubbleTrack.size())) - 1;
    renderFrame(std::min(n, last));
    if (n < last) return;
    // The completion is moved out and the act and link are cleared before it is called, so it can
    // start another act without that being wiped here.
    std::function<void()> completion = std::move(act_->completion);
    act_.reset();
    stopDisplayLink();
    if (completion) completion();
}

void ReactionPopupOS27View::stopDisplayLink() {
    if (displayLink_) displayLink_->invalidate();
    displayLink_.reset();
}

void ReactionPopupOS27View::place(ui::View& piece, const ui::Rect& rect) {
    // A piece too thin in either direction is hidden and keeps its earlier frame.
    const bool sliver = rect.width() < smallestPiece || rect.height() < smallestPiece;
    piece.setHidden(sliver);
    if (!sliver) piece.setFrame(rect);
}

void ReactionPopupOS27View::placeFrame(ui::ImageView& view, const std::optional<ReactionGlassFrames::Frame>& frame, ui::Point origin) {
    if (!frame || !frame->image) {
        view.setHidden(true);
        return;
    }
    view.setImage(*frame->image);
    // The rect is in reference pixels and the origin in points: a left edge of 30 with an origin
    // of 10 lands at 20.
    const ui::Rect& r = frame->rect;
    view.setFrame({r.minX() / referenceScale + origin.x, r.minY() / referenceScale + origin.y, r.width() / referenceScale,
                   r.height() / referenceScale});
    view.setHidden(false);
}

void ReactionPopupOS27View::renderFrame(int i) {
    if (!act_) return;
    const Act& act = *act_;
    // p runs from 0 at frame 8 to 1 at frame 19. Frame 13 gives p = 5/11 and s of about 0.43, so
    // the bar has covered 43% of its drift. The small bubble does not drift.
    const double p = std::clamp((i - driftFirstFrame) / driftFrames, 0.0, 1.0);
    const double s = (3 - 2 * p) * p * p;
    const ui::Point bar{act.barOrigin.x + s * act.drift.x, act.barOrigin.y + s * act.drift.y};

    const auto* capsule = clampedEntry(act.barTrack, i);
    if (!capsule || !*capsule) {
        glassView->bar->setHidden(true);
    } else {
        const auto& c = **capsule;
        // Tracks store centres, frames need corners: a centre of 300 with width 60 starts at 270
        // pixels, 90 points from the bar's origin.
        place(*glassView->bar, {(c.x - c.width / 2) / referenceScale + bar.x, (c.y - c.height / 2) / referenceScale + bar.y,
                                c.width / referenceScale, c.height / referenceScale});
    }

    const auto* pose = clampedEntry(act.bubbleTrack, i);
    if (!pose || !*pose) {
        for (const auto& piece : {glassView->disc, glassView->bump, glassView->dot}) piece->setHidden(true);
    } else {
        const auto& b = **pose;
        const ui::Point base{b.dx + poseBase.x, b.dy + poseBase.y};
        const ui::Point o = act.bubbleOrigin;
        // Offsets scale with the size, so disc and bump keep their arrangement as the bubble
        // grows. At scale 1 with no shift the disc's left edge is (-65.66 - 3.37 + 70.29) / 3 =
        // 0.42 points from the origin.
        const auto blob = [&](ui::View& piece, double size, ui::Point offset) {
            const double width = b.scaleX * size, height = b.scaleY * size;
            place(piece, {(-width / 2 + offset.x * b.scaleX + base.x) / referenceScale + o.x,
                          (-height / 2 + offset.y * b.scaleY + base.y) / referenceScale + o.y, width / referenceScale,
                          height / referenceScale});
        };
        blob(*glassView->disc, discSize, discOffset);
        blob(*glassView->bump, bumpSize, bumpOffset);
        if (b.dot) {
            // The dot has its own position in the track and takes neither the pose's shift nor its
            // scale.
            const auto& d = *b.dot;
            place(*glassView->dot, {(d.x - d.radius) / referenceScale + o.x, (d.y - d.radius) / referenceScale + o.y,
                                    2 * d.radius / referenceScale, 2 * d.radius / referenceScale});
        } else {
            glassView->dot->setHidden(true);
        }
    }

    // Uses the drifted origin, so the picture travels together with the bar's glass.
    placeFrame(*animationImageView, ReactionGlassFrames::frameAt(act.bar, i), bar);
    placeFrame(*animationTailView, ReactionGlassFrames::frameAt(act.bubble, i), act.bubbleOrigin);
}

// Works from any state, also when nothing plays. An unfinished act is dropped without its
// completion being called.
void ReactionPopupOS27View::tearDown() {
    stopDisplayLink();
    act_.reset();
    glassView->hidePieces();
    animationImageView->setHidden(true);
    animationTailView->setHidden(true);
    veilView->layer()->removeAllAnimations();
    veilView->setAlpha(0);
    imageView->setImage(ui::Image());
    isShowing_ = false;
    setAlpha(0);
}

}  // namespace velkaro
