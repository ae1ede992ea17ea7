/*
 * Builds one fresh set of views for a row, styled but still without text, photo or frame, and
 * hands it over in a plain struct. Nothing is added to a parent here, so the row that receives the
 * set fills it and lays it out.
 */
#include "Velkaro/scenes/phone/common/phone_row_views.h"

#include "platform/ui/images/symbol.h"
#include "platform/ui/layers/make.h"

namespace velkaro {

namespace {

std::shared_ptr<ui::Label> rowLabel(const ui::Font& font, ui::TextAlignment alignment = ui::TextAlignment::Left) {
    auto label = ui::make<ui::Label>();
    label->setFont(font);
    label->setTextAlignment(alignment);
    return label;
}

}  // namespace

PhoneRowViews PhoneRowViews::make(bool withPhoto) {
    PhoneRowViews row;
    const ui::Color grey = ui::Color::white(0.55);
    row.nameLabel = rowLabel(ui::Font::systemFont(17, ui::FontWeight::Semibold));
    row.subLabel = rowLabel(ui::Font::systemFont(15));
    row.subLabel->setTextColor(grey);
    row.dateLabel = rowLabel(ui::Font::systemFont(15), ui::TextAlignment::Right);
    row.dateLabel->setTextColor(grey);
    row.iconView = ui::make<ui::ImageView>();
    row.userIconView = ui::make<ui::ImageView>();
    // Aspect fill scales a photo until it covers the view, so one of another shape spills past the
    // edges; clipping cuts that off.
    row.userIconView->setContentMode(ui::ContentMode::ScaleAspectFill);
    row.userIconView->setClipsToBounds(true);
    row.userIconView->setHidden(!withPhoto);
    row.infoButton = ui::make<ui::Button>(ui::ButtonType::Custom);
    row.infoButton->setImage(ui::Symbol::image(QStringLiteral("info.circle"), ui::SymbolConfiguration{.pointSize = 20}), ui::ControlStateNormal);
    // With its own touches off the button is a picture only.
    row.infoButton->setUserInteractionEnabled(false);
    return row;
}

}  // namespace velkaro
