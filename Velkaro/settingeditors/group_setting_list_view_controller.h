#pragma once

#include "Velkaro/settingeditors/segue.h"
#include "platform/ui/controllers/view_controller.h"
#include "platform/ui/scrolling/table_view.h"

#include <optional>
#include <vector>

namespace velkaro {

class Cue;
class GroupReferenceSetting;
class GroupSetting;
class Setting;

// The scene's groups of the type a cue's group reference names, the named one ticked: choosing a row
// re-points the reference, a row's detail button opens that group's settings.
class GroupSettingListViewController : public ui::ViewController,
                                       public ui::TableViewDataSource,
                                       public ui::TableViewDelegate,
                                       public SegueSource {
public:
    static const QString cellIdentifier;     // "GroupSettingCell"
    static const QString segueStoryboard;    // where the chooser's own segues are registered
    static const QString groupSettingSegue;  // "GroupSetting"
    static const QString checkmarkImage;     // "checkmark"
    static const QString blankImage;         // "checkmark_blank"

    std::shared_ptr<Cue> cue;
    int index = 0;
    std::optional<ui::IndexPath> selectedIndexPath;
    std::vector<std::shared_ptr<GroupSetting>> filteredGroupSettings;

    const std::shared_ptr<ui::TableView>& tableView() const { return tableView_; }
    // The row's group settings, as its detail button opens them.
    void openGroupSettings(int row);
    // The subtitle: the description of the group the reference names, else the scene's name.
    QString subtitleText() const;

    void loadView() override;
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    void viewWillAppear(bool animated) override;
    int numberOfRowsInSection(ui::TableView&, int section) override { return int(filteredGroupSettings.size()); }
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table, const ui::IndexPath& indexPath) override;
    void didSelectRow(ui::TableView& table, const ui::IndexPath& indexPath) override;
    void prepareForSegue(const QString& identifier, const std::shared_ptr<ui::ViewController>& destination,
                         const std::any& sender) override;

private:
    // The edited setting; none when index lies outside the cue's settings.
    std::shared_ptr<Setting> editedSetting() const;
    std::shared_ptr<GroupReferenceSetting> reference() const;

    std::shared_ptr<ui::TableView> tableView_;
};

}  // namespace velkaro
