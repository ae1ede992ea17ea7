#pragma once

#include "Velkaro/cues/voicemail_cue.h"
#include "Velkaro/scenes/phone/common/table_resting_top.h"
#include "Velkaro/scenes/phone/voicemail/voicemail_look.h"
#include "platform/ui/bars/tab_bar_item.h"
#include "platform/ui/controllers/view_controller.h"
#include "platform/ui/scrolling/table_view.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace velkaro {

class VoicemailSceneCell;
class VoicemailScenePlayCell;

// The Voicemail tab's list: the cue's messages, a blue dot on the unread ones and their count on the
// tab's badge. Opening a message expands its row in place up to os16, pushes the one-row player in
// os17 and os18 and the os26 player from os26 on. At most one row is open, and the open row is remembered however it opened.
class VoicemailMainSceneViewController : public ui::ViewController, public ui::TableViewDataSource, public ui::TableViewDelegate {
public:
    using Message = std::shared_ptr<VoicemailCue::VoicemailData>;
    std::shared_ptr<ui::TableView> tableView;
    int headerTitleFontSize = 18;
    int titleFontSize = 17;
    int subtitleFontSize = 15;
    int startIndex = -1;
    bool toggleFromEverywhere = false;
    // The tab whose badge counts the unread messages.
    std::weak_ptr<ui::TabBarItem> badgeItem;
    // Told true when a row opens in place, false when it closes.
    std::function<void(bool expanded)> didSelect;
    std::function<void(const ui::Color&)> didChangeStatusColorCallback;
    std::function<void()> didEndCallback;

    // The cue's shared messages, none open; what the list changes in them lasts. A new list forgets
    // the open row.
    void setMessages(const std::vector<Message>& messages);
    const std::vector<Message>& dataList() const { return dataList_; }
    std::optional<int> selectedRow() const { return selectedRow_; }

    // Opens or closes the message at row, as a tap does; a row outside the list does nothing.
    void selectMessage(int row, bool animated);
    // What the list and the players it opens draw with: its screen hands it over before the list
    // loads and at every step.
    void useLook(const VoicemailListLook& look) { look_ = look; }
    // The step's look and mode; opens "Start on Message" when it names a message.
    void applyLook();
    void updateBadge();
    void updateStatusColor();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewDidLayoutSubviews() override;
    // The first row right under the bar.
    void scrollToTop();
    void viewWillDisappear(bool animated) override;

    int numberOfRowsInSection(ui::TableView&, int) override { return static_cast<int>(dataList_.size()); }
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table, const ui::IndexPath& indexPath) override;
    std::optional<double> heightForRow(ui::TableView&, const ui::IndexPath& indexPath) override;
    void willDisplayCell(ui::TableView&, ui::TableViewCell& cell, const ui::IndexPath&) override;
    void didSelectRow(ui::TableView& table, const ui::IndexPath& indexPath) override;
    void scrollViewDidScroll(ui::ScrollView&) override { updateStatusColor(); }

private:
    ScreenLook screenLook() const { return look_->looks->currentLook(); }
    void dimRows(bool dimmed);
    void dimRow(VoicemailSceneCell& row, bool dimmed) const;
    // A closed row's run ends with it.
    void pauseOpenRows();
    void reloadRow(int row);

    std::optional<VoicemailListLook> look_;
    std::vector<Message> dataList_;
    std::optional<int> selectedRow_;
    TableRestingTop restingTop_;
    // Closed rows dim while a row is open in place.
    bool rowsDimmed_ = false;
    std::shared_ptr<ui::View> headerSeparator_;
};

}  // namespace velkaro
