/*
 * Fills a table from shared message objects and opens a message either inside its row or on a
 * pushed player. Taps and the start index both end in selectMessage, which marks the message read
 * and then branches on the look's opening. A message's isSelected flag decides which cell
 * cellForRow dequeues and which height heightForRow returns, so a change of the flag is followed
 * by a reload of its row. selectedRow_ and rowsDimmed_ follow that open row. useLook has to come
 * before the view loads, because look_ is read without a check.
 */
#include "Velkaro/scenes/phone/voicemail/voicemail_main_scene_view_controller.h"

#include "Velkaro/model/language.h"
#include "Velkaro/scenes/phone/voicemail/voicemail_player_scene_view_controller.h"
#include "Velkaro/scenes/phone/voicemail/voicemail_scene_play_cell.h"
#include "Velkaro/scenes/phone/voicemail/voicemail_scene_player_os26_view_controller.h"
#include "platform/foundation/lifetime.h"
#include "Velkaro/uikit/audio_player.h"
#include "Velkaro/uikit/table_row_taps.h"
#include "Velkaro/uikit/view_constraints.h"
#include "platform/ui/bars/bar_button_item.h"
#include "platform/ui/bars/navigation_bar.h"
#include "platform/ui/bars/navigation_item.h"
#include "platform/ui/controllers/navigation_controller.h"
#include "platform/ui/layers/make.h"

namespace velkaro {

namespace {

const QString closedCell = QStringLiteral("Default");
const QString closedCellOS26 = QStringLiteral("Default26");
const QString playCell = QStringLiteral("DefaultPlay");
const QString playTranscriptCell = QStringLiteral("DefaultPlayTranscript");

}  // namespace

void VoicemailMainSceneViewController::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    const ScreenLook look = screenLook();
    const Language& language = look.language();
    tableView = ui::make<ui::TableView>();
    view()->addSubview(tableView);
    pinEdgesToSuperview(tableView);
    // Carries the separator colour from applyLook to the rows, where cellForRow reads it back.
    // Both dereference it, so neither can run before this view is made.
    headerSeparator_ = ui::make<ui::View>();
    // Each cell class is registered twice with a different constructor flag. The separate
    // identifiers keep the two builds apart on reuse.
    tableView->registerCell(closedCell, [](const QString& id) { return std::static_pointer_cast<ui::TableViewCell>(ui::make<VoicemailSceneCell>(id, false)); });
    tableView->registerCell(closedCellOS26, [](const QString& id) { return std::static_pointer_cast<ui::TableViewCell>(ui::make<VoicemailSceneCell>(id, true)); });
    tableView->registerCell(playCell, [](const QString& id) { return std::static_pointer_cast<ui::TableViewCell>(ui::make<VoicemailScenePlayCell>(id, false)); });
    tableView->registerCell(playTranscriptCell, [](const QString& id) { return std::static_pointer_cast<ui::TableViewCell>(ui::make<VoicemailScenePlayCell>(id, true)); });
    // shared_from_this needs a shared_ptr that already owns the controller, so it can't live on
    // the stack or in a unique_ptr.
    const auto self = std::static_pointer_cast<VoicemailMainSceneViewController>(shared_from_this());
    tableView->setDataSource(std::static_pointer_cast<ui::TableViewDataSource>(self));
    tableView->setTableDelegate(std::static_pointer_cast<ui::TableViewDelegate>(self));
    selectRowsOnTap(tableView);
    if (const auto navigation = navigationController()) navigation->navigationBar()->setPrefersLargeTitles(true);
    setTitle(language.voicemail());
    const auto item = ui::navigationItem(*this);
    item->setTitle(language.voicemail());
    item->setLeftBarButtonItem(ui::BarButtonItem::withTitle(language.edit(), ui::BarButtonItemStyle::Plain, [](ui::BarButtonItem&) {}));
    item->setRightBarButtonItem(ui::BarButtonItem::withTitle(QStringLiteral("Greeting"), ui::BarButtonItemStyle::Plain, [](ui::BarButtonItem&) {}));
}

