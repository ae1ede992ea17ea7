#include "platform/ui/views/accessibility.h"

#include "platform/ui/views/view.h"

namespace ui {

namespace {
const QString accessibilityKey = QStringLiteral("ui.accessibility");
}

AccessibilityProperties& accessibility(View& view) {
    auto properties = std::static_pointer_cast<AccessibilityProperties>(view.associatedObject(accessibilityKey));
    if (!properties) {
        properties = std::make_shared<AccessibilityProperties>();
        view.setAssociatedObject(accessibilityKey, properties);
    }
    return *properties;
}

bool performAccessibilityAction(View& view, const QString& name) {
    // A copy: the handler may replace the view's actions.
    const auto actions = accessibility(view).customActions;
    for (const auto& action : actions) {
        if (action.name != name) continue;
        if (action.handler) action.handler(action);
        return true;
    }
    return false;
}

}  // namespace ui
