#pragma once

#include "platform/ui/controllers/alert_controller.h"

#include <memory>
#include <vector>

namespace ui {
class TextField;
}

namespace velkaro {

// An alert that asks for text: its fields stand between the message and the buttons.
class TextFieldAlertController : public ui::AlertController {
public:
    static constexpr double fieldHeight = 30;
    static constexpr double fieldSpacing = 12;

    TextFieldAlertController(QString title, QString message);

    std::shared_ptr<ui::TextField> addTextField(const QString& text, const QString& placeholder = {});
    const std::vector<std::shared_ptr<ui::TextField>>& textFields() const { return fields_; }
    // The first field's text; empty without a field.
    QString firstText() const;

    void viewDidLayoutSubviews() override;

private:
    std::vector<std::shared_ptr<ui::TextField>> fields_;
};

}  // namespace velkaro
