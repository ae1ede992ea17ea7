/*
 * Checks how the scene library is listed, searched, copied, moved, exported and announced to a
 * watcher, with a TestLibrary of its own in nearly every test. Scenes are written to disk first,
 * the coordinator is then asked for its folders, and the answer is reduced to plain names and
 * flags to compare with literals. Folder lists are snapshots of the disk, so tests that change the
 * disk behind a list ask for it again. Two properties are measured rather than compared: how many
 * cues a listing makes, through a counting cue maker, and how much memory a list holds.
 */
#include "Velkaro/model/scene_file_coordinator.h"
#include "Velkaro/model/test_scene_fixture.h"
#include "scenefile/scene_file_container.h"
#include "scenefile/zip.h"
#include "testsupport/allocated_bytes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using testing::sceneNames;
using testing::TestLibrary;
using testing::oneCueDescription;
using testing::writeSceneFolder;

// Holds a cue that can be made, so where a scene with this description is left out, its expiry is
// the reason and not an empty cue list.
const QByteArray expiredDescription = R"({"ExportAppVersion": "900", "ExportDate": "2024\/01\/01",
    "Cues": [{"TypeTag": "Wait"}]})";
// Well-formed but without cues: Recents leaves such a scene out, while Imported and the user's
// folders still list it.
const QByteArray noCueDescription = R"({"Cues": []})";

// A folder reduced to values. Folders come as shared pointers, which would compare by address, so
// two listings of the same library would never be equal. The tests fill it by position: name,
// scenes, isOpening, canEdit, canEditContents.
struct FolderShape {
    QString name;
    QStringList scenes;
    bool isOpening, canEdit, canEditContents;
};

// Keeps the order of the folders and of their scenes, so a comparison of shapes checks sorting as
// well as content.
std::vector<FolderShape> shapeOf(const std::vector<std::shared_ptr<Folder>>& folders) {
    std::vector<FolderShape> shape;
    for (const auto& folder : folders) {
        shape.push_back(
            {folder->name, sceneNames(folder->scenes), folder->isOpening, folder->canEdit, folder->canEditContents});
    }
    return shape;
}

// EXPECT_EQ on vectors of shapes finds this through the namespace of FolderShape. A field added to
// the struct is not compared until it is added here too.
bool operator==(const FolderShape& a, const FolderShape& b) {
    return a.name == b.name && a.scenes == b.scenes && a.isOpening == b.isOpening && a.canEdit == b.canEdit &&
           a.canEditContents == b.canEditContents;
}

// A "Wait" cue, then progress cues; before the cue list, what else the description holds.
QByteArray longDescription(int progressCues, const QByteArray& otherKeys = {}) {
    // otherKeys goes in as it stands, so it must end with its own comma, as in "Unknown": 7,
    // followed by the cue list. The result holds one cue more than progressCues:
    // longDescription(1000) gives 1001.
    QByteArray description = "{" + otherKeys + R"("Cues": [{"TypeTag": "Wait"})";
    for (int i = 0; i < progressCues; ++i) description += R"(, {"TypeTag": "Progress"})";
    return description + "]}";
}

// "Long", loose and recent, in a library whose cue maker counts the cues it makes.
void addCountedLongScene(TestLibrary& library, const QByteArray& description, int& madeCues) {
    // The scene is both loose and recorded as an import, so a listing meets it twice, once for
    // Recents and once for Imported. The cue maker keeps a reference to madeCues, so the counter
    // must live for as long as the coordinator makes cues.
    library.addLooseScene("Long", description);
    library.coordinator.recents().recordImport("Long");
    library.coordinator.setCueMaker([&madeCues](const foundation::JsonObject& record) {
        ++madeCues;
        return CueRecord::fromDictionary(record);
    });
}

// GoogleTest calls this to word a failed comparison. The flags are not printed: two shapes that
// differ in canEdit alone fail with the same text on both sides.
void PrintTo(const FolderShape& shape, std::ostream* out) {
    *out << shape.name.toStdString() << "[" << shape.scenes.join(",").toStdString() << "]";
}

TEST(SceneFileCoordinatorTest, EmptyLibraryHasTheTwoBuiltInFolders) {
    TestLibrary library;
    EXPECT_EQ(shapeOf(library.coordinator.folders()),
              (std::vector<FolderShape>{{"Recents", {}, true, false, false}, {"Imported", {}, true, false, true}}));
    // With the folders directory gone, Imported is left out too and Recents stands alone.
    QDir(library.coordinator.foldersDirectory).removeRecursively();
    EXPECT_EQ(shapeOf(library.coordinator.folders()), (std::vector<FolderShape>{{"Recents", {}, true, false, false}}));
}

