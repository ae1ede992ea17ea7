/*
 * Shows one voicemail message as a single playback row on a table and acts as that table's data
 * source, delegate and tap handler. viewDidLoad registers two variants of the same cell class;
 * cellForRow picks one by whether the message has a transcript, and heightForRow makes the same
 * choice, so the two must stay in step. The message and the tap-anywhere flag are public fields,
 * read when the table asks for its row or a tap arrives. When the screen leaves, the visible rows
 * are paused and the shared audio player is stopped.
 */
#include "Velkaro/scenes/phone/voicemail/voicemail_player_scene_view_controller.h"

#include "platform/foundation/lifetime.h"
#include "Velkaro/scenes/phone/voicemail/voicemail_scene_play_cell.h"
#include "Velkaro/uikit/audio_player.h"
#include "Velkaro/uikit/view_constraints.h"
#include "platform/ui/gestures/tap_gesture_recognizer.h"
#include "platform/ui/layers/make.h"

namespace velkaro {

namespace {

// A cell's transcript flag is fixed when it is built, so each variant needs its own reuse
// identifier.
const QString playCell = QStringLiteral("DefaultPlay");
const QString playTranscriptCell = QStringLiteral("DefaultPlayTranscript");

}  // namespace

void VoicemailPlayerSceneViewController::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    tableView = ui::make<ui::TableView>();
    view()->addSubview(tableView);
    pinEdgesToSuperview(tableView);
    tableView->registerCell(playCell, [](const QString& id) { return std::static_pointer_cast<ui::TableViewCell>(ui::make<VoicemailScenePlayCell>(id, false)); });
    tableView->registerCell(playTranscriptCell, [](const QString& id) { return std::static_pointer_cast<ui::TableViewCell>(ui::make<VoicemailScenePlayCell>(id, true)); });
    // shared_from_this requires the controller to be owned by a shared_ptr before its view loads.
    const auto self = std::static_pointer_cast<VoicemailPlayerSceneViewController>(shared_from_this());
    tableView->setDataSource(std::static_pointer_cast<ui::TableViewDataSource>(self));
    tableView->setTableDelegate(std::static_pointer_cast<ui::TableViewDelegate>(self));
    tableView->setBackgroundColor(look_.calibrationColor);
    tableView->addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>(
        foundation::guard(self, [](VoicemailPlayerSceneViewController& screen, ui::GestureRecognizer& recognizer) {
            // The location is taken in the table's coordinates because didTap compares it with
            // cell frames.
            if (recognizer.state() == ui::GestureRecognizerState::Recognized) screen.didTap(recognizer.location(screen.tableView.get()));
        })));
}

void VoicemailPlayerSceneViewController::didTap(ui::Point inTable) {
    if (!toggleFromEverywhere) return;
    for (const auto& cell : playCellsOf(tableView)) {
        // The row's own touch has toggled it already.
        if (cell->frame().contains(inTable)) continue;
        cell->playback()->togglePlaying();
    }
}

void VoicemailPlayerSceneViewController::scrollToTop() {
    // With an adjusted top inset of 100 the offset becomes -100, which puts the row's top edge
    // just under the inset.
    if (tableView) tableView->setContentOffset({0, -tableView->adjustedContentInset().top});
}

void VoicemailPlayerSceneViewController::viewWillAppear(bool animated) {
    ui::ViewController::viewWillAppear(animated);
    scrollToTop();
}

void VoicemailPlayerSceneViewController::viewDidAppear(bool animated) {
    ui::ViewController::viewDidAppear(animated);
    scrollToTop();
}

void VoicemailPlayerSceneViewController::viewWillDisappear(bool animated) {
    ui::ViewController::viewWillDisappear(animated);
    for (const auto& cell : playCellsOf(tableView)) cell->playback()->setPlaying(false);
    AudioPlayer::shared()->stop();
}

std::shared_ptr<ui::TableViewCell> VoicemailPlayerSceneViewController::cellForRow(ui::TableView& table, const ui::IndexPath& indexPath) {
    // The table always reports one row, so without a message it gets a plain empty cell.
    if (!data) return ui::make<ui::TableViewCell>();
    auto cell = table.dequeueReusableCell(data->transcription.isEmpty() ? playCell : playTranscriptCell, indexPath);
    cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
    if (const auto row = std::dynamic_pointer_cast<VoicemailScenePlayCell>(cell)) {
        const ScreenLook look = look_.looks->currentLook();
        row->show(data, look);
        // applyFontSizes reads these two fields, so they are set before it is called.
        row->titleFontSize = titleFontSize;
        row->subtitleFontSize = subtitleFontSize;
        row->applyFontSizes(look);
    }
    return cell;
}

std::optional<double> VoicemailPlayerSceneViewController::heightForRow(ui::TableView&, const ui::IndexPath&) {
    return data && !data->transcription.isEmpty() ? VoicemailScenePlayCell::transcriptRowHeight : VoicemailScenePlayCell::rowHeight;
}
}  // namespace velkaro
