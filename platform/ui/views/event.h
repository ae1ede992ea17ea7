#pragma once

#include "platform/ui/values/geometry.h"
#include "platform/ui/views/host_input.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace ui {

class GestureRecognizer;
class View;

// The platform's modifier bits, so that flags read from settings and remote texts mean the same.
enum KeyModifierFlags : unsigned {
    KeyModifierNone = 0,
    KeyModifierAlphaShift = 1u << 16,
    KeyModifierShift = 1u << 17,
    KeyModifierControl = 1u << 18,
    KeyModifierAlternate = 1u << 19,
    KeyModifierCommand = 1u << 20,
    KeyModifierNumericPad = 1u << 21,
};

// Key inputs that are not characters; the texts are the system's own.
inline const QString keyInputUpArrow = QStringLiteral("UIKeyInputUpArrow");
inline const QString keyInputDownArrow = QStringLiteral("UIKeyInputDownArrow");
inline const QString keyInputLeftArrow = QStringLiteral("UIKeyInputLeftArrow");
inline const QString keyInputRightArrow = QStringLiteral("UIKeyInputRightArrow");
inline const QString keyInputEscape = QStringLiteral("UIKeyInputEscape");
inline const QString keyInputReturn = QStringLiteral("\r");

// Keyboard usage codes of the HID usage table, page 7.
enum KeyboardHIDUsage : int {
    KeyboardHIDUsageNone = 0,
    KeyboardHIDUsageA = 4,
    KeyboardHIDUsageC = 6,
    KeyboardHIDUsageH = 11,
    KeyboardHIDUsageZ = 29,
    KeyboardHIDUsage1 = 30,
    KeyboardHIDUsage0 = 39,
    KeyboardHIDUsageReturn = 40,
    KeyboardHIDUsageEscape = 41,
    KeyboardHIDUsageDeleteOrBackspace = 42,
    KeyboardHIDUsageTab = 43,
    KeyboardHIDUsageSpacebar = 44,
    KeyboardHIDUsageRightArrow = 79,
    KeyboardHIDUsageLeftArrow = 80,
    KeyboardHIDUsageDownArrow = 81,
    KeyboardHIDUsageUpArrow = 82,
    KeyboardHIDUsageLeftControl = 224,
    KeyboardHIDUsageLeftShift = 225,
    KeyboardHIDUsageLeftAlt = 226,
    KeyboardHIDUsageLeftGUI = 227,
    KeyboardHIDUsageRightControl = 228,
    KeyboardHIDUsageRightShift = 229,
    KeyboardHIDUsageRightAlt = 230,
    KeyboardHIDUsageRightGUI = 231,
};

// Host key presses in the platform's terms.
int hidUsageForQtKey(int qtKey);
unsigned modifierFlagsFromQt(Qt::KeyboardModifiers modifiers);
// The key-command input a host press stands for: the arrow and escape names, "\r" for Return and
// Enter, else the press's text without modifiers (lowercase letters, also with Shift).
QString keyInputForPress(const KeyInput& input);

// One finger from touch-down to lift-off. Locations are kept in the root view's space and converted
// on request, so they can be asked in any view of the tree.
class Touch {
public:
    Touch(int identifier, std::shared_ptr<View> root, std::shared_ptr<View> view, Point rootLocation,
          double timestamp, int tapCount);

    int identifier() const { return identifier_; }
    TouchPhase phase() const { return phase_; }
    int tapCount() const { return tapCount_; }
    double timestamp() const { return timestamp_; }
    // The view hit at touch-down.
    std::shared_ptr<View> view() const { return view_.lock(); }
    // The root the touch's locations are kept in.
    std::shared_ptr<View> rootView() const { return root_.lock(); }
    // In view's bounds space; null = the root's.
    Point location(const View* view) const;
    Point previousLocation(const View* view) const;
    bool hasEnded() const { return phase_ == TouchPhase::Ended || phase_ == TouchPhase::Cancelled; }
    // The recognizers that took this touch at touch-down (and still exist).
    std::vector<std::shared_ptr<GestureRecognizer>> gestureRecognizers() const;

    // The input side moves the touch on.
    void update(TouchPhase phase, Point rootLocation, double timestamp);

private:
    friend class EventDispatcher;
    friend class GestureRecognizer;
    Point convert(Point rootPoint, const View* view) const;

    int identifier_;
    std::weak_ptr<View> root_;
    std::weak_ptr<View> view_;
    Point location_;
    Point previousLocation_;
    double timestamp_;
    int tapCount_;
    TouchPhase phase_ = TouchPhase::Began;
    std::vector<std::weak_ptr<GestureRecognizer>> recognizers_;  // weak: recognizers keep their touches
    bool viewSawBegin_ = false;
    bool cancelledForView_ = false;
    bool endDelayed_ = false;
};
using TouchPtr = std::shared_ptr<Touch>;
using Touches = std::vector<TouchPtr>;

// Distance between two points; how far a finger moved.
double distanceBetween(Point a, Point b);
// A vector given in from's space, expressed in to's space; with either null it stays as it is.
Point convertVector(Point vector, const View* from, const View* to);

// The rate of change of a value reported at clock times; reports at one instant count as one step,
// so fingers moved one after another at the same time give their joint speed.
template <class T>
class RateTracker {
public:
    void reset(T value, double time) {
        previous_ = current_ = value;
        previousTime_ = currentTime_ = time;
        rate_ = T{};
    }
    void report(T value, double time) {
        if (time != currentTime_) {
            previous_ = current_;
            previousTime_ = currentTime_;
            currentTime_ = time;
        }
        current_ = value;
        if (currentTime_ > previousTime_) rate_ = (current_ - previous_) * (1.0 / (currentTime_ - previousTime_));
    }
    T rate() const { return rate_; }

private:
    T previous_{};
    T current_{};
    double previousTime_ = 0;
    double currentTime_ = 0;
    T rate_{};
};

struct Key {
    int keyCode = KeyboardHIDUsageNone;  // HID usage
    QString characters;
    QString charactersIgnoringModifiers;
    unsigned modifierFlags = KeyModifierNone;
};

enum class PressPhase { Began, Changed, Stationary, Ended, Cancelled };

// A physical button or keyboard key.
struct Press {
    PressPhase phase = PressPhase::Began;
    double timestamp = 0;
    std::optional<Key> key;
};

// Touches or presses delivered together.
class Event {
public:
    enum class Type { Touches, Presses };
    Event(Type type, double timestamp) : type_(type), timestamp_(timestamp) {}

    Type type() const { return type_; }
    double timestamp() const { return timestamp_; }
    const Touches& allTouches() const { return touches_; }
    // The touches that began on view or below it.
    Touches touchesForView(const View& view) const;
    const std::vector<Press>& allPresses() const { return presses_; }

    void setTouches(Touches touches) { touches_ = std::move(touches); }
    void setPresses(std::vector<Press> presses) { presses_ = std::move(presses); }

private:
    Type type_;
    double timestamp_;
    Touches touches_;
    std::vector<Press> presses_;
};

}  // namespace ui
