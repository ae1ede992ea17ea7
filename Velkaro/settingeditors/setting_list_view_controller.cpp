/*
 * Shows the settings of a cue or a group as a table, lets simple values be edited in their rows
 * and opens a page for the others. The shared controller asks settings() for the list each time it
 * needs it, and the two subclasses at the end supply it along with the bar's titles. Selecting a
 * row passes its cell through Segues::perform to prepareForSegue, which finds the setting again
 * from that cell and hands it to the page. Edits change the shared setting objects at once; the
 * scene is written when the list disappears.
 */
#include "Velkaro/settingeditors/setting_list_view_controller.h"

#include "Velkaro/cues/cue.h"
#include "Velkaro/model/group_setting.h"
#include "Velkaro/model/scene.h"
#include "Velkaro/model/scene_file_coordinator.h"
#include "Velkaro/model/value_settings.h"
#include "Velkaro/settingeditors/enum_setting_view_controller.h"
#include "Velkaro/settingeditors/group_setting_list_view_controller.h"
#include "Velkaro/settingeditors/parameter_setting_view_controller.h"
#include "Velkaro/settingeditors/scene_navigation_bar.h"
#include "Velkaro/settingeditors/scene_saving.h"
#include "Velkaro/settingeditors/setting_table_view_cell.h"
#include "Velkaro/settingeditors/table_page.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/controls/text_field.h"

