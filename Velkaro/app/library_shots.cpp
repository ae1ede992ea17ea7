/*
 * Sets up the library screens that are pictured under fixed names. Each shot function takes the
 * stage, shows the library root on it and returns either nothing or a text saying what was
 * missing. The list shot goes on to open the sample folder, and the popover shot presents a filled
 * table from the add button. addLibraryShots hands the functions to the registry without calling
 * them.
 */
#include "Velkaro/app/shots.h"

#include "Velkaro/library/folder_header_view.h"
#include "Velkaro/library/popover_selection_table_view_controller.h"
#include "Velkaro/library/root_view_controller.h"
#include "Velkaro/library/scene_folder_selection_view_controller.h"
#include "platform/ui/controllers/popover_presentation_controller.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/images/image.h"

#include <QLinearGradient>
#include <QPainter>
#include "platform/ui/views/window.h"

namespace velkaro {

namespace {

// Opacity of the black around the popover: at 0.25 three quarters of the list's brightness still
// comes through.
constexpr double popoverDimming = 0.25;

std::shared_ptr<RootViewController> showLibraryRoot(ShotStage& stage) {
    // The importer is an empty weak pointer and the last argument is null, as these pictures only
    // show the screens and import nothing.
    auto root = ui::make<RootViewController>(stage.coordinator(), std::weak_ptr<SceneImporter>(), nullptr);
    stage.show(root);
    return root;
}

std::expected<void, QString> libraryRoot(ShotStage& stage) {
    showLibraryRoot(stage);
    return {};
}

// The list with the performer's folder opened by a tap on its header.
std::expected<void, QString> libraryList(ShotStage& stage) {
    const auto list = showLibraryRoot(stage)->libraryList();
    if (!list) return std::unexpected(QStringLiteral("no library list"));
    const auto folder = std::find_if(list->folders.begin(), list->folders.end(),
                                     [](const auto& candidate) { return candidate->name == Shots::sampleFolder; });
    if (folder == list->folders.end()) return std::unexpected(QStringLiteral("no folder ") + Shots::sampleFolder);
    // A folder's section is its position in the list's folders: the third folder has section 2.
    const int section = int(folder - list->folders.begin());
    const auto header = std::dynamic_pointer_cast<FolderHeaderView>(list->sceneListTableView()->headerViewForSection(section));
    // The cast gives null for a missing header or one of another type, and an unset action cannot
    // be called, so both are ruled out first.
    if (!header || !header->didTapAction) return std::unexpected(QStringLiteral("no header for ") + Shots::sampleFolder);
    // Runs the header's own action with the header's own folder, so no touch has to be aimed at
    // it.
    header->didTapAction(header->folder);
    stage.pump(1);
    return {};
}

std::expected<void, QString> selectionPopover(ShotStage& stage) {
    const auto root = showLibraryRoot(stage);
    auto popover = ui::make<PopoverSelectionTableViewController>();
    // A scene's pictures as the file pages offer them: each file with a thumbnail.
    const std::vector<std::pair<QString, QColor>> pictures = {
        {QStringLiteral("poster.png"), QColor(255, 149, 0)}, {QStringLiteral("sunset.jpg"), QColor(255, 45, 85)},
        {QStringLiteral("contact.png"), QColor(88, 86, 214)}, {QStringLiteral("lockscreen.png"), QColor(52, 199, 89)}};
    for (const auto& [name, colour] : pictures) {
        PopoverSelectionTableViewController::Item item;
        item[PopoverSelectionTableViewController::titleKey] = name;
        // The gradient runs from the top left corner, 40 percent lighter, to the plain colour at
        // the bottom right. The colour is captured by copy, so the drawing does not lean on the
        // loop's variable.
        item[PopoverSelectionTableViewController::imageKey] = QVariant::fromValue(
            ui::Image::drawn({36, 36}, 3, true, [colour](QPainter& painter) {
                QLinearGradient gradient(0, 0, 36, 36);
                gradient.setColorAt(0, colour.lighter(140));
                gradient.setColorAt(1, colour);
                painter.fillRect(QRectF(0, 0, 36, 36), gradient);
            }));
        popover->items.push_back(item);
    }
    // This entry has a title but no image key, unlike the four pictures, and is pushed last so
    // that it stands below them.
    PopoverSelectionTableViewController::Item importEntry;
    importEntry[PopoverSelectionTableViewController::titleKey] = QStringLiteral("Import from Files");
    popover->items.push_back(importEntry);
    // Built only now that the five items are in.
    popover->buildTableView();
    const auto presentation = ui::PopoverPresentationController::prepare(popover);
    presentation->setSourceView(std::weak_ptr<ui::View>(root->addButton()));
    // The rectangle is the button's own bounds, which are in the coordinates of the source view
    // set above, so the popover points at the whole button.
    presentation->setSourceRect(root->addButton()->bounds());
    root->present(popover, true);
    // Dimmed around, as the phone shows a popover over a list.
    if (const auto& outside = presentation->outsideView()) outside->setBackgroundColor(ui::Color::black().withAlpha(popoverDimming));
    stage.pump(1);
    return {};
}

}  // namespace

void addLibraryShots(ShotRegistry& registry) {
    registry.add(QStringLiteral("library-root"), libraryRoot);
    registry.add(QStringLiteral("library-list"), libraryList);
    registry.add(QStringLiteral("selection-popover"), selectionPopover);
}

}  // namespace velkaro
