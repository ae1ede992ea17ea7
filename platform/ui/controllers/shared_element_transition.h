#pragma once

#include "platform/ui/layers/animatable_value.h"
#include "platform/ui/values/media_timing_function.h"
#include "platform/ui/controllers/shared_element_modifiers.h"

#include <QImage>
#include <QString>

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace ui {

class Layer;
class View;
class ViewController;

// The identifiers screens agree on: the whole outgoing screen, the whole incoming one, and the
// call pop-up's background.
inline const QString previousScreenIdentifier = QStringLiteral("PreviousScreen");
inline const QString nextScreenIdentifier = QStringLiteral("NextScreen");
inline const QString callBackgroundIdentifier = QStringLiteral("CallBackground");

// How the incoming screen replaces the outgoing one. PushLeft brings the new screen in from the
// right and pushes the old one out to the left, PushRight the mirror; UncoverUp lifts the old screen
// off the new one, CoverDown lowers the new one over the old. Automatic picks by the operation.
enum class SharedElementAnimationType { Automatic, Fade, None, PushLeft, PushRight, UncoverUp, CoverDown };
enum class SharedElementOperation { Push, Pop, Present, Dismiss };

// Animates one screen into another: views with equal identifiers on both sides morph into each other
// (frame, opacity, corner radius, look), views with modifiers animate from or to the modified state,
// and the screens themselves move as the type says. Everything runs on the shared clock; with view
// animations switched off, or type None, the end state is reached at once. Views and controllers
// keep their flags, identifiers and modifiers as associated values.
class SharedElementTransition : public std::enable_shared_from_this<SharedElementTransition> {
public:
    static constexpr double defaultDuration = 0.35;

    // A controller takes part in matching and modifiers only when enabled (off unless set).
    static void setEnabled(ViewController& controller, bool enabled);
    static bool isEnabled(const ViewController& controller);
    // A view switched off is left out with its whole subtree (on unless set).
    static void setEnabled(View& view, bool enabled);
    static bool isEnabled(const View& view);
    // An empty identifier clears it.
    static void setIdentifier(View& view, const QString& identifier);
    static QString identifier(const View& view);
    static void setModifiers(View& view, const SharedElementModifiers& modifiers);
    static void clearModifiers(View& view);
    static const SharedElementModifiers* modifiers(const View& view);

    static SharedElementAnimationType resolvedType(SharedElementAnimationType type, SharedElementOperation operation);

    struct Options {
        SharedElementAnimationType type = SharedElementAnimationType::Automatic;
        SharedElementOperation operation = SharedElementOperation::Push;
        double duration = defaultDuration;
        MediaTimingFunction timingFunction = MediaTimingFunction::easeInEaseOut();
        // Off: only the screens move; identifiers and modifiers are ignored.
        bool matchesElements = true;
    };
    struct MatchedElement {
        QString identifier;
        std::shared_ptr<View> source;
        std::shared_ptr<View> destination;
        // Stands in for both while they morph, in the container, above everything.
        std::shared_ptr<View> overlay;
    };

    // `from` and `to` lie side by side in one superview below container (to already added); for a
    // presentation or dismissal the presenter's view may hold the container, and stays put. The
    // outgoing view is back in its own state when the completion runs, once, for the caller to remove.
    // A transition still running in the same container is cut short first (its completion: false).
    static std::shared_ptr<SharedElementTransition> run(const std::shared_ptr<View>& container,
                                                        const std::shared_ptr<View>& from,
                                                        const std::shared_ptr<View>& to, const Options& options,
                                                        std::function<void(bool finished)> completion);
    // Whether a controller pair asks for element matching: either side enabled.
    static bool matchesElements(const ViewController& from, const ViewController& to);

    const std::vector<MatchedElement>& matchedElements() const { return matched_; }
    bool isFinished() const { return finished_; }
    // Jumps to the end state and completes unfinished.
    void cancel();

private:
    struct Timing {
        double duration = defaultDuration;
        double delay = 0;
        MediaTimingFunction curve;
        std::optional<SharedElementModifiers::Spring> spring;
    };
    SharedElementTransition(std::shared_ptr<View> container, Options options, std::function<void(bool)> completion);
    void moveScreens(View& from, View& to, SharedElementAnimationType type);
    void matchElements(View& from, View& to);
    void applyModifiers(View& root, bool appearing);
    void applyBeginStates(View& root);
    void collectCascadeDelays(View& root);
    // A matched view takes a cascade's step only when the cascade asks for it.
    Timing timingFor(const View& view, bool matched) const;
    void morph(MatchedElement& element, const QImage& sourceLook, const QImage& destinationLook);
    // Sets the model to `to` and, when animating, shows the way from `from` with the timing.
    void animate(View& view, const QString& key, const AnimatableValue& from, const AnimatableValue& to,
                 const Timing& timing);
    void animateFrame(View& view, const Rect& from, const Rect& to, const Timing& timing);
    void keepForRestore(std::function<void()> restore) { restorers_.push_back(std::move(restore)); }
    void animationStopped(bool finished);
    void finish();

    std::shared_ptr<View> container_;
    Options options_;
    std::function<void(bool)> completion_;
    bool animated_ = true;
    std::vector<MatchedElement> matched_;
    struct CascadeDelay {
        double delay = 0;
        bool appliesToMatched = false;
    };
    std::unordered_map<const View*, CascadeDelay> cascadeDelays_;
    std::vector<std::function<void()>> restorers_;
    std::vector<std::pair<std::weak_ptr<Layer>, QString>> animatedLayers_;
    int pending_ = 0;
    bool sealed_ = false;
    bool allFinished_ = true;
    bool finished_ = false;
};

}  // namespace ui
