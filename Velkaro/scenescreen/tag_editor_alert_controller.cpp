#include "Velkaro/scenescreen/tag_editor_alert_controller.h"

#include "platform/ui/controls/button.h"
#include "platform/ui/controls/text_field.h"

namespace velkaro {

TagEditorAlertController::TagEditorAlertController(QString message, const QString& text)
    : AlertController(QString(), std::move(message), Style::Alert), field_(ui::make<ui::TextField>()) {
    field_->setText(text);
    field_->setBorderStyle(ui::TextBorderStyle::RoundedRect);
    field_->setFont(ui::Font::systemFont(13));
}

void TagEditorAlertController::viewDidLayoutSubviews() {
    AlertController::viewDidLayoutSubviews();
    if (actions().empty()) return;
    const auto firstButton = buttonForAction(displayedActions().front());
    const auto panel = firstButton ? firstButton->superview() : nullptr;
    if (!panel) return;
    // The field takes the room above the buttons, which move down; the panel grows about its centre.
    const double block = fieldHeight + fieldSpacing;
    if (field_->superview() != panel) panel->addSubview(field_);
    field_->setFrame({fieldInset, firstButton->frame().origin.y - fieldSpacing / 2, panel->bounds().width() - 2 * fieldInset, fieldHeight});
    for (const auto& action : actions()) {
        if (const auto button = buttonForAction(action)) {
            ui::Rect frame = button->frame();
            frame.origin.y += block;
            button->setFrame(frame);
        }
    }
    ui::Rect frame = panel->frame();
    frame.origin.y -= block / 2;
    frame.size.height += block;
    panel->setFrame(frame);
}

}  // namespace velkaro
