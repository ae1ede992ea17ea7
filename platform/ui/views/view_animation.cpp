// View animation blocks: while a block runs, the layer changes its views make are turned into
// animations with the block's timing.
#include "platform/foundation/clock.h"
#include "platform/ui/rendering/renderer.h"
#include "platform/ui/layers/transaction.h"
#include "platform/ui/views/view.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace ui {

namespace {

// The kind decides what actionForLayer does with a change: Curve and Spring give back an
// animation, Keyframes and Recording store the change and give back null, and Disabled just gives
// back null.
enum class BlockKind { Curve, Spring, Keyframes, Recording, Disabled };

// One change recorded inside a keyframe block.
struct KeyframeSegment {
    // Start and duration are fractions of the whole block, not seconds: 0.5 in a two-second block
    // is one second in.
    double start = 0;
    double duration = 1;
    AnimatableValue value;
};

// Holds the changes of one key on one layer. The weak pointer keeps the block from extending the
// layer's life, so it must be locked before use.
struct KeyframeTrack {
    std::weak_ptr<Layer> layer;
    QString key;
    AnimatableValue initial;
    std::vector<KeyframeSegment> segments;
};

// One frame of the block stack. Layer changes consult just the top frame, so an inner block hides
// the outer one until it returns.
struct AnimationBlock {
    BlockKind kind = BlockKind::Disabled;
    double duration = 0.2;
    // Absolute clock time with the delay already added, so changes made in one block share the
    // same start.
    double beginTime = 0;
    unsigned options = 0;
    double dampingRatio = 1;
    double velocity = 0;
    std::shared_ptr<CompletionGroup> completion;
    // Keyframe blocks: the keyframe being recorded and what was recorded.
    double keyframeStart = 0;
    // With the defaults 0 and 1, a change made in a keyframe block but outside addKeyframe spans
    // the whole block.
    double keyframeDuration = 1;
    std::vector<KeyframeTrack> tracks;
    // Recording blocks: what changed.
    std::vector<View::RecordedChange> recorded;
};

// The stack is one vector for the whole process and has no locking, so blocks must run on one
// thread. Pushing may reallocate it, so don't hold a reference to a frame across a callback that
// can start another block.
std::vector<AnimationBlock>& blocks() {
    static std::vector<AnimationBlock> stack;
    return stack;
}

bool& animationsEnabledFlag() {
    static bool enabled = true;
    return enabled;
}

// NaN, infinite, negative and zero inputs all become 0, which callers treat as "no animation" for
// a duration and "start now" for a delay.
double sanitizedSeconds(double seconds) { return std::isfinite(seconds) && seconds > 0 ? seconds : 0; }

MediaTimingFunction curveFor(unsigned options) {
    // The curve sits in bits 16 to 19 of the options. A value of 0 or one not listed gives
    // ease-in-ease-out.
    switch ((options >> 16) & 0xf) {
    case 1: return MediaTimingFunction::easeIn();
    case 2: return MediaTimingFunction::easeOut();
    case 3: return MediaTimingFunction::linear();
    default: return MediaTimingFunction::easeInEaseOut();
    }
}

void applyRepeatOptions(Animation& animation, unsigned options) {
    if (options & AnimationOptionRepeat) animation.repeatCount = Animation::infinity;
    if (options & AnimationOptionAutoreverse) animation.autoreverses = true;
}

// Runs the block with a frame on the stack; the frame is returned with what it recorded.
AnimationBlock runBlock(AnimationBlock block, const View::Block& animations) {
    blocks().push_back(std::move(block));
    if (animations) animations();
    // Nested blocks have popped their own frames by now, so the top is this call's frame again,
    // including whatever actionForLayer stored in it.
    AnimationBlock done = std::move(blocks().back());
    blocks().pop_back();
    return done;
}

std::shared_ptr<CompletionGroup> completionGroup(View::Completion completion) {
    return std::make_shared<CompletionGroup>(std::move(completion));
}

AnimationBlock makeBlock(BlockKind kind, double duration, double delay, unsigned options, View::Completion completion) {
    AnimationBlock block;
    block.kind = kind;
    block.duration = sanitizedSeconds(duration);
    block.beginTime = foundation::Clock::shared().now() + sanitizedSeconds(delay);
    block.options = options;
    block.completion = completionGroup(std::move(completion));
    return block;
}

// A block inside an animating block takes the outer duration and curve unless told not to.
void inheritFromOuterBlock(AnimationBlock& block) {
    if (blocks().empty()) return;
    // Just the direct parent counts, and the delay is not inherited. For example, a 0.5 s block
    // inside a 2 s linear block runs for 2 s with the linear curve, from its own begin time.
    const AnimationBlock& outer = blocks().back();
    if (outer.kind != BlockKind::Curve && outer.kind != BlockKind::Spring) return;
    if (!(block.options & AnimationOptionOverrideInheritedDuration)) block.duration = outer.duration;
    if (!(block.options & AnimationOptionOverrideInheritedCurve)) {
        constexpr unsigned curveBits = 0xfu << 16;
        // Replaces the four curve bits and keeps the block's other options, such as repeat or user
        // interaction.
        block.options = (block.options & ~curveBits) | (outer.options & curveBits);
    }
}

void runAnimationBlock(AnimationBlock block, const View::Block& animations) {
    inheritFromOuterBlock(block);
    // The block is moved away below, so the group is kept here to be sealed afterwards.
    auto group = block.completion;
    // Must follow the inheritance step: a zero-duration block nested in a 2 s block has become 2 s
    // long by now and does animate. When disabled, the callback still runs and the model values
    // still change.
    if (!View::areAnimationsEnabled() || block.duration <= 0) block.kind = BlockKind::Disabled;
    runBlock(std::move(block), animations);
    group->seal();
}

// Turns each recorded track into one keyframe animation. With an initial value of 1 and segments
// (0, 0.5, to 0) and (0.5, 0.25, to 1), the values are 1, 0, 1, 1 at key times 0, 0.5, 0.75, 1.
void addKeyframeAnimations(AnimationBlock& block) {
    auto mode = CalculationMode::Linear;
    switch ((block.options >> 10) & 0x7) {
    case 1: mode = CalculationMode::Discrete; break;
    case 2: mode = CalculationMode::Paced; break;
    case 3: mode = CalculationMode::Cubic; break;
    case 4: mode = CalculationMode::CubicPaced; break;
    default: break;
    }
    for (auto& track : block.tracks) {
        auto layer = track.layer.lock();
        if (!layer) continue;
        // Keyframes may be added in any order, but the loop below walks forward in time. The
        // stable sort keeps segments with equal starts in the order they were recorded.
        std::stable_sort(track.segments.begin(), track.segments.end(),
                         [](const auto& a, const auto& b) { return a.start < b.start; });
        auto animation = std::make_shared<KeyframeAnimation>(track.key);
        AnimatableValue last = track.initial;
        double lastTime = 0;
        animation->values.push_back(last);
        animation->keyTimes.push_back(0);
        for (const auto& segment : track.segments) {
            double start = std::clamp(segment.start, 0.0, 1.0);
            // Uses the unclamped start, so the part before 0 is cut off rather than shifted: start
            // -0.2 with duration 0.5 ends at 0.3. Start 0.8 with duration 0.5 ends at 1.
            double end = std::clamp(segment.start + segment.duration, start, 1.0);
            // Fills a gap by repeating the last value at the new start. Without it, the value
            // would drift towards the next one during the pause.
            if (start > lastTime) {
                animation->values.push_back(last);
                animation->keyTimes.push_back(start);
            }
            animation->values.push_back(segment.value);
            animation->keyTimes.push_back(end);
            last = segment.value;
            lastTime = end;
        }
        // Holds the final value until the block ends, so that the key times reach 1.
        if (lastTime < 1) {
            animation->values.push_back(last);
            animation->keyTimes.push_back(1);
        }
        animation->calculationMode = mode;
        animation->duration = block.duration;
        animation->beginTime = block.beginTime;
        animation->fillMode = FillMode::Backwards;
        applyRepeatOptions(*animation, block.options);
        block.completion->track(*animation);
        layer->addAnimation(animation, track.key);
    }
}

}  // namespace

