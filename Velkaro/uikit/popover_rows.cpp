#include "Velkaro/uikit/popover_rows.h"

#include "Velkaro/engine/player_assets.h"

#include "platform/ui/layers/make.h"

#include <cmath>

namespace velkaro {

namespace {

constexpr double rowInset = 16;
constexpr double iconGap = 12;
const ui::Font rowFont() { return ui::Font::systemFont(15); }

// The separator the layouts draw along a row's bottom edge.
std::shared_ptr<ui::View> addLine(ui::View& content) {
    auto line = ui::make<ui::View>();
    line->setBackgroundColor(ui::Color::white(0.85));
    line->setAutoresizingMask(ui::AutoresizingFlexibleWidth | ui::AutoresizingFlexibleTopMargin);
    line->setFrame({0, content.bounds().size.height - 0.5, content.bounds().size.width, 0.5});
    content.addSubview(line);
    return line;
}

std::shared_ptr<ui::Label> addRowLabel(ui::View& content, double x) {
    auto label = ui::make<ui::Label>();
    label->setFont(rowFont());
    label->setAutoresizingMask(ui::AutoresizingFlexibleWidth | ui::AutoresizingFlexibleHeight);
    label->setFrame({x, 0, std::max(0.0, content.bounds().size.width - x - rowInset), content.bounds().size.height});
    content.addSubview(label);
    return label;
}

}  // namespace

double PopoverCellConfiguration::width() const {
    const PopoverCellResuable& cellClass = resuable();
    if (!cellClass.nib) return 0;
    auto cell = cellClass.nib();
    if (!cell || cell->reuseIdentifier() != cellClass.reuseIdentifier) return 0;
    config(*cell);
    if (auto title = std::dynamic_pointer_cast<PopoverPureTitleCell>(cell)) return title->fittingWidth();
    if (auto normal = std::dynamic_pointer_cast<PopoverNormalCell>(cell)) return normal->fittingWidth();
    return 0;
}

const PopoverCellResuable& PopoverPureTitleCell::resuable() {
    static const PopoverCellResuable cellClass{QStringLiteral("PopoverPureTitleCell"), [] { return ui::make<PopoverPureTitleCell>(); }};
    return cellClass;
}

void PopoverPureTitleCell::setUp() {
    ui::TableViewCell::setUp();
    setFrame({0, 0, 200, 40});
    titleLabel = addRowLabel(*contentView(), rowInset);
    lineView = addLine(*contentView());
}

double PopoverPureTitleCell::fittingWidth() const {
    auto label = titleLabel.lock();
    return std::ceil(rowInset + (label ? label->intrinsicContentSize().width : 0) + rowInset);
}

const PopoverCellResuable& PopoverNormalCell::resuable() {
    static const PopoverCellResuable cellClass{QStringLiteral("PopoverNormalCell"), [] { return ui::make<PopoverNormalCell>(); }};
    return cellClass;
}

void PopoverNormalCell::setUp() {
    ui::TableViewCell::setUp();
    setFrame({0, 0, 200, 40});
    auto icon = ui::make<ui::ImageView>();
    icon->setContentMode(ui::ContentMode::ScaleAspectFit);
    icon->setAutoresizingMask(ui::AutoresizingFlexibleTopMargin | ui::AutoresizingFlexibleBottomMargin);
    icon->setFrame({iconGap, (40 - iconSize) / 2, iconSize, iconSize});
    contentView()->addSubview(icon);
    iconImageView = icon;
    descriptionLabel = addRowLabel(*contentView(), iconGap + iconSize + iconGap);
    lineView = addLine(*contentView());
}

double PopoverNormalCell::fittingWidth() const {
    auto label = descriptionLabel.lock();
    return std::ceil(iconGap + iconSize + iconGap + (label ? label->intrinsicContentSize().width : 0) + rowInset);
}

void PureTitleModel::config(ui::TableViewCell& cell) const {
    auto* row = dynamic_cast<PopoverPureTitleCell*>(&cell);
    if (!row) return;
    if (auto label = row->titleLabel.lock()) {
        label->setTextColor(defaultTintColor());
        label->setText(title);
    }
}

void NormalModel::config(ui::TableViewCell& cell) const {
    auto* row = dynamic_cast<PopoverNormalCell*>(&cell);
    if (!row) return;
    if (auto label = row->descriptionLabel.lock()) {
        label->setTextColor(defaultTintColor());
        label->setText(description);
    }
    if (auto icon = row->iconImageView.lock()) icon->setImage(ui::Image(PlayerAssets::image(iconName)));
}

}  // namespace velkaro
