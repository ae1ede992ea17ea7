#pragma once

#include "Velkaro/cues/recents_cue.h"
#include "Velkaro/scenes/kit/screen_look.h"
#include "Velkaro/scenes/messages/threads/message_threads_look.h"
#include "platform/ui/bars/search_controller.h"
#include "platform/ui/controllers/view_controller.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/layout/stack_view.h"
#include "platform/ui/scrolling/table_view.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace velkaro {

// What the list shows a step with.
struct MessageThreadsListStep {
    const ScreenLook& screenLook;
    const MessageThreadsLook& look;
    const MessageThreadsCue::Settings& settings;
    const std::vector<MessageThreadsData>& rows;
};

// The list of conversations under the large "Messages" title, with its search field, bar buttons and
// (on a system of 26 or later) its toolbar. A tapped row flashes and runs didEndCallback; a row's
// "Delete" takes it off the list until the next set-up refills it.
class MessageThreadsRootSceneViewController : public ui::ViewController, public ui::TableViewDataSource, public ui::TableViewDelegate {
public:
    std::shared_ptr<ui::TableView> tableView;
    std::shared_ptr<ui::SearchController> search;
    std::shared_ptr<ui::StackView> barButtonView1;
    std::shared_ptr<ui::Button> btnSearch, btnEdit;
    double nameFontSize = 17;
    double messageFontSize = 14;
    std::function<void()> didEndCallback;

    // The rows on show, in order.
    std::vector<MessageThreadsData> dataList() const;

    void setupList(const MessageThreadsListStep& step);
    // Takes the row off the list; a row already gone, or one of an earlier filling, is left alone.
    void deleteRow(std::uint64_t rowId);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;

    int numberOfRowsInSection(ui::TableView&, int) override { return static_cast<int>(rows_.size()); }
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table, const ui::IndexPath& indexPath) override;
    // A tap on a row whose "Delete" shows only closes it.
    std::optional<ui::IndexPath> willSelectRow(ui::TableView& table, const ui::IndexPath& indexPath) override;
    void didSelectRow(ui::TableView& table, const ui::IndexPath& indexPath) override;
    void scrollViewDidScroll(ui::ScrollView& scrollView) override;
    void scrollViewWillBeginDragging(ui::ScrollView&) override { restsUnderBars_ = false; }

private:
    // Right under the bars, search field and all.
    double restingOffset() const;

    // A row with the number that names it while it is on the list: an index path goes stale when a
    // row above it leaves or the list is refilled.
    struct Row {
        MessageThreadsData data;
        std::uint64_t id;
    };

    void applyBarItems(const MessageThreadsListStep& step);
    void applySearch(const MessageThreadsListStep& step);
    void placeButtonGroup();
    void fillCell(class MessageThreadsSceneTableViewCell& cell, const Row& row) const;
    // The chevron right of every row, as the look draws it.
    static ui::Image disclosureFor(const ScreenLook& screen);

    std::vector<Row> rows_;
    std::uint64_t nextRowId_ = 0;
    std::optional<ScreenLook> screenLook_;
    MessageThreadsLook look_;
    ui::Image disclosure_;
    // Until the performer drags it, the list keeps under the bars as their height settles.
    bool restsUnderBars_ = true;
};

}  // namespace velkaro
