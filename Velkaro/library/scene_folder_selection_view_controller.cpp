/*
 * Shows the coordinator's folders as table sections that open and close, and opens the scene of a
 * tapped row. refresh() takes the folder list from the coordinator, and the data source methods
 * read it through folderAt() and sceneAt(), which turn an index out of range into null. Search
 * text goes the other way, into the coordinator, followed by a refresh. Changes made elsewhere
 * arrive through the Watcher or the import notification. Queued and delayed work holds the screen
 * weakly, and loadView() must have created the views before the other view code runs.
 */
#include "Velkaro/library/scene_folder_selection_view_controller.h"

#include "Velkaro/cues/device_family.h"
#include "Velkaro/library/folder_header_view.h"
#include "Velkaro/library/library_assets.h"
#include "Velkaro/library/main_tab_bar_controller.h"
#include "Velkaro/library/root_screen.h"
#include "Velkaro/library/scene_importer.h"
#include "Velkaro/library/scene_list_table_view_cell.h"
#include "Velkaro/uikit/table_row_taps.h"
#include "platform/foundation/dispatch.h"
#include "platform/foundation/notification_center.h"
#include "platform/ui/controllers/storyboard_registry.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/controls/text_field.h"
#include "platform/ui/values/device.h"

namespace velkaro {

// The root screen's settings form is registered under this storyboard name as well.
const QString SceneFolderSelectionViewController::storyboardName = QStringLiteral("Interface");
const QString SceneFolderSelectionViewController::openSceneSegue = QStringLiteral("OpenScene");
const QString SceneFolderSelectionViewController::headerReuseIdentifier = QStringLiteral("Header");
const QString SceneFolderSelectionViewController::headerCountOpening = QStringLiteral(" - (");

// The coordinator holds its watcher strongly; this link holds the screen only weakly.
class SceneFolderSelectionViewController::Watcher : public SceneFileWatcher {
public:
    explicit Watcher(std::weak_ptr<SceneFolderSelectionViewController> screen) : screen_(std::move(screen)) {}
    void setFolders(std::vector<std::shared_ptr<Folder>> folders) override {
        // Stores the list without telling the table, which takes up the new sections when
        // reloadSceneTable() is called.
        if (auto screen = screen_.lock()) screen->folders = std::move(folders);
    }
    void reloadSceneTable() override {
        if (auto screen = screen_.lock(); screen && screen->tableView_) screen->tableView_->reloadData();
    }

private:
    std::weak_ptr<SceneFolderSelectionViewController> screen_;
};

// The coordinator is kept by reference and is still used in the destructor, so it must outlive the
// screen.
SceneFolderSelectionViewController::SceneFolderSelectionViewController(SceneFileCoordinator& coordinator)
    : coordinator_(coordinator) {}

SceneFolderSelectionViewController::~SceneFolderSelectionViewController() {
    // Another screen may have installed its own watcher since; comparing first leaves that one in
    // place.
    if (coordinator_.watcher == watcher_) coordinator_.watcher.reset();
}

std::shared_ptr<SceneFolderSelectionViewController> SceneFolderSelectionViewController::self() {
    // Needs the screen to be owned by a shared_ptr already, so it cannot be used in the
    // constructor or destructor. That is why the watcher is set up in viewDidLoad().
    return std::static_pointer_cast<SceneFolderSelectionViewController>(shared_from_this());
}

void SceneFolderSelectionViewController::loadView() {
    auto root = makeControllerView(ui::Rect({}, ui::Device::current().screenSize()));
    root->setBackgroundColor(ui::Color::black());
    setView(root);
    tableView_ = ui::make<ui::TableView>(root->bounds());
    tableView_->setAutoresizingMask(ui::AutoresizingFlexibleWidth | ui::AutoresizingFlexibleHeight);
    tableView_->setBackgroundColor(ui::Color::whiteColor());
    tableView_->setRowHeight(ui::TableView::automaticDimension);
    tableView_->setEstimatedRowHeight(SceneListTableViewCell::minimumHeight);
    tableView_->registerCell(SceneListTableViewCell::reuseIdentifier,
                             [](const QString& identifier) { return ui::make<SceneListTableViewCell>(identifier); });
    selectRowsOnTap(tableView_);
    root->addSubview(tableView_);
    searchBar_ = ui::make<ui::SearchBar>();
    dragImageView_ = ui::make<ui::ImageView>();
}

void SceneFolderSelectionViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    searchBar_->sizeToFit();
    // The height given here is also the distance scrollToListStart() scrolls by to hide the search
    // bar above the first section.
    searchBar_->setFrame({0, 0, tableView_->bounds().width(), ui::SearchBar::barHeight});
    tableView_->setTableHeaderView(searchBar_);
    searchBar_->setDelegate(self());

