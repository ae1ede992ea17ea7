/*
 * Builds a grid of captioned call buttons, three to a row, inside a container added to the given
 * root view. The constructor does all the work: it creates the views, collects their constraints
 * and activates them together at the end. The constraints for side inset, vertical centre, height
 * and button size are kept in members, so the layout can be adjusted afterwards without rebuilding
 * it.
 */
#include "Velkaro/scenes/calls/common/call_button_grid.h"

#include "platform/ui/layers/make.h"
#include "platform/ui/layout/layout_anchor.h"
#include "platform/ui/layout/layout_guide.h"

namespace velkaro {

namespace {

constexpr double captionGap = 6;
constexpr double captionRowHeight = 30;
constexpr double sideInset = 20;
constexpr double startHeight = 240;
constexpr double startButtonSide = 74;

}  // namespace

CallButtonGrid::CallButtonGrid(const std::shared_ptr<ui::View>& root, const KitLook& look) : set(ui::make<ui::View>()) {
    set->setTranslatesAutoresizingMaskIntoConstraints(false);
    root->addSubview(set);
    const auto edges = ui::anchors(root);
    const auto safe = ui::anchors(ui::safeAreaLayoutGuide(root));
    const auto box = ui::anchors(set);
    // Only the left edge is inset; centring on the root mirrors it on the right. With no safe-area
    // inset, a root 390 wide gives a grid of 390 - 2 * 20 = 350.
    sideConstraint = box.left.constraintEqualTo(safe.left, sideInset);
    centerY = box.centerY.constraintEqualTo(edges.centerY, 0);
    // Below required priority, so a required constraint that conflicts with centring wins.
    centerY->setPriority(ui::layout_priority::defaultHigh);
    heightConstraint = box.height.constraintEqualToConstant(startHeight);
    std::vector<ui::LayoutConstraintPtr> constraints{sideConstraint, box.centerX.constraintEqualTo(edges.centerX), centerY, heightConstraint};
    for (std::size_t i = 0; i < size; ++i) {
        const auto button = ui::make<CallSceneButton>(look);
        const auto caption = ui::make<ui::Label>();
        button->setTranslatesAutoresizingMaskIntoConstraints(false);
        caption->setTranslatesAutoresizingMaskIntoConstraints(false);
        caption->setTextAlignment(ui::TextAlignment::Center);
        caption->setTextColor(ui::Color::whiteColor());
        set->addSubview(button);
        set->addSubview(caption);
        buttons[i] = button;
        captions[i] = caption;
        const auto own = ui::anchors(button), text = ui::anchors(caption);
        const bool topRow = i < 3;
        const std::size_t column = i % 3;
        // The bottom row stops 30 above the container's edge to leave room for its captions. At
        // the starting sizes the top buttons span 0 to 74 and the bottom ones 136 to 210 of 240.
        // Index 4 lands in the bottom row, column 1, the middle.
        constraints.push_back(topRow ? own.top.constraintEqualTo(box.top) : own.bottom.constraintEqualTo(box.bottom, -captionRowHeight));
        constraints.push_back(column == 0   ? own.left.constraintEqualTo(box.left)
                              : column == 1 ? own.centerX.constraintEqualTo(box.centerX)
                                            : own.right.constraintEqualTo(box.right));
        constraints.push_back(text.top.constraintEqualTo(own.bottom, captionGap));
        constraints.push_back(text.centerX.constraintEqualTo(own.centerX));
        // The first button alone has a constant size and the others copy it, so changing these two
        // constraints resizes the whole grid. It must be built first, because later passes read
        // buttons[0].
        if (i == 0) {
            buttonWidth = own.width.constraintEqualToConstant(startButtonSide);
            buttonHeight = own.height.constraintEqualToConstant(startButtonSide);
            constraints.insert(constraints.end(), {buttonWidth, buttonHeight});
        } else {
            const auto first = ui::anchors(buttons[0]);
            constraints.insert(constraints.end(), {own.width.constraintEqualTo(first.width), own.height.constraintEqualTo(first.height)});
        }
    }
    ui::LayoutConstraint::activate(constraints);
}

}  // namespace velkaro
