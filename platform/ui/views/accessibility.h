#pragma once

#include "platform/ui/values/geometry.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace ui {

class View;

enum AccessibilityTrait : unsigned {
    AccessibilityTraitNone = 0,
    AccessibilityTraitButton = 1u << 0,
    AccessibilityTraitLink = 1u << 1,
    AccessibilityTraitImage = 1u << 2,
    AccessibilityTraitStaticText = 1u << 6,
};

// A named action a screen reader offers on an element; the handler reaches its owner weakly.
struct AccessibilityCustomAction {
    QString name;
    std::function<void(const AccessibilityCustomAction&)> handler;
};

// One element a screen reader speaks: its texts and its frame in screen (root) coordinates.
class AccessibilityElement {
public:
    virtual ~AccessibilityElement() = default;
    QString label, hint, value;
    unsigned traits = AccessibilityTraitNone;
    virtual Rect accessibilityFrame() const { return frame_; }
    virtual void setAccessibilityFrame(const Rect& frame) { frame_ = frame; }

private:
    Rect frame_;
};

// What a view tells a screen reader, kept with the view and made on first use.
struct AccessibilityProperties {
    bool isElement = false;
    QString label, hint, value;
    unsigned traits = AccessibilityTraitNone;
    std::vector<AccessibilityCustomAction> customActions;
};

AccessibilityProperties& accessibility(View& view);
// Runs the view's custom action of that name; false when it has none.
bool performAccessibilityAction(View& view, const QString& name);

}  // namespace ui
