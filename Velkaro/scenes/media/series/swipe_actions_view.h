#pragma once

#include "Velkaro/scenes/media/series/swipe_action.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/views/view.h"

#include <memory>
#include <vector>

namespace velkaro {

// The buttons a swiped row reveals beside its trailing edge, the first action the outermost. They share
// the width they are given in proportion to the width each would take.
class SwipeActionsView : public ui::View {
public:
    static constexpr double minimumButtonWidth = 74;
    static constexpr double titlePadding = 15;
    static constexpr double titleFontSize = 15;

    // Buttons for the actions; a tap runs the action's handler with the completion given.
    void setActions(std::vector<SwipeAction> actions, const std::function<SwipeAction::Completion()>& completion);
    // The width at which every button shows at its own width.
    double preferredWidth() const;
    const std::vector<std::shared_ptr<ui::Button>>& buttons() const { return buttons_; }
    // The buttons' titles, for a screen that draws them in a colour of its own.
    std::vector<std::shared_ptr<ui::Label>> titleLabels() const;

    void layoutSubviews() override;

private:
    double buttonWidth(const ui::Button& button) const;

    std::vector<SwipeAction> actions_;
    std::vector<std::shared_ptr<ui::Button>> buttons_;
};

}  // namespace velkaro
