/*
 * Builds, lays out and measures the two kinds of popover row and fills them from their models. A
 * model picks its cell class through resuable(), and width() uses that class's factory to fill a
 * throwaway cell and ask for its fitting width. The fitting widths add the same insets that the
 * layout code takes away, so the two must change together. The cells hold their subviews weakly;
 * the content view keeps them alive.
 */
#include "Velkaro/uikit/popover_rows.h"

#include "Velkaro/uikit/kit_assets.h"

#include "platform/ui/layers/make.h"
#include "platform/foundation/weak_pointer.h"

#include <cmath>

namespace velkaro {

namespace {

constexpr double rowInset = 16;
constexpr double iconGap = 12;
const ui::Font rowFont() { return ui::Font::systemFont(15); }

constexpr double lineThickness = 0.5;

// The separator the layouts draw along a row's bottom edge.
std::shared_ptr<ui::View> addLine(ui::View& content) {
    auto line = ui::make<ui::View>();
    line->setBackgroundColor(ui::Color::white(0.85));
    content.addSubview(line);
    return line;
}

std::shared_ptr<ui::Label> addRowLabel(ui::View& content) {
    auto label = ui::make<ui::Label>();
    label->setFont(rowFont());
    content.addSubview(label);
    return label;
}

// The label from x to the trailing inset, the line along the bottom, both over the full height.
void layOutRow(const ui::View& content, const std::weak_ptr<ui::Label>& label, const std::weak_ptr<ui::View>& line, double x) {
    const ui::Size size = content.bounds().size;
    // A row 200 wide with x at 44 gives the label 200 - 44 - 16 = 140. A row narrower than the
    // insets gives 0, not a negative width.
    foundation::ifLive(label, [&](ui::Label& shown) { shown.setFrame({x, 0, std::max(0.0, size.width - x - rowInset), size.height}); });
    foundation::ifLive(line, [&](ui::View& shown) { shown.setFrame({0, size.height - lineThickness, size.width, lineThickness}); });
}

}  // namespace

// Makes a new cell on each call, so nothing is cached and a long list pays for one cell per item
// measured. A class that is neither of the two cast to below measures 0 even if it has a layout.
double PopoverCellConfiguration::width() const {
    const PopoverCellResuable& cellClass = resuable();
    if (!cellClass.nib) return 0;
    auto cell = cellClass.nib();
    // config() leaves a cell of another class unfilled, so a mismatch is refused here before an
    // empty label could be measured.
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
    titleLabel = addRowLabel(*contentView());
    lineView = addLine(*contentView());
}

void PopoverPureTitleCell::layoutSubviews() {
    ui::TableViewCell::layoutSubviews();
    layOutRow(*contentView(), titleLabel, lineView, rowInset);
}

double PopoverPureTitleCell::fittingWidth() const {
    auto label = titleLabel.lock();
    // Rounded up so the label gets its full natural width: text 50.3 wide needs 16 + 50.3 + 16 =
    // 82.3, hence 83.
    return std::ceil(rowInset + (label ? label->intrinsicContentSize().width : 0) + rowInset);
}

const PopoverCellResuable& PopoverNormalCell::resuable() {
    static const PopoverCellResuable cellClass{QStringLiteral("PopoverNormalCell"), [] { return ui::make<PopoverNormalCell>(); }};
    return cellClass;
}

void PopoverNormalCell::setUp() {
    ui::TableViewCell::setUp();
    auto icon = ui::make<ui::ImageView>();
    icon->setContentMode(ui::ContentMode::ScaleAspectFit);
    contentView()->addSubview(icon);
    // The content view owns the icon by now, so the weak reference outlives the local pointer.
    iconImageView = icon;
    descriptionLabel = addRowLabel(*contentView());
    lineView = addLine(*contentView());
}

void PopoverNormalCell::layoutSubviews() {
    ui::TableViewCell::layoutSubviews();
    foundation::ifLive(iconImageView, [this](ui::ImageView& icon) {
        icon.setFrame({iconGap, (contentView()->bounds().size.height - iconSize) / 2, iconSize, iconSize});
    });
    layOutRow(*contentView(), descriptionLabel, lineView, iconGap + iconSize + iconGap);
}

double PopoverNormalCell::fittingWidth() const {
    auto label = descriptionLabel.lock();
    // The text starts at 12 + 20 + 12 = 44, as in layoutSubviews: text 50.3 wide needs 110.3,
    // hence 111.
    return std::ceil(iconGap + iconSize + iconGap + (label ? label->intrinsicContentSize().width : 0) + rowInset);
}

void PureTitleModel::config(ui::TableViewCell& cell) const {
    auto* row = dynamic_cast<PopoverPureTitleCell*>(&cell);
    if (!row) return;
    foundation::ifLive(row->titleLabel, [this](ui::Label& label) {
        label.setTextColor(defaultTintColor());
        label.setText(title);
    });
}

void NormalModel::config(ui::TableViewCell& cell) const {
    auto* row = dynamic_cast<PopoverNormalCell*>(&cell);
    if (!row) return;
    foundation::ifLive(row->descriptionLabel, [this](ui::Label& label) {
        label.setTextColor(defaultTintColor());
        label.setText(description);
    });
    // Set even when the name finds no image, so a reused cell drops its former icon.
    foundation::ifLive(row->iconImageView, [this](ui::ImageView& icon) { icon.setImage(ui::Image(KitAssets::image(iconName))); });
}

}  // namespace velkaro
