#pragma once

#include "Velkaro/settingeditors/parameter_setting_view_controller.h"
#include "platform/ui/scrolling/table_view.h"

#include <functional>

namespace velkaro {

class EnumSetting;

// The choice page: one row per entry of the choice list, the selected one ticked; a choice goes back.
class EnumSettingViewController : public ParameterSettingViewController,
                                  public ui::TableViewDataSource,
                                  public ui::TableViewDelegate {
public:
    static const QString ENUM_SETTING_NAME_IDENTIFIER;  // "EnumSettingTableViewCell"

    std::function<void(EnumSetting&)> didUpdateAction;
    const std::shared_ptr<ui::TableView>& tableView() const { return tableView_; }

    void loadView() override;
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    int numberOfRowsInSection(ui::TableView&, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table, const ui::IndexPath& indexPath) override;
    void didSelectRow(ui::TableView& table, const ui::IndexPath& indexPath) override;

private:
    std::shared_ptr<EnumSetting> value() const;
    std::shared_ptr<ui::TableView> tableView_;
};

}  // namespace velkaro
