// The editing actions of the scene library: new folders, the folder and scene sheets, rename, delete,
// duplicate, export and dragging a scene into another folder.
#include "Velkaro/library/scene_folder_selection_view_controller.h"

#include "Velkaro/library/scene_importer.h"
#include "Velkaro/library/scene_list_table_view_cell.h"
#include "Velkaro/library/text_field_alert_controller.h"
#include "Velkaro/model/library_names.h"
#include "platform/foundation/dispatch.h"
#include "platform/ui/controllers/alert_controller.h"
#include "platform/ui/controllers/share_sheet.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/controls/progress_hud.h"
#include "platform/ui/gestures/pan_gesture_recognizer.h"
#include "platform/ui/values/device.h"

#include <QDir>
#include <QUrl>

#include <algorithm>

namespace velkaro {

const QString SceneFolderSelectionViewController::addFolderTitle = QStringLiteral("Add New Folder");
const QString SceneFolderSelectionViewController::addFolderMessage = QStringLiteral("Please enter new folder name.");
const QString SceneFolderSelectionViewController::nameFieldPlaceholder = QStringLiteral("Name");
const QString SceneFolderSelectionViewController::folderActionsMessage = QStringLiteral("Please select action");
const QString SceneFolderSelectionViewController::renameMessage = QStringLiteral("Please enter new name.");
// Ends with a space because showSceneActions appends the scene's name.
const QString SceneFolderSelectionViewController::sceneActionsMessage = QStringLiteral("Please select action for ");
const QString SceneFolderSelectionViewController::deleteTitle = QStringLiteral("Delete");
const QString SceneFolderSelectionViewController::renameTitle = QStringLiteral("Rename");
const QString SceneFolderSelectionViewController::exportTitle = QStringLiteral("Export");
const QString SceneFolderSelectionViewController::duplicateTitle = QStringLiteral("Duplicate");
const QString SceneFolderSelectionViewController::preparingText = QStringLiteral("Preparing...");
const QString SceneFolderSelectionViewController::deleteFolderQuestion =
    QStringLiteral("Delete this folder and every scene in it?");
const QString SceneFolderSelectionViewController::deleteImportedQuestion =
    QStringLiteral("Delete every imported scene that is not in a folder?");
const QString SceneFolderSelectionViewController::deleteSceneQuestion = QStringLiteral("Delete this scene?");

namespace {

using Screen = SceneFolderSelectionViewController;
using Work = std::function<void(Screen&)>;

// Sheets are action sheets on a phone and centred alerts elsewhere.
ui::AlertController::Style sheetStyle() {
    return ui::Device::current().idiom() == ui::UserInterfaceIdiom::Phone ? ui::AlertController::Style::ActionSheet
                                                                          : ui::AlertController::Style::Alert;
}

// Builds a button that runs work on the screen. The handler holds the screen weakly, so an open
// sheet does not keep it alive, and a tap after it has gone does nothing. While work runs, the
// locked pointer keeps the screen in place.
std::shared_ptr<ui::AlertAction> action(const QString& title, std::weak_ptr<Screen> screen, Work work,
                                        ui::AlertAction::Style style = ui::AlertAction::Style::Default) {
    return ui::AlertAction::create(title, style, [screen, work = std::move(work)](ui::AlertAction&) {
        if (auto strong = screen.lock()) work(*strong);
    });
}

// Has no handler: dismissing the dialog is all that cancelling does.
std::shared_ptr<ui::AlertAction> cancelAction() {
    return ui::AlertAction::create(SceneImporter::cancelTitle, ui::AlertAction::Style::Cancel);
}

// A name the performer typed, used as one path component; anything else makes or renames nothing.
bool usableName(const QString& name) { return !name.isEmpty() && isPlainName(name); }

// A dialog asking for a name; "OK" hands a usable one to work.
std::shared_ptr<TextFieldAlertController> nameDialog(const QString& title, const QString& message, const QString& text,
                                                     const QString& placeholder, std::weak_ptr<Screen> screen,
                                                     std::function<void(Screen&, const QString&)> work) {
    auto dialog = ui::make<TextFieldAlertController>(title, message);
    dialog->addTextField(text, placeholder);
    // The dialog owns its actions, so a strong pointer to it inside the OK handler would form a
    // cycle and neither would ever be freed.
    std::weak_ptr<TextFieldAlertController> weakDialog = dialog;
    dialog->addAction(ui::AlertAction::create(SceneImporter::okTitle, ui::AlertAction::Style::Default,
                                              [screen, weakDialog, work = std::move(work)](ui::AlertAction&) {
                                                  auto strong = screen.lock();
                                                  auto asked = weakDialog.lock();
                                                  if (!strong || !asked) return;
                                                  const QString name = asked->firstText();
                                                  // An unusable name ends the matter without a
                                                  // message; work is not called.
                                                  if (usableName(name)) work(*strong, name);
                                              }));
    dialog->addAction(cancelAction());
    return dialog;
}

}  // namespace

void SceneFolderSelectionViewController::addFolder() {
    std::weak_ptr<Screen> weak = self();
    present(nameDialog(addFolderTitle, addFolderMessage, {}, nameFieldPlaceholder, weak, [weak](Screen&, const QString& name) {
        // The folder is made on a later turn of the main queue, after the OK handler has returned.
        // The screen is locked again there because it may have gone in between.
        foundation::DispatchQueue::main().async([weak, name] {
            if (auto screen = weak.lock()) screen->createFolder(name);
        });
    }));
}

void SceneFolderSelectionViewController::createFolder(const QString& name) {
    // Checked here as well as in the dialog, because the name becomes a path component below and
    // this method can be called without the dialog.
    if (!usableName(name)) return;
    const auto taken = [this](const QString& candidate) {
        return std::any_of(folders.begin(), folders.end(), [&](const auto& folder) { return folder->name == candidate; });
    };
    QString candidate = name;
    // Tries the plain name first, then numbers from 1: with Tour and Tour (1) in the list, a new
    // Tour becomes Tour (2). Names are compared exactly, including case.
    for (int counter = 1; taken(candidate); ++counter) candidate = name + QStringLiteral(" (%1)").arg(counter);
    // Also creates the folders directory itself if it is not there yet.
    QDir().mkpath(QDir(coordinator_.foldersDirectory).filePath(candidate));
    refresh();
}

// The common last step before folders, imported scenes or a single scene are deleted: work runs
// only from the Delete button. It is an alert on every device, unlike the sheets, which follow
// sheetStyle().
void SceneFolderSelectionViewController::confirmDeletion(const QString& title, const QString& question, Work work) {
    auto confirmation = ui::make<ui::AlertController>(title, question, ui::AlertController::Style::Alert);
    confirmation->addAction(action(deleteTitle, self(), std::move(work), ui::AlertAction::Style::Destructive));
    confirmation->addAction(cancelAction());
    present(confirmation);
}

void SceneFolderSelectionViewController::showFolderActions(const std::shared_ptr<Folder>& folder) {
    auto sheet = ui::make<ui::AlertController>(folder->name, folderActionsMessage, sheetStyle());
    std::weak_ptr<Screen> weak = self();
    // Deleting takes two steps: this button only opens the confirmation, whose own button calls
    // deleteFolder. The handlers share ownership of the folder, so it stays valid even if the list
    // is rebuilt while a dialog is open.
    sheet->addAction(action(deleteTitle, weak, [folder](Screen& screen) {
        screen.confirmDeletion(folder->name, deleteFolderQuestion, [folder](Screen& confirmed) { confirmed.deleteFolder(folder); });
    }));
    sheet->addAction(action(renameTitle, weak, [folder](Screen& screen) { screen.showRenameFolderAlert(folder); }));
    sheet->addAction(cancelAction());
    present(sheet);
}

// The sheet for imported scenes that are in no folder. It offers no renaming, and its question
// speaks of the loose scenes, but the deletion takes the same path through deleteFolder.
void SceneFolderSelectionViewController::showImportedActions(const std::shared_ptr<Folder>& folder) {
    auto sheet = ui::make<ui::AlertController>(folder->name, folderActionsMessage, sheetStyle());
    sheet->addAction(action(deleteTitle, self(), [folder](Screen& screen) {
        screen.confirmDeletion(folder->name, deleteImportedQuestion, [folder](Screen& confirmed) { confirmed.deleteFolder(folder); });
    }));
    sheet->addAction(cancelAction());
    present(sheet);
}

void SceneFolderSelectionViewController::showRenameFolderAlert(const std::shared_ptr<Folder>& folder) {
    // The dialog starts with the current name in its field and needs no placeholder. The list is
    // refreshed whatever came of the rename.
    present(nameDialog({}, renameMessage, folder->name, {}, self(), [folder](Screen& screen, const QString& name) {
        folder->rename(name);
        screen.refresh();
    }));
}

// Asks nothing itself; the sheets above reach it only through confirmDeletion.
void SceneFolderSelectionViewController::deleteFolder(const std::shared_ptr<Folder>& folder) {
    coordinator_.deleteFolder(*folder);
    refresh();
}

void SceneFolderSelectionViewController::showSceneActions(const std::shared_ptr<Folder>& folder,
                                                          const std::shared_ptr<Scene>& scene,
                                                          const ui::IndexPath& indexPath) {
    // Scenes in a folder whose contents are fixed get no sheet at all.
    if (!folder->canEditContents) return;
    std::weak_ptr<Screen> weak = self();
    // The sheet goes up on a later turn of the main queue, once the event that asked for it has
    // been handled. Only the weak pointer crosses over, so a screen that has closed meanwhile
    // shows nothing.
    foundation::DispatchQueue::main().async([weak, scene, indexPath] {
        auto screen = weak.lock();
        if (!screen) return;
        // Wraps work so that a button only queues it and returns. The screen passed to the handler
        // is ignored and locked afresh when the queued call runs, as it may be gone by then.
        const auto later = [weak](Work work) {
            return [weak, work = std::move(work)](Screen&) {
                foundation::DispatchQueue::main().async([weak, work] {
                    if (auto strong = weak.lock()) work(*strong);
                });
            };
        };
        auto sheet = ui::make<ui::AlertController>(QString(), sceneActionsMessage + scene->name(), sheetStyle());
        sheet->addAction(action(exportTitle, weak, later([scene](Screen& s) { s.shareScene(scene); })));
        sheet->addAction(action(duplicateTitle, weak, later([scene](Screen& s) {
                                    s.coordinator().duplicateScene(*scene);
                                    s.refresh();
                                })));
        // Renaming opens a further dialog, so it waits for renameDelay instead of a single turn of
        // the queue. The index path travels along to let the renamed row be reloaded.
        sheet->addAction(action(renameTitle, weak, [scene, indexPath](Screen& s) {
            s.afterDelay(renameDelay, [scene, indexPath](Screen& delayed) { delayed.showRenameSceneAlert(scene, indexPath); });
        }));
        sheet->addAction(cancelAction());
        screen->present(sheet);
    });
}

// Exports the scene on a background queue while a progress display covers the view, then returns
// to the main queue for the share sheet. Views are touched only in the parts that run on the main
// queue.
void SceneFolderSelectionViewController::shareScene(const std::shared_ptr<Scene>& scene) {
    const auto hud = ui::ProgressHUD::show(view(), true);
    hud->label()->setText(preparingText);
    std::weak_ptr<Screen> weak = self();
    // Only the path goes to the background: the worker builds its own Scene from it and leaves the
    // shared object to the main thread.
    const QString path = scene->path();
    // A plain pointer that keeps nothing alive, and the worker does not hold the screen either, so
    // the coordinator has to outlive the export.
    const SceneFileCoordinator* coordinator = &coordinator_;
    foundation::DispatchQueue::global().async([weak, hud, path, coordinator] {
        const auto exported = coordinator->exportScene(Scene(path, coordinator->cueMaker()));
        foundation::DispatchQueue::main().async([weak, hud, exported] {
            // Comes before the checks so that the progress display also goes away when the export
            // failed.
            hud->hide(true);
            auto screen = weak.lock();
            // A failed export, a closed screen or a missing share dialog all end here without a
            // message.
            if (!exported || !screen || !screen->shareDialog) return;
            // The share sheet saves a copy where the performer picks; the export itself stays in its folder.
            ui::ShareSheet sheet(screen->shareDialog);
            sheet.share({QUrl::fromLocalFile(*exported)});
        });
    });
}

void SceneFolderSelectionViewController::showRenameSceneAlert(const std::shared_ptr<Scene>& scene, const ui::IndexPath& indexPath) {
    present(nameDialog({}, renameMessage, scene->name(), {}, self(), [scene, indexPath](Screen& screen, const QString& name) {
        // A refused rename leaves the row as it is. On success only that row is reloaded, so the
        // rest of the table is undisturbed.
        if (!screen.coordinator().renameScene(*scene, name)) return;
        screen.sceneListTableView()->reloadRows({indexPath}, ui::TableViewRowAnimation::Automatic);
    }));
}

bool SceneFolderSelectionViewController::canEditRow(ui::TableView&, const ui::IndexPath& indexPath) {
    // folderAt may find no folder for the section; such a row counts as not editable.
    const auto folder = folderAt(indexPath.section);
    return folder && folder->canEditContents;
}

void SceneFolderSelectionViewController::commitEditingStyle(ui::TableView&, ui::TableViewCellEditingStyle style,
                                                            const ui::IndexPath& indexPath) {
    const auto scene = sceneAt(indexPath);
    if (style != ui::TableViewCellEditingStyle::Delete || !scene) return;
    // The swipe only asks. Nothing is removed until the confirmation calls deleteScene, which gets
    // the index path rather than the scene.
    confirmDeletion(scene->name(), deleteSceneQuestion, [indexPath](Screen& screen) { screen.deleteScene(indexPath); });
}

void SceneFolderSelectionViewController::deleteScene(const ui::IndexPath& indexPath) {
    // Looked up again because the question may have stood open for a while; if there is no scene
    // at this place any more, nothing happens.
    const auto scene = sceneAt(indexPath);
    if (!scene) return;
    coordinator_.deleteScene(*scene);
    // The folders that were open stay open.
    std::vector<std::shared_ptr<Folder>> old = folders;
    folders = coordinator_.folders();
    for (const auto& folder : folders) {
        // Folders are matched by name, and entries already used are null and passed over.
        const auto match = std::find_if(old.begin(), old.end(), [&](const auto& candidate) { return candidate && candidate->name == folder->name; });
        if (match == old.end()) continue;
        folder->isOpening = (*match)->isOpening;
        // Uses up the match, so folders of the same name are paired in order: with two called
        // Tour, the first open and the second closed, the new ones come out open and closed again.
        match->reset();
    }
    tableView_->reloadData();
}

// Drags a picture of the cell while the cell itself stays in the table. Began sets the picture up,
// Changed moves it and scrolls near the edges, Ended hands the place to dropScene, and Cancelled
// drops everything without a move.
void SceneFolderSelectionViewController::handleScenePan(ui::GestureRecognizer& pan, const std::shared_ptr<Folder>& folder,
                                                        const std::shared_ptr<SceneListTableViewCell>& cell) {
    if (!folder->canEditContents) return;
    const auto root = view();
    // Measured in the screen's root view, which also holds the dragged picture, so scrolling the
    // table does not shift the picture.
    const ui::Point finger = pan.location(root.get());
    switch (pan.state()) {
        case ui::GestureRecognizerState::Began: {
            // The cell's frame is relative to its superview and has to be converted to the root
            // view; a cell without one uses its frame as it is.
            const ui::Rect frame = cell->superview() ? cell->superview()->convertRect(cell->frame(), root.get()) : cell->frame();
            dragImageView_->setImage(ui::Image(cell->snapshot()));
            dragImageView_->setFrame(frame);
            dragImageView_->setHidden(false);
            root->bringSubviewToFront(dragImageView_);
            // Keeps the grip point: with the cell's top at 200 and the finger at 230 this is -30,
            // so a finger at 300 later puts the picture's top at 270.
            dragDiff_ = std::trunc(frame.origin.y - finger.y);
            return;
        }
        case ui::GestureRecognizerState::Changed: {
            // Horizontal position and size still come from the cell; only the vertical position
            // follows the finger.
            ui::Rect frame = cell->superview() ? cell->superview()->convertRect(cell->frame(), root.get()) : cell->frame();
            frame.origin.y = finger.y + dragDiff_;
            dragImageView_->setFrame(frame);
            ui::Point offset = tableView_->contentOffset();
            const double height = root->bounds().height();
            // Scrolling goes one step per movement event, so a finger resting in the zone does not
            // scroll. At the top of the list the offset is 0 and no step is taken.
            if (finger.y < dragScrollTopZone && offset.y > 0) {
                offset.y -= dragScrollStep;
            } else if (finger.y > height - dragScrollBottomZone && offset.y < height - dragScrollBottomZone &&
                       tableView_->contentSize().height > tableView_->frame().height() + offset.y) {
                // Needs content below the visible part: with 1000 points of content in a table 600
                // high, the last condition fails from an offset of 400 on.
                offset.y += dragScrollStep;
            }
            // Set without animation, since the next movement event reads the offset back and adds
            // to it.
            tableView_->setContentOffset(offset, false);
            return;
        }
        case ui::GestureRecognizerState::Ended: {
            dragImageView_->setHidden(true);
            // Gives nothing if the table no longer shows this cell, and then the drag ends without
            // a move.
            const auto from = tableView_->indexPathForCell(*cell);
            // The location is taken again relative to the table, because dropScene compares it
            // with section rectangles in the table's own coordinates.
            if (from) dropScene(*from, pan.location(tableView_.get()));
            return;
        }
        case ui::GestureRecognizerState::Cancelled:
            dragImageView_->setHidden(true);
            tableView_->reloadData();
            return;
        default:
            return;
    }
}

// Moves a scene into the folder whose section lies under the point, and returns true only if it
// was moved. Its own section, an empty area and a folder that cannot be edited all leave the scene
// where it was.
bool SceneFolderSelectionViewController::dropScene(const ui::IndexPath& from, ui::Point pointInTable) {
    const auto source = folderAt(from.section);
    const auto scene = sceneAt(from);
    if (!source || !scene) return false;
    for (int section = 0; section < tableView_->numberOfSections(); ++section) {
        if (section == from.section || !tableView_->rectForSection(section).contains(pointInTable)) continue;
        const auto target = folderAt(section);
        if (!target || !target->canEdit) return false;
        // Both counts are read before the move changes the folders, because reloadSectionRows
        // below is given the numbers of rows from before it.
        const int sourceRows = tableView_->numberOfRowsInSection(from.section);
        const int targetRows = tableView_->numberOfRowsInSection(section);
        // The move itself comes first: if it fails, the source list still holds the scene and the
        // table needs no update.
        if (!target->moveScene(scene)) return false;
        auto& scenes = source->scenes;
        // Removes the entry by pointer, so another scene of the same name would stay.
        scenes.erase(std::remove(scenes.begin(), scenes.end(), scene), scenes.end());
        reloadSectionRows({{from.section, sourceRows}, {section, targetRows}});
        // The two sections are updated at once; the whole table is reloaded after dropReloadDelay.
        afterDelay(dropReloadDelay, [](Screen& screen) { screen.sceneListTableView()->reloadData(); });
        return true;
    }
    return false;
}

}  // namespace velkaro
