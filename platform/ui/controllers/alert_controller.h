#pragma once

#include "platform/ui/controllers/view_controller.h"

#include <functional>
#include <memory>
#include <vector>

namespace ui {

class Button;
class Label;

class AlertAction {
public:
    enum class Style { Default, Cancel, Destructive };
    using Handler = std::function<void(AlertAction&)>;

    static std::shared_ptr<AlertAction> create(QString title, Style style, Handler handler = {});

    const QString& title() const { return title_; }
    Style style() const { return style_; }
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    void run() {
        if (handler_) handler_(*this);
    }

private:
    AlertAction(QString title, Style style, Handler handler)
        : title_(std::move(title)), style_(style), handler_(std::move(handler)) {}
    QString title_;
    Style style_;
    Handler handler_;
    bool enabled_ = true;
};

// A titled message with action buttons, as a centred alert or a sheet from the bottom. Choosing an
// action dismisses the alert, then runs the action's handler. Any number of cancel actions is
// accepted: they all show, and the first one answers for cancelAction().
class AlertController : public ViewController {
public:
    enum class Style { ActionSheet, Alert };
    static constexpr double alertWidth = 270;
    static constexpr double buttonHeight = 44;
    static constexpr double dimmingAlpha = 0.2;

    AlertController(QString title, QString message, Style style);

    const QString& message() const { return message_; }
    void setMessage(const QString& message);
    void setTitle(const QString& title) override;
    Style preferredStyle() const { return style_; }

    void addAction(const std::shared_ptr<AlertAction>& action);
    const std::vector<std::shared_ptr<AlertAction>>& actions() const { return actions_; }
    std::shared_ptr<AlertAction> cancelAction() const;
    std::shared_ptr<AlertAction> preferredAction() const { return preferred_.lock(); }
    // Only one of this alert's actions can be preferred; others are ignored.
    void setPreferredAction(const std::shared_ptr<AlertAction>& action);

    // The actions in the order their buttons show: a lone pair puts cancel first, sheets put cancels last.
    std::vector<std::shared_ptr<AlertAction>> displayedActions() const;
    // The button of an action, once the view is loaded.
    std::shared_ptr<Button> buttonForAction(const std::shared_ptr<AlertAction>& action) const;
    // As if the action's button had been tapped; disabled actions do nothing.
    void select(const std::shared_ptr<AlertAction>& action);

    void loadView() override;
    void viewDidLayoutSubviews() override;

private:
    void rebuildButtons();
    void refreshTexts();

    QString message_;
    Style style_;
    std::vector<std::shared_ptr<AlertAction>> actions_;
    std::weak_ptr<AlertAction> preferred_;
    std::shared_ptr<View> panel_;
    std::shared_ptr<Label> titleLabel_;
    std::shared_ptr<Label> messageLabel_;
    std::vector<std::pair<std::shared_ptr<AlertAction>, std::shared_ptr<Button>>> buttons_;
    bool choosing_ = false;
};

}  // namespace ui