void VoicemailMainSceneViewController::viewWillAppear(bool animated) {
    ui::ViewController::viewWillAppear(animated);
    // The navigation bar is shared with the screens pushed onto it, so the preference is set again
    // at each appearance and not just at loading.
    if (const auto navigation = navigationController()) navigation->navigationBar()->setPrefersLargeTitles(true);
    scrollToTop();
}

void VoicemailMainSceneViewController::viewDidAppear(bool animated) {
    ui::ViewController::viewDidAppear(animated);
    // Repeats the call from viewWillAppear, so the list is also at its top once the appearance has
    // finished.
    scrollToTop();
}

void VoicemailMainSceneViewController::scrollToTop() { restingTop_.scrollToTop(*tableView); }

void VoicemailMainSceneViewController::viewDidLayoutSubviews() {
    ui::ViewController::viewDidLayoutSubviews();
    restingTop_.keep(*tableView);
}

// Reaches the playbacks through their cells, so it has to run while the open cell is still in the
// table. A playback that is already paused ignores the call.
void VoicemailMainSceneViewController::pauseOpenRows() {
    for (const auto& cell : playCellsOf(tableView)) cell->playback()->setPlaying(false);
}

void VoicemailMainSceneViewController::viewWillDisappear(bool animated) {
    ui::ViewController::viewWillDisappear(animated);
    // Pausing the rows first clears their playing flags and ends simulated runs, which the shared
    // player knows nothing of. The stop below then ends whatever sound is still playing there.
    pauseOpenRows();
    if (AudioPlayer::shared()->isPlaying()) AudioPlayer::shared()->stop();
}

void VoicemailMainSceneViewController::setMessages(const std::vector<Message>& messages) {
    pauseOpenRows();
    dataList_ = messages;
    selectedRow_.reset();
    rowsDimmed_ = false;
    // The message objects are shared and can still carry the flag from an earlier opening. Left
    // set, it would make cellForRow build an open row while selectedRow_ is empty.
    for (const Message& message : dataList_) message->isSelected = false;
    // The table exists only from viewDidLoad on; messages set before that wait in dataList_.
    if (tableView) tableView->reloadData();
}

// Zero unread messages remove the badge instead of showing 0, and nothing happens once the tab
// item is gone. setMessages leaves the badge alone; selectMessage refreshes it when a message
// turns read.
void VoicemailMainSceneViewController::updateBadge() {
    const auto unread = std::count_if(dataList_.begin(), dataList_.end(), [](const Message& message) { return message->isUnread; });
    foundation::guard(badgeItem, [unread](ui::TabBarItem& item) {
        item.setBadgeValue(unread > 0 ? std::optional(QString::number(unread)) : std::nullopt);
    })();
}

void VoicemailMainSceneViewController::reloadRow(int row) { tableView->reloadRows({ui::IndexPath::forRow(row, 0)}); }

