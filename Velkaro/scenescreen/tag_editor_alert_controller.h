#pragma once

#include "platform/ui/controllers/alert_controller.h"

#include <memory>

namespace ui {
class TextField;
}

namespace velkaro {

// The cue tag editor: an alert with one text field between its message and its buttons.
class TagEditorAlertController : public ui::AlertController {
public:
    static constexpr double fieldHeight = 30;
    static constexpr double fieldSpacing = 12;
    static constexpr double fieldInset = 16;

    TagEditorAlertController(QString message, const QString& text);

    const std::shared_ptr<ui::TextField>& textField() const { return field_; }
    void viewDidLayoutSubviews() override;

private:
    std::shared_ptr<ui::TextField> field_;
};

}  // namespace velkaro
