#pragma once

#include "Velkaro/model/setting.h"
#include "Velkaro/settingeditors/segue.h"
#include "platform/ui/controllers/view_controller.h"
#include "platform/ui/scrolling/table_view.h"

#include <memory>
#include <optional>

namespace velkaro {

class Cue;
class GroupSetting;
class TextSettingTableViewCell;

// The settings of one cue or group, one row each: simple values change inside their row, the others open
// an editor page. Every change goes into the open scene at once; the scene is written back each time the
// list leaves the screen.
class SettingListViewController : public ui::ViewController,
                                  public ui::TableViewDataSource,
                                  public ui::TableViewDelegate,
                                  public SegueSource {
public:
    static const QString SETTING_LIST_NAME_IDENTIFIER;  // "SettingListTableViewCell"
    static const QString unknownSettingName;            // "Unknown Setting"

    // The settings shown; none in the base.
    virtual std::optional<SettingList> settings() const { return std::nullopt; }

    const std::shared_ptr<ui::TableView>& tableView() const { return tableView_; }
    std::weak_ptr<TextSettingTableViewCell> editingCell;

    void loadView() override;
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    void viewWillDisappear(bool animated) override;

    int numberOfRowsInSection(ui::TableView&, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table, const ui::IndexPath& indexPath) override;
    bool canEditRow(ui::TableView&, const ui::IndexPath&) override { return false; }
    void didSelectRow(ui::TableView& table, const ui::IndexPath& indexPath) override;
    void scrollViewWillBeginDragging(ui::ScrollView&) override;
    void prepareForSegue(const QString& identifier, const std::shared_ptr<ui::ViewController>& destination,
                         const std::any& sender) override;

    // Writes the open scene back and drops its cues' screenshots; a failed write is shown.
    void saveOpenScene();

protected:
    // Steps of a segue's preparation that only a cue's list takes.
    virtual void prepareChooser(const std::shared_ptr<ui::ViewController>& destination, int row) {}

private:
    std::shared_ptr<ui::TableView> tableView_;
};

class CueViewController : public SettingListViewController {
public:
    static const QString subtitleText;  // "Cue name and description"

    std::shared_ptr<Cue> cue;
    std::optional<SettingList> settings() const override;
    void viewWillAppear(bool animated) override;

protected:
    void prepareChooser(const std::shared_ptr<ui::ViewController>& destination, int row) override;
};

class GroupSettingViewController : public SettingListViewController {
public:
    std::shared_ptr<GroupSetting> groupSetting;
    std::optional<SettingList> settings() const override;
    void viewWillAppear(bool animated) override;
};

}  // namespace velkaro