// With an in-place look, a tap on any valid row closes the row that is open. If row 2 is open,
// tapping row 5 closes row 2 and leaves row 5 shut; the next tap on row 5 opens it. The player
// looks push a screen and leave selectedRow_ and isSelected untouched.
void VoicemailMainSceneViewController::selectMessage(int row, bool animated) {
    if (row < 0 || row >= static_cast<int>(dataList_.size())) return;
    const Message& message = dataList_[static_cast<std::size_t>(row)];
    if (message->isUnread) {
        message->isUnread = false;
        updateBadge();
        reloadRow(row);
    }
    const VoicemailLook::Opening opening = look_->look.opening;
    if (opening == VoicemailLook::Opening::inPlace) {
        if (!selectedRow_) {
            message->isSelected = !message->isSelected;
            // Remembered however the row opened, so the next tap closes it.
            selectedRow_ = row;
            // The flag has to be set before this reload, since the table picks the row's cell and
            // height from it.
            reloadRow(row);
            if (didSelect) didSelect(true);
            dimRows(true);
        } else {
            const int open = *selectedRow_;
            selectedRow_.reset();
            // Comes before the reload below, which swaps the play cell for a closed one and would
            // put its playback out of reach of pauseOpenRows.
            pauseOpenRows();
            AudioPlayer::shared()->stop();
            if (open < static_cast<int>(dataList_.size())) {
                dataList_[static_cast<std::size_t>(open)]->isSelected = false;
                reloadRow(open);
            }
            if (didSelect) didSelect(false);
            dimRows(false);
        }
        return;
    }
    const auto navigation = navigationController();
    if (!navigation) return;
    if (opening == VoicemailLook::Opening::player26) {
        auto screen = ui::make<VoicemailScenePlayerOS26ViewController>(*look_, message);
        screen->toggleFromEverywhere = toggleFromEverywhere;
        // Looks up the list's didEndCallback when the player ends, so one that is set or replaced
        // after the push is still the one called.
        screen->didEndCallback = foundation::guard(std::static_pointer_cast<VoicemailMainSceneViewController>(shared_from_this()),
                                                   [](VoicemailMainSceneViewController& list) {
                                                       if (list.didEndCallback) list.didEndCallback();
                                                   });
        navigation->pushViewController(screen, animated);
        return;
    }
    auto screen = ui::make<VoicemailPlayerSceneViewController>(*look_);
    screen->toggleFromEverywhere = toggleFromEverywhere;
    screen->data = message;
    navigation->pushViewController(screen, animated);
}

// Recolours only the visible rows. The flag is kept for rows that come into view later, which
// cellForRow dims as it makes them.
void VoicemailMainSceneViewController::dimRows(bool dimmed) {
    rowsDimmed_ = dimmed;
    for (const auto& cell : tableView->visibleCells()) {
        const auto row = std::dynamic_pointer_cast<VoicemailSceneCell>(cell);
        // An open row keeps its full colours while the others dim. When the dimming is lifted no
        // voicemail row is skipped, so a play cell still on screen is restored as well.
        if (!row || (dimmed && std::dynamic_pointer_cast<VoicemailScenePlayCell>(cell))) continue;
        dimRow(*row, dimmed);
    }
}

void VoicemailMainSceneViewController::dimRow(VoicemailSceneCell& row, bool dimmed) const {
    // The row's own name colour, so a dark list's rows stay white while they dim.
    const ui::Color ink = row.nameColor(screenLook());
    const ui::Color text = dimmed ? ink.withAlpha(0.5) : ink;
    row.nameLabel->setTextColor(text);
    row.dateLabel->setTextColor(text);
    row.infoButton->setTintColor(screenLook().color(dimmed ? voicemailBlue.withAlpha(0.5) : voicemailBlue));
}

// Needs the loaded view. The separator colour is set before the start message opens, because the
// reloaded row copies it.
void VoicemailMainSceneViewController::applyLook() {
    const ScreenLook look = screenLook();
    const bool dark = look.isDark();
    headerSeparator_->setBackgroundColor(look.color(dark ? ui::Color(50 / 255.0, 50 / 255.0, 53 / 255.0) : ui::Color::white(2 / 3.0)));
    if (const auto navigation = navigationController())
        navigation->navigationBar()->setBarTintColor(dark ? ui::Color::black() : look_->calibrationColor);
    // The default of -1 opens nothing, and neither does an index past the end: with two messages,
    // 2 is already outside. A valid index takes the same path as a tap, without the animation.
    if (startIndex >= 0 && startIndex < static_cast<int>(dataList_.size())) selectMessage(startIndex, false);
}