namespace velkaro {

const QString SettingListViewController::SETTING_LIST_NAME_IDENTIFIER = QStringLiteral("SettingListTableViewCell");
const QString SettingListViewController::unknownSettingName = QStringLiteral("Unknown Setting");
const QString CueViewController::subtitleText = QStringLiteral("Cue name and description");

namespace {

// Makes the factory for one row class; the table calls it with the identifier under which it was
// registered.
template <typename Cell>
ui::TableView::CellFactory rowOf() {
    return [](const QString& identifier) -> std::shared_ptr<ui::TableViewCell> {
        return ui::make<Cell>(ui::TableViewCellStyle::Default, identifier);
    };
}

// The type ids with a row of their own.
const QStringList& rowKinds() {
    // The order is tied to the factories in viewDidLoad, which are matched by position; a new kind
    // needs an entry at the same place in both.
    static const QStringList kinds{"TextSetting", "SwitchSetting", "NumberSetting", "FloatSetting",
                                   "SliderSetting", "EnumSetting", "ColorSetting", "GroupSetting"};
    return kinds;
}

}  // namespace

void SettingListViewController::loadView() {
    tableView_ = TablePage::load(*this);
}

void SettingListViewController::viewDidLayoutSubviews() { TablePage::layout(*this, *tableView_); }

void SettingListViewController::viewDidLoad() {
    tableView_->setRowHeight(SettingTableViewCell::rowHeight);
    const std::vector<ui::TableView::CellFactory> factories{
        rowOf<TextSettingTableViewCell>(),   rowOf<SwitchSettingTableViewCell>(), rowOf<NumberSettingTableViewCell>(),
        rowOf<FloatSettingTableViewCell>(),  rowOf<SliderSettingTableViewCell>(), rowOf<EnumSettingTableViewCell>(),
        rowOf<ColorSettingTableViewCell>(),  rowOf<GroupSettingTableViewCell>()};
    // Pairs each type id with its factory by index, so index 3 ties "FloatSetting" to
    // FloatSettingTableViewCell. The value's type id thereby doubles as the row's reuse
    // identifier.
    for (qsizetype kind = 0; kind < rowKinds().size(); ++kind) tableView_->registerCell(rowKinds()[kind], factories[kind]);
    tableView_->registerCell(SETTING_LIST_NAME_IDENTIFIER, rowOf<SettingListTableViewCell>());
    TablePage::serve(*this, *tableView_);
}

// No list means no rows, so cellForRow can count on having one.
int SettingListViewController::numberOfRowsInSection(ui::TableView&, int) {
    const auto list = settings();
    return list ? int(list->size()) : 0;
}

std::shared_ptr<ui::TableViewCell> SettingListViewController::cellForRow(ui::TableView& table, const ui::IndexPath& indexPath) {
    const auto list = settings();
    const auto& setting = list->at(indexPath.row());
    const auto value = setting->settingType;
    // Only values with a row kind of their own have one; every other value shows its name.
    {
        // A setting without a value, or with a type id outside rowKinds, falls through to the
        // plain name row below.
        if (value && rowKinds().contains(value->typeID)) {
            const auto row = std::static_pointer_cast<SettingTableViewCell>(table.dequeueReusableCell(value->typeID, indexPath));
            row->configure(value);
            // The row's action holds the value weakly, so an edit that arrives after the setting
            // has gone is dropped and the row does not keep the value alive.
            std::weak_ptr<SettingType> weakValue = value;
            row->didUpdateAction = [weakValue](SettingTableViewCell& cell) {
                if (const auto held = weakValue.lock()) cell.storeValue(held);
            };
            row->titleLabel()->setText(setting->subName.isEmpty() ? setting->settingName : setting->subName);
            row->setCanEdit(setting->canEdit);
            if (const auto text = std::dynamic_pointer_cast<TextSettingTableViewCell>(row)) {
                // Weak as well, since the controller holds the table and a strong reference from a
                // row's action could keep the controller alive through it.
                std::weak_ptr<SettingListViewController> weak = std::static_pointer_cast<SettingListViewController>(shared_from_this());
                text->beginEditAction = [weak](TextSettingTableViewCell& cell) {
                    if (const auto self = weak.lock()) self->editingCell = std::static_pointer_cast<TextSettingTableViewCell>(cell.shared_from_this());
                };
            }
            // The colour row presents its picker from this controller, as a cell cannot present a
            // screen itself.
            if (const auto colour = std::dynamic_pointer_cast<ColorSettingTableViewCell>(row)) colour->presenter = shared_from_this();
            return row;
        }
    }
    const auto row = std::static_pointer_cast<SettingListTableViewCell>(table.dequeueReusableCell(SETTING_LIST_NAME_IDENTIFIER, indexPath));
    // The indicator is more than decoration: didSelectRow opens a page only for a row that has it.
    row->setAccessoryType(setting->canEdit ? ui::TableViewCellAccessoryType::DisclosureIndicator : ui::TableViewCellAccessoryType::None);
    row->settingNameLabel()->setText(setting->settingName.isEmpty() ? unknownSettingName : setting->settingName);
    return row;
}

void SettingListViewController::didSelectRow(ui::TableView& table, const ui::IndexPath& indexPath) {
    table.deselectRow(indexPath, true);
    const auto row = table.cellForRow(indexPath);
    // The indicator decides whether the row leads anywhere; rows edited in place do nothing here.
    if (!row || row->accessoryType() != ui::TableViewCellAccessoryType::DisclosureIndicator) return;
    const auto list = settings();
    if (!list || indexPath.row() >= int(list->size())) return;
    const auto& setting = list->at(indexPath.row());
    if (!setting->canEdit || !setting->settingType) return;
    // The cell goes along as the sender with the exact type std::shared_ptr<ui::TableViewCell>.
    // prepareForSegue casts to that very type, so a pointer to a derived cell would not be
    // recognised and the page would open unprepared.
    Segues::perform(*this, *this, Segues::storyboard, setting->settingType->editorTypeID(), row);
}

void SettingListViewController::prepareForSegue(const QString&, const std::shared_ptr<ui::ViewController>& destination,
                                                const std::any& sender) {
    const auto list = settings();
    const auto* cell = std::any_cast<std::shared_ptr<ui::TableViewCell>>(&sender);
    if (!list || !cell || !*cell) return;
    // The cell's present position identifies the setting, so no index has to be stored between the
    // selection and the segue.
    const auto indexPath = tableView_->indexPathForCell(**cell);
    if (!indexPath || indexPath->row() >= int(list->size())) return;
    const auto& setting = list->at(indexPath->row());
    prepareChooser(destination, indexPath->row());
    if (const auto page = std::dynamic_pointer_cast<ParameterSettingViewController>(destination)) page->setting = setting;
    const auto choicePage = std::dynamic_pointer_cast<EnumSettingViewController>(destination);
    const auto choiceRow = std::dynamic_pointer_cast<EnumSettingTableViewCell>(*cell);
    if (choicePage && choiceRow) {
        std::weak_ptr<EnumSettingTableViewCell> weakRow = choiceRow;
        // Called with the changed value: the row shows the new choice and the value is then read
        // back from the label. If the row has gone, the value is left as the page handed it over.
        choicePage->didUpdateAction = [weakRow](EnumSetting& value) {
            const auto row = weakRow.lock();
            if (!row) return;
            row->selectedTextLabel()->setText(value.selectedValue);
            value.selectedValue = row->selectedTextLabel()->text();
        };
    }
}

// Ends text editing before the row can scroll away and be reused for another setting.
void SettingListViewController::scrollViewWillBeginDragging(ui::ScrollView&) {
    if (const auto cell = editingCell.lock()) cell->textField()->resignFirstResponder();
    editingCell.reset();
}

// Runs also when an editor page covers the list, so what is changed on that page is saved only
// when the list next disappears.
void SettingListViewController::viewWillDisappear(bool animated) {
    saveOpenScene();
}

void SettingListViewController::saveOpenScene() {
    const auto scene = SceneFileCoordinator::shared().openingScene;
    if (!scene) return;
    SceneSaving::save(*scene, *this);
    scene->clearCueScreenshots();
}

// A cue's list.

std::optional<SettingList> CueViewController::settings() const {
    if (!cue) return std::nullopt;
    return cue->settings;
}

// Reloads on each appearance, so values changed on an editor page show in their rows on the way
// back, even without a scene bar.
void CueViewController::viewWillAppear(bool animated) {
    if (const auto bar = SceneNavigationBar::of(*this); bar && cue) {
        SceneNavigationBar::crossDissolve(bar->titleLabel(), cue->listTitle());
        SceneNavigationBar::crossDissolve(bar->subtitleLabel(), subtitleText);
    }
    tableView()->reloadData();
}

// The chooser needs the cue and the setting's position in it to re-point the right reference;
// other destinations are left alone.
void CueViewController::prepareChooser(const std::shared_ptr<ui::ViewController>& destination, int row) {
    if (const auto chooser = std::dynamic_pointer_cast<GroupSettingListViewController>(destination)) {
        chooser->cue = cue;
        chooser->index = row;
    }
}

// A group's list.

std::optional<SettingList> GroupSettingViewController::settings() const {
    if (!groupSetting) return std::nullopt;
    return groupSetting->settings;
}

// Puts the group's name above its type id, for example "Mum" over "Contact".
void GroupSettingViewController::viewWillAppear(bool animated) {
    if (const auto bar = SceneNavigationBar::of(*this); bar && groupSetting) {
        SceneNavigationBar::crossDissolve(bar->titleLabel(), groupSetting->groupName);
        SceneNavigationBar::crossDissolve(bar->subtitleLabel(), groupSetting->groupTypeID);
    }
}

}  // namespace velkaro
