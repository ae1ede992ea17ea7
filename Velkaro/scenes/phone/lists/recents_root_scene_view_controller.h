#pragma once

#include "Velkaro/cues/recents_cue.h"
#include "Velkaro/scenes/phone/common/screen_look_source.h"
#include "Velkaro/scenes/phone/common/table_resting_top.h"
#include "Velkaro/scenes/phone/lists/phone_list_style.h"
#include "platform/ui/controllers/view_controller.h"
#include "platform/ui/bars/bar_button_item.h"
#include "platform/ui/scrolling/table_view.h"

#include <functional>
#include <memory>
#include <vector>

namespace velkaro {

// What a list shows a step with: the screen's look, the cue's settings, the running system and whether
// the player calibrates.
struct PhoneListStep {
    const ScreenLook& screenLook;
    const RecentsCue::Settings& settings;
    const PhoneListMetrics& metrics;
    bool calibrates = false;
};

// The base of the phone app's three lists: one table of the cue's records, the font sizes, the first
// scroll, the selection look and the hand-over of a tapped row. The Edit button does nothing.
class RecentsRootSceneViewController : public ui::ViewController, public ui::TableViewDataSource, public ui::TableViewDelegate {
public:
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

    const std::vector<RecentsCue::RecentsData>& dataList() const { return dataList_; }
    virtual void setDataList(std::vector<RecentsCue::RecentsData> records);

    // Where the list finds the look, mode and language it draws in: its screen, before the list loads.
    void useLooks(const ScreenLookSource& looks) { looks_ = &looks; }
    // The step's look and settings; the settings are read by the contacts list only.
    virtual void applyLook(const PhoneListStep& step) = 0;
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
    ScreenLook look() const { return looks_->currentLook(); }
    // The colour through the look's calibration.
    ui::Color calibrated(const ui::Color& color) const { return look().color(color); }
    // Text in the list's own colour: calibrated white in dark mode, plain black otherwise.
    ui::Color labelColor(bool dark) const { return dark ? calibrated(ui::Color::whiteColor()) : ui::Color::black(); }
    void editPressed() {}
    std::shared_ptr<ui::BarButtonItem> editButton();

    std::vector<RecentsCue::RecentsData> dataList_;

private:
    void scrollToStart() { startAtBottom ? scrollToBottom() : scrollToTop(); }
    const ScreenLookSource* looks_ = nullptr;
    TableRestingTop restingTop_;
};

}  // namespace velkaro
