/*
 * Shows the scene's groups as list rows and keeps the row and the window's selected group in step.
 * Notifications queue a reload, which rebuilds the rows from the sorted groups; a row chosen by
 * the user goes the other way, to the window. Both directions rely on row i standing for element i
 * of groups().
 */
#include "Orbisk/editor/group_list.h"

#include "Orbisk/editor/editor_names.h"
#include "Orbisk/editor/main_window_controller.h"
#include "Orbisk/editor/pane_observers.h"
#include "Orbisk/editor/summary_line.h"
#include "Orbisk/model/group_setting.h"
#include "Orbisk/model/scene.h"

#include <QLabel>
#include <QVBoxLayout>

namespace orbisk::editor {

GroupListViewController::GroupListViewController(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("Groups"), this));
    list_ = new QListWidget(this);
    layout->addWidget(list_);
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        auto* window = MainWindowController::of(this);
        if (!window) return;
        const auto all = groups();
        // Row -1, which the list reports when nothing is current, and a row past the end both
        // clear the window's selection.
        window->setSelectedGroup(row >= 0 && row < int(all.size()) ? all[std::size_t(row)] : nullptr);
    });
    observers_ = observeQueued(this, {didChangeGroups, didChangeScene},
                               [](GroupListViewController& pane, QLatin1String) { pane.reload(); });
}

std::vector<std::shared_ptr<GroupSetting>> GroupListViewController::groups() const {
    auto* window = MainWindowController::of(this);
    if (!window || !window->currentScene()) return {};
    return window->currentScene()->groupSettingManager()->sortedGroupSettings();
}

void GroupListViewController::reload() {
    // Without the blocker, clearing the list would report row -1 and wipe the window's selected
    // group before the loop below can look for it.
    const QSignalBlocker blocker(list_);
    list_->clear();
    auto* window = MainWindowController::of(this);
    int selectedRow = -1;
    const auto all = groups();
    for (std::size_t i = 0; i < all.size(); ++i) {
        // The list elides what it paints; a name of a million characters is cut before it is laid out.
        list_->addItem(summaryLine(all[i]->groupName(), list_->fontMetrics(), QWIDGETSIZE_MAX));
        if (window && all[i] == window->selectedGroup()) selectedRow = int(i);
    }
    // If no row matched, this is -1 and the list shows no selection.
    list_->setCurrentRow(selectedRow);
}

}  // namespace orbisk::editor