TEST(SceneFileCoordinatorTest, ListsFoldersAndScenesInNameOrder) {
    TestLibrary library;
    for (const char* folder : {"beta", "Alpha", "gamma"}) library.addFolderScene(folder, "x");
    for (const char* scene : {"b", "A", "C"}) library.addFolderScene("Alpha", scene);
    library.addFolderScene("gamma", "old", expiredDescription);
    library.addFolderScene("gamma", "empty", noCueDescription);
    library.addLooseScene("zeta");
    library.addLooseScene("Ended", expiredDescription);
    library.addLooseScene("blank", noCueDescription);
    // A plain file among the loose scenes, which must show up neither as a scene nor in the count
    // below.
    library.documents.write("Documents/scenes/__temp__.zip", "left over");
    library.coordinator.recents().recordImport("zeta");
    // Recorded as recent so that its absence from Recents comes from its empty cue list and not
    // from a missing record.
    library.coordinator.recents().recordImport("blank");
    // Scene names sort with capitals first: "A", "C", "b", "x". Expiry counts differently by
    // place: "old" stays listed in gamma, while the loose "Ended" is missing from Imported. The
    // built-in folders frame the user's own, Recents first and Imported last.
    EXPECT_EQ(shapeOf(library.coordinator.folders()),
              (std::vector<FolderShape>{{"Recents", {"zeta"}, true, false, false},
                                        {"Alpha", {"A", "C", "b", "x"}, false, true, true},
                                        {"beta", {"x"}, false, true, true},
                                        {"gamma", {"empty", "old", "x"}, false, true, true},
                                        {"Imported", {"blank", "zeta"}, true, false, true}}));
    // Three loose scenes, four in Alpha, one in beta and three in gamma make 11. The loose three
    // include the expired "Ended", which Imported hides, and a scene in Recents is not counted a
    // second time.
    EXPECT_EQ(library.coordinator.allSceneURLs().size(), 3 + 4 + 1 + 3);
}

TEST(SceneFileCoordinatorTest, RecentsFollowThePreferenceOrderAndTheSearchText) {
    TestLibrary library;
    library.addLooseScene("A");
    library.addLooseScene("B");
    library.addFolderScene("F", "A");
    library.addLooseScene("my show");
    library.addFolderScene("F", "Showcase");
    auto& recents = library.coordinator.recents();
    for (const char* name : {"A", "B", "my show", "Showcase"}) recents.recordImport(name);
    EXPECT_EQ(recents.names(), (QStringList{"Showcase", "my show", "B", "A"}));
    // A re-import moves the name to the front: the first of Recents is the scene just imported.
    recents.recordImport("B");
    EXPECT_EQ(recents.names(), (QStringList{"B", "Showcase", "my show", "A"}));
    // The preference holds bare names, not paths, so "A" brings up both the loose scene and the
    // one in F.
    EXPECT_EQ(sceneNames(library.coordinator.recentScenes()), (QStringList{"B", "Showcase", "my show", "A", "A"}));

    // The search ignores case and matches inside a name: "show" finds "Showcase" and "my show",
    // still in the order of the imports.
    library.coordinator.searchText = "show";
    EXPECT_EQ(sceneNames(library.coordinator.recentScenes()), (QStringList{"Showcase", "my show"}));
    EXPECT_EQ(sceneNames(library.coordinator.importedScenes()), QStringList{"my show"});
    const auto folders = library.coordinator.folders();
    // The search text narrows Recents and Imported but not a user's folder: F still lists "A".
    EXPECT_EQ(sceneNames(folders[1]->scenes), (QStringList{"A", "Showcase"}));
}

// A tampered preference: thousands of names, most of them repeats or of no scene, list each scene once,
// in linear time.
TEST(SceneFileCoordinatorTest, RepeatedAndMissingRecentNamesListNothingMore) {
    TestLibrary library;
    library.addLooseScene("A");
    library.addLooseScene("B");
    QStringList tampered;
    for (int i = 0; i < 5000; ++i) tampered << "B" << QStringLiteral("gone %1").arg(i) << "A";
    // Written straight to the store, past recordImport, so none of its handling of repeats or
    // length applies to these 15000 names.
    library.preferences->setValue(RecentScenes::recentScenesKey, tampered);
    // Bounds processor time and not elapsed time, so a busy machine does not fail the test.
    const testing::ScopedCpuTimeLimit bounded(60);
    EXPECT_EQ(sceneNames(library.coordinator.recentScenes()), (QStringList{"B", "A"}));
}

