/*
 * Drives the scene library's list screen through a LibraryScreens fixture that each test builds
 * for itself. Scenes and recents are set up first, show() then brings up the list, and taps, long
 * presses, dialogs or direct delegate calls act on it. Results are read from headers and rows, the
 * coordinator's recents and the directories on disk. Sections follow header order: "Recents"
 * first, performers' folders between, "Imported" last, so with one folder "Tour" they are 0, 1 and
 * 2. A closed folder gives no rows, though its header still counts its scenes.
 */
#include "Velkaro/library/library_test_support.h"

#include "Velkaro/library/scene_list_table_view_cell.h"
#include "Velkaro/model/library_names.h"
#include "platform/foundation/notification_center.h"
#include "platform/ui/controllers/storyboard_registry.h"
#include "platform/ui/hosts/offscreen_host.h"
#include "testsupport/main_loop.h"

#include <QFileInfo>

namespace velkaro {
namespace {

using testing::LibraryScreens;
using Screen = SceneFolderSelectionViewController;

// With no performer's folder between them, the built-in folders are sections 0 and 1, and both
// stay listed with a count of 0.
TEST(SceneLibraryListTest, EmptyLibraryShowsTheTwoBuiltInFolders) {
    LibraryScreens screens;
    screens.show();
    EXPECT_EQ(screens.headers(), (QStringList{"Recents - (0)", "Imported - (0)"}));
    EXPECT_TRUE(screens.rows(0).isEmpty());
    EXPECT_TRUE(screens.rows(1).isEmpty());
}

// "abc opening" lies in "Tour" and "my ABC show" in "Imported", so a single search shows both
// halves of the rule: the performer's folder keeps its two scenes while the built-in folders are
// filtered.
TEST(SceneLibraryListTest, ScenesSortByCodePointsAndTheSearchNarrowsOnlyTheBuiltInFolders) {
    LibraryScreens screens;
    for (const char* name : {"alpha", "Show 2", "Zeta", "Show 10", "my ABC show"}) screens.library.addLooseScene(name);
    screens.library.addFolderScene("Tour", "abc opening");
    screens.library.addFolderScene("Tour", "finale");
    screens.library.coordinator.recents().recordImport("alpha");
    screens.library.coordinator.recents().recordImport("Zeta");
    screens.show();

    // Capitals before lower case, digits one character at a time.
    EXPECT_EQ(screens.rows(2), (QStringList{"Show 10", "Show 2", "Zeta", "alpha", "my ABC show"}));
    // The latest import comes first: "alpha" was recorded before "Zeta".
    EXPECT_EQ(screens.rows(0), (QStringList{"Zeta", "alpha"}));
    // A scene can count in both built-in folders: the five loose scenes make up "Imported", and
    // two of them stand in "Recents" as well.
    EXPECT_EQ(screens.headers(), (QStringList{"Recents - (2)", "Tour - (2)", "Imported - (5)"}));
    EXPECT_TRUE(screens.rows(1).isEmpty());  // a performer's folder comes closed

    // The delegate method is called directly, in place of typing. The coordinator keeps the text
    // in lower case and the match ignores case: "my ABC show" contains "abc", while "Zeta" and
    // "alpha" do not, which leaves "Imported" with 1 and "Recents" with 0.
    screens.list->searchBarTextDidChange(*screens.list->searchBar(), "ABC");
    EXPECT_EQ(screens.library.coordinator.searchText, "abc");
    EXPECT_EQ(screens.headers(), (QStringList{"Recents - (0)", "Tour - (2)", "Imported - (1)"}));
    EXPECT_EQ(screens.rows(2), QStringList{"my ABC show"});
    // Opened during the search, "Tour" lists "finale" too, which does not contain "abc".
    screens.tapHeader("Tour");
    EXPECT_EQ(screens.rows(1), (QStringList{"abc opening", "finale"}));

    // Back from a scene: the search is gone and the whole library shows again.
    screens.list->beginAppearanceTransition(false, false);
    screens.list->endAppearanceTransition();
    screens.list->beginAppearanceTransition(true, false);
    screens.list->endAppearanceTransition();
    EXPECT_TRUE(screens.library.coordinator.searchText.isEmpty());
    EXPECT_TRUE(screens.list->searchBar()->text().isEmpty());
    EXPECT_EQ(screens.headers(), (QStringList{"Recents - (2)", "Tour - (2)", "Imported - (5)"}));
    // The list comes back scrolled by exactly the height of the search bar, not at offset 0.
    EXPECT_EQ(screens.list->sceneListTableView()->contentOffset().y, screens.list->searchBar()->frame().height());
}

// The counterpart to the return after a search: no search text is set when the list goes away
// here, and "Tour" must still be open when it comes back.
TEST(SceneLibraryListTest, HeaderTapsOpenAndCloseAFolderAndOpenStatesSurviveAVisitWithoutSearch) {
    LibraryScreens screens;
    screens.library.addFolderScene("Tour", "Opening");
    screens.show();
    screens.tapHeader("Tour");
    EXPECT_EQ(screens.rows(1), QStringList{"Opening"});
    // The two pairs play a visit to another screen: false is the list leaving, true its return.
    // Each begin is closed by its end before the next transition starts.
    screens.list->beginAppearanceTransition(false, false);
    screens.list->endAppearanceTransition();
    screens.list->beginAppearanceTransition(true, false);
    screens.list->endAppearanceTransition();
    EXPECT_EQ(screens.rows(1), QStringList{"Opening"});
    screens.tapHeader("Tour");
    EXPECT_TRUE(screens.rows(1).isEmpty());
}

// "Recents" holds "Newest" at row 0 and "Older" at row 1, the reverse of the recording order. The
// tap goes to row 1 so that opening the tapped scene can be told from opening the first one, which
// is what the notification must do.
TEST(SceneLibraryListTest, ARowOpensItsSceneAndANewImportOpensTheFirstRecentScene) {
    LibraryScreens screens;
    screens.library.addLooseScene("Older");
    screens.library.addLooseScene("Newest");
    screens.library.coordinator.recents().recordImport("Older");
    screens.library.coordinator.recents().recordImport("Newest");
    QStringList opened;
    auto& registry = ui::StoryboardRegistry::shared();
    // A bare controller takes the place of the scene screen. The lambda notes the coordinator's
    // openingScene at the moment the controller is made, so the list has to set it before it asks
    // for the screen; set later, the pointer would be read too early.
    registry.registerController(Screen::storyboardName, Screen::openSceneSegue, [&] {
        opened << screens.library.coordinator.openingScene->name();
        return ui::make<ui::ViewController>();
    });
    screens.show();

    const ui::Rect row = screens.list->sceneListTableView()->rectForRow(ui::IndexPath::forRow(1, 0));
    screens.fingers.tap(screens.inWindow(row, 150));
    screens.pump(1);
    EXPECT_EQ(opened, QStringList{"Older"});
    ASSERT_TRUE(screens.presented());
    EXPECT_EQ(screens.presented()->modalPresentationStyle(), ui::ModalPresentationStyle::FullScreen);
    // The first scene screen is taken down so that the notification finds the list uncovered, as
    // the tap did.
    screens.presented()->dismiss(false);

    foundation::NotificationCenter::defaultCenter().post(SceneImporter::openNewSceneFileNotification);
    screens.pump(1);
    EXPECT_EQ(opened, (QStringList{"Older", "Newest"}));
    // The lambda registered above captures this test's locals by reference, and the shared
    // registry outlives them. One without captures replaces it before they go out of scope.
    registry.registerController(Screen::storyboardName, Screen::openSceneSegue, [] { return nullptr; });
}

// The built-in folder already holds the name "Recents", so the new one becomes "Recents (1)".
// "Tour" exists from the start, so the two further ones become "Tour (1)" and "Tour (2)".
TEST(SceneLibraryEditingTest, NewFoldersTakeTheFirstFreeCounterAndUnusableNamesMakeNothing) {
    LibraryScreens screens;
    screens.library.addFolderScene("Tour", "Opening");
    screens.show();
    // Title and message are checked on every round, so the dialog must also come up again after a
    // name that made nothing.
    const auto addThroughTheDialog = [&](const QString& name) {
        screens.list->addFolder();
        screens.pump(1);
        EXPECT_EQ(screens.alert()->title(), Screen::addFolderTitle);
        EXPECT_EQ(screens.alert()->message(), Screen::addFolderMessage);
        screens.typeIntoAlert(name);
        screens.choose(SceneImporter::okTitle);
    };
    addThroughTheDialog("Recents");
    addThroughTheDialog("Tour");
    addThroughTheDialog("Tour");
    // An empty name, the directory names "." and "..", and a name with a path separator cannot
    // each stand for one new folder.
    for (const char* unusable : {"", ".", "..", "a/b"}) addThroughTheDialog(unusable);
    // In "Tour (1) - (0)" the first number belongs to the folder's name and the second counts its
    // scenes. The six headers are the two built-in folders, the "Tour" made beforehand and three
    // new ones, so the four unusable names added none.
    EXPECT_EQ(screens.headers(), (QStringList{"Recents - (0)", "Recents (1) - (0)", "Tour - (1)", "Tour (1) - (0)",
                                              "Tour (2) - (0)", "Imported - (0)"}));
}

// "Imported" lists "Other" at row 0 and "Show" at row 1, while the recent list starts as "Show",
// "Other". The rename must reach the file, the row and the recent entry, and the entry keeps its
// place: "Encore" stands first, where "Show" was.
TEST(SceneLibraryEditingTest, SceneSheetRenamesAndTheRecentListFollows) {
    LibraryScreens screens;
    screens.library.addLooseScene("Show");
    screens.library.addLooseScene("Other");
    screens.library.coordinator.recents().recordImport("Other");
    screens.library.coordinator.recents().recordImport("Show");
    screens.show();
    // Looked up once and reused, because renaming a scene neither adds nor removes a folder and so
    // moves no section.
    const int imported = screens.section("Imported");

    // A long press further right than the handle does nothing.
    screens.longPressRow(imported, 1, 200);
    EXPECT_FALSE(screens.presented());
    screens.longPressRow(imported, 1);
    ASSERT_TRUE(screens.alert());
    EXPECT_EQ(screens.alert()->message(), Screen::sceneActionsMessage + "Show");
    EXPECT_EQ(screens.alertButtons(), (QStringList{"Export", "Duplicate", "Rename", "Cancel"}));
    screens.choose(Screen::renameTitle);
    screens.pump(1);
    ASSERT_TRUE(screens.alert());
    EXPECT_EQ(screens.alert()->message(), Screen::renameMessage);
    screens.typeIntoAlert("Encore");
    screens.choose(SceneImporter::okTitle);
    EXPECT_TRUE(QFileInfo::exists(screens.library.coordinator.scenesDirectory + "/Encore"));
    EXPECT_EQ(screens.library.coordinator.recents().names(), (QStringList{"Encore", "Other"}));
    EXPECT_EQ(screens.rows(imported)[1], "Encore");

    // A name taken beside it renames nothing.
    screens.longPressRow(imported, 1);
    screens.choose(Screen::renameTitle);
    screens.pump(1);
    screens.typeIntoAlert("Other");
    screens.choose(SceneImporter::okTitle);
    // Had the second rename gone through, nothing would be left under the name "Encore".
    EXPECT_TRUE(QFileInfo::exists(screens.library.coordinator.scenesDirectory + "/Encore"));
}

// A million pasted characters in the rename field and the search field: both show and render, the
// rename is refused before the disk is asked, and the search finds nothing.
TEST(SceneLibraryEditingTest, AMillionCharactersInTheRenameAndSearchFieldsRenderAndChangeNothing) {
    LibraryScreens screens;
    screens.library.addLooseScene("Show");
    screens.show();
    const int imported = screens.section("Imported");
    // Five characters repeated 200,000 times make the 1,000,000.
    const QString huge = QStringLiteral("word ").repeated(200'000);
    screens.longPressRow(imported, 0);
    screens.choose(Screen::renameTitle);
    screens.pump(1);
    screens.typeIntoAlert(huge);
    // The host draws the window as it stands at each render() call, so the same one serves for the
    // rename dialog now and the search field later.
    const ui::OffscreenHost host(screens.window);
    EXPECT_FALSE(host.render().isNull());
    screens.choose(SceneImporter::okTitle);
    // The whole directory is compared, so a stray entry would fail the check just as a lost "Show"
    // would.
    EXPECT_EQ(directoryEntries(screens.library.coordinator.scenesDirectory), QStringList{"Show"});
    EXPECT_EQ(screens.rows(imported), QStringList{"Show"});

    // The text goes in by two ways: setText() puts it in the bar, which then has to be drawn, and
    // the delegate call hands it to the list to filter by.
    screens.list->searchBar()->setText(huge);
    screens.list->searchBarTextDidChange(*screens.list->searchBar(), huge);
    screens.pump(1);
    EXPECT_FALSE(host.render().isNull());
    EXPECT_TRUE(screens.rows(screens.section("Imported")).isEmpty());
}

// The recent list starts as "Show", "Keep", "Opening" and loses one entry with each deletion that
// goes through: a scene, then a folder with its scene, then all that "Imported" holds.
TEST(SceneLibraryEditingTest, DeletingAsksFirstAndTheRecentListForgetsWhatIsGone) {
    LibraryScreens screens;
    screens.library.addLooseScene("Show");
    screens.library.addLooseScene("Keep");
    screens.library.addFolderScene("Tour", "Opening");
    for (const char* name : {"Opening", "Keep", "Show"}) screens.library.coordinator.recents().recordImport(name);
    screens.show();
    screens.tapHeader("Tour");
    const int imported = screens.section("Imported");
    auto& table = *screens.list->sceneListTableView();

    // Row 1 of "Imported" is "Show", since "Keep" sorts before it. The call takes the place of a
    // swipe's delete button and only brings up the question, so after Cancel both rows are still
    // there.
    screens.list->commitEditingStyle(table, ui::TableViewCellEditingStyle::Delete, ui::IndexPath::forRow(1, imported));
    screens.pump(1);
    ASSERT_TRUE(screens.alert());
    EXPECT_EQ(screens.alert()->message(), Screen::deleteSceneQuestion);
    screens.choose(SceneImporter::cancelTitle);
    EXPECT_EQ(screens.rows(imported), (QStringList{"Keep", "Show"}));
    screens.list->commitEditingStyle(table, ui::TableViewCellEditingStyle::Delete, ui::IndexPath::forRow(1, imported));
    screens.pump(1);
    screens.choose(Screen::deleteTitle);
    EXPECT_EQ(screens.rows(imported), QStringList{"Keep"});
    EXPECT_EQ(screens.rows(screens.section("Tour")), QStringList{"Opening"});  // open folders stay open
    EXPECT_EQ(screens.library.coordinator.recents().names(), (QStringList{"Keep", "Opening"}));

    // Recents' rows cannot be swiped; a performer's folder goes with its scenes after a confirmation.
    EXPECT_FALSE(screens.list->canEditRow(table, ui::IndexPath::forRow(0, 0)));
    // The section number is also the folder's index in the list's folders. Here "Tour" is certain
    // to be present; section() gives -1 for a folder that is not listed, which would be no valid
    // index.
    screens.list->showFolderActions(screens.list->folders[std::size_t(screens.section("Tour"))]);
    screens.pump(1);
    EXPECT_EQ(screens.alertButtons(), (QStringList{"Delete", "Rename", "Cancel"}));
    // Delete is chosen twice: the first one, on the sheet, only leads to the question, and the
    // second one answers it.
    screens.choose(Screen::deleteTitle);
    ASSERT_TRUE(screens.alert());
    EXPECT_EQ(screens.alert()->message(), Screen::deleteFolderQuestion);
    screens.choose(Screen::deleteTitle);
    EXPECT_EQ(screens.section("Tour"), -1);
    EXPECT_EQ(screens.library.coordinator.recents().names(), QStringList{"Keep"});

    // "Delete" on "Imported" empties it and keeps the scenes directory.
    screens.list->showImportedActions(screens.list->folders.back());
    screens.pump(1);
    EXPECT_EQ(screens.alertButtons(), (QStringList{"Delete", "Cancel"}));
    screens.choose(Screen::deleteTitle);
    screens.choose(Screen::deleteTitle);
    EXPECT_TRUE(screens.rows(screens.section("Imported")).isEmpty());
    EXPECT_TRUE(QFileInfo(screens.library.coordinator.scenesDirectory).isDir());
    EXPECT_TRUE(screens.library.coordinator.recents().names().isEmpty());
}

TEST(SceneLibraryEditingTest, ExportPassesACopyOnAndDuplicateTakesTheFirstFreeName) {
    LibraryScreens screens;
    screens.library.addLooseScene("Show");
    screens.library.addFolderScene("Tour", "Opening");
    screens.show();
    const testsupport::TempFolder shared;
    // The answer is queued before Export is chosen, so the dialog already has a folder to give
    // when the export asks for one.
    screens.dialog->folderAnswers.push_back(shared.path());
    screens.list->shareDialog = screens.dialog;
    const int imported = screens.section("Imported");

    screens.longPressRow(imported, 0);
    screens.choose(Screen::exportTitle);
    const QString copy = shared.filePath("Show.vkoscene");
    // The export runs on a background queue and its answer comes back on the main one, which copies the
    // scene where the performer chose: waited for as that event, with the clock still.
    ASSERT_TRUE(testsupport::runMainLoopUntil([&] { return QFileInfo::exists(copy); }));
    screens.pump(1);
    EXPECT_TRUE(QFileInfo(copy).size() > 0);
    EXPECT_FALSE(screens.presented());

    // "Tour" starts out closed, so without this tap the last check would hold even if the list had
    // kept its folders' states.
    screens.tapHeader("Tour");
    screens.longPressRow(imported, 0);
    screens.choose(Screen::duplicateTitle);
    screens.pump(1);
    EXPECT_EQ(screens.rows(screens.section("Imported")), (QStringList{"Show", "Show (1)"}));
    EXPECT_TRUE(screens.rows(screens.section("Tour")).isEmpty());  // the fresh list comes with its folders closed
}

// Three long presses are compared: on a row of "Recents", on the header of "Recents", and on a row
// of "Imported". Only the last may bring up a sheet.
TEST(SceneLibraryEditingTest, LongPressesAreOncePerPressAndOnlyWhereTheFolderAllows) {
    LibraryScreens screens;
    screens.library.addLooseScene("Show");
    screens.library.coordinator.recents().recordImport("Show");
    screens.show();
    // Recents: nothing; its rows offer no sheet either.
    screens.longPressRow(0, 0);
    EXPECT_FALSE(screens.presented());
    const ui::Rect header = screens.list->sceneListTableView()->rectForHeaderInSection(0);
    // The finger goes down and lifts at the same point after the wait, so the header gets a held
    // press and no drag.
    const int finger = screens.fingers.down(screens.inWindow(header, 100));
    screens.fingers.wait(2);
    screens.fingers.up(finger, screens.inWindow(header, 100));
    screens.pump(1);
    EXPECT_FALSE(screens.presented());

    // A long held press on a row's handle shows one sheet; dismissing it leaves nothing behind.
    screens.longPressRow(screens.section("Imported"), 0);
    ASSERT_TRUE(screens.alert());
    // A single Cancel has to clear the screen: a second sheet from the same press would still be
    // presented at the next check.
    screens.choose(SceneImporter::cancelTitle);
    EXPECT_FALSE(screens.presented());
}

// "Show" is row 0 and "Twin" row 1 of "Imported", and "Tour" already holds a "Twin" of its own.
TEST(SceneLibraryEditingTest, ADroppedSceneMovesIntoAPerformerFolderOnly) {
    LibraryScreens screens;
    screens.library.addLooseScene("Show");
    screens.library.addLooseScene("Twin");
    screens.library.addFolderScene("Tour", "Twin");
    screens.show();
    const int imported = screens.section("Imported");
    const int tour = screens.section("Tour");
    auto& table = *screens.list->sceneListTableView();
    // The section names the folder dropped on, at the middle of its header; the row names the
    // dragged scene, which comes from "Imported" each time.
    const auto dropOn = [&](int section, int row) {
        return screens.list->dropScene(ui::IndexPath::forRow(row, imported), table.rectForHeaderInSection(section).center());
    };
    // The refused drops come before the accepted one, which takes "Show" out of "Imported" and
    // would leave row 1 without a scene.
    EXPECT_FALSE(dropOn(0, 0));         // on "Recents"
    EXPECT_FALSE(dropOn(imported, 0));  // on its own folder
    EXPECT_FALSE(dropOn(tour, 1));      // a scene of that name is there already
    EXPECT_TRUE(dropOn(tour, 0));
    screens.pump(1);
    // One scene has changed sides: "Tour" goes from 1 to 2 and "Imported" from 2 to 1.
    EXPECT_EQ(screens.headers(), (QStringList{"Recents - (0)", "Tour - (2)", "Imported - (1)"}));
    EXPECT_TRUE(QFileInfo::exists(screens.library.coordinator.foldersDirectory + "/Tour/Show"));
    EXPECT_TRUE(QFileInfo::exists(screens.library.coordinator.scenesDirectory + "/Twin"));
}

}  // namespace
}  // namespace velkaro