    // Kept as a member besides being handed to the coordinator, so the destructor can recognise
    // it.
    watcher_ = std::make_shared<Watcher>(self());
    coordinator_.watcher = watcher_;
    tableView_->setTableDelegate(self());
    tableView_->setDataSource(self());

    // Must be registered before the table asks for headers, since viewForHeaderInSection() loads
    // them under this name.
    ui::StoryboardRegistry::shared().registerNib(FolderHeaderView::nibName, [] { return ui::make<FolderHeaderView>(); });

    if (DeviceFamily().isIphoneX()) {
        ui::EdgeInsets insets = tableView_->contentInset();
        insets.bottom = bottomInset;
        tableView_->setContentInset(insets);
    }
    dragImageView_->setAlpha(dragAlpha);
    dragImageView_->setHidden(true);
    view()->addSubview(dragImageView_);
    // Comes after the delegate, data source and header nib are set, because the reload draws on
    // all three.
    refresh();

    std::weak_ptr<SceneFolderSelectionViewController> weak = self();
    foundation::NotificationCenter::defaultCenter().addObserver(
        SceneImporter::openNewSceneFileNotification, lifetime(), [weak](const foundation::Notification&) {
            // The work is queued, not done inside the post, because it touches views and belongs
            // on the main queue. The weak pointer is locked when the work runs, so a screen that
            // has gone by then is skipped.
            foundation::DispatchQueue::main().async([weak] {
                if (auto screen = weak.lock()) screen->openNewSceneFile();
            });
        });
}

void SceneFolderSelectionViewController::viewDidLayoutSubviews() {
    ViewController::viewDidLayoutSubviews();
    tableView_->setFrame(view()->bounds());
    // Beside a tab rail the list runs to the bottom edge.
    const auto tabs = std::dynamic_pointer_cast<MainTabBarController>(parent());
    // A screen without a tab bar controller as its parent counts as having no rail.
    const bool sideBar = tabs && tabs->isRail();
    const auto wanted = sideBar ? ui::ContentInsetAdjustmentBehavior::Never : ui::ContentInsetAdjustmentBehavior::Automatic;
    // insetBehavior_ starts empty, so the first layout gets past this line. Later layouts stop
    // here until the rail comes or goes, which avoids setting the insets anew on every pass.
    if (insetBehavior_ == wanted) return;
    insetBehavior_ = wanted;
    tableView_->setContentInsetAdjustmentBehavior(wanted);
    ui::EdgeInsets insets = tableView_->contentInset();
    // With a rail the inset is 0. Without one it is 20 when DeviceFamily reports an iPhone X and 0
    // otherwise, matching what viewDidLoad() set.
    insets.bottom = sideBar ? 0 : (DeviceFamily().isIphoneX() ? bottomInset : 0);
    tableView_->setContentInset(insets);
}

void SceneFolderSelectionViewController::viewWillAppear(bool animated) {
    ViewController::viewWillAppear(animated);
    // Besides removing a leftover drag picture, this lets cellForRow() install pan handlers again,
    // as it does so only while the picture is hidden.
    dragImageView_->setHidden(true);
    // Has to be read before the text is cleared below, or the narrowed folder list would stay on
    // screen.
    const bool wasSearching = !coordinator_.searchText.isEmpty();
    coordinator_.searchText.clear();
    searchBar_->setText({});
    // Without a search the folders keep their open states through a visit to a scene.
    if (wasSearching) refresh();
    else tableView_->reloadData();
    scrollToListStart();
}

void SceneFolderSelectionViewController::viewDidAppear(bool animated) {
    ViewController::viewDidAppear(animated);
    // Repeats the scroll from viewWillAppear(), in case a layout in between has moved the list.
    scrollToListStart();
}

void SceneFolderSelectionViewController::scrollToListStart() {
    const auto& header = tableView_->tableHeaderView();
    // An offset equal to the header's height puts the first section at the top with the search bar
    // just out of sight. Without a header the offset is 0.
    tableView_->setContentOffset({0, header ? header->frame().height() : 0}, false);
}

void SceneFolderSelectionViewController::refresh() {
    // Must come before the reload, which reads its section and row counts from this list.
    folders = coordinator_.folders();
    tableView_->reloadData();
}

