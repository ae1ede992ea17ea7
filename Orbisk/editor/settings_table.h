#pragma once

#include "platform/foundation/notification_center.h"

#include <QTableWidget>
#include <QWidget>

#include <memory>
#include <vector>

namespace orbisk {
class Setting;
struct SettingsMenuEvent;
struct SettingsMenuItem;
}

namespace orbisk::editor {

class BaseCellView;
class MainWindowController;

// A settings table: one row per setting with the columns "Settings", "Values" and
// "Editable"; the value cell is chosen by the value's cell identifier. The rows are the
// model's own settings, taken anew from the window at every reload. Tab and Backtab move
// between focusable cells, wrapping around.
class SettingsTableController : public QWidget {
    Q_OBJECT
public:
    static constexpr int defaultRowHeight = 44;

    SettingsTableController(const QString& autosaveName, QWidget* parent);
    ~SettingsTableController() override;

    QTableWidget* tableView() const { return table_; }
    virtual std::vector<std::shared_ptr<Setting>> settings() const = 0;
    void reload();
    void focusNextCell(int row);
    void focusPreviousCell(int row);
    BaseCellView* valueCell(int row) const;

protected:
    MainWindowController* windowController() const;
    void focusFrom(int row, int step, bool forward);

    QTableWidget* table_ = nullptr;
    QString autosaveName_;
    std::vector<foundation::ScopedObserver> observers_;
};

// The settings of the selected cue, or of all scene-wide cues while the scene-data row is chosen.
class CueSettingsViewController : public SettingsTableController {
    Q_OBJECT
public:
    explicit CueSettingsViewController(QWidget* parent);
    std::vector<std::shared_ptr<Setting>> settings() const override;
    // Shows a cue's settings menu as a context menu at the click.
    static void presentSettingsMenu(const std::vector<SettingsMenuItem>& items, const SettingsMenuEvent& event);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
};

// The settings of the selected setting group.
class GroupSettingsViewController : public SettingsTableController {
    Q_OBJECT
public:
    explicit GroupSettingsViewController(QWidget* parent);
    std::vector<std::shared_ptr<Setting>> settings() const override;
};

}  // namespace orbisk::editor
