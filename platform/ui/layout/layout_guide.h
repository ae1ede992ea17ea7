#pragma once

#include "platform/ui/values/geometry.h"
#include "platform/ui/layout/simplex_solver.h"

#include <QString>

#include <memory>

namespace ui {

class View;

// The four unknowns of a laid-out rectangle, in the coordinates of the layout pass's root.
struct LayoutVariables {
    SolverVariable left{QStringLiteral("left")};
    SolverVariable top{QStringLiteral("top")};
    SolverVariable width{QStringLiteral("width")};
    SolverVariable height{QStringLiteral("height")};
};

// A rectangle that takes part in constraints without being a view (spacers, the safe area).
// Its frame is in the owning view's bounds coordinates after a layout pass.
class LayoutGuide : public std::enable_shared_from_this<LayoutGuide> {
public:
    LayoutGuide() = default;

    std::shared_ptr<View> owningView() const { return owningView_.lock(); }
    const QString& identifier() const { return identifier_; }
    void setIdentifier(const QString& identifier) { identifier_ = identifier; }
    Rect layoutFrame() const { return layoutFrame_; }
    bool isSafeAreaGuide() const { return safeArea_; }

    const LayoutVariables& variables() const { return variables_; }

private:
    friend class ConstraintLayoutEngine;

    std::weak_ptr<View> owningView_;
    QString identifier_;
    Rect layoutFrame_;
    bool safeArea_ = false;
    LayoutVariables variables_;
};

// Guides a view owns, kept on the view. The safe-area guide follows View::safeAreaInsets().
void addLayoutGuide(const std::shared_ptr<View>& view, const std::shared_ptr<LayoutGuide>& guide);
// Also deactivates the constraints naming the guide.
void removeLayoutGuide(const std::shared_ptr<View>& view, const std::shared_ptr<LayoutGuide>& guide);
std::shared_ptr<LayoutGuide> safeAreaLayoutGuide(const std::shared_ptr<View>& view);

}  // namespace ui
