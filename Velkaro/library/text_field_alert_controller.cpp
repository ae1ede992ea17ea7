/*
 * Adds text fields to an alert by reworking the layout its base class has just made. A field added
 * is only stored in a list; the layout pass puts it into the panel that holds the buttons, opens a
 * gap for it and enlarges the panel. The shifts are added to the frames found there, so they count
 * on the base class having placed buttons and panel first.
 */
#include "Velkaro/library/text_field_alert_controller.h"

#include "platform/ui/controls/button.h"
#include "platform/ui/controls/text_field.h"

namespace velkaro {

namespace {

constexpr double fieldInset = 16;

}  // namespace

TextFieldAlertController::TextFieldAlertController(QString title, QString message)
    : AlertController(std::move(title), std::move(message), Style::Alert) {}

std::shared_ptr<ui::TextField> TextFieldAlertController::addTextField(const QString& text, const QString& placeholder) {
    auto field = ui::make<ui::TextField>();
    field->setText(text);
    field->setPlaceholder(placeholder);
    field->setBorderStyle(ui::TextBorderStyle::RoundedRect);
    field->setFont(ui::Font::systemFont(13));
    fields_.push_back(field);
    // A field added after the view exists needs a new pass to enter the panel; one added earlier
    // is picked up by the first pass.
    if (auto root = viewIfLoaded()) root->setNeedsLayout();
    return field;
}

QString TextFieldAlertController::firstText() const { return fields_.empty() ? QString() : fields_.front()->text(); }

void TextFieldAlertController::viewDidLayoutSubviews() {
    AlertController::viewDidLayoutSubviews();
    if (fields_.empty() || actions().empty()) return;
    const auto firstButton = buttonForAction(displayedActions().front());
    const auto panel = firstButton ? firstButton->superview() : nullptr;
    if (!panel) return;
    // The fields take the room at the top of the buttons, which move down; the panel grows about its centre.
    const double top = firstButton->frame().origin.y;
    const double block = double(fields_.size()) * (fieldHeight + fieldSpacing);
    const double width = panel->bounds().width();
    // With two fields, block is 2 * (30 + 12) = 84: they start at top - 6 and top + 36, the last
    // ends at top + 66, and the buttons at top + 84 leave a gap of 18.
    double y = top - fieldSpacing / 2;
    for (const auto& field : fields_) {
        if (field->superview() != panel) panel->addSubview(field);
        field->setFrame({fieldInset, y, width - 2 * fieldInset, fieldHeight});
        y += fieldHeight + fieldSpacing;
    }
    // Every button moves by the same amount, so their arrangement among themselves stays.
    for (const auto& action : actions()) {
        const auto button = buttonForAction(action);
        if (!button) continue;
        ui::Rect frame = button->frame();
        frame.origin.y += block;
        button->setFrame(frame);
    }
    ui::Rect frame = panel->frame();
    frame.origin.y -= block / 2;
    frame.size.height += block;
    panel->setFrame(frame);
}

}  // namespace velkaro
