/*
 * Shows a list of model settings as a three-column table, with two panes supplying the rows. A
 * queued notice of a changed selection calls reload, which asks the pane's settings override for
 * the current rows and refits names, value cells and editable cells to them. Value cells hand the
 * focus on through actions that reload gives them and that end in focusFrom. The cue pane also
 * passes a right click to the selected cue and registers the function that shows settings menus.
 */
#include "Orbisk/editor/settings_table.h"

#include "Orbisk/editor/editor_names.h"
#include "Orbisk/editor/main_window_controller.h"
#include "Orbisk/editor/pane_observers.h"
#include "Orbisk/editor/setting_cells.h"
#include "Orbisk/model/group_setting.h"
#include "Orbisk/model/scene.h"
#include "Orbisk/model/setting.h"
#include "Orbisk/model/settings_menu.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMenu>
#include <QSettings>
#include <QVBoxLayout>

namespace orbisk::editor {

SettingsTableController::SettingsTableController(const QString& autosaveName, QWidget* parent)
    : QWidget(parent), autosaveName_(autosaveName) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    table_ = new QTableWidget(0, 3, this);
    table_->setHorizontalHeaderLabels({QStringLiteral("Settings"), QStringLiteral("Values"), QStringLiteral("Editable")});
    table_->verticalHeader()->hide();
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    table_->setColumnWidth(0, 190);
    table_->setColumnWidth(2, 70);
    // Comes after the default widths so that a saved header state overrides them. With nothing
    // saved the byte array is empty, restoreState fails and the defaults stay.
    table_->horizontalHeader()->restoreState(QSettings().value(QStringLiteral("NSTableView Columns ") + autosaveName_).toByteArray());
    layout->addWidget(table_);
}

SettingsTableController::~SettingsTableController() {
    // The table is a child widget, deleted by the QWidget destructor after this body, so its
    // header can still be read here.
    QSettings().setValue(QStringLiteral("NSTableView Columns ") + autosaveName_, table_->horizontalHeader()->saveState());
}

MainWindowController* SettingsTableController::windowController() const { return MainWindowController::of(this); }

BaseCellView* SettingsTableController::valueCell(int row) const {
    return qobject_cast<BaseCellView*>(table_->cellWidget(row, 1));
}

void SettingsTableController::reload() {
    // Cells stay where the new rows want a cell of the same kind: a selection change between cues of one
    // type then rebuilds no widget.
    const auto rows = settings();
    // Shrinking deletes the items and cell widgets of the dropped rows; added rows start with
    // neither, and the checks below fill them in.
    table_->setRowCount(int(rows.size()));
    for (int row = 0; row < int(rows.size()); ++row) {
        const auto& setting = rows[std::size_t(row)];
        if (auto* name = table_->item(row, 0))
            name->setText(setting->settingName());
        else
            table_->setItem(row, 0, new QTableWidgetItem(setting->settingName()));
        int height = defaultRowHeight;
        const auto& value = setting->settingType();
        const QString identifier = value ? value->cellIdentifier() : QString();
        BaseCellView* cell = valueCell(row);
        if (!cell || cell->identifier() != identifier) {
            // A setting without a value, or a null from makeCell, leaves the row without a value
            // widget; the last branch then removes the cell of the earlier setting.
            cell = value ? BaseCellView::makeCell(identifier, table_) : nullptr;
            if (cell) {
                QPointer<SettingsTableController> self(this);
                // The row can be captured by number because a reused cell stays in its row.
                cell->setupNextKeyAction([self, row] {
                    if (self) self->focusNextCell(row);
                });
                cell->setupBackKeyAction([self, row] {
                    if (self) self->focusPreviousCell(row);
                });
                table_->setCellWidget(row, 1, cell);
            } else {
                table_->removeCellWidget(row, 1);
            }
        }
        if (cell) {
            // Also runs for a reused cell, and before the size hint is read, so that the height
            // fits the new value: a hint of 30 gives 44, one of 120 gives 120.
            cell->setObjectValue(value);
            height = std::max(height, cell->sizeHint().height());
        }
        auto* editable = qobject_cast<EditableCellView*>(table_->cellWidget(row, 2));
        if (!editable) {
            editable = new EditableCellView(table_);
            table_->setCellWidget(row, 2, editable);
        }
        editable->setObjectValue(setting);
        table_->setRowHeight(row, height);
    }
}

