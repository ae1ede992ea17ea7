/*
 * Keeps a view's layout guides in its ViewLayoutState and registers each new one with the shared
 * ConstraintLayoutEngine through adoptGuide. Null arguments end a call early, and adding a guide
 * twice has no further effect.
 */
#include "platform/ui/layout/layout_guide.h"

#include "platform/ui/layout/layout_engine.h"

#include <algorithm>

namespace ui {

void addLayoutGuide(const std::shared_ptr<View>& view, const std::shared_ptr<LayoutGuide>& guide) {
    if (!view || !guide) return;
    ViewLayoutState& state = layoutState(*view);
    if (std::find(state.guides.begin(), state.guides.end(), guide) != state.guides.end()) return;
    ConstraintLayoutEngine::shared().adoptGuide(view, guide, false);
    state.guides.push_back(guide);
}

void removeLayoutGuide(const std::shared_ptr<View>& view, const std::shared_ptr<LayoutGuide>& guide) {
    if (!view || !guide) return;
    ViewLayoutState& state = layoutState(*view);
    // Erasing nothing means the guide is not in this view's list, so its constraints stay active.
    // safeAreaLayoutGuide does not put its guide in that list.
    if (std::erase(state.guides, guide) == 0) return;
    std::vector<LayoutConstraintPtr> naming;
    for (const auto& constraint : state.constraints)
        if (constraint->firstItem().refersTo(guide.get()) || constraint->secondItem().refersTo(guide.get()))
            naming.push_back(constraint);
    LayoutConstraint::deactivate(naming);
}

std::shared_ptr<LayoutGuide> safeAreaLayoutGuide(const std::shared_ptr<View>& view) {
    if (!view) return nullptr;
    ViewLayoutState& state = layoutState(*view);
    // Built on first request and then kept, so later calls return the same guide.
    if (!state.safeAreaGuide) {
        state.safeAreaGuide = std::make_shared<LayoutGuide>();
        state.safeAreaGuide->setIdentifier(QStringLiteral("safeArea"));
        ConstraintLayoutEngine::shared().adoptGuide(view, state.safeAreaGuide, true);
    }
    return state.safeAreaGuide;
}

}  // namespace ui
