#include "Velkaro/uikit/audio_output_table_view_controller.h"

#include "Velkaro/uikit/kit_assets.h"
#include "Velkaro/uikit/popover.h"
#include "Velkaro/uikit/view_constraints.h"

#include "platform/ui/layers/make.h"
#include "platform/ui/values/device.h"

#include <algorithm>

namespace velkaro {
namespace {

constexpr double markSide = 24;
constexpr double markLeft = 4;
constexpr double iconRight = 10;
constexpr double screenShare = 0.66;
const ui::Color darkGray = ui::Color::white(1.0 / 3);

// Separator lines are hairlines: at most a point high.
bool isLine(const ui::Rect& frame) { return frame.height() <= 1; }

}  // namespace

AudioOutputTableViewController::Cell::Cell(KitLook look)
    : ui::TableViewCell(ui::TableViewCellStyle::Default, cellIdentifier),
      look(std::move(look)),
      label(ui::make<ui::Label>()),
      checkedMarkView(ui::make<ui::ImageView>()),
      iconView(ui::make<ui::ImageView>()) {}

void AudioOutputTableViewController::Cell::setUp() {
    ui::TableViewCell::setUp();
    const auto& content = contentView();
    content->addSubview(checkedMarkView);
    content->addSubview(label);
    content->addSubview(iconView);
    checkedMarkView->setContentMode(ui::ContentMode::ScaleAspectFit);
    iconView->setContentMode(ui::ContentMode::ScaleAspectFit);
    checkedMarkView->setHidden(true);
    setSelectionStyle(ui::TableViewCellSelectionStyle::None);
    label->setTextAlignment(ui::TextAlignment::Left);

    const bool newer = lookAtLeast(look.look(), velkaro::Appearance::os16);
    label->setTextColor(newer ? look.calibration.color(ui::Color::white(1)) : ui::Color::black());
    const QString checkName = newer ? QStringLiteral("audio_output_list_check_os16") : QStringLiteral("audio_output_list_check");
    const QImage check = look.calibration.image(KitAssets::image(checkName));
    checkedMarkView->setImage(ui::Image(check, check.devicePixelRatio()).withAssetName(checkName));
}

void AudioOutputTableViewController::Cell::layoutSubviews() {
    ui::TableViewCell::layoutSubviews();
    // The mark at the left, the icon at the right, both centred; the name fills the space between.
    const ui::Rect box = contentView()->bounds();
    const double markTop = box.y() + (box.height() - markSide) / 2;
    checkedMarkView->setFrame({box.x() + markLeft, markTop, markSide, markSide});
    iconView->setFrame({box.maxX() - iconRight - markSide, markTop, markSide, markSide});
    const double textLeft = checkedMarkView->frame().maxX();
    const double textHeight = label->intrinsicContentSize().height;
    label->setFrame({textLeft, box.y() + (box.height() - textHeight) / 2,
                     std::max(0.0, iconView->frame().x() - textLeft), textHeight});
    const double bottom = bounds().maxY();
    std::shared_ptr<ui::View> top, low;
    for (const auto& child : subviews()) {
        const ui::Rect frame = child->frame();
        if (!isLine(frame)) continue;
        if (!top && frame.y() == 0) top = child;
        else if (!low && frame.y() >= bottom - 1) low = child;
    }
    if (top) top->setHidden(hidesTopSeparator);
    if (low) low->setHidden(hidesBottomSeparator);
}

void AudioOutputTableViewController::Cell::setSeparatorHidden(bool hidden) {
    ui::TableViewCell::setSeparatorHidden(hidden || hidesBottomSeparator);
}

void AudioOutputTableViewController::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    Popover(std::static_pointer_cast<ui::ViewController>(shared_from_this())).setIsNeedPopover(true);
    const ui::Size screen = ui::Device::current().screenSize();
    setPreferredContentSize({screen.width * screenShare, screen.height * screenShare});
}

void AudioOutputTableViewController::setUpTableView(const KitLook& look) {
    const auto& root = view();
    root->setBackgroundColor(ui::Color::white(1));
    tableView = ui::make<ui::TableView>(root->bounds());
    tableView->setDataSource(std::dynamic_pointer_cast<ui::TableViewDataSource>(shared_from_this()));
    tableView->setTableDelegate(std::dynamic_pointer_cast<ui::TableViewDelegate>(shared_from_this()));
    tableView->registerCell(cellIdentifier, [look](const QString&) { return ui::make<Cell>(look); });
    root->addSubview(tableView);
    pinEdgesToSuperview(tableView);
    separatorColor_ = look.calibration.color(darkGray);
    tableView->setBackgroundColor(ui::Color::clear());
}

ui::Size AudioOutputTableViewController::presentedContentSize() const {
    return {presentedWidth, rowHeight * static_cast<double>(items.size())};
}

void AudioOutputTableViewController::viewWillAppear(bool animated) {
    ui::ViewController::viewWillAppear(animated);
    selected = false;
}

void AudioOutputTableViewController::viewWillDisappear(bool animated) {
    ui::ViewController::viewWillDisappear(animated);
    if (!selected && willDisappear) willDisappear();
}

bool AudioOutputTableViewController::choose(int index) {
    for (auto& item : items) item.selected = false;
    if (!didSelect) return false;
    auto& item = items[static_cast<std::size_t>(index)];
    item.selected = true;
    didSelect(ui::IndexPath::forRow(index, 0), item);
    return true;
}

void AudioOutputTableViewController::selectRow(int row) {
    if (row < 0 || row >= static_cast<int>(items.size())) return;
    selected = true;
    if (choose(row) && tableView) tableView->reloadData();
}

void AudioOutputTableViewController::selectItem(int index) {
    const int count = static_cast<int>(items.size());
    if (count == 0) return;
    if (index < 0) index = count - 1;
    else if (index >= count) index = 0;
    choose(index);
}

int AudioOutputTableViewController::numberOfRowsInSection(ui::TableView&, int) { return static_cast<int>(items.size()); }

std::shared_ptr<ui::TableViewCell> AudioOutputTableViewController::cellForRow(ui::TableView& table, const ui::IndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<Cell>(table.dequeueReusableCell(cellIdentifier, indexPath));
    const int row = indexPath.row();
    const auto& item = items.at(static_cast<std::size_t>(row));
    cell->setSeparatorColor(separatorColor_);
    cell->setSeparatorLeftInset(0);
    cell->hidesTopSeparator = row == 0;
    cell->hidesBottomSeparator = row == static_cast<int>(items.size()) - 1;
    if (item.title) cell->label->setText(*item.title);
    if (item.image) cell->iconView->setImage(*item.image);
    if (item.selected) cell->checkedMarkView->setHidden(!*item.selected);
    cell->setNeedsLayout();
    return cell;
}

void AudioOutputTableViewController::willDisplayCell(ui::TableView&, ui::TableViewCell& cell, const ui::IndexPath&) {
    cell.setBackgroundColor(ui::Color::clear());
}

void AudioOutputTableViewController::didSelectRow(ui::TableView& table, const ui::IndexPath& indexPath) {
    selectRow(indexPath.row());
    table.deselectRow(indexPath, true);
}

}  // namespace velkaro