// Links planted among the folders: one out of the library and one back into its scenes list nothing; a
// scene linked from inside the library still lists.
TEST(SceneFileCoordinatorTest, FolderLinksOutOfTheLibraryAreNotFollowed) {
    TestLibrary library;
    testsupport::TempFolder outside;
    // A complete scene with a cue, so nothing but its place outside the library can keep it out of
    // the lists.
    writeSceneFolder(outside, "etc/passwd-like", oneCueDescription());
    library.addLooseScene("Loose");
    library.addFolderScene("Real", "Show");
    const QString folders = library.coordinator.foldersDirectory;
    ASSERT_TRUE(QFile::link(outside.filePath("etc"), QDir(folders).filePath("Etc")));
    // If followed, this link would make a folder "Again" that lists "Loose" a second time.
    ASSERT_TRUE(QFile::link(library.coordinator.scenesDirectory, QDir(folders).filePath("Again")));
    ASSERT_TRUE(QFile::link(outside.filePath("etc/passwd-like"), QDir(folders).filePath("Real/Planted")));
    ASSERT_TRUE(QFile::link(QDir(library.coordinator.scenesDirectory).filePath("Loose"), QDir(folders).filePath("Real/Linked")));

    // Neither "Etc" nor "Again" appears, not even as an empty folder.
    EXPECT_EQ(shapeOf(library.coordinator.folders()),
              (std::vector<FolderShape>{{"Recents", {}, true, false, false},
                                        {"Real", {"Linked", "Show"}, false, true, true},
                                        {"Imported", {"Loose"}, true, false, true}}));
    // "Loose", "Real/Show" and "Real/Linked": the link counts as a scene of its own although it
    // leads to "Loose".
    EXPECT_EQ(library.coordinator.allSceneURLs().size(), 3);
}

TEST(SceneFileCoordinatorTest, RecentListKeepsItsAmount) {
    TestLibrary library;
    auto& recents = library.coordinator.recents();
    EXPECT_EQ(recents.amount(), 5);
    for (const char* name : {"1", "2", "3", "4", "5", "6"}) recents.recordImport(name);
    EXPECT_EQ(recents.names(), (QStringList{"6", "5", "4", "3", "2"}));
    recents.setAmount(2);
    EXPECT_EQ(recents.names(), (QStringList{"6", "5"}));
    // A negative amount acts as zero: the list empties, and the next import is not kept either.
    recents.setAmount(-3);
    EXPECT_TRUE(recents.names().isEmpty());
    recents.recordImport("7");
    EXPECT_TRUE(recents.names().isEmpty());

    // A one-name list survives a fresh read of the store.
    recents.setAmount(5);
    // Raising the amount does not bring back names cut off earlier, so "solo" is the one name in
    // the list.
    recents.recordImport("solo");
    // A second reader of the same file, so the name must have reached the disk and not just the
    // first object's memory.
    foundation::Preferences reread(library.documents.filePath("preferences.ini"));
    EXPECT_EQ(RecentScenes(reread).names(), QStringList{"solo"});
}

TEST(SceneFileCoordinatorTest, DuplicateTakesTheFirstFreeNameOfTheWholeLibrary) {
    TestLibrary library;
    const QString show = library.addFolderScene("F", "Show");
    library.addLooseScene("Show (1)");
    // "Show (1)" is free inside F but taken by the loose scene, so the copy becomes "Show (2)". It
    // is placed beside its original, in F.
    library.coordinator.duplicateScene(Scene(show));
    EXPECT_TRUE(QFileInfo::exists(library.coordinator.foldersDirectory + "/F/Show (2)/output.json"));
    const Scene copy(library.coordinator.foldersDirectory + "/F/Show (2)");
    EXPECT_EQ(copy.cues.size(), 1u);
    // The number is added to the whole name and an existing one is not counted up: "Show (1)"
    // gives "Show (1) (1)".
    library.coordinator.duplicateScene(Scene(library.coordinator.scenesDirectory + "/Show (1)"));
    EXPECT_TRUE(QFileInfo::exists(library.coordinator.scenesDirectory + "/Show (1) (1)"));
}

