#pragma once

#include "Velkaro/model/scene_file_coordinator.h"
#include "platform/ui/bars/search_bar.h"
#include "platform/ui/controllers/view_controller.h"
#include "platform/ui/scrolling/table_view.h"

#include <memory>
#include <vector>

namespace ui {
class FileDialog;
class GestureRecognizer;
class ImageView;
}  // namespace ui

namespace velkaro {

class SceneListTableViewCell;

// The performer's scene library: one section per folder ("Recents" first, "Imported" last, the performer's
// own folders between), one row per scene of an open folder, a search bar narrowing the two built-in folders.
// Choosing a row opens the scene screen; a scene file just imported opens the same way. The screen owns no
// library data: every change asks the coordinator for a fresh folder list (a refresh).
class SceneFolderSelectionViewController : public ui::ViewController,
                                           public ui::TableViewDataSource,
                                           public ui::TableViewDelegate,
                                           public ui::SearchBarDelegate {
public:
    static const QString storyboardName;         // "Interface"
    static const QString openSceneSegue;         // "OpenScene"
    static const QString headerReuseIdentifier;  // "Header"
    static const QString headerCountOpening;     // " - ("
    static constexpr double searchWindow = 1.0;
    static constexpr double bottomInset = 20;
    static constexpr double renameDelay = 0.5;
    static constexpr double dropReloadDelay = 0.5;
    static constexpr double dragAlpha = 0.7;
    static constexpr double dragScrollStep = 5;
    static constexpr double dragScrollTopZone = 100;
    static constexpr double dragScrollBottomZone = 60;

    // Dialog texts.
    static const QString addFolderTitle;          // "Add New Folder"
    static const QString addFolderMessage;        // "Please enter new folder name."
    static const QString nameFieldPlaceholder;    // "Name"
    static const QString folderActionsMessage;    // "Please select action"
    static const QString renameMessage;           // "Please enter new name."
    static const QString sceneActionsMessage;     // "Please select action for "
    static const QString deleteTitle;             // "Delete"
    static const QString renameTitle;             // "Rename"
    static const QString exportTitle;             // "Export"
    static const QString duplicateTitle;          // "Duplicate"
    static const QString preparingText;           // "Preparing..."
    static const QString deleteFolderQuestion;    // asked before a folder goes with its scenes
    static const QString deleteImportedQuestion;  // asked before the loose scenes go
    static const QString deleteSceneQuestion;     // asked before a scene goes

    explicit SceneFolderSelectionViewController(SceneFileCoordinator& coordinator);
    ~SceneFolderSelectionViewController() override;

    // The folders shown, one section each.
    std::vector<std::shared_ptr<Folder>> folders;
    // True for a moment after the search was called up: scrolling then keeps the keyboard.
    bool enableSearch = false;
    // Where an exported scene is passed on (the share sheet's folder dialog); nothing is shared without one.
    std::shared_ptr<ui::FileDialog> shareDialog;

    const std::shared_ptr<ui::SearchBar>& searchBar() const { return searchBar_; }
    const std::shared_ptr<ui::TableView>& sceneListTableView() const { return tableView_; }
    const std::shared_ptr<ui::ImageView>& dragImageView() const { return dragImageView_; }
    SceneFileCoordinator& coordinator() const { return coordinator_; }

    void refresh();
    void showSearch();
    void addFolder();
    void createFolder(const QString& name);
    // Opens the scene of a row: the coordinator's openingScene becomes that scene, then the "OpenScene"
    // destination registered with the storyboard is presented full screen.
    void openScene(const ui::IndexPath& indexPath);

    // Editing.
    void showFolderActions(const std::shared_ptr<Folder>& folder);
    void showImportedActions(const std::shared_ptr<Folder>& folder);
    void showRenameFolderAlert(const std::shared_ptr<Folder>& folder);
    void deleteFolder(const std::shared_ptr<Folder>& folder);
    void showSceneActions(const std::shared_ptr<Folder>& folder, const std::shared_ptr<Scene>& scene, const ui::IndexPath& indexPath);
    void shareScene(const std::shared_ptr<Scene>& scene);
    void showRenameSceneAlert(const std::shared_ptr<Scene>& scene, const ui::IndexPath& indexPath);
    void deleteScene(const ui::IndexPath& indexPath);
    void handleScenePan(ui::GestureRecognizer& pan, const std::shared_ptr<Folder>& folder,
                        const std::shared_ptr<SceneListTableViewCell>& cell);
    // The drop of a dragged scene at a point of the table: moved into the folder of the first other section
    // there that may take scenes; false when nothing moved.
    bool dropScene(const ui::IndexPath& from, ui::Point pointInTable);

    void loadView() override;
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    ui::StatusBarStyle preferredStatusBarStyle() const override { return ui::StatusBarStyle::LightContent; }

    int numberOfSections(ui::TableView&) override;
    int numberOfRowsInSection(ui::TableView&, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table, const ui::IndexPath& indexPath) override;
    bool canEditRow(ui::TableView&, const ui::IndexPath& indexPath) override;
    void commitEditingStyle(ui::TableView&, ui::TableViewCellEditingStyle style, const ui::IndexPath& indexPath) override;
    std::optional<double> heightForHeaderInSection(ui::TableView&, int section) override;
    std::shared_ptr<ui::View> viewForHeaderInSection(ui::TableView& table, int section) override;
    void didSelectRow(ui::TableView& table, const ui::IndexPath& indexPath) override;
    void scrollViewDidScroll(ui::ScrollView&) override;
    void searchBarTextDidChange(ui::SearchBar& bar, const QString& text) override;

private:
    class Watcher;
    std::shared_ptr<Folder> folderAt(int section) const;
    std::shared_ptr<Scene> sceneAt(const ui::IndexPath& indexPath) const;
    std::shared_ptr<SceneFolderSelectionViewController> self();
    // Every dialog goes up on the root screen, where the import looks for what to dismiss.
    void present(const std::shared_ptr<ui::ViewController>& dialog);
    void afterDelay(double seconds, std::function<void(SceneFolderSelectionViewController&)> work);
    void confirmDeletion(const QString& title, const QString& question, std::function<void(SceneFolderSelectionViewController&)> work);
    void scrollToListStart();
    // Reloads whole sections, given as (section, rows shown now).
    void reloadSectionRows(const std::vector<std::pair<int, int>>& shownRows);
    void openNewSceneFile();

    SceneFileCoordinator& coordinator_;
    std::shared_ptr<Watcher> watcher_;
    std::shared_ptr<ui::SearchBar> searchBar_;
    std::shared_ptr<ui::TableView> tableView_;
    std::shared_ptr<ui::ImageView> dragImageView_;
    double dragDiff_ = 0;
    std::optional<ui::ContentInsetAdjustmentBehavior> insetBehavior_;
};

}  // namespace velkaro
