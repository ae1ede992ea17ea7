#pragma once

#include "Velkaro/settingeditors/parameter_setting_view_controller.h"
#include "platform/ui/scrolling/table_view.h"

#include <functional>

namespace ui {
class SwitchControl;
}

namespace velkaro {

class OrderedAssetFolderSetting;

// A file name of an ordered asset folder with its include switch.
class OrderedAssetFolderSettingTableViewCell : public ui::TableViewCell {
public:
    using ui::TableViewCell::TableViewCell;
    const std::shared_ptr<ui::SwitchControl>& includeSwitch() const { return includeSwitch_; }
    std::function<void(bool included)> didUpdateInclude;
    void reportInclude();
    void prepareForReuse() override;
    void layoutSubviews() override;
    // Rows are moved, never deleted: only the reorder grip shows while editing.
    void draw(QPainter& painter, const ui::Rect& rect) override;

protected:
    void setUp() override;

private:
    std::shared_ptr<ui::SwitchControl> includeSwitch_;
};

// The play order of an asset folder's files: rows move, and each file is included or left out.
class OrderedAssetFolderSettingViewController : public ParameterSettingViewController,
                                                public ui::TableViewDataSource,
                                                public ui::TableViewDelegate {
public:
    static const QString ORDERED_ASSET_SETTING_NAME_IDENTIFIER;  // "OrderedAssetFolderSettingTableViewCell"

    // Every copy of the name leaves the excluded list when included; excluding adds it once.
    static void applyInclude(OrderedAssetFolderSetting& value, const QString& name, bool included);

    const std::shared_ptr<ui::TableView>& tableView() const { return tableView_; }

    void loadView() override;
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    void viewWillAppear(bool animated) override;
    int numberOfRowsInSection(ui::TableView&, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table, const ui::IndexPath& indexPath) override;
    bool canEditRow(ui::TableView&, const ui::IndexPath&) override { return true; }
    bool canMoveRow(ui::TableView&, const ui::IndexPath&) override { return true; }
    void moveRowAt(ui::TableView&, const ui::IndexPath& from, const ui::IndexPath& to) override;
    void didSelectRow(ui::TableView& table, const ui::IndexPath& indexPath) override;

private:
    std::shared_ptr<OrderedAssetFolderSetting> value() const;
    std::shared_ptr<ui::TableView> tableView_;
};

}  // namespace velkaro
