/*
 * Turns a row's swipe actions into buttons and lays them out from the trailing edge inwards.
 * Setting the actions rebuilds all buttons and asks for a layout, which gives each its share of
 * the present width. The swipe can therefore widen or narrow the view freely, and the buttons keep
 * their proportions. Buttons and actions have the same order, which the layout relies on.
 */
#include "Velkaro/scenes/media/series/swipe_actions_view.h"

#include "platform/ui/controls/image_view.h"
#include "platform/ui/layers/make.h"

#include <algorithm>
#include <numeric>

namespace velkaro {

void SwipeActionsView::setActions(std::vector<SwipeAction> actions, const std::function<SwipeAction::Completion()>& completion) {
    // Clearing the vector alone would leave the old buttons on screen as subviews.
    for (const auto& button : buttons_) button->removeFromSuperview();
    buttons_.clear();
    actions_ = std::move(actions);
    setClipsToBounds(true);
    for (const SwipeAction& action : actions_) {
        auto button = ui::make<ui::Button>(ui::ButtonType::Custom);
        button->setBackgroundColor(action.backgroundColor);
        button->setTitle(action.title, ui::ControlStateNormal);
        button->setTitleColor(ui::Color::whiteColor(), ui::ControlStateNormal);
        button->titleLabel()->setFont(ui::Font::systemFont(titleFontSize, ui::FontWeight::Regular));
        if (!action.image.isNull()) button->setImage(action.image, ui::ControlStateNormal);
        // The button keeps its own copy of the handler, so it does not point into the actions,
        // which the next call replaces. The completion is made at the tap, a new one for each, and
        // an action without a handler asks for none.
        const auto handler = action.handler;
        button->addAction(
            [handler, completion](ui::Control&) {
                if (handler) handler(completion());
            },
            ui::ControlEventTouchUpInside);
        addSubview(button);
        buttons_.push_back(std::move(button));
    }
    setNeedsLayout();
}

std::vector<std::shared_ptr<ui::Label>> SwipeActionsView::titleLabels() const {
    std::vector<std::shared_ptr<ui::Label>> labels;
    for (const auto& button : buttons_) labels.push_back(button->titleLabel());
    return labels;
}

double SwipeActionsView::buttonWidth(const ui::Button& button) const {
    const double title = button.titleLabel()->intrinsicContentSize().width;
    // An image view may be missing or hold no image; both count as no width.
    const double image = button.imageView() && !button.imageView()->image().isNull() ? button.imageView()->image().size().width : 0;
    // The wider of title and image counts, not their sum. A title 30 wide would need 60 with its
    // padding and gets the minimum of 74; one 60 wide gets 90.
    return std::max(minimumButtonWidth, std::max(title, image) + 2 * titlePadding);
}

double SwipeActionsView::preferredWidth() const {
    return std::accumulate(buttons_.begin(), buttons_.end(), 0.0, [&](double sum, const auto& button) { return sum + buttonWidth(*button); });
}

void SwipeActionsView::layoutSubviews() {
    ui::View::layoutSubviews();
    const ui::Size size = bounds().size;
    const double preferred = preferredWidth();
    // Each button takes at least the minimum width, so this means there are none, and the division
    // below never sees a zero.
    if (preferred <= 0) return;
    // The first action lies outermost, at the trailing edge.
    double right = size.width;
    for (const auto& button : buttons_) {
        // Two buttons that prefer 74 and 90 add up to 164. In a view 328 wide they get 148 and
        // 180, the first from 180 to 328 and the second from 0 to 180; at 82 they shrink to 37 and
        // 45.
        const double width = size.width * buttonWidth(*button) / preferred;
        button->setFrame({{right - width, 0}, {width, size.height}});
        right -= width;
    }
}

}  // namespace velkaro