bool View::areAnimationsEnabled() { return animationsEnabledFlag(); }
void View::setAnimationsEnabled(bool enabled) { animationsEnabledFlag() = enabled; }

// Saves the flag instead of assuming it was on, so nested scopes restore the state they found.
ScopedAnimationsDisabled::ScopedAnimationsDisabled() : previous_(View::areAnimationsEnabled()) {
    View::setAnimationsEnabled(false);
}
ScopedAnimationsDisabled::~ScopedAnimationsDisabled() { View::setAnimationsEnabled(previous_); }

void View::animate(double duration, Block animations, Completion completion) {
    animate(duration, 0, 0, std::move(animations), std::move(completion));
}

void View::animate(double duration, double delay, unsigned options, Block animations, Completion completion) {
    runAnimationBlock(makeBlock(BlockKind::Curve, duration, delay, options, std::move(completion)), animations);
}

void View::animateWithSpring(double duration, double delay, double dampingRatio, double initialVelocity,
                             unsigned options, Block animations, Completion completion) {
    AnimationBlock block = makeBlock(BlockKind::Spring, duration, delay, options, std::move(completion));
    block.dampingRatio = dampingRatio;
    block.velocity = initialVelocity;
    runAnimationBlock(std::move(block), animations);
}

void View::animateWithBounce(double duration, double bounce, double initialVelocity, double delay, Block animations,
                             Completion completion) {
    double b = std::isfinite(bounce) ? std::clamp(bounce, -1.0, 0.99) : 0;
    // Maps bounce to a damping ratio: 0 gives 1, 0.25 gives 0.75 and -0.5 gives about 2. The small
    // term avoids a division by zero at -1, and the 0.99 limit keeps the ratio from reaching 0.
    double ratio = b >= 0 ? 1 - b : 1 / (1 + b + 1e-9);
    animateWithSpring(duration, delay, ratio, initialVelocity, 0, std::move(animations), std::move(completion));
}

