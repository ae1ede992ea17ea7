/*
 * Lists the entries of an EnumSetting in a table and writes the picked one back into the setting.
 * Rows and ticks are read through value() each time, so no copy of the choice is kept here.
 * loadView creates the table that viewDidLoad and the layout step then use.
 */
#include "Velkaro/settingeditors/enum_setting_view_controller.h"

#include "Velkaro/model/setting.h"
#include "Velkaro/model/value_settings.h"
#include "Velkaro/settingeditors/table_page.h"
#include "platform/ui/controllers/navigation_controller.h"

namespace velkaro {

const QString EnumSettingViewController::ENUM_SETTING_NAME_IDENTIFIER = QStringLiteral("EnumSettingTableViewCell");

void EnumSettingViewController::loadView() { tableView_ = TablePage::load(*this); }

void EnumSettingViewController::viewDidLayoutSubviews() { TablePage::layout(*this, *tableView_); }

void EnumSettingViewController::viewDidLoad() {
    tableView_->registerCell(ENUM_SETTING_NAME_IDENTIFIER);
    TablePage::serve(*this, *tableView_);
    ParameterSettingViewController::viewDidLoad();
}

// Null when there is no setting or its type is not an EnumSetting; the table then has no rows.
std::shared_ptr<EnumSetting> EnumSettingViewController::value() const {
    return setting ? std::dynamic_pointer_cast<EnumSetting>(setting->settingType) : nullptr;
}

int EnumSettingViewController::numberOfRowsInSection(ui::TableView&, int) {
    const auto choice = value();
    return choice ? int(choice->selectionList.size()) : 0;
}

std::shared_ptr<ui::TableViewCell> EnumSettingViewController::cellForRow(ui::TableView& table, const ui::IndexPath& indexPath) {
    const auto choice = value();
    auto row = table.dequeueReusableCell(ENUM_SETTING_NAME_IDENTIFIER, indexPath);
    // choice is not tested for null here, because numberOfRowsInSection reports no rows in that
    // case.
    const QString& entry = choice->selectionList.at(indexPath.row());
    row->setText(entry);
    // Compared by text, so equal entries are all ticked, and a selectedValue outside the list
    // ticks none.
    row->setAccessoryType(entry == choice->selectedValue ? ui::TableViewCellAccessoryType::Checkmark
                                                         : ui::TableViewCellAccessoryType::None);
    return row;
}

void EnumSettingViewController::didSelectRow(ui::TableView& table, const ui::IndexPath& indexPath) {
    table.deselectRow(indexPath, true);
    const auto choice = value();
    if (!choice || indexPath.row() >= choice->selectionList.size()) return;
    // Stored before didUpdateAction runs, so the callback finds the new value in the setting;
    // going back comes last.
    choice->selectedValue = choice->selectionList.at(indexPath.row());
    if (didUpdateAction) didUpdateAction(*choice);
    if (const auto navigation = navigationController()) navigation->popViewController(true);
}

}  // namespace velkaro