TEST(SceneFileCoordinatorTest, FolderOperations) {
    TestLibrary library;
    library.addFolderScene("F", "x");
    library.addFolderScene("G", "moved");
    const QString loose = library.addLooseScene("moved");
    library.addLooseScene("other");
    auto folders = library.coordinator.folders();
    // The indexes below rest on this order: Recents, F, G, Imported.
    ASSERT_EQ(folders.size(), 4u);
    auto scene = std::make_shared<Scene>(loose);
    EXPECT_FALSE(folders[2]->moveScene(scene));  // G already holds a scene of that name
    EXPECT_EQ(scene->path(), loose);
    // A successful move changes the disk, the scene's own path and the folder's list in memory, so
    // the list is right without a new listing. The refused move above left the path as it was.
    EXPECT_TRUE(folders[1]->moveScene(scene));
    EXPECT_EQ(scene->path(), library.coordinator.foldersDirectory + "/F/moved");
    EXPECT_EQ(sceneNames(folders[1]->scenes), (QStringList{"moved", "x"}));

    folders[1]->rename("H");
    folders[2]->remove();
    // Read again because the earlier vector still has four entries. With G removed, Imported moves
    // from index 3 to index 2.
    folders = library.coordinator.folders();
    ASSERT_EQ(folders.size(), 3u);
    EXPECT_EQ(folders[1]->name, "H");
    EXPECT_EQ(sceneNames(folders[1]->scenes), (QStringList{"moved", "x"}));

    folders[0]->remove();  // Recents owns nothing
    EXPECT_EQ(sceneNames(library.coordinator.importedScenes()), QStringList{"other"});
    folders[2]->remove();  // Imported: its scenes go, the scenes directory stays
    EXPECT_TRUE(QFileInfo(library.coordinator.scenesDirectory).isDir());
    EXPECT_TRUE(library.coordinator.importedScenes().empty());
    EXPECT_EQ(library.coordinator.folders().size(), 3u);
}

TEST(SceneFileCoordinatorTest, ExportWritesABarePasswordProtectedZipOfTheFolder) {
    TestLibrary library;
    // Covers files beside the description, a nested folder and a hidden file, which the export
    // must leave out.
    const QString path = testing::writeSceneFolder(
        library.documents, "Documents/scenes/Trick", testing::oneCueDescription(),
        {{"Images/p.png", "png"}, {"Assets/F/a.png", "a"}, {"Assets/F/more/b.png", "b"}, {".DS_Store", "hidden"}});
    const auto exported = library.coordinator.exportScene(Scene(path));
    ASSERT_TRUE(exported);
    EXPECT_EQ(QFileInfo(*exported).fileName(), "Trick.vkoscene");
    EXPECT_EQ(scenefile::detectSceneFileForm(*exported), scenefile::SceneFileForm::bareArchive);
    testsupport::TempFolder out;
    // The wrong password is tried first, to show that the right one is really needed and not
    // merely accepted.
    EXPECT_FALSE(scenefile::Zip::extractArchive(*exported, out.path(), true, QStringLiteral("not it")));
    ASSERT_TRUE(scenefile::Zip::extractArchive(*exported, out.path(), true, scenefile::archivePassword()));
    for (const char* entry : {"output.json", "Images/p.png", "Assets/F/a.png", "Assets/F/more/b.png"}) {
        EXPECT_TRUE(QFileInfo(out.filePath(entry)).isFile()) << entry;
    }
    EXPECT_FALSE(QFileInfo::exists(out.filePath(".DS_Store")));
    // The caller owns an export and has to discard it.
    SceneFileCoordinator::discardExport(*exported);
    EXPECT_FALSE(library.coordinator.exportScene(Scene(library.documents.filePath("missing"))));
}