void SceneFolderSelectionViewController::showSearch() {
    // Set before the keyboard is called up, since a scroll callback arriving with the flag off
    // would dismiss it at once.
    enableSearch = true;
    searchBar_->searchTextField()->becomeFirstResponder();
    afterDelay(searchWindow, [](SceneFolderSelectionViewController& screen) { screen.enableSearch = false; });
}

// Passes the live screen to work, so callers need not capture it themselves. If the screen has
// gone when the time is up, work is not run.
void SceneFolderSelectionViewController::afterDelay(double seconds, std::function<void(SceneFolderSelectionViewController&)> work) {
    std::weak_ptr<SceneFolderSelectionViewController> weak = self();
    foundation::DispatchQueue::main().asyncAfter(
        seconds,
        [weak, work = std::move(work)] {
            if (auto screen = weak.lock()) work(*screen);
        },
        lifetime());
}

void SceneFolderSelectionViewController::scrollViewDidScroll(ui::ScrollView&) {
    if (!enableSearch) searchBar_->searchTextField()->resignFirstResponder();
}

void SceneFolderSelectionViewController::searchBarTextDidChange(ui::SearchBar&, const QString& text) {
    // Stored before refresh(), which asks the coordinator for the folders that go with this text.
    coordinator_.searchText = text.toLower();
    refresh();
}

// With three folders, sections 0 to 2 give a folder, while -1 and 3 give null. Callers can
// therefore pass an index remembered from before the list changed.
std::shared_ptr<Folder> SceneFolderSelectionViewController::folderAt(int section) const {
    if (section < 0 || std::size_t(section) >= folders.size()) return nullptr;
    return folders[std::size_t(section)];
}

// Ignores whether the folder is open, so a scene in a closed folder is found as well.
std::shared_ptr<Scene> SceneFolderSelectionViewController::sceneAt(const ui::IndexPath& indexPath) const {
    const auto folder = folderAt(indexPath.section);
    if (!folder || indexPath.row() < 0 || std::size_t(indexPath.row()) >= folder->scenes.size()) return nullptr;
    return folder->scenes[std::size_t(indexPath.row())];
}

int SceneFolderSelectionViewController::numberOfSections(ui::TableView&) { return int(folders.size()); }

int SceneFolderSelectionViewController::numberOfRowsInSection(ui::TableView&, int section) {
    const auto folder = folderAt(section);
    // A closed folder has no rows although its header still shows the full scene count.
    return folder && folder->isOpening ? int(folder->scenes.size()) : 0;
}

std::shared_ptr<ui::TableViewCell> SceneFolderSelectionViewController::cellForRow(ui::TableView& table,
                                                                                 const ui::IndexPath& indexPath) {
    auto cell = table.dequeueReusableCell(SceneListTableViewCell::reuseIdentifier, indexPath);
    const auto folder = folderAt(indexPath.section);
    const auto scene = sceneAt(indexPath);
    const auto row = std::dynamic_pointer_cast<SceneListTableViewCell>(cell);
    // The table needs a cell in any case, so one that cannot be filled is returned as it was
    // dequeued.
    if (!row || !folder || !scene) return cell;
    // The empty image matters for reused cells, which could otherwise keep the handle from an
    // editable folder.
    row->orderImageView()->setImage(folder->canEditContents ? LibraryAssets::image(LibraryAssets::orderHandleName)
                                                            : ui::Image());
    row->sceneNameLabel()->setText(scene->name());
    std::weak_ptr<SceneFolderSelectionViewController> weak = self();
    // Holds the folder, scene and index path of this setup; they are replaced when the row is set
    // up again.
    row->didLongTap = [weak, folder, scene, indexPath] {
        if (auto screen = weak.lock()) screen->showSceneActions(folder, scene, indexPath);
    };
    // A row set up again during a drag keeps the drag it is part of.
    if (dragImageView_->isHidden()) {
        // The row stores this closure, so a strong pointer to the row inside it would keep the row
        // alive forever.
        std::weak_ptr<SceneListTableViewCell> weakRow = row;
        row->didPan = [weak, folder, weakRow](ui::GestureRecognizer& pan) {
            auto screen = weak.lock();
            if (auto dragged = weakRow.lock(); screen && dragged) screen->handleScenePan(pan, folder, dragged);
        };
    }
    return cell;
}

std::optional<double> SceneFolderSelectionViewController::heightForHeaderInSection(ui::TableView&, int) {
    return FolderHeaderView::height;
}