// Runs the callback first to collect tracks, then builds the animations from them. Unlike the
// other animating blocks, it takes no duration or curve from an outer block.
void View::animateKeyframes(double duration, double delay, unsigned options, Block animations, Completion completion) {
    AnimationBlock block = makeBlock(BlockKind::Keyframes, duration, delay, options, std::move(completion));
    auto group = block.completion;
    if (!areAnimationsEnabled() || block.duration <= 0) {
        block.kind = BlockKind::Disabled;
        runBlock(std::move(block), animations);
    } else {
        AnimationBlock recorded = runBlock(std::move(block), animations);
        addKeyframeAnimations(recorded);
    }
    group->seal();
}

void View::addKeyframe(double relativeStartTime, double relativeDuration, Block animations) {
    // Outside a keyframe block, or in one that was disabled, the changes are still made, under
    // whatever block is on top.
    if (blocks().empty() || blocks().back().kind != BlockKind::Keyframes) {
        if (animations) animations();
        return;
    }
    // This reference is used just until the callback runs, because a nested block may reallocate
    // the stack.
    auto& block = blocks().back();
    double savedStart = block.keyframeStart, savedDuration = block.keyframeDuration;
    block.keyframeStart = std::isfinite(relativeStartTime) ? relativeStartTime : 0;
    block.keyframeDuration = std::isfinite(relativeDuration) ? std::max(0.0, relativeDuration) : 0;
    if (animations) animations();
    // The stack may have grown and shrunk meanwhile; the keyframe block is on top again.
    blocks().back().keyframeStart = savedStart;
    blocks().back().keyframeDuration = savedDuration;
}

void View::transition(const std::shared_ptr<View>& view, double duration, unsigned options, Block animations,
                      Completion completion) {
    auto group = completionGroup(std::move(completion));
    double seconds = sanitizedSeconds(duration);
    if (!view || !areAnimationsEnabled() || seconds <= 0) {
        // The changes and the completion must happen even when nothing can be animated. With no
        // view, the callback still runs.
        performWithoutAnimation(animations);
        group->seal();
        return;
    }
    // The old look has to be captured before the callback changes the view.
    QImage before = Renderer::snapshot(*view->layer());
    // Property animations are kept off here, so the transition from the snapshot is the one
    // animation that shows the change.
    performWithoutAnimation(animations);
    auto transition = std::make_shared<Transition>();
    switch ((options >> 20) & 0xf) {
    case 1: transition->type = TransitionType::FlipFromLeft; break;
    case 2: transition->type = TransitionType::FlipFromRight; break;
    case 6: transition->type = TransitionType::FlipFromTop; break;
    case 7: transition->type = TransitionType::FlipFromBottom; break;
    default: transition->type = TransitionType::Fade; break;  // cross-dissolve; curls fade too
    }
    transition->snapshot = before;
    transition->duration = seconds;
    transition->timingFunction = curveFor(options);
    group->track(*transition);
    view->layer()->addAnimation(transition, transitionAnimationKey);
    group->seal();
}