TEST(SceneFileCoordinatorTest, ListingSummaryAgreesWithAFullLoad) {
    TestLibrary library;
    // Inputs on which a partial read could part from a full parse: unknown type tags, a number
    // among the cues, cues that are no list, a version given as a number, a key given twice, a
    // list at the root and a missing closing brace.
    const char* descriptions[] = {
        R"({"Cues": [{"TypeTag": "Wait"}]})",
        R"({"Cues": [{"TypeTag": "Nothing"}, {"TypeTag": "Progress"}]})",
        R"({"Cues": [{"TypeTag": "Nothing"}]})",
        R"({"Cues": [{"TypeTag": "Wait"}, 3]})",
        R"({"Cues": {"TypeTag": "Wait"}})",
        R"({"Cues": []})",
        R"({"ExportAppVersion": "900", "ExportDate": "2024\/01\/01", "Cues": [{"TypeTag": "Wait"}]})",
        R"({"ExportAppVersion": "900", "ExportDate": "2020\/01\/01", "Cues": [{"TypeTag": "Wait"}]})",
        R"({"ExportAppVersion": 900, "ExportDate": "2024\/01\/01", "Cues": [{"TypeTag": "Wait"}]})",
        R"({"ExportAppVersion": "0", "Cues": [{"TypeTag": "Wait"}]})",
        R"({"ExportAppVersion": "x", "Cues": [{"TypeTag": "Wait"}], "ExportAppVersion": "1016"})",
        R"([{"Cues": [{"TypeTag": "Wait"}]}])",
        R"({"Cues": [{"TypeTag": "Wait"}])",
    };
    int index = 0;
    for (const char* description : descriptions) {
        const QString path = library.addLooseScene(QString::number(index++), description);
        ::testing::internal::CaptureStderr();
        // Loaded with standard error captured and dropped, so that messages about the malformed
        // descriptions do not clutter the test output.
        const Scene scene(path);
        ::testing::internal::GetCapturedStderr();
        const auto summary = Scene::listingSummary(path, CueRecord::fromDictionary);
        // No expected values are spelled out: the full load is the measure. A change to the expiry
        // or cue rules in one of the two readers must be made in the other as well.
        EXPECT_EQ(summary.isExpired, scene.isExpired) << description;
        EXPECT_EQ(summary.hasCues, !scene.cues.empty()) << description;
    }
}

TEST(SceneFileCoordinatorTest, ListingReadsOnlyWhatItNeeds) {
    TestLibrary library;
    int madeCues = 0;
    // The first of the 1001 cues can be made, so one is enough to prove that the scene has cues. A
    // listing that read on would push the count far above the two expected below.
    addCountedLongScene(library, longDescription(1000), madeCues);
    const auto listing = library.coordinator.folderListing();
    ASSERT_EQ(listing.size(), 2u);
    EXPECT_EQ(listing[0].scenePaths, QStringList{library.coordinator.scenesDirectory + "/Long"});
    EXPECT_EQ(listing[1].scenePaths, QStringList{library.coordinator.scenesDirectory + "/Long"});
    // Each listing of "Recents" and "Imported" stops at the first cue the player makes.
    EXPECT_EQ(madeCues, 2);
    EXPECT_EQ(shapeOf(library.coordinator.folders()),
              (std::vector<FolderShape>{{"Recents", {"Long"}, true, false, false},
                                        {"Imported", {"Long"}, true, false, true}}));
}

// The library's lists hold scenes unread: a scene's cues are made when it is opened, and saving one
// never read writes its description back whole.
TEST(SceneFileCoordinatorTest, ListedScenesAreReadWhenOpenedOrSaved) {
    TestLibrary library;
    int madeCues = 0;
    addCountedLongScene(library, longDescription(1000, R"("Unknown": 7, )"), madeCues);
    const auto folders = library.coordinator.folders();
    EXPECT_EQ(madeCues, 2) << "only the listing summaries";
    for (const auto& folder : folders) {
        for (const auto& scene : folder->scenes) {
            EXPECT_FALSE(scene->isLoaded());
            EXPECT_TRUE(scene->cues.empty());
        }
    }
    // Imported is the last folder. The reference points into folders, which has to outlive it.
    const auto& listed = folders.back()->scenes.at(0);
    ASSERT_TRUE(listed->save());
    // A Scene built from a path is read at once, unlike a listed one. Had save() written the
    // listed scene's empty cue list, this would find 0 cues and not 1 + 1000.
    const Scene written(listed->path());
    EXPECT_EQ(written.cues.size(), 1001u);
    EXPECT_EQ(written.toDictionary().integer("Unknown"), 7) << "keys the player does not know stay";
    listed->ensureLoaded();
    EXPECT_TRUE(listed->isLoaded());
    EXPECT_EQ(listed->cues.size(), 1001u);
}

