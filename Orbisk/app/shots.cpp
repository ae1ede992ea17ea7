/*
 * Opens a project in a real window and saves pictures of its panes as PNG files, driving the
 * editor through selections, searches and the preview. After a change the event loop runs for a
 * moment before the picture is taken, because the panes update through queued events. The steps
 * build on one another, since each leaves its selection behind in the same window. The first write
 * error stops further pictures and becomes the result.
 */
#include "Orbisk/app/shots.h"

#include "Orbisk/app/application_shell.h"
#include "Orbisk/editor/cue_outline.h"
#include "Orbisk/editor/data_editor.h"
#include "Orbisk/editor/group_list.h"
#include "Orbisk/editor/inline_player_view.h"
#include "Orbisk/editor/library_pane.h"
#include "Orbisk/editor/main_window_controller.h"
#include "Orbisk/editor/ordered_asset_editor.h"
#include "Orbisk/editor/preview_pane.h"
#include "Orbisk/editor/setting_tab.h"
#include "Orbisk/model/asset_folder_setting.h"
#include "Orbisk/model/scene.h"
#include "Orbisk/model/table_data_setting.h"
#include "platform/foundation/file_io.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QImageWriter>
#include <QPushButton>
#include <QThread>

#include <optional>

namespace orbisk {

namespace {

// Lets queued reactions (reloads, notifications) run.
void settle(int milliseconds = 150) {
    // Keeps processing events for the whole time, even when none are waiting, so that timers and
    // work posted late still get their turn. The short sleep keeps the loop from spinning.
    QDeadlineTimer deadline(milliseconds);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
}

// Samples every 11th pixel in both directions, which is far cheaper than reading them all. A lit
// spot that falls between the samples goes unnoticed; an empty image counts as black.
bool showsMoreThanBlack(const QImage& frame) {
    for (int y = 0; y < frame.height(); y += 11)
        for (int x = 0; x < frame.width(); x += 11)
            if (qRed(frame.pixel(x, y)) | qGreen(frame.pixel(x, y)) | qBlue(frame.pixel(x, y))) return true;
    return false;
}

// Waits until the preview shows the scene (the child draws black while it prepares) and its first
// screen has come to rest: no new frame for a second.
bool waitForRestingPreview(const editor::PreviewViewController& preview) {
    const QDeadlineTimer deadline(30000);
    QImage last;
    // Two clocks run: this one measures the stillness, the other limits the whole wait to 30 s. If
    // the last new frame comes at 3 s, the result is true shortly after 4 s.
    QDeadlineTimer quiet(1000);
    while (!deadline.hasExpired()) {
        settle(50);
        const editor::InlinePlayerView* player = preview.player();
        if (!player || !player->hasFrame() || !showsMoreThanBlack(player->frame())) {
            // A missing or black frame restarts the second of stillness, so a black pause never
            // passes for a scene at rest.
            quiet.setRemainingTime(1000);
            continue;
        }
        if (player->frame() != last) {
            last = player->frame();
            quiet.setRemainingTime(1000);
        } else if (quiet.hasExpired()) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::expected<QStringList, QString> writeShots(const std::shared_ptr<ApplicationShell>& shell, const QString& project,
                                               const QString& folder) {
    if (auto made = foundation::makeFolder(folder); !made) return std::unexpected(made.error().message);
    auto window = shell->createNewFile();
    if (auto opened = window->openFile(project); !opened) {
        return std::unexpected(QStringLiteral("cannot open ") + project + QStringLiteral(": ") + opened.error());
    }
    window->resize(1600, 1000);
    settle(400);
    QStringList written;
    // The first picture that cannot be written ends the shots: the rest would fail the same way.
    std::optional<QString> failure;
    // A null widget is skipped without an error. After a failure the later calls do nothing, so
    // the steps below need no check after each picture.
    const auto shoot = [&](QWidget* widget, const QString& name) {
        if (!widget || failure) return;
        const QString path = QDir(folder).filePath(name);
        QImageWriter writer(path);
        if (writer.write(widget->grab().toImage()))
            written << name;
        else
            failure = QStringLiteral("cannot write ") + path + QStringLiteral(": ") + writer.errorString();
    };

    shoot(window.get(), QStringLiteral("main-window.png"));
    window->cueList()->tableView()->selectRow(1);
    settle();
    shoot(window.get(), QStringLiteral("main-window-cue-selected.png"));
    shoot(window->settingTab(), QStringLiteral("settings-cue-tab.png"));

    window->groupList()->tableView()->setCurrentRow(0);
    settle();
    shoot(window->settingTab(), QStringLiteral("settings-group-tab.png"));
    shoot(window->groupList(), QStringLiteral("group-list.png"));

    // The first data table of the scene, opened as its file cell would.
    for (const auto& cue : window->currentScene()->allCues()) {
        // Looks for the first setting of this cue that holds a data table; a cue without one is
        // passed over, and the loop ends after the first table shown.
        std::shared_ptr<TableDataSetting> table;
        for (const auto& setting : cue->settings())
            if ((table = std::dynamic_pointer_cast<TableDataSetting>(setting->settingType()))) break;
        if (!table) continue;
        // The cue must be selected and its outline reloaded before the table is opened, so that
        // the settings pane is already on this cue.
        window->cueList()->setSelectedCues({cue});
        window->cueList()->reloadOutline();
        settle();
        window->setEditingTableData(table);
        settle();
        shoot(window->settingTab(), QStringLiteral("settings-data-tab.png"));
        shoot(window->settingTab()->dataEditor(), QStringLiteral("data-editor.png"));
        break;
    }

    // The order editor of the first ordered folder, as its cell shows it.
    for (const auto& cue : window->currentScene()->allCues()) {
        for (const auto& setting : cue->settings()) {
            auto ordered = std::dynamic_pointer_cast<OrderedAssetFolderSetting>(setting->settingType());
            if (!ordered) continue;
            ordered->reconcileOrder();
            if (ordered->order().isEmpty()) continue;  // an unset folder would picture an empty list
            // A local widget outside the main window: it has to be shown, settled and pictured
            // before the scope ends and destroys it.
            editor::OrderedAssetFolderViewController orderEditor;
            orderEditor.setFilenames(ordered->order());
            orderEditor.resize(260, 320);
            orderEditor.show();
            settle();
            shoot(&orderEditor, QStringLiteral("ordered-asset-editor.png"));
            break;
        }
        // The break above leaves only the loop over settings; this one ends the loop over cues
        // once the picture has been written.
        if (written.contains(QStringLiteral("ordered-asset-editor.png"))) break;
    }

    shoot(window->library(), QStringLiteral("library.png"));
    window->library()->setSearchText(QStringLiteral("call"));
    settle();
    shoot(window->library(), QStringLiteral("library-search.png"));
    // The search is cleared before the recipes are pictured, so that it does not filter them; the
    // recipes are switched back afterwards.
    window->library()->setSearchText(QString());
    window->library()->toggleRecipes();
    settle();
    shoot(window->library(), QStringLiteral("library-recipes.png"));
    window->library()->toggleRecipes();

    // Checked before the preview starts, as waiting for it can take up to 30 s.
    if (failure) return std::unexpected(*failure);
    window->preview()->playButton()->click();
    const bool rested = waitForRestingPreview(*window->preview());
    // Taken even if the preview never came to rest, so that its state can still be seen.
    shoot(window->preview(), QStringLiteral("preview.png"));
    shoot(window.get(), QStringLiteral("main-window-preview.png"));
    window->mainUndoManager().removeAllActions();
    if (failure) return std::unexpected(*failure);
    // Not an error: the note joins the list of file names, so a caller cannot take each entry for
    // a file.
    if (!rested) written << QStringLiteral("(the preview showed no scene: no player child drew one within 30 s)");
    return written;
}

}  // namespace orbisk
