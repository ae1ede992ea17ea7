/*
 * Animates the change between two screens in a container: the screens slide or fade, views with
 * the same identifier morph through overlays, and other views play their modifiers. Settings are
 * kept on views and controllers as associated objects. run() cancels the container's earlier
 * transition, then prepares the new one, each step reading what the ones before it left. Layers
 * get their end values at once with animations on top, and changes to undo are queued as
 * restorers. pending_ counts the animations; when the last one stops, or on cancel(), finish()
 * runs the restorers and then the completion.
 */
#include "platform/ui/controllers/shared_element_transition.h"

#include "platform/foundation/clock.h"
#include "platform/ui/layers/animation.h"
#include "platform/ui/rendering/renderer.h"
#include "platform/ui/views/view.h"
#include "platform/ui/controllers/view_controller.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <limits>

namespace ui {

namespace {

// Each key stands for one stored type, because the casts that read the values back are unchecked:
// bool here, then QString, SharedElementModifiers and SharedElementTransition for the next three.
const QString enabledKey = QStringLiteral("sharedElement.enabled");
const QString identifierKey = QStringLiteral("sharedElement.identifier");
const QString modifiersKey = QStringLiteral("sharedElement.modifiers");
const QString runningKey = QStringLiteral("sharedElement.running");
// Under its own key, so it replaces only an earlier transition's animation of the same property.
QString animationKey(const QString& keyPath) { return QStringLiteral("sharedElement.") + keyPath; }

// A flag that was never set gives the caller's default: false for controllers, which opt in, and
// true for views, which opt out.
template <class Owner>
bool flagOf(const Owner& owner, bool unset) {
    auto flag = std::static_pointer_cast<bool>(owner.associatedObject(enabledKey));
    return flag ? *flag : unset;
}

// Depth first, this view included, leaving out views switched off and everything below them.
void forEachTakingPart(const std::shared_ptr<View>& root, const std::function<void(const std::shared_ptr<View>&)>& visit) {
    if (!SharedElementTransition::isEnabled(*root)) return;
    visit(root);
    for (const auto& subview : root->subviews()) forEachTakingPart(subview, visit);
}

Rect boundsOfSize(Size size) { return {0, 0, size.width, size.height}; }

QImage lookOf(const View& view) {
    const auto* modifiers = SharedElementTransition::modifiers(view);
    const bool fromModel = modifiers && modifiers->snapshot == SharedElementModifiers::Snapshot::layerRender;
    return fromModel ? Renderer::modelSnapshot(*view.layer()) : view.snapshot();
}

}  // namespace

void SharedElementTransition::setEnabled(ViewController& controller, bool enabled) {
    controller.setAssociatedObject(enabledKey, std::make_shared<bool>(enabled));
}
bool SharedElementTransition::isEnabled(const ViewController& controller) { return flagOf(controller, false); }
void SharedElementTransition::setEnabled(View& view, bool enabled) {
    view.setAssociatedObject(enabledKey, std::make_shared<bool>(enabled));
}
bool SharedElementTransition::isEnabled(const View& view) { return flagOf(view, true); }

void SharedElementTransition::setIdentifier(View& view, const QString& identifier) {
    // An empty identifier drops the entry, so a cleared view reads the same as one never marked,
    // and matchElements() passes over both.
    view.setAssociatedObject(identifierKey, identifier.isEmpty() ? nullptr : std::make_shared<QString>(identifier));
}
QString SharedElementTransition::identifier(const View& view) {
    auto identifier = std::static_pointer_cast<QString>(view.associatedObject(identifierKey));
    return identifier ? *identifier : QString();
}

void SharedElementTransition::setModifiers(View& view, const SharedElementModifiers& modifiers) {
    view.setAssociatedObject(modifiersKey, std::make_shared<SharedElementModifiers>(modifiers));
}
void SharedElementTransition::clearModifiers(View& view) { view.setAssociatedObject(modifiersKey, nullptr); }
// The pointer belongs to the view's stored entry, so use it at once and do not keep it over
// setModifiers() or clearModifiers().
const SharedElementModifiers* SharedElementTransition::modifiers(const View& view) {
    return static_cast<const SharedElementModifiers*>(view.associatedObject(modifiersKey).get());
}

SharedElementAnimationType SharedElementTransition::resolvedType(SharedElementAnimationType type,
                                                                 SharedElementOperation operation) {
    if (type != SharedElementAnimationType::Automatic) return type;
    switch (operation) {
    case SharedElementOperation::Push: return SharedElementAnimationType::PushLeft;
    case SharedElementOperation::Pop: return SharedElementAnimationType::PushRight;
    case SharedElementOperation::Present:
    case SharedElementOperation::Dismiss: return SharedElementAnimationType::Fade;
    }
    return SharedElementAnimationType::Fade;
}

bool SharedElementTransition::matchesElements(const ViewController& from, const ViewController& to) {
    return isEnabled(from) || isEnabled(to);
}

SharedElementTransition::SharedElementTransition(std::shared_ptr<View> container, Options options,
                                                 std::function<void(bool)> completion)
    : container_(std::move(container)), options_(options), completion_(std::move(completion)) {}

// The completion may be called before this returns: when nothing is animated, or when the type
// moves neither screen and no view takes part. Presenting with UncoverUp can do that, as it would
// only move the leaving screen, which a presentation keeps still.
std::shared_ptr<SharedElementTransition> SharedElementTransition::run(const std::shared_ptr<View>& container,
                                                                      const std::shared_ptr<View>& from,
                                                                      const std::shared_ptr<View>& to,
                                                                      const Options& options,
                                                                      std::function<void(bool)> completion) {
    if (container) {
        // Cancelled before anything is measured, so the old transition's restorers have put
        // positions, opacity and hidden flags back. The local pointer keeps it alive while its
        // animations let go of it.
        auto running = std::static_pointer_cast<SharedElementTransition>(container->associatedObject(runningKey));
        if (running) running->cancel();
    }
    std::shared_ptr<SharedElementTransition> transition(
        new SharedElementTransition(container, options, std::move(completion)));
    auto type = resolvedType(options.type, options.operation);
    // Nothing to show: no animations, no container, one view following itself, or a length that is
    // not a positive number.
    transition->animated_ = View::areAnimationsEnabled() && type != SharedElementAnimationType::None && container &&
                            from && to && from != to && options.duration > 0 && std::isfinite(options.duration);
    if (transition->animated_) {
        // The engine adds its own animations; an enclosing animation block must not add more.
        View::performWithoutAnimation([&] {
            to->layoutIfNeeded();
            if (options.matchesElements) {
                // The order matters. Begin opacity has to be set before the looks are taken,
                // timingFor() reads the cascade delays in the two steps after them, and
                // applyModifiers() needs the finished list of pairs to leave matched views alone.
                transition->applyBeginStates(*from);
                transition->applyBeginStates(*to);
                transition->collectCascadeDelays(*from);
                transition->collectCascadeDelays(*to);
                transition->matchElements(*from, *to);
                transition->applyModifiers(*from, false);
                transition->applyModifiers(*to, true);
            }
            transition->moveScreens(*from, *to, type);
        });
    }
    // Until here an animation that stops is only counted. Otherwise one that ended during setup
    // could bring pending_ to 0 and finish a transition that is still being built.
    transition->sealed_ = true;
    // With nothing pending no callback would come to end it. Otherwise the container gets a weak
    // entry, which lets the next run() find this transition without keeping it alive.
    if (transition->pending_ == 0) transition->finish();
    else container->setWeakAssociatedObject(runningKey, transition);
    return transition;
}

void SharedElementTransition::moveScreens(View& from, View& to, SharedElementAnimationType type) {
    Timing timing{options_.duration, 0, options_.timingFunction, std::nullopt};
    Size size = container_->bounds().size;
    // A presentation leaves the presenter where it is (it holds the container); a dismissal the same.
    bool movesFrom = options_.operation != SharedElementOperation::Present;
    bool movesTo = options_.operation != SharedElementOperation::Dismiss;
    // In a container 400 wide, PushLeft brings the new screen's centre from x 600 to 200 and takes
    // the old one from 200 to -200. Only a leaving screen needs a restorer: its model value stays
    // at the far point, while an arriving one ends at home.
    auto slide = [&](View& view, Point offset, bool arriving) {
        if (!(arriving ? movesTo : movesFrom)) return;
        Point home = view.center();
        Point away{home.x + offset.x, home.y + offset.y};
        if (arriving) {
            animate(view, QStringLiteral("position"), away, home, timing);
        } else {
            animate(view, QStringLiteral("position"), home, away, timing);
            keepForRestore([kept = view.shared_from_this(), home] {
                View::performWithoutAnimation([&] { kept->setCenter(home); });
            });
        }
    };
    auto bringForward = [](View& view, bool moves) {
        if (auto superview = view.superview(); superview && moves) superview->bringSubviewToFront(view.shared_from_this());
    };
    switch (type) {
    case SharedElementAnimationType::Fade:
        if (movesTo) animate(to, QStringLiteral("opacity"), 0.0, to.alpha(), timing);
        if (movesFrom) {
            double fromAlpha = from.alpha();
            animate(from, QStringLiteral("opacity"), fromAlpha, 0.0, timing);
            keepForRestore([kept = from.shared_from_this(), fromAlpha] {
                View::performWithoutAnimation([&] { kept->setAlpha(fromAlpha); });
            });
        }
        break;
    case SharedElementAnimationType::PushLeft:
        slide(to, {size.width, 0}, true);
        slide(from, {-size.width, 0}, false);
        break;
    case SharedElementAnimationType::PushRight:
        slide(to, {-size.width, 0}, true);
        slide(from, {size.width, 0}, false);
        break;
    case SharedElementAnimationType::UncoverUp:
        bringForward(from, movesFrom);
        slide(from, {0, -size.height}, false);
        break;
    case SharedElementAnimationType::CoverDown:
        bringForward(to, movesTo);
        slide(to, {0, -size.height}, true);
        break;
    case SharedElementAnimationType::Automatic:
    case SharedElementAnimationType::None: break;
    }
    // Overlays stay above screens that were brought forward.
    for (const auto& element : matched_) container_->bringSubviewToFront(element.overlay);
}

void SharedElementTransition::collectCascadeDelays(View& root) {
    forEachTakingPart(root.shared_from_this(), [&](const std::shared_ptr<View>& view) {
        const auto* modifiers = SharedElementTransition::modifiers(*view);
        if (!modifiers || !modifiers->cascade) return;
        const auto& cascade = *modifiers->cascade;
        auto children = view->subviews();
        auto distance = [&](const std::shared_ptr<View>& child) {
            Point center = child->center();
            return std::hypot(center.x - cascade.center.x, center.y - cascade.center.y);
        };
        // Stable, so children at the same distance start in subview order.
        std::stable_sort(children.begin(), children.end(),
                         [&](const auto& a, const auto& b) { return distance(a) < distance(b); });
        auto seconds = [](double value) { return std::isfinite(value) ? std::max(0.0, value) : 0.0; };
        double base = seconds(modifiers->delay.value_or(0));
        double step = seconds(cascade.delayStep);
        for (std::size_t rank = 0; rank < children.size(); ++rank)
            cascadeDelays_[children[rank].get()] = {base + double(rank) * step, cascade.delayMatchedViews};
    });
}

// Starts from the transition's options, lets the view's own modifiers replace them, and adds the
// cascade last. A view with delay 0.2 in a cascade slot of 0.03 starts at 0.23.
SharedElementTransition::Timing SharedElementTransition::timingFor(const View& view, bool matched) const {
    Timing timing{options_.duration, 0, options_.timingFunction, std::nullopt};
    auto usable = [](const std::optional<double>& seconds, double minimum) {
        return seconds && std::isfinite(*seconds) && *seconds >= minimum;
    };
    if (const auto* modifiers = SharedElementTransition::modifiers(view)) {
        // Bad numbers fall back: a length must be positive, a delay at least zero.
        if (usable(modifiers->duration, std::numeric_limits<double>::min())) timing.duration = *modifiers->duration;
        if (usable(modifiers->delay, 0)) timing.delay = *modifiers->delay;
        timing.curve = modifiers->timingFunction.value_or(timing.curve);
        timing.spring = modifiers->spring;
    }
    // A cascade's step reaches the view through its nearest cascading ancestor's child.
    for (const View* step = &view; step; step = step->superview().get()) {
        // The walk starts at the view itself and stops at the first entry, so delays of outer
        // cascades do not add up, even when that entry skips matched views.
        auto found = cascadeDelays_.find(step);
        if (found == cascadeDelays_.end()) continue;
        if (!matched || found->second.appliesToMatched) timing.delay += found->second.delay;
        break;
    }
    return timing;
}

void SharedElementTransition::matchElements(View& from, View& to) {
    // The first view met for an identifier wins; later ones with the same identifier stay
    // unmatched.
    QHash<QString, std::shared_ptr<View>> sources;
    forEachTakingPart(from.shared_from_this(), [&](const std::shared_ptr<View>& view) {
        QString identifier = SharedElementTransition::identifier(*view);
        if (!identifier.isEmpty() && !sources.contains(identifier)) sources.insert(identifier, view);
    });
    forEachTakingPart(to.shared_from_this(), [&](const std::shared_ptr<View>& view) {
        QString identifier = SharedElementTransition::identifier(*view);
        // take() removes the source, so it pairs only once and a second destination with that
        // identifier gets null. Empty identifiers were not inserted, so they get null too.
        auto source = sources.take(identifier);
        if (source) matched_.push_back({identifier, source, view, nullptr});
    });
    // Every look is taken before any original is hidden, so nested matches see whole pictures.
    std::vector<std::pair<QImage, QImage>> looks;
    for (const auto& element : matched_) looks.emplace_back(lookOf(*element.source), lookOf(*element.destination));
    // Pairs come in depth-first order of the arriving screen, so a nested view's overlay is added
    // after its ancestor's.
    for (std::size_t index = 0; index < matched_.size(); ++index) {
        auto& element = matched_[index];
        morph(element, looks[index].first, looks[index].second);
    }
}

void SharedElementTransition::morph(MatchedElement& element, const QImage& sourceLook, const QImage& destinationLook) {
    const View& source = *element.source;
    const View& destination = *element.destination;
    Rect sourceFrame = source.convertRect(source.bounds(), container_.get());
    Rect destinationFrame = destination.convertRect(destination.bounds(), container_.get());
    // Only the destination's modifiers time the morph; the source's timing fields are not read.
    Timing timing = timingFor(destination, true);

    auto overlay = ui::make<View>(destinationFrame);
    auto lookView = [&](const QImage& look) {
        auto view = ui::make<View>(boundsOfSize(destinationFrame.size));
        view->layer()->setContents(look);
        overlay->addSubview(view);
        return view;
    };
    overlay->setClipsToBounds(true);
    container_->addSubview(overlay);
    // Added first, so the incoming look lies over it and can cover it when the outgoing one stays
    // opaque.
    auto sourceView = lookView(sourceLook);
    auto destinationView = lookView(destinationLook);
    element.overlay = overlay;

    animateFrame(*overlay, sourceFrame, destinationFrame, timing);
    animate(*overlay, QStringLiteral("cornerRadius"), source.layer()->cornerRadius(), destination.layer()->cornerRadius(),
            timing);
    // Both looks fade inside the overlay, so the overlay carries the views' own alphas: a source
    // with begin opacity 0 starts unseen.
    animate(*overlay, QStringLiteral("opacity"), source.alpha(), destination.alpha(), timing);
    for (const auto& look : {sourceView, destinationView})
        animateFrame(*look, boundsOfSize(sourceFrame.size), boundsOfSize(destinationFrame.size), timing);
    const auto forcesNoFade = [](const View& view) {
        const auto* modifiers = SharedElementTransition::modifiers(view);
        return modifiers && modifiers->forceNoFade.value_or(false);
    };
    // Half way through a linear cross-fade both looks are at 0.5 and together cover 0.5 + 0.5 *
    // 0.5 = 0.75, which lets the background through. One of the two views asking for no fade is
    // enough to keep the outgoing look at 1.
    if (!forcesNoFade(source) && !forcesNoFade(destination)) animate(*sourceView, QStringLiteral("opacity"), 1.0, 0.0, timing);
    animate(*destinationView, QStringLiteral("opacity"), 0.0, 1.0, timing);

    for (const auto& original : {element.source, element.destination}) {
        // A presenter's view holds the container; hiding it would hide the transition too.
        if (container_->isDescendant(*original)) continue;
        // A view that was hidden before must stay hidden afterwards, so the old flag is put back
        // and not just false.
        bool wasHidden = original->isHidden();
        original->setHidden(true);
        keepForRestore([original, wasHidden] { original->setHidden(wasHidden); });
    }
    // Queued last, so in reverse order the overlay goes before this pair's originals show again.
    keepForRestore([overlay] { overlay->removeFromSuperview(); });
}

void SharedElementTransition::applyBeginStates(View& root) {
    forEachTakingPart(root.shared_from_this(), [&](const std::shared_ptr<View>& view) {
        const auto* modifiers = SharedElementTransition::modifiers(*view);
        if (!modifiers || !modifiers->beginOpacity) return;
        // Read before the change, because later steps see the begin opacity as the view's alpha.
        const double own = view->alpha();
        view->setAlpha(*modifiers->beginOpacity);
        keepForRestore([view, own] { View::performWithoutAnimation([&] { view->setAlpha(own); }); });
    });
}

void SharedElementTransition::applyModifiers(View& root, bool appearing) {
    auto isMatched = [&](const View* view) {
        return std::any_of(matched_.begin(), matched_.end(), [&](const MatchedElement& element) {
            return element.source.get() == view || element.destination.get() == view;
        });
    };
    forEachTakingPart(root.shared_from_this(), [&](const std::shared_ptr<View>& view) {
        const auto* modifiers = SharedElementTransition::modifiers(*view);
        if (!modifiers || isMatched(view.get())) return;
        Timing timing = timingFor(*view, false);
        auto layer = view->layer();
        if (modifiers->zPosition) {
            double own = layer->zPosition();
            layer->setZPosition(*modifiers->zPosition);
            keepForRestore([layer, own] { layer->setZPosition(own); });
        }
        if (modifiers->masksToBounds) {
            bool own = layer->masksToBounds();
            layer->setMasksToBounds(*modifiers->masksToBounds);
            keepForRestore([layer, own] { layer->setMasksToBounds(own); });
        }
        // Each changed property runs from the modified state in, or out to it and back after.
        auto change = [&](const QString& key, const AnimatableValue& own, const AnimatableValue& modified) {
            // For alpha 1 and a modified 0, an arriving view runs 0 to 1 and already ends on its
            // own value. A leaving one runs 1 to 0 and keeps 0 in the layer, so it needs the
            // restorer.
            if (appearing) {
                animate(*view, key, modified, own, timing);
            } else {
                animate(*view, key, own, modified, timing);
                keepForRestore([layer, key, own] { View::performWithoutAnimation([&] { layer->setValue(key, own); }); });
            }
        };
        if (modifiers->opacity) change(QStringLiteral("opacity"), view->alpha(), *modifiers->opacity);
        if (modifiers->scale || modifiers->translation) {
            double scale = modifiers->scale.value_or(1);
            auto translation = modifiers->translation.value_or(SharedElementModifiers::Translation{});
            AffineTransform own = view->transform();
            AffineTransform modified = AffineTransform::scale(scale, scale)
                                           .concatenating(AffineTransform::translation(translation.x, translation.y))
                                           .concatenating(own);
            change(QStringLiteral("transform"), Transform3D::fromAffine(own), Transform3D::fromAffine(modified));
        }
        if (modifiers->position) change(QStringLiteral("position"), view->center(), *modifiers->position);
        if (modifiers->size) {
            Rect own = view->bounds();
            change(QStringLiteral("bounds"), own, Rect{own.origin, *modifiers->size});
        }
    });
}

void SharedElementTransition::animate(View& view, const QString& key, const AnimatableValue& from,
                                      const AnimatableValue& to, const Timing& timing) {
    auto layer = view.layer();
    // The model takes the end value first, so the layer rests there once the animation is gone.
    // Callers must therefore read the view's own value before this call.
    layer->setValue(key, to);
    std::shared_ptr<BasicAnimation> animation;
    // A spring gets its length from stiffness and damping; the duration and curve in timing are
    // then unused.
    if (timing.spring) {
        auto spring = std::make_shared<SpringAnimation>(key);
        spring->stiffness = timing.spring->stiffness;
        spring->damping = timing.spring->damping;
        spring->duration = spring->settlingDuration();
        animation = spring;
    } else {
        animation = std::make_shared<BasicAnimation>(key);
        animation->duration = timing.duration;
        animation->timingFunction = timing.curve;
    }
    animation->fromValue = from;
    animation->toValue = to;
    // During a delay the layer would otherwise show the end value set above; this holds the from
    // value until the start.
    animation->fillMode = FillMode::Backwards;
    if (timing.delay > 0) animation->beginTime = foundation::Clock::shared().now() + timing.delay;
    // The running animations keep the transition alive; each lets go when it stops.
    animation->completion = [self = shared_from_this()](bool finished) { self->animationStopped(finished); };
    // Counted before the animation is added, so a stop reported from inside addAnimation() still
    // finds its count.
    ++pending_;
    animatedLayers_.emplace_back(layer, animationKey(key));
    layer->addAnimation(animation, animationKey(key));
}

// Splits a frame into size and centre. From {20, 20, 40, 40} to {0, 100, 400, 200} the bounds grow
// from 40 by 40 to 400 by 200 and the position goes from (40, 40) to (200, 200).
void SharedElementTransition::animateFrame(View& view, const Rect& from, const Rect& to, const Timing& timing) {
    animate(view, QStringLiteral("bounds"), boundsOfSize(from.size), boundsOfSize(to.size), timing);
    animate(view, QStringLiteral("position"), from.center(), to.center(), timing);
}

void SharedElementTransition::animationStopped(bool finished) {
    allFinished_ = allFinished_ && finished;
    if (--pending_ == 0 && sealed_) finish();
}

void SharedElementTransition::cancel() {
    if (finished_) return;
    allFinished_ = false;
    // Moved out because removing an animation may stop it right here, and the last stop runs
    // finish(), which clears this list.
    auto layers = std::move(animatedLayers_);
    for (const auto& [weakLayer, key] : layers)
        if (auto layer = weakLayer.lock()) layer->removeAnimation(key);
    finish();
}

void SharedElementTransition::finish() {
    if (finished_) return;
    // Set before the callbacks, so a restorer or completion that leads back here returns at once.
    finished_ = true;
    animatedLayers_.clear();
    // A leaving, unmatched view with alpha 1, begin opacity 0.2 and an opacity modifier has two
    // entries: 1 from the begin state and 0.2 from the modifier. Run backwards they set 0.2, then
    // 1; forwards the view would stay at 0.2.
    auto restorers = std::move(restorers_);
    // Last change first, so values changed twice end where they began.
    for (auto restore = restorers.rbegin(); restore != restorers.rend(); ++restore) (*restore)();
    // Called last, so the caller finds views restored and overlays removed, and may start another
    // transition on the container.
    auto completion = std::move(completion_);
    if (completion) completion(allFinished_);
}

}  // namespace ui