// A hundred scenes of two hundred cues each: listed, the library holds their names, not their cues
// (about 15 MB when every listed scene was held parsed).
TEST(SceneFileCoordinatorTest, ALargeLibraryIsListedWithinAFewMegabytes) {
    TestLibrary library;
    const QByteArray description = longDescription(200);
    for (int scene = 0; scene < 100; ++scene) {
        const QString name = QStringLiteral("Scene %1").arg(scene);
        library.addLooseScene(name, description);
        library.coordinator.recents().recordImport(name);
    }
    // Taken after the scenes are written and recorded, so that just the listing is measured.
    const std::size_t before = testsupport::allocatedBytes();

    // The list must still be alive when the memory is measured, or what it holds would already be
    // freed.
    const auto folders = library.coordinator.folders();
    const std::size_t held = testsupport::allocatedBytes() - before;
    ASSERT_EQ(folders.back()->scenes.size(), 100u);
    // 2 << 20 is 2097152 bytes, about 20 KB for each of the hundred scenes, with their entries in
    // Recents included.
    EXPECT_LT(held, std::size_t(2) << 20);
}

TEST(SceneFileCoordinatorTest, ExportNeverFollowsWhatIsPlantedInTheTemporaryDirectory) {
    TestLibrary library;
    testsupport::TempFolder elsewhere;
    const QString victim = elsewhere.write("victim.txt", "precious");
    // A scene name of its own, so parallel tests do not meet in the shared temporary directory.
    const QString name = QFileInfo(elsewhere.path()).fileName() + "-Planted";
    // The place an export written straight into the temporary directory would take. Writing
    // through the link there would overwrite the victim.
    const QString planted = QDir(QDir::tempPath()).filePath(name + ".vkoscene");
    ASSERT_TRUE(QFile::link(victim, planted));
    const QString path = testing::writeSceneFolder(library.documents, "Documents/scenes/" + name,
                                                   testing::oneCueDescription());
    const auto exported = library.coordinator.exportScene(Scene(path));
    // Removed before the first assertion on the export, since a failed ASSERT leaves the test at
    // once and the link would stay in the shared directory.
    QFile::remove(planted);
    ASSERT_TRUE(exported);
    EXPECT_NE(QFileInfo(*exported).absoluteFilePath(), QFileInfo(planted).absoluteFilePath());
    EXPECT_EQ(QFileInfo(*exported).fileName(), name + ".vkoscene");
    QFile kept(victim);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "precious");
    const QFileDevice::Permissions othersMay = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                               QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    // The export lies in a folder of its own that gives group and others no rights at all.
    EXPECT_EQ(QFileInfo(QFileInfo(*exported).absolutePath()).permissions() & othersMay, 0);
    // Noted before the discard, which must take the folder away along with the file.
    const QString folder = QFileInfo(*exported).absolutePath();
    SceneFileCoordinator::discardExport(*exported);
    EXPECT_FALSE(QFileInfo::exists(folder));
}

// Keeps just the number of folders received and of table reloads, enough to tell whether and how
// often the coordinator called.
class RecordingWatcher : public SceneFileWatcher {
public:
    void setFolders(std::vector<std::shared_ptr<Folder>> folders) override { folderCount = folders.size(); }
    void reloadSceneTable() override { ++reloads; }
    std::size_t folderCount = 0;
    int reloads = 0;
};

TEST(SceneFileCoordinatorTest, ReloadRefreshesTheWatcher) {
    TestLibrary library;
    library.coordinator.reloadFolderList();  // no watcher: nothing happens
    auto watcher = std::make_shared<RecordingWatcher>();
    library.coordinator.watcher = watcher;
    library.addFolderScene("F", "x");
    library.coordinator.reloadFolderList();
    // Recents, F and Imported.
    EXPECT_EQ(watcher->folderCount, 3u);
    // One and not two: the reload before the watcher was set is not made up for later.
    EXPECT_EQ(watcher->reloads, 1);
}

TEST(SceneFileCoordinatorTest, DocumentsFolderComesFromTheEnvironment) {
    testsupport::TempFolder home;
    qputenv("VELKARO_HOME", home.path().toUtf8());
    EXPECT_EQ(SceneFileCoordinator::documentsDirectory(), home.path());
    // The variable belongs to the whole process, so it is cleared for the tests that follow. The
    // checks after it also show that the folder is worked out anew on each call: a remembered
    // answer would still be the home set above.
    qunsetenv("VELKARO_HOME");
    EXPECT_FALSE(SceneFileCoordinator::documentsDirectory().isEmpty());
    EXPECT_NE(SceneFileCoordinator::documentsDirectory(), home.path());
}

}  // namespace
}  // namespace velkaro
