/*
 * Builds a dimmed view with a panel of two labels and a column or row of buttons, and sends button
 * taps through select. Texts and actions may be set before the view is loaded: they are stored,
 * and refreshTexts and rebuildButtons return early until loadView has made the labels and panel
 * and calls both. A later change to the actions or the preference remakes the whole set of buttons
 * in displayedActions order. Frames are left to viewDidLayoutSubviews, which places buttons by
 * their index.
 */
#include "platform/ui/controllers/alert_controller.h"

#include "platform/ui/controls/button.h"
#include "platform/ui/values/device.h"
#include "platform/ui/controls/label.h"

#include <algorithm>

namespace ui {

namespace {

constexpr double panelPadding = 16;
constexpr double panelCornerRadius = 14;
constexpr double sheetMargin = 8;
const Color panelColor = Color::dynamic(Color::white(0.96, 0.96), Color::white(0.17, 0.96));
const Color destructiveRed(1, 59 / 255.0, 48 / 255.0);

}  // namespace

std::shared_ptr<AlertAction> AlertAction::create(QString title, Style style, Handler handler) {
    // The constructor is private, so make_shared could not call it.
    return std::shared_ptr<AlertAction>(new AlertAction(std::move(title), style, std::move(handler)));
}

AlertController::AlertController(QString title, QString message, Style style) : message_(std::move(message)), style_(style) {
    ViewController::setTitle(title);
    setModalPresentationStyle(ModalPresentationStyle::OverFullScreen);
    setModalTransitionStyle(ModalTransitionStyle::CrossDissolve);
}

void AlertController::setMessage(const QString& message) {
    message_ = message;
    refreshTexts();
}

void AlertController::setTitle(const QString& title) {
    ViewController::setTitle(title);
    refreshTexts();
}

void AlertController::addAction(const std::shared_ptr<AlertAction>& action) {
    // Null and repeated actions are dropped, so an action has at most one button and the lookup by
    // pointer has one answer.
    if (!action || std::ranges::find(actions_, action) != actions_.end()) return;
    actions_.push_back(action);
    rebuildButtons();
}

std::shared_ptr<AlertAction> AlertController::cancelAction() const {
    auto it = std::ranges::find_if(actions_, [](const auto& action) { return action->style() == AlertAction::Style::Cancel; });
    return it == actions_.end() ? nullptr : *it;
}

void AlertController::setPreferredAction(const std::shared_ptr<AlertAction>& action) {
    // Null passes this test and clears the preference. The preferred action is held weakly, as
    // actions_ already owns it.
    if (action && std::ranges::find(actions_, action) == actions_.end()) return;
    preferred_ = action;
    rebuildButtons();
}

std::vector<std::shared_ptr<AlertAction>> AlertController::displayedActions() const {
    auto isCancel = [](const auto& action) { return action->style() == AlertAction::Style::Cancel; };
    std::vector<std::shared_ptr<AlertAction>> shown = actions_;
    bool cancelFirst = style_ == Style::Alert && shown.size() == 2;
    // The order of adding is kept within each group. An alert with OK, Cancel shows Cancel, OK;
    // with Cancel, A, B it shows A, B, Cancel.
    std::ranges::stable_partition(shown, [&](const auto& action) { return cancelFirst ? isCancel(action) : !isCancel(action); });
    return shown;
}

std::shared_ptr<Button> AlertController::buttonForAction(const std::shared_ptr<AlertAction>& action) const {
    auto it = std::ranges::find_if(buttons_, [&](const auto& entry) { return entry.first == action; });
    return it == buttons_.end() ? nullptr : it->second;
}

void AlertController::select(const std::shared_ptr<AlertAction>& action) {
    // choosing_ stays set from the first accepted choice until its handler has returned, so a
    // second tap during the dismissal does nothing.
    if (!action || !action->isEnabled() || choosing_ || std::ranges::find(actions_, action) == actions_.end()) return;
    choosing_ = true;
    // The closure holds the action strongly and the alert weakly: the handler still runs if the
    // alert is destroyed first, and only the flag reset is skipped.
    std::weak_ptr<AlertController> weak = std::static_pointer_cast<AlertController>(shared_from_this());
    auto finish = [weak, action] {
        action->run();
        if (auto self = weak.lock()) self->choosing_ = false;
    };
    // An alert that nobody presents has nothing to dismiss, so its handler runs before select
    // returns.
    if (presentingViewController()) dismiss(true, finish);
    else finish();
}

void AlertController::loadView() {
    auto root = makeControllerView(Rect(Point{}, Device::current().screenSize()));
    root->setBackgroundColor(Color::black().withAlpha(dimmingAlpha));
    setView(root);
    panel_ = ui::make<View>();
    panel_->setBackgroundColor(panelColor);
    panel_->layer()->setCornerRadius(panelCornerRadius);
    panel_->layer()->setCornerCurve(CornerCurve::Continuous);
    // Buttons reach the panel's edges, so clipping is what keeps them within its rounded corners.
    panel_->setClipsToBounds(true);
    titleLabel_ = ui::make<Label>();
    titleLabel_->setFont(Font::systemFont(17, FontWeight::Semibold));
    messageLabel_ = ui::make<Label>();
    messageLabel_->setFont(Font::systemFont(13));
    for (const auto& label : {titleLabel_, messageLabel_}) {
        label->setNumberOfLines(0);
        label->setTextAlignment(TextAlignment::Center);
        panel_->addSubview(label);
    }
    root->addSubview(panel_);
    // These calls bring in the texts and actions set before loading. They must come after the
    // labels and panel exist, or both would return early.
    refreshTexts();
    rebuildButtons();
}

void AlertController::refreshTexts() {
    // Both labels are made together in loadView, so testing one covers the other.
    if (!titleLabel_) return;
    titleLabel_->setText(title());
    messageLabel_->setText(message_);
    if (auto root = viewIfLoaded()) root->setNeedsLayout();
}

void AlertController::rebuildButtons() {
    if (!panel_) return;
    for (const auto& [action, button] : buttons_) button->removeFromSuperview();
    buttons_.clear();
    auto preferred = preferredAction();
    // The controller owns its buttons and each button owns its closure, so a strong pointer here
    // would form a cycle that is never freed.
    std::weak_ptr<AlertController> weak = std::static_pointer_cast<AlertController>(shared_from_this());
    for (const auto& action : displayedActions()) {
        auto button = ui::make<Button>(ButtonType::System);
        button->setTitle(action->title(), ControlStateNormal);
        // With no preferred action each cancel action is bold; once one is preferred, it alone is.
        bool bold = action == preferred || (!preferred && action->style() == AlertAction::Style::Cancel);
        button->titleLabel()->setFont(Font::systemFont(17, bold ? FontWeight::Semibold : FontWeight::Regular));
        if (action->style() == AlertAction::Style::Destructive) button->setTitleColor(destructiveRed, ControlStateNormal);
        // The enabled state is read when the button is built; select asks the action itself again.
        button->setEnabled(action->isEnabled());
        std::weak_ptr<AlertAction> weakAction = action;
        button->addAction(
            [weak, weakAction](Control&) {
                auto self = weak.lock();
                if (auto chosen = weakAction.lock(); self && chosen) self->select(chosen);
            },
            ControlEventTouchUpInside);
        panel_->addSubview(button);
        buttons_.emplace_back(action, button);
    }
    if (auto root = viewIfLoaded()) root->setNeedsLayout();
}

void AlertController::viewDidLayoutSubviews() {
    auto root = viewIfLoaded();
    if (!root || !panel_) return;
    Rect bounds = root->bounds();
    double width = style_ == Style::Alert ? alertWidth : bounds.width() - 2 * sheetMargin;
    double inner = width - 2 * panelPadding;
    double y = panelPadding;
    for (const auto& label : {titleLabel_, messageLabel_}) {
        if (label->text().isEmpty()) {
            // An empty text gets no height and no gap, so the next label takes its place.
            label->setFrame({panelPadding, y, inner, 0});
            continue;
        }
        // The height limit is large enough that only the width constrains the text.
        Size size = label->sizeThatFits({inner, 1e6});
        label->setFrame({panelPadding, y, inner, size.height});
        y += size.height + 4;
    }
    // Takes back the gap after the last text and adds the bottom padding. With only a title 20
    // high, y goes 16, 40, 52, which leaves 16 below the text.
    y += panelPadding - 4;
    // Two buttons of an alert share a row; otherwise they stack.
    bool row = style_ == Style::Alert && buttons_.size() == 2;
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        auto& button = buttons_[i].second;
        // In an alert 270 wide the pair starts at 0 and 135, each button 135 wide.
        if (row) button->setFrame({width / 2 * double(i), y, width / 2, buttonHeight});
        else button->setFrame({0, y + buttonHeight * double(i), width, buttonHeight});
    }
    double height = y + (row ? buttonHeight : buttonHeight * double(buttons_.size()));
    double x = (bounds.width() - width) / 2;
    // An alert is centred, while a sheet stands 8 above the bottom safe area. In bounds 844 high
    // with no inset, a panel 200 high starts at 322 or at 636.
    double top = style_ == Style::Alert ? (bounds.height() - height) / 2
                                        : bounds.height() - root->safeAreaInsets().bottom - sheetMargin - height;
    panel_->setFrame({x, top, width, height});
}

}  // namespace ui