// Runs on every scroll. While a row is open in place the status colour is left as it is, so
// scrolling doesn't override it.
void VoicemailMainSceneViewController::updateStatusColor() {
    if (selectedRow_ || !didChangeStatusColorCallback) return;
    if (screenLook().isDark()) {
        didChangeStatusColorCallback(ui::Color::black());
        return;
    }
    const auto navigation = navigationController();
    // With a bar 96 points high the threshold is -96: an offset of -96 or less gives white, and
    // -95 gives the light grey. Without a navigation controller the change comes at 0.
    const double threshold = navigation ? -navigation->navigationBar()->frame().size.height : 0;
    didChangeStatusColorCallback(tableView->contentOffset().y <= threshold ? ui::Color::whiteColor() : ui::Color::white(245 / 255.0));
}

std::shared_ptr<ui::TableViewCell> VoicemailMainSceneViewController::cellForRow(ui::TableView& table, const ui::IndexPath& indexPath) {
    const Message& message = dataList_.at(static_cast<std::size_t>(indexPath.row()));
    const ScreenLook look = screenLook();
    // An open message takes a play cell whatever the look; the transcript only decides which of
    // the two. The look matters for closed rows alone.
    const QString identifier = message->isSelected ? (message->transcription.isEmpty() ? playCell : playTranscriptCell)
                               : look_->look.closedRowsShowPhoto ? closedCellOS26
                                                                 : closedCell;
    auto cell = table.dequeueReusableCell(identifier, indexPath);
    const auto row = std::dynamic_pointer_cast<VoicemailSceneCell>(cell);
    if (!row) return cell;
    row->titleFontSize = titleFontSize;
    row->subtitleFontSize = subtitleFontSize;
    row->applyFontSizes(look);
    if (const auto playing = std::dynamic_pointer_cast<VoicemailScenePlayCell>(cell)) {
        playing->show(message, look);
    } else {
        if (identifier == closedCellOS26) row->transcriptMark = look.picture(QStringLiteral("icon_voicemail_head_os26"));
        row->configure(*message, look);
    }
    // The light separator colour stands in until applyLook has given headerSeparator_ a
    // background.
    row->separator->setBackgroundColor(headerSeparator_->backgroundColor().value_or(ui::Color::white(2 / 3.0)));
    // A reused cell can still have the half-transparent ink from dimRow, so the full colour is put
    // back before the row is dimmed again.
    row->nameLabel->setTextColor(row->nameColor(look));
    // A row opened at set-up opens before the table makes its rows; those made later dim too.
    if (rowsDimmed_ && !std::dynamic_pointer_cast<VoicemailScenePlayCell>(cell)) dimRow(*row, true);
    return cell;
}

// Has to branch on the same flag and transcript as cellForRow, or a play cell would be squeezed
// into a closed row's height.
std::optional<double> VoicemailMainSceneViewController::heightForRow(ui::TableView&, const ui::IndexPath& indexPath) {
    const Message& message = dataList_.at(static_cast<std::size_t>(indexPath.row()));
    if (!message->isSelected) return VoicemailSceneCell::rowHeight;
    return message->transcription.isEmpty() ? VoicemailScenePlayCell::rowHeight : VoicemailScenePlayCell::transcriptRowHeight;
}

void VoicemailMainSceneViewController::willDisplayCell(ui::TableView&, ui::TableViewCell& cell, const ui::IndexPath&) {
    // Play cells keep their own background; the others let the table show through.
    if (!dynamic_cast<VoicemailScenePlayCell*>(&cell)) cell.setBackgroundColor(ui::Color::clear());
    auto selected = ui::make<ui::View>();
    selected->setBackgroundColor(screenLook().color(ui::Color::white(screenLook().isDark() ? 0.15 : 0.9)));
    cell.setSelectedBackgroundView(std::move(selected));
}

void VoicemailMainSceneViewController::didSelectRow(ui::TableView& table, const ui::IndexPath& indexPath) {
    // The table's own selection is dropped at once, since the open row is tracked by isSelected
    // and selectedRow_ instead.
    table.deselectRow(indexPath, true);
    selectMessage(indexPath.row(), true);
}
}  // namespace velkaro
