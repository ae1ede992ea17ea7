#pragma once

#include "platform/foundation/lifetime.h"
#include "platform/ui/views/event.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace foundation {
class Timer;
}

namespace ui {

class GestureRecognizer;
class View;

enum class GestureRecognizerState { Possible, Began, Changed, Ended, Cancelled, Failed, Recognized = Ended };

// Every answer defaults to the platform's: begin, receive, not together.
class GestureRecognizerDelegate {
public:
    virtual ~GestureRecognizerDelegate() = default;
    virtual bool gestureRecognizerShouldBegin(GestureRecognizer&) { return true; }
    virtual bool shouldReceiveTouch(GestureRecognizer&, const Touch&) { return true; }
    virtual bool shouldRecognizeSimultaneously(GestureRecognizer&, GestureRecognizer& other) { return false; }
};

// Turns touch sequences on its view into a gesture. Subclasses read touches and move the state;
// the base class arbitrates between recognizers that share touches (exclusivity, require-to-fail,
// the delegate), sends the actions, cancels or delays the view's own touch handling and resets
// itself once a sequence is over.
class GestureRecognizer : public std::enable_shared_from_this<GestureRecognizer> {
public:
    using Action = std::function<void(GestureRecognizer&)>;

    GestureRecognizer() = default;
    explicit GestureRecognizer(Action action);
    virtual ~GestureRecognizer();
    GestureRecognizer(const GestureRecognizer&) = delete;
    GestureRecognizer& operator=(const GestureRecognizer&) = delete;

    GestureRecognizerState state() const { return state_; }
    // For subclasses (and raw-touch recognizers built on this one). A discrete recognizer goes
    // straight to Recognized; a continuous one through Began and Changed.
    void setState(GestureRecognizerState state);

    // Actions run on every state change except to Possible and Failed. An action reaches its screen
    // through a weak capture or foundation::guard, or binds to the screen's lifetime and is dropped
    // when it ends.
    int addAction(Action action);
    int addAction(const foundation::LifetimeToken& lifetime, Action action);
    // The target is held weakly; once it is gone its action does nothing.
    template <class T>
    int addTarget(const std::shared_ptr<T>& target, void (T::*method)(GestureRecognizer&)) {
        std::weak_ptr<T> weak = target;
        return addAction([weak, method](GestureRecognizer& recognizer) {
            if (auto strong = weak.lock()) ((*strong).*method)(recognizer);
        });
    }
    void removeAction(int id);
    void removeAllActions();
    std::size_t actionCount() const { return actions_.size(); }

    std::shared_ptr<View> view() const { return view_.lock(); }
    bool isEnabled() const { return enabled_; }
    // Disabling a running recognizer cancels it.
    void setEnabled(bool enabled);
    bool cancelsTouchesInView() const { return cancelsTouchesInView_; }
    void setCancelsTouchesInView(bool cancels) { cancelsTouchesInView_ = cancels; }
    bool delaysTouchesEnded() const { return delaysTouchesEnded_; }
    void setDelaysTouchesEnded(bool delays) { delaysTouchesEnded_ = delays; }
    void setDelegate(std::weak_ptr<GestureRecognizerDelegate> delegate) { delegate_ = std::move(delegate); }
    std::shared_ptr<GestureRecognizerDelegate> delegate() const { return delegate_.lock(); }

    // This recognizer waits until other has failed and fails when other is recognized.
    void requireToFail(const std::shared_ptr<GestureRecognizer>& other);

    // The centroid of the touches in view (null = the root); before any touch, the origin.
    virtual Point location(const View* view) const;
    std::size_t numberOfTouches() const;
    Point locationOfTouch(std::size_t index, const View* view) const;
    // Every touch of the sequence so far.
    const Touches& touches() const { return touches_; }
    // The touches location() and numberOfTouches() speak of: those down, else the last ones lifted.
    virtual Touches reportedTouches() const;

    // Touches as they come; subclasses override (the base does nothing).
    virtual void touchesBegan(const Touches& touches, const Event& event) {}
    virtual void touchesMoved(const Touches& touches, const Event& event) {}
    virtual void touchesEnded(const Touches& touches, const Event& event) {}
    virtual void touchesCancelled(const Touches& touches, const Event& event);
    // Back to Possible: clear what one sequence gathered.
    virtual void reset() {}

    virtual bool canPrevent(const GestureRecognizer& other) const { return true; }
    virtual bool canBePrevented(const GestureRecognizer& other) const { return true; }
    // Discrete recognizers (taps, swipes) never begin; they are recognized at once.
    virtual bool isContinuous() const { return false; }
    // One finger tapping once: the taps a control keeps from the recognizers of the views around it.
    virtual bool isSingleTap() const { return false; }

    // Whether a sequence is in flight and has not yet settled.
    bool isUndecided() const;

    // Attaching and detaching (the view holds its recognizers, a recognizer its view weakly).
    static void add(const std::shared_ptr<View>& view, const std::shared_ptr<GestureRecognizer>& recognizer);
    static void remove(const std::shared_ptr<View>& view, const std::shared_ptr<GestureRecognizer>& recognizer);
    static std::vector<std::shared_ptr<GestureRecognizer>> recognizers(const View& view);

    // Called by the input side.
    bool acceptsNewTouch(const Touch& touch);
    void addTouch(const TouchPtr& touch);
    // A sequence whose touches are all up and that has settled goes back to Possible.
    void resetIfFinished();

protected:
    // The touches of the sequence that are still down.
    Touches touchesDown() const;
    static Point centroid(const Touches& touches, const View* view);
    // Arms a clock timer that is dropped on reset (e.g. a tap's wait for its next touch).
    void scheduleTimer(double delay, std::function<void()> action);
    void cancelTimer();

private:
    void commitState(GestureRecognizerState state);
    // Ends a sequence in flight: cancelled when it had begun, else failed.
    void abandon();
    bool mayBegin();
    bool waitsForFailure() const;
    std::vector<std::shared_ptr<GestureRecognizer>> peers() const;
    bool recognizesSimultaneously(GestureRecognizer& other);
    void otherDidSettle(GestureRecognizer& other);
    void sendActions();
    void cancelTouchesInView();
    static void releaseDelayedEnds(const Touches& touches);

    GestureRecognizerState state_ = GestureRecognizerState::Possible;
    std::optional<GestureRecognizerState> pendingState_;
    std::weak_ptr<View> view_;
    std::vector<std::pair<int, Action>> actions_;
    int nextActionId_ = 1;
    bool enabled_ = true;
    bool cancelsTouchesInView_ = true;
    bool delaysTouchesEnded_ = true;
    std::weak_ptr<GestureRecognizerDelegate> delegate_;
    std::vector<std::weak_ptr<GestureRecognizer>> required_;
    std::vector<std::weak_ptr<GestureRecognizer>> dependents_;
    Touches touches_;
    Touches lastReported_;
    std::shared_ptr<foundation::Timer> timer_;
};

}  // namespace ui