void View::transition(const std::shared_ptr<View>& from, const std::shared_ptr<View>& to, double duration,
                      unsigned options, Completion completion) {
    auto container = from ? from->superview() : nullptr;
    if (!container || !to) {
        // Without a container this ends in the branch that just seals the completion. With a
        // container but no target, it runs a transition that changes nothing and leaves the source
        // view in place.
        transition(container, duration, options, {}, std::move(completion));
        return;
    }
    // Capturing by reference works because the other overload calls this lambda before it returns.
    // The transition runs on the container, since the source view may leave the hierarchy.
    transition(container, duration, options, [&] {
        if (options & AnimationOptionShowHideTransitionViews) {
            from->setHidden(true);
            to->setHidden(false);
            return;
        }
        // The target goes in directly above the source before the source is removed, so it ends up
        // at the same depth among the siblings.
        if (to->superview() != container) container->insertSubviewAbove(to, from);
        from->removeFromSuperview();
    }, std::move(completion));
}

// Returns one entry per layer and key. The list is empty while animations are disabled, because
// actionForLayer returns before it records. This frame has no completion group, so the recording
// path must not use one.
std::vector<View::RecordedChange> View::recordChanges(const Block& animations) {
    AnimationBlock block;
    block.kind = BlockKind::Recording;
    return runBlock(std::move(block), animations).recorded;
}

void View::performWithoutAnimation(Block actions) {
    // Blocks nested inside do not animate either.
    ScopedAnimationsDisabled off;
    AnimationBlock block;
    block.kind = BlockKind::Disabled;
    runBlock(std::move(block), actions);
}

std::shared_ptr<Animation> View::actionForLayer(Layer& layer, const QString& key, const AnimatableValue& oldValue) {
    if (blocks().empty() || !areAnimationsEnabled()) return nullptr;
    AnimationBlock& block = blocks().back();
    if (block.kind == BlockKind::Disabled) return nullptr;
    // The new value is read from the layer, so the model must already be changed when this is
    // called; the old value comes in as an argument.
    AnimatableValue newValue = layer.value(key).value_or(AnimatableValue{});
    bool inFlight = layer.animation(key) != nullptr;
    // With this option, a fade from 1 to 0 that is interrupted halfway starts again from the
    // displayed 0.5. Otherwise the start is the previous model value.
    AnimatableValue from = (block.options & AnimationOptionBeginFromCurrentState) && inFlight
                               ? layer.presentationLayer()->value(key).value_or(oldValue)
                               : oldValue;
    if (block.kind == BlockKind::Recording) {
        auto change = std::find_if(block.recorded.begin(), block.recorded.end(), [&](const RecordedChange& c) {
            return c.layer.lock().get() == &layer && c.key == key;
        });
        if (change == block.recorded.end()) block.recorded.push_back({layer.weak_from_this(), key, oldValue, newValue});
        else change->to = newValue;
        return nullptr;
    }
    if (block.kind == BlockKind::Keyframes) {
        auto track = std::find_if(block.tracks.begin(), block.tracks.end(), [&](const KeyframeTrack& t) {
            return t.layer.lock().get() == &layer && t.key == key;
        });
        if (track == block.tracks.end()) {
            // The start value is taken at the first change of this key; later changes just add
            // segments.
            block.tracks.push_back({layer.weak_from_this(), key, from, {}});
            track = block.tracks.end() - 1;
        }
        track->segments.push_back({block.keyframeStart, block.keyframeDuration, newValue});
        return nullptr;
    }
    std::shared_ptr<BasicAnimation> animation;
    if (block.kind == BlockKind::Spring) {
        // The spring gets its motion from damping and velocity, so the curve bits of the options
        // are not used here.
        animation = std::make_shared<SpringAnimation>(
            SpringAnimation::withDampingRatio(key, block.dampingRatio, block.duration, block.velocity));
    } else {
        animation = std::make_shared<BasicAnimation>(key);
        animation->duration = block.duration;
        animation->timingFunction = curveFor(block.options);
    }
    animation->fromValue = from;
    animation->toValue = newValue;
    animation->beginTime = block.beginTime;
    // Shows the start value during the delay; the model already holds the final value and would
    // otherwise be visible.
    animation->fillMode = FillMode::Backwards;
    applyRepeatOptions(*animation, block.options);
    block.completion->track(*animation);
    if (!(block.options & AnimationOptionAllowUserInteraction))
        interactionBlockedUntil_ = std::max(interactionBlockedUntil_, animation->endTime());
    return animation;
}

}  // namespace ui