void SettingsTableController::focusFrom(int row, int step, bool forward) {
    const int count = table_->rowCount();
    if (count == 0) return;
    for (int i = 1; i <= count; ++i) {
        // Adding count keeps the result from going negative: with 4 rows, row 0 and step -1 give
        // (-1 + 4) % 4 = 3, and row 3 with step 1 gives 0. At i == count the search is back at the
        // starting row, so a sole focusable cell gets the focus again.
        const int candidate = ((row + step * i) % count + count) % count;
        auto* cell = valueCell(candidate);
        if (!cell || !cell->canFocus()) continue;
        QPointer<SettingsTableController> self(this);
        QPointer<BaseCellView> target(cell);
        // Runs later from the main queue, by when a reload may have deleted the cell or the pane
        // may be gone, so both pointers are checked first.
        foundation::DispatchQueue::main().async([self, target, candidate, forward] {
            if (!self || !target) return;
            self->table_->selectRow(candidate);
            self->table_->scrollTo(self->table_->model()->index(candidate, 1));
            target->focus(forward);
        });
        return;
    }
}

void SettingsTableController::focusNextCell(int row) { focusFrom(row, 1, true); }
void SettingsTableController::focusPreviousCell(int row) { focusFrom(row, -1, false); }

// ---- cue settings

CueSettingsViewController::CueSettingsViewController(QWidget* parent)
    : SettingsTableController(QStringLiteral("CueSettings"), parent) {
    SettingsMenuPresenter::install(&CueSettingsViewController::presentSettingsMenu);
    observers_ = observeQueued(this, {didChangeSelectedCue}, [](CueSettingsViewController& pane, QLatin1String) { pane.reload(); });
}

std::vector<std::shared_ptr<Setting>> CueSettingsViewController::settings() const {
    auto* window = windowController();
    if (!window) return {};
    // Scene data goes first: while it is chosen, a selected cue is not looked at.
    if (window->isSceneDataSelected()) {
        std::vector<std::shared_ptr<Setting>> all;
        if (!window->currentScene()) return all;
        for (const auto& cue : window->currentScene()->uniqueCues())
            all.insert(all.end(), cue->settings().begin(), cue->settings().end());
        return all;
    }
    return window->selectedCue() ? window->selectedCue()->settings() : std::vector<std::shared_ptr<Setting>>{};
}

void CueSettingsViewController::contextMenuEvent(QContextMenuEvent* event) {
    auto* window = windowController();
    if (window && window->selectedCue()) window->selectedCue()->showSettingsMenu(SettingsMenuEvent{event->globalPos()});
    event->accept();
}

namespace {

void fillMenu(QMenu& menu, const std::vector<SettingsMenuItem>& items) {
    for (const auto& item : items) {
        // An item with a submenu only opens it; its own action is not connected. An item with
        // neither still appears but does nothing.
        if (!item.submenu.empty()) {
            fillMenu(*menu.addMenu(item.title), item.submenu);
            continue;
        }
        QAction* action = menu.addAction(item.title);
        if (item.action) QObject::connect(action, &QAction::triggered, action, item.action);
    }
}

}  // namespace

void CueSettingsViewController::presentSettingsMenu(const std::vector<SettingsMenuItem>& items, const SettingsMenuEvent& event) {
    // popup returns at once, so the menu must outlive this call: it lives on the heap and deletes
    // itself when closed.
    auto* menu = new QMenu;
    menu->setAttribute(Qt::WA_DeleteOnClose);
    fillMenu(*menu, items);
    menu->popup(event.globalPosition);
}

// ---- group settings

GroupSettingsViewController::GroupSettingsViewController(QWidget* parent)
    : SettingsTableController(QStringLiteral("GroupSettings"), parent) {
    observers_ = observeQueued(this, {didChangeSelectedGroupSetting},
                               [](GroupSettingsViewController& pane, QLatin1String) { pane.reload(); });
}

std::vector<std::shared_ptr<Setting>> GroupSettingsViewController::settings() const {
    auto* window = windowController();
    // The empty list makes the next reload clear the table.
    if (!window || !window->selectedGroup()) return {};
    return window->selectedGroup()->settings();
}

}  // namespace orbisk::editor
