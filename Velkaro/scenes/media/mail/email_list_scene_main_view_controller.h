#pragma once

#include "Velkaro/scenes/kit/screen_look.h"
#include "Velkaro/scenes/media/images/picture_refresh_control.h"
#include "Velkaro/scenes/media/mail/email_list_data.h"
#include "Velkaro/scenes/media/mail/email_list_look.h"
#include "platform/ui/bars/search_controller.h"
#include "platform/ui/bars/toolbar.h"
#include "platform/ui/controllers/view_controller.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/scrolling/table_view.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace velkaro {

class EmailListTableViewCell;

// The inbox: the messages of the cue's table, repeated endlessly when it loops, under a large title and
// the search field. Pulling down spins for an instant and changes nothing; a selectable message ends the step.
class EmailListSceneMainViewController : public ui::ViewController, public ui::TableViewDataSource, public ui::TableViewDelegate {
public:
    static inline const QString defaultTitle = QStringLiteral("Inbox");

    std::shared_ptr<ui::SearchController> searchController = std::make_shared<ui::SearchController>();
    bool useLoop = false;
    std::function<void()> didEndAction;
    // Calibrates a row's content view; the screen hands it over.
    std::function<void(ui::View&)> calibrateRow;
    std::shared_ptr<ui::TableView> tableView = ui::make<ui::TableView>();
    std::vector<EmailListMessage> dataList;
    std::shared_ptr<PictureRefreshControl> refreshControl = ui::make<PictureRefreshControl>();
    std::shared_ptr<ui::Toolbar> bottomToolBar = ui::make<ui::Toolbar>();
    std::shared_ptr<ui::Button> leftButton = ui::make<ui::Button>(ui::ButtonType::Custom);
    QString backButtonTitle;

    // What the list is drawn with, at every step: the look, and the colours and pictures of its rows.
    void useLook(const EmailListLook& look, const ScreenLook& screenLook);
    // Builds the view, when it is not yet built, with the pictures and colours of the look context.
    void loadInLook(const ScreenLook& screenLook);
    void installBackButton(const ScreenLook& screenLook);
    void installRightButtons(const ScreenLook& screenLook);

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    void refresh(ui::Control&);

    int numberOfRowsInSection(ui::TableView&, int) override;
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table, const ui::IndexPath& indexPath) override;
    std::optional<double> heightForRow(ui::TableView&, const ui::IndexPath&) override;
    void willDisplayCell(ui::TableView&, ui::TableViewCell& cell, const ui::IndexPath&) override;
    void didSelectRow(ui::TableView& table, const ui::IndexPath& indexPath) override;
    void scrollViewDidScroll(ui::ScrollView& scrolled) override;
    void scrollViewWillBeginDragging(ui::ScrollView&) override { restsAtTop_ = false; }
    void scrollViewDidEndDragging(ui::ScrollView& scrolled, bool willDecelerate) override;
    void scrollViewDidEndDecelerating(ui::ScrollView& scrolled) override { settleSearchRow(scrolled); }

private:
    // Only while the view is built: the look context holds the player, which holds this list.
    const ScreenLook& shown() const { return *loading_; }
    void layoutHeader();
    // Gives the navigation item the search field, with its microphone, as the look asks.
    void placeSearch();
    // A search row left partly scrolled away shows or hides wholly.
    void settleSearchRow(ui::ScrollView& scrolled);

    // What the rows and the search field show, calibrated.
    struct RowStyle {
        ui::Color grey, selected;
        ui::Image attachment, microphone;
    };

    std::optional<EmailListLook> look_;
    std::optional<EmailListLook> built_;
    std::optional<RowStyle> style_;
    const ScreenLook* loading_ = nullptr;
    // The line heading the list in the newest looks.
    std::shared_ptr<ui::View> header_, headerLine_;
    // The list rests with its search field under the bar until the performer first drags it.
    bool restsAtTop_ = true;
};

}  // namespace velkaro
