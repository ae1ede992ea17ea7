#include "platform/ui/views/event.h"

#include "platform/ui/views/view.h"

#include <QHash>

#include <cmath>

namespace ui {

int hidUsageForQtKey(int qtKey) {
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return KeyboardHIDUsageA + (qtKey - Qt::Key_A);
    if (qtKey >= Qt::Key_1 && qtKey <= Qt::Key_9) return KeyboardHIDUsage1 + (qtKey - Qt::Key_1);
    static const QHash<int, int> usages = {
        {Qt::Key_0, KeyboardHIDUsage0},
        {Qt::Key_Return, KeyboardHIDUsageReturn},
        {Qt::Key_Enter, KeyboardHIDUsageReturn},
        {Qt::Key_Escape, KeyboardHIDUsageEscape},
        {Qt::Key_Backspace, KeyboardHIDUsageDeleteOrBackspace},
        {Qt::Key_Tab, KeyboardHIDUsageTab},
        {Qt::Key_Space, KeyboardHIDUsageSpacebar},
        {Qt::Key_Minus, 45},
        {Qt::Key_Equal, 46},
        {Qt::Key_BracketLeft, 47},
        {Qt::Key_BracketRight, 48},
        {Qt::Key_Backslash, 49},
        {Qt::Key_Semicolon, 51},
        {Qt::Key_Apostrophe, 52},
        {Qt::Key_QuoteLeft, 53},
        {Qt::Key_Comma, 54},
        {Qt::Key_Period, 55},
        {Qt::Key_Slash, 56},
        {Qt::Key_Right, KeyboardHIDUsageRightArrow},
        {Qt::Key_Left, KeyboardHIDUsageLeftArrow},
        {Qt::Key_Down, KeyboardHIDUsageDownArrow},
        {Qt::Key_Up, KeyboardHIDUsageUpArrow},
        // The host does not tell left from right; the left keys stand for both.
        {Qt::Key_Control, KeyboardHIDUsageLeftControl},
        {Qt::Key_Shift, KeyboardHIDUsageLeftShift},
        {Qt::Key_Alt, KeyboardHIDUsageLeftAlt},
        {Qt::Key_Meta, KeyboardHIDUsageLeftGUI},
    };
    return usages.value(qtKey, KeyboardHIDUsageNone);
}

unsigned modifierFlagsFromQt(Qt::KeyboardModifiers modifiers) {
    unsigned flags = KeyModifierNone;
    if (modifiers & Qt::ShiftModifier) flags |= KeyModifierShift;
    if (modifiers & Qt::ControlModifier) flags |= KeyModifierControl;
    if (modifiers & Qt::AltModifier) flags |= KeyModifierAlternate;
    if (modifiers & Qt::MetaModifier) flags |= KeyModifierCommand;
    if (modifiers & Qt::KeypadModifier) flags |= KeyModifierNumericPad;
    return flags;
}

QString keyInputForPress(const KeyInput& input) {
    switch (input.key) {
    case Qt::Key_Up: return keyInputUpArrow;
    case Qt::Key_Down: return keyInputDownArrow;
    case Qt::Key_Left: return keyInputLeftArrow;
    case Qt::Key_Right: return keyInputRightArrow;
    case Qt::Key_Escape: return keyInputEscape;
    case Qt::Key_Return:
    case Qt::Key_Enter: return keyInputReturn;
    default: break;
    }
    if (input.key >= Qt::Key_A && input.key <= Qt::Key_Z) return QString(QChar('a' + (input.key - Qt::Key_A)));
    if (input.key >= Qt::Key_Space && input.key <= Qt::Key_AsciiTilde) return QString(QChar(input.key));
    return input.text;
}

double distanceBetween(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

Point convertVector(Point vector, const View* from, const View* to) {
    if (!from || !to || from == to) return vector;
    return from->convertPoint(vector, to) - from->convertPoint(Point{}, to);
}

Touch::Touch(int identifier, std::shared_ptr<View> root, std::shared_ptr<View> view, Point rootLocation,
             double timestamp, int tapCount)
    : identifier_(identifier), root_(root), view_(view), location_(rootLocation), previousLocation_(rootLocation),
      timestamp_(timestamp), tapCount_(tapCount) {}

Point Touch::convert(Point rootPoint, const View* view) const {
    auto root = root_.lock();
    if (!root || !view || view == root.get()) return rootPoint;
    return root->convertPoint(rootPoint, view);
}

Point Touch::location(const View* view) const { return convert(location_, view); }
Point Touch::previousLocation(const View* view) const { return convert(previousLocation_, view); }

std::vector<std::shared_ptr<GestureRecognizer>> Touch::gestureRecognizers() const {
    std::vector<std::shared_ptr<GestureRecognizer>> alive;
    for (const auto& weak : recognizers_)
        if (auto recognizer = weak.lock()) alive.push_back(recognizer);
    return alive;
}

void Touch::update(TouchPhase phase, Point rootLocation, double timestamp) {
    previousLocation_ = location_;
    location_ = rootLocation;
    timestamp_ = timestamp;
    phase_ = phase;
}

Touches Event::touchesForView(const View& view) const {
    Touches result;
    for (const auto& touch : touches_)
        if (auto touched = touch->view(); touched && touched->isDescendant(view)) result.push_back(touch);
    return result;
}

}  // namespace ui