std::shared_ptr<ui::View> SceneFolderSelectionViewController::viewForHeaderInSection(ui::TableView&, int section) {
    const auto header = std::dynamic_pointer_cast<FolderHeaderView>(ui::StoryboardRegistry::shared().loadNib(FolderHeaderView::nibName));
    const auto folder = folderAt(section);
    if (!header || !folder) return nullptr;
    header->folder = folder;
    std::weak_ptr<SceneFolderSelectionViewController> weak = self();
    header->didTapAction = [weak, section](const std::shared_ptr<Folder>& tapped) {
        auto screen = weak.lock();
        if (!screen) return;
        // Read before the flag is flipped, because the rows to delete are those the table has now.
        // Opening a closed folder of three scenes gives shown = 0, so nothing is deleted and three
        // rows are inserted.
        const int shown = screen->tableView_->numberOfRowsInSection(section);
        tapped->isOpening = !tapped->isOpening;
        screen->reloadSectionRows({{section, shown}});
    };
    // An editable folder gets the folder actions, one with only its contents editable gets the
    // imported actions, and the rest do not react to a long press.
    if (folder->canEdit) {
        header->didLongTapAction = [weak](const std::shared_ptr<Folder>& pressed) {
            if (auto screen = weak.lock()) screen->showFolderActions(pressed);
        };
    } else if (folder->canEditContents) {
        header->didLongTapAction = [weak](const std::shared_ptr<Folder>& pressed) {
            if (auto screen = weak.lock()) screen->showImportedActions(pressed);
        };
    } else {
        header->didLongTapAction = nullptr;
    }
    // A folder "Imported" with four scenes reads "Imported - (4)".
    header->titleLabel()->setText(folder->name + headerCountOpening + QString::number(folder->scenes.size()) + u')');
    return header;
}

void SceneFolderSelectionViewController::didSelectRow(ui::TableView& table, const ui::IndexPath& indexPath) {
    table.deselectRow(indexPath, true);
    openScene(indexPath);
}

void SceneFolderSelectionViewController::openScene(const ui::IndexPath& indexPath) {
    const auto scene = sceneAt(indexPath);
    if (!scene) return;
    scene->ensureLoaded();
    // Set before the destination is created, so the scene screen can already find its scene there
    // while being built. It stays set even when no destination is registered.
    coordinator_.openingScene = scene;
    const auto destination = ui::StoryboardRegistry::shared().instantiate(storyboardName, openSceneSegue);
    if (!destination) return;
    destination->setModalPresentationStyle(ui::ModalPresentationStyle::FullScreen);
    present(destination);
}

void SceneFolderSelectionViewController::openNewSceneFile() {
    refresh();
    // The reload only marks the rows for layout, and the check below needs cells that are really
    // on screen, so layout is forced here, first for the screen and then for the table.
    view()->layoutIfNeeded();
    tableView_->layoutIfNeeded();
    // Row 0 of "Recents" is the scene imported last; nothing opens when it is not on screen.
    if (tableView_->numberOfSections() == 0 || !tableView_->cellForRow(ui::IndexPath::forRow(0, 0))) return;
    openScene(ui::IndexPath::forRow(0, 0));
}

// Each given count must be what the table shows at present, while the new count is read from
// folders, so the caller changes the folders first and passes the count from before.
void SceneFolderSelectionViewController::reloadSectionRows(const std::vector<std::pair<int, int>>& shownRows) {
    // Every row of the sections goes and comes back, so their counts may change.
    tableView_->performBatchUpdates([&] {
        for (const auto& [section, shown] : shownRows) {
            std::vector<ui::IndexPath> old, fresh;
            // For a section going from two rows to three, old is rows 0 and 1 and fresh is rows 0
            // to 2. Deletions refer to the table before the batch and insertions to the table
            // after it, so the overlapping paths do not clash.
            for (int row = 0; row < shown; ++row) old.push_back(ui::IndexPath::forRow(row, section));
            for (int row = 0; row < numberOfRowsInSection(*tableView_, section); ++row) fresh.push_back(ui::IndexPath::forRow(row, section));
            tableView_->deleteRows(old, ui::TableViewRowAnimation::Automatic);
            tableView_->insertRows(fresh, ui::TableViewRowAnimation::Automatic);
        }
    });
}

void SceneFolderSelectionViewController::present(const std::shared_ptr<ui::ViewController>& dialog) {
    // After the current turn, so a dialog asked for by another dialog's button comes once that one has gone.
    std::weak_ptr<SceneFolderSelectionViewController> weak = self();
    // The closure keeps the dialog alive until it is presented, so callers may let go of it
    // straight away.
    foundation::DispatchQueue::main().async([weak, dialog] {
        if (auto screen = weak.lock()) rootScreenOf(screen)->present(dialog, true);
    });
}

}  // namespace velkaro
