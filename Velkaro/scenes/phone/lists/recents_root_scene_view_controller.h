#pragma once

#include "Velkaro/cues/recents_cue.h"
#include "Velkaro/model/setting.h"
#include "Velkaro/scenes/phone/common/table_resting_top.h"
#include "platform/ui/controllers/view_controller.h"
#include "platform/ui/bars/bar_button_item.h"
#include "platform/ui/scrolling/table_view.h"

#include <functional>
#include <memory>
#include <vector>

namespace velkaro {

class Cue;
class ScenePlayer;
class ScreenLook;

// The base of the phone app's three lists: one table of the cue's records, the font sizes, the first
// scroll, the selection look and the hand-over of a tapped row. The Edit button does nothing.
class RecentsRootSceneViewController : public ui::ViewController, public ui::TableViewDataSource, public ui::TableViewDelegate {
public:
    // Where the list finds the player whose look, mode and language it shows.
    using PlayerSource = std::function<std::shared_ptr<ScenePlayer>()>;
    explicit RecentsRootSceneViewController(PlayerSource player) : player_(std::move(player)) {}

    std::shared_ptr<ui::TableView> tableView;
    bool isMinimizedTop = false;
    QString defaultCellName = QStringLiteral("Default");
    double headerTitleFontSize = 18;
    double titleFontSize = 17;
    double subtitleFontSize = 15;
    std::function<void()> didSelect;
    std::function<void(const ui::Color&)> didChangeStatusColorCallback;
    bool startAtBottom = false;
    // The rows' separator colour.
    ui::Color separatorColor = ui::Color::white(0.0, 0.1);
    // The rows' separator inset from the left; none keeps the cells' own.
    std::optional<double> separatorLeftInset;

    const std::vector<RecentsCue::RecentsData>& dataList() const { return dataList_; }
    virtual void setDataList(std::vector<RecentsCue::RecentsData> records);

    // The look and mode of the player now; the settings and cue are read by the contacts list only.
    virtual void applyLook(const SettingsByName& settings, const std::shared_ptr<Cue>& cue) = 0;
    void scrollToTop();
    void scrollToBottom();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewDidLayoutSubviews() override;

    int numberOfRowsInSection(ui::TableView&, int section) override { return static_cast<int>(dataList_.size()); }
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table, const ui::IndexPath& indexPath) override;
    std::optional<double> heightForRow(ui::TableView&, const ui::IndexPath&) override { return 60; }
    void willDisplayCell(ui::TableView&, ui::TableViewCell& cell, const ui::IndexPath&) override;
    void didSelectRow(ui::TableView& table, const ui::IndexPath& indexPath) override;
    void scrollViewDidScroll(ui::ScrollView& scrollView) override;

protected:
    std::shared_ptr<ScenePlayer> player() const;
    ScreenLook look() const;
    // The calibrated colour of the player's calibration.
    ui::Color calibrated(const ui::Color& color) const;
    // Text in the list's own colour: calibrated white in dark mode, plain black otherwise.
    ui::Color labelColor(bool dark) const { return dark ? calibrated(ui::Color::whiteColor()) : ui::Color::black(); }
    void editPressed() {}
    std::shared_ptr<ui::BarButtonItem> editButton();

    std::vector<RecentsCue::RecentsData> dataList_;

private:
    void scrollToStart() { startAtBottom ? scrollToBottom() : scrollToTop(); }
    PlayerSource player_;
    TableRestingTop restingTop_;
};

}  // namespace velkaro
