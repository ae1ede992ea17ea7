/*
 * Shows the files of an ordered asset folder as rows that can be dragged, each with a switch for
 * including it. The rows follow the folder's `order` list, and the switches reflect its separate
 * `excluded` list. Moves and switch changes go straight into the setting's own value, so this page
 * has no need to override loadSetting() or storeSetting().
 */
#include "Velkaro/settingeditors/ordered_asset_folder_setting_view_controller.h"

#include "Velkaro/model/asset_folder_setting.h"
#include "Velkaro/model/setting.h"
#include "Velkaro/settingeditors/table_page.h"
#include "platform/ui/controls/switch_control.h"

#include <QPainter>

namespace velkaro {

const QString OrderedAssetFolderSettingViewController::ORDERED_ASSET_SETTING_NAME_IDENTIFIER =
    QStringLiteral("OrderedAssetFolderSettingTableViewCell");

void OrderedAssetFolderSettingTableViewCell::setUp() {
    ui::TableViewCell::setUp();
    includeSwitch_ = ui::make<ui::SwitchControl>();
    contentView()->addSubview(includeSwitch_);
    // A weak pointer, since the cell owns the switch and the switch owns this action; a strong one
    // would keep the cell alive through its own child.
    std::weak_ptr<OrderedAssetFolderSettingTableViewCell> weak =
        std::static_pointer_cast<OrderedAssetFolderSettingTableViewCell>(shared_from_this());
    includeSwitch_->addAction([weak](ui::Control&) { if (auto self = weak.lock()) self->reportInclude(); },
                              ui::ControlEventValueChanged);
}

void OrderedAssetFolderSettingTableViewCell::reportInclude() {
    if (didUpdateInclude) didUpdateInclude(includeSwitch_->isOn());
}

void OrderedAssetFolderSettingTableViewCell::prepareForReuse() {
    ui::TableViewCell::prepareForReuse();
    // Until cellForRow sets a new callback, a recycled cell must not report changes for the file
    // it showed before.
    didUpdateInclude = nullptr;
}

void OrderedAssetFolderSettingTableViewCell::layoutSubviews() {
    ui::TableViewCell::layoutSubviews();
    const auto b = contentView()->bounds();
    const auto size = ui::SwitchControl::defaultSize;
    includeSwitch_->setFrame({b.maxX() - 16 - size.width, (b.height() - size.height) / 2, size.width, size.height});
}

void OrderedAssetFolderSettingTableViewCell::draw(QPainter& painter, const ui::Rect&) {
    if (!isEditing()) return;
    constexpr double gripWidth = 18, gripInset = 29;
    const auto b = bounds();
    const QColor grip = ui::Color(0.235, 0.235, 0.263, 0.3).toQt();
    // Paints three bars, each 1.5 high and centred at 5 above the middle, on the middle and 5
    // below it; the 0.75 is half a bar's height. An inset of 29 with a width of 18 leaves 11 free
    // at the right edge.
    for (int line = -1; line <= 1; ++line) painter.fillRect(QRectF(b.maxX() - gripInset, b.midY() + line * 5 - 0.75, gripWidth, 1.5), grip);
}

void OrderedAssetFolderSettingViewController::applyInclude(OrderedAssetFolderSetting& value, const QString& name, bool included) {
    if (included) {
        // Only the excluded list changes. The name keeps its place in `order`, so a file that is
        // switched off and on again returns to the same position.
        value.excluded.removeAll(name);
    } else if (!value.excluded.contains(name)) {
        value.excluded.append(name);
    }
}

void OrderedAssetFolderSettingViewController::loadView() { tableView_ = TablePage::load(*this); }

void OrderedAssetFolderSettingViewController::viewDidLayoutSubviews() { TablePage::layout(*this, *tableView_); }

void OrderedAssetFolderSettingViewController::viewDidLoad() {
    tableView_->registerCell(ORDERED_ASSET_SETTING_NAME_IDENTIFIER, [](const QString& identifier) -> std::shared_ptr<ui::TableViewCell> {
        return ui::make<OrderedAssetFolderSettingTableViewCell>(ui::TableViewCellStyle::Default, identifier);
    });
    TablePage::serve(*this, *tableView_);
    ParameterSettingViewController::viewDidLoad();
}

// The table stays in editing mode for as long as the page shows, because the cells paint their
// grip only while editing.
void OrderedAssetFolderSettingViewController::viewWillAppear(bool animated) { tableView_->setEditing(true, false); }

std::shared_ptr<OrderedAssetFolderSetting> OrderedAssetFolderSettingViewController::value() const {
    // Shares the setting's object instead of copying it, so changes made through the result are
    // changes to the setting. Null when there is no setting or its value is of another kind.
    return setting ? std::dynamic_pointer_cast<OrderedAssetFolderSetting>(setting->settingType) : nullptr;
}

int OrderedAssetFolderSettingViewController::numberOfRowsInSection(ui::TableView&, int) {
    const auto folder = value();
    // Zero rows without a folder also protects cellForRow, which uses the folder without checking
    // it.
    return folder ? int(folder->order.size()) : 0;
}

std::shared_ptr<ui::TableViewCell> OrderedAssetFolderSettingViewController::cellForRow(ui::TableView& table,
                                                                                      const ui::IndexPath& indexPath) {
    const auto folder = value();
    const auto row = std::static_pointer_cast<OrderedAssetFolderSettingTableViewCell>(
        table.dequeueReusableCell(ORDERED_ASSET_SETTING_NAME_IDENTIFIER, indexPath));
    const QString name = folder->order.at(indexPath.row());
    row->setText(name);
    row->setShowsReorderControl(true);
    // With order a, b, c and excluded holding b, the second row's switch is off and the other two
    // are on.
    row->includeSwitch()->setOn(!folder->excluded.contains(name));
    std::weak_ptr<OrderedAssetFolderSetting> weakFolder = folder;
    // Bound to the file name and not to the row number, so the switch still changes the right file
    // after rows have moved. The weak pointer keeps a leftover cell from holding the folder alive.
    row->didUpdateInclude = [weakFolder, name](bool included) {
        if (const auto held = weakFolder.lock()) applyInclude(*held, name, included);
    };
    return row;
}

void OrderedAssetFolderSettingViewController::moveRowAt(ui::TableView&, const ui::IndexPath& from, const ui::IndexPath& to) {
    const auto folder = value();
    if (!folder || from.row() >= folder->order.size() || to.row() >= folder->order.size()) return;
    // Takes the name out and puts it back at the target index: moving 0 to 2 turns a, b, c into b,
    // c, a.
    folder->order.move(from.row(), to.row());
}

void OrderedAssetFolderSettingViewController::didSelectRow(ui::TableView& table, const ui::IndexPath& indexPath) {
    table.deselectRow(indexPath, true);
}

}  // namespace velkaro
