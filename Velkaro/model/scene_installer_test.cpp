/*
 * Builds scene files by hand, installs them into a temporary library and checks the resulting
 * folders, the alerts and the list of recent scenes. The fixture turns a map of archive entries
 * into a zip, wraps the zip in a container form and hands it to the installer under a chosen scene
 * name, so installing twice under one name is a re-import. Refusals are checked from two sides:
 * the alert's text or kind, and a library that looks as it did before. Later tests plant leftovers
 * of interrupted installs, or kill a process in the middle of one, and expect a whole scene and no
 * staging folder afterwards.
 */
#include "Velkaro/model/scene_installer.h"
#include "Velkaro/model/test_scene_fixture.h"
#include "scenefile/scene_file_container.h"
#include "scenefile/zip.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

namespace velkaro {
namespace {

using testing::TestLibrary;
using testing::writeSceneFolder;

// Every file below a folder, as relative paths.
QStringList filesBelow(const QString& folder) {
    // Folders themselves are not listed, so an empty folder goes unnoticed here; tests that must
    // rule one out use entryList instead.
    QStringList files;
    // The hidden flag lets the walk enter and report dot folders; without it a forgotten staging
    // folder would never show up in the result.
    QDirIterator walk(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (walk.hasNext()) files.append(QDir(folder).relativeFilePath(walk.next()));
    // The walk has no promised order, and callers compare with lists written in sorted order.
    files.sort();
    return files;
}

// Each test gets its own temporary folders and library, so scene names and recent scenes never
// carry over from one test to the next.
class SceneInstallerTest : public ::testing::Test {
protected:
    // A scene file made by hand: the given entries zipped, then wrapped in the given form.
    QString sceneFile(const QString& name, const scenefile::EntryMap& entries,
                      scenefile::SceneFileForm form = scenefile::SceneFileForm::current,
                      const std::optional<QString>& password = scenefile::archivePassword()) {
        // The plain zip stays in the work folder beside the wrapped file. Both are named after the
        // scene file, so a test that needs two files at once must give them different names.
        const QString archive = work.filePath(name + ".zip");
        EXPECT_TRUE(scenefile::Zip::createArchive(entries, archive, password));
        const QString file = work.filePath(name + ".vkoscene");
        EXPECT_TRUE(scenefile::writeSceneFile(archive, file, form));
        return file;
    }

    // Returns the path of the written file, which is what an entry map holds against the name
    // inside the archive.
    QString source(const QString& name, const QByteArray& bytes) { return work.write("sources/" + name, bytes); }

    // Each call writes the same two source paths again. The entries must therefore be zipped
    // before the next call with another label, or the earlier map would pick up the later
    // description.
    scenefile::EntryMap playableEntries(const char* labelTag = "") {
        return {{"output.json", source("output.json", testing::oneCueDescription(labelTag))},
                {"Images/p.png", source("p.png", "picture")}};
    }

    // The default name makes consecutive calls aim at one destination, which is how the re-import
    // tests get their second install.
    std::expected<QString, InstallAlert> install(const QString& file, const QString& sceneName = "Show") {
        return installer.installScene(file, QDir(library.coordinator.scenesDirectory).filePath(sceneName));
    }

    // Members are built in this order and destroyed in reverse: the installer is constructed from
    // the library's coordinator, so it has to stay below the library.
    testsupport::TempFolder work;
    TestLibrary library;
    SceneInstaller installer{library.coordinator};
};

// The container form must leave no trace in the result: a current, a legacy and a bare archive
// give the same two files and one loadable cue.
TEST_F(SceneInstallerTest, EveryContainerFormInstallsTheSameFolder) {
    const scenefile::SceneFileForm forms[] = {scenefile::SceneFileForm::current, scenefile::SceneFileForm::legacy,
                                              scenefile::SceneFileForm::bareArchive};
    // Numbering the names gives each form a fresh destination, so no install here is a re-import
    // that could borrow files from the one before.
    int index = 0;
    for (const auto form : forms) {
        const QString name = QStringLiteral("Form%1").arg(index++);
        const auto installed = install(sceneFile(name, playableEntries(), form), name);
        ASSERT_TRUE(installed) << installed.error().message.toStdString();
        EXPECT_EQ(filesBelow(*installed), (QStringList{"Images/p.png", "output.json"}));
        EXPECT_EQ(Scene(*installed).cues.size(), 1u);
    }
    // The newest install comes first, hence the reverse of the order in the loop.
    EXPECT_EQ(library.coordinator.recents().names(), (QStringList{"Form2", "Form1", "Form0"}));
    EXPECT_FALSE(QFileInfo::exists(library.coordinator.scenesDirectory + "/__temp__.zip"));
    // Any file left in a staging folder would have ".install" in its relative path.
    EXPECT_EQ(filesBelow(library.documents.filePath("Documents")).filter(".install").size(), 0);
}

// Two groups of bad input: files that cannot be unpacked into a scene are refused whole, while a
// good scene carrying entries that point outside its folder installs without those entries.
TEST_F(SceneInstallerTest, HostileFilesInstallNothingOutsideTheLibrary) {
    testsupport::TempFolder outside;
    const QString playable = work.write("sources/ok.json", testing::oneCueDescription());
    QFile damagedSource(work.filePath("sources/big.bin"));
    ASSERT_TRUE(damagedSource.open(QIODevice::WriteOnly));
    // Writes well over a hundred kilobytes of varied digits, so that the middle of the archive
    // falls inside this entry's data and not in the small description or the archive's directory.
    for (int i = 0; i < 20000; ++i) damagedSource.write(QByteArray::number(i * 7919));
    damagedSource.close();
    const QString damagedArchive = work.filePath("damaged.zip");
    ASSERT_TRUE(scenefile::Zip::createArchive({{"output.json", playable}, {"Images/big.bin", damagedSource.fileName()}},
                                              damagedArchive, scenefile::archivePassword()));
    QFile damaged(damagedArchive);
    ASSERT_TRUE(damaged.open(QIODevice::ReadWrite));
    QByteArray bytes = damaged.readAll();
    // XOR with a non-zero value changes each of the 64 bytes for certain, and the length stays the
    // same, so the archive can be written back over itself from the start.
    for (qsizetype i = bytes.size() / 2; i < bytes.size() / 2 + 64; ++i) bytes[i] = static_cast<char>(bytes[i] ^ 0x5a);
    damaged.seek(0);
    damaged.write(bytes);
    damaged.close();
    QByteArray lowerTag = QByteArray("qrv4") + scenefile::maskExportBytes(bytes);

    struct Case {
        QString name;
        QString file;
        bool installs;  // whether the scene itself installs (without its hostile entries)
    };
    // The first three bytes of a tag are too few to name a form, and "bare" is a sound archive
    // that lacks output.json. The last two cases mix a playable description with entries that
    // climb out by ".." or name an absolute path.
    const std::vector<Case> cases = {
        {"three bytes", work.write("three.vkoscene", "QRV"), false},
        {"lower-case tag", work.write("lower.vkoscene", lowerTag), false},
        {"wrong password", sceneFile("wrong", playableEntries(), scenefile::SceneFileForm::current, QString("nope")),
         false},
        {"damaged entry", damagedArchive, false},
        {"empty archive", sceneFile("empty", {}), false},
        {"no description", sceneFile("bare", {{"Images/p.png", playable}}), false},
        {"parent entry", sceneFile("parent", {{"output.json", playable}, {"../x", playable}, {"../../evil", playable}}),
         true},
        {"absolute entry", sceneFile("absolute", {{"output.json", playable}, {outside.filePath("evil"), playable}}),
         true},
    };
    for (const auto& c : cases) {
        const QString destination = "Scene " + c.name;
        const auto installed = install(c.file, destination);
        EXPECT_EQ(installed.has_value(), c.installs) << c.name.toStdString();
        // All refusals in the table share one message, and none may leave even an empty folder at
        // the destination.
        if (!installed) {
            EXPECT_EQ(installed.error().message, SceneInstaller::decodeFailureText) << c.name.toStdString();
            EXPECT_FALSE(QFileInfo::exists(QDir(library.coordinator.scenesDirectory).filePath(destination)));
        } else {
            // Only the description may arrive: an escaping entry is dropped, not renamed into the
            // scene folder.
            EXPECT_EQ(filesBelow(*installed), QStringList{"output.json"}) << c.name.toStdString();
        }
    }
    EXPECT_TRUE(filesBelow(outside.path()).isEmpty());
    // Nothing left beside the library's own directories and preferences.
    EXPECT_EQ(QDir(library.documents.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{"Documents", "preferences.ini"}));
    // Listing hidden folders too is what would expose a staging folder that a refused install
    // failed to remove.
    EXPECT_EQ(
        QDir(library.documents.filePath("Documents")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        (QStringList{"folders", "scenes"}));
    // Only the two installs that succeeded are recorded, the later one first.
    EXPECT_EQ(library.coordinator.recents().names(), (QStringList{"Scene absolute entry", "Scene parent entry"}));
    EXPECT_FALSE(QFileInfo::exists(work.filePath("x")));
    EXPECT_FALSE(QFileInfo::exists(work.filePath("evil")));
}

// These failures have causes of their own: a file that cannot be read, and destinations that are
// not a folder below the scenes directory.
TEST_F(SceneInstallerTest, UnreadableFileAndBadDestinationsGiveTheirOwnAlert) {
    ::testing::internal::CaptureStderr();
    const auto missing = install(work.filePath("missing.vkoscene"));
    // The destination is the scenes directory itself; accepting it would put one scene in the
    // place of the whole library.
    const auto intoScenes =
        installer.installScene(sceneFile("a", playableEntries()), library.coordinator.scenesDirectory);
    // Joined to the scenes directory, "." names that same directory again, so comparing the text
    // of the paths would not be enough to catch it.
    const auto dotName = install(sceneFile("b", playableEntries()), ".");
    const QString printed = QString::fromStdString(::testing::internal::GetCapturedStderr());
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.error().message, SceneInstaller::decodeFailureText);
    EXPECT_FALSE(missing.error().message.isEmpty());
    // The alert's message was already printed by the install, and the kind Told records that,
    // which leaves the caller only the alert to show.
    EXPECT_TRUE(printed.contains(missing.error().message));
    EXPECT_EQ(missing.error().kind, InstallAlert::Kind::Told) << "so a caller does not say it twice";
    EXPECT_FALSE(intoScenes);
    EXPECT_FALSE(dotName);
    EXPECT_TRUE(QFileInfo(library.coordinator.scenesDirectory).isDir());
    EXPECT_TRUE(library.coordinator.recents().names().isEmpty());
}

// An expired scene decodes well and is stopped by the gate after loading, so it gets its own text
// and not the decode failure.
TEST_F(SceneInstallerTest, ExpiredSceneIsRefusedAndNotRecorded) {
    // Version 1015 with the date 2021/03/02 is one day past the last date that the scene tests'
    // version table still accepts for that version.
    const QString expired = work.write("sources/expired.json", R"({"ExportAppVersion": "1015",
        "ExportDate": "2021\/03\/02", "Cues": [{"TypeTag": "Wait"}]})");
    const auto installed = install(sceneFile("old", {{"output.json", expired}}));
    ASSERT_FALSE(installed);
    EXPECT_EQ(installed.error().message, SceneInstaller::expiredSceneText);
    EXPECT_TRUE(library.coordinator.recents().names().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(library.coordinator.scenesDirectory + "/Show"));
}

// Walks one scene through a re-import with the same cues, a failed one and one with changed cues,
// checking after each what the performer's own changes have become.
TEST_F(SceneInstallerTest, ReimportKeepsSelectionsOtherFilesAndSurvivesFailure) {
    const auto first = install(sceneFile("v1", playableEntries("A")));
    ASSERT_TRUE(first);
    Scene scene(*first);
    // Saved into the installed description, this is the performer's choice that the next install
    // has to carry over.
    scene.cues[0]->selected = false;
    ASSERT_TRUE(scene.save());
    library.documents.write("Documents/scenes/Show/Images/mine.png", "kept");

    // The label is "A" again, so the cues count as unchanged: the selection is carried over, and
    // the added picture, which the archive does not contain, stays in the folder.
    ASSERT_TRUE(install(sceneFile("v2", playableEntries("A"))));
    EXPECT_FALSE(Scene(*first).cues[0]->selected);
    EXPECT_TRUE(QFileInfo::exists(*first + "/Images/mine.png"));

    // A failed re-import leaves the installed scene as it was.
    EXPECT_FALSE(install(work.write("broken.vkoscene", "QRV4broken")));
    EXPECT_FALSE(Scene(*first).cues[0]->selected);
    EXPECT_EQ(filesBelow(*first), (QStringList{"Images/mine.png", "Images/p.png", "output.json"}));

    // Changed cues: the file's selection counts.
    ASSERT_TRUE(install(sceneFile("v3", playableEntries("B"))));
    // Label "B" makes the cue a different one, so the earlier deselection no longer applies to it.
    EXPECT_TRUE(Scene(*first).cues[0]->selected);
    // Three successful installs under one name leave one entry, not three.
    EXPECT_EQ(library.coordinator.recents().names(), QStringList{"Show"});
}

// Told to keep a different scene, the install refuses one of other cues and names both; the same cues
// install again quietly, and a refusal leaves the library's scene as it was.
TEST_F(SceneInstallerTest, KeepingADifferentSceneRefusesOtherCuesAndUpdatesTheSameOnes) {
    // Same destination as the fixture's install, but with the request to keep a scene of other
    // cues.
    const auto keep = [&](const QString& file) {
        return installer.installScene(file, QDir(library.coordinator.scenesDirectory).filePath("Show"),
                                      SceneInstaller::Clash::KeepDifferentScene);
    };
    // Nothing holds the name yet, so the request to keep a different scene has nothing to refuse.
    ASSERT_TRUE(keep(sceneFile("first", playableEntries("A"))));
    const auto again = keep(sceneFile("again", playableEntries("A")));
    EXPECT_TRUE(again) << again.error().message.toStdString();

    // Shares label "A" with the installed scene but adds a cue "B"; one cue in common is not
    // enough to count as the same scene.
    const QByteArray twoCues = R"({"UserID": "", "ExportAppVersion": "1016", "ExportDate": "2024\/05\/01", "GroupSettings": [],
        "Cues": [{"TypeTag": "Wait", "LabelTag": "A", "Settings": []}, {"TypeTag": "Wait", "LabelTag": "B", "Settings": []}]})";
    const QString other = sceneFile("other", {{"output.json", source("two.json", twoCues)}});
    const auto refused = keep(other);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().kind, InstallAlert::Kind::DifferentScene);
    // The counts are read from both sides, 1 from the library and 2 from the file, and the text
    // uses "cues" for one as well.
    EXPECT_EQ(refused.error().message, "the library's scene \"Show\" (1 cues) is another scene than this one (2 cues)");
    EXPECT_EQ(Scene(library.coordinator.scenesDirectory + "/Show").cues.size(), 1u);
    // The file must be unpacked before its cues can be compared, so the refusal also has staging
    // to clean up.
    EXPECT_EQ(filesBelow(library.documents.filePath("Documents")).filter(".install").size(), 0);

    // Without the request to keep it, the other scene takes the name.
    ASSERT_TRUE(install(other));
    EXPECT_EQ(Scene(library.coordinator.scenesDirectory + "/Show").cues.size(), 2u);
}

// The authoring program's project where its export belongs: said so, whatever the file is named.
TEST_F(SceneInstallerTest, AnAuthoringProjectIsNamedForWhatItIs) {
    // The second name carries the extension of a proper scene file, which shows that the content
    // decides and not the name.
    for (const QString& name : {QStringLiteral("show.vkosceneproj"), QStringLiteral("renamed.vkoscene")}) {
        SCOPED_TRACE(name.toStdString());
        // Only the head of a binary property list followed by zeros: enough to be recognised, with
        // nothing behind it that could be parsed.
        const QString project = source(name, QByteArray("bplist00") + QByteArray(64, '\0'));
        const auto installed = install(project);
        ASSERT_FALSE(installed);
        EXPECT_EQ(installed.error().kind, InstallAlert::Kind::AuthoringProject);
        EXPECT_EQ(installed.error().message, project + " is an authoring project, not a scene file: export it with Orbisk --export");
    }
    EXPECT_FALSE(QFileInfo::exists(library.coordinator.scenesDirectory + "/Show"));
}

// Also sends a scene through export and back, so what the coordinator writes has to be something
// the installer accepts.
TEST_F(SceneInstallerTest, LeftoverTemporaryArchiveIsRemovedAndExportsReimport) {
    library.documents.write("Documents/scenes/__temp__.zip", "left over");
    const auto installed = install(sceneFile("s", playableEntries()));
    ASSERT_TRUE(installed);
    EXPECT_FALSE(QFileInfo::exists(library.coordinator.scenesDirectory + "/__temp__.zip"));

    const auto exported = library.coordinator.exportScene(Scene(*installed));
    ASSERT_TRUE(exported);
    const auto again = install(*exported, "Again");
    // The second install reads the exported file, so it may be discarded only after that call has
    // returned.
    SceneFileCoordinator::discardExport(*exported);
    ASSERT_TRUE(again);
    EXPECT_EQ(filesBelow(*again), filesBelow(*installed));
}

// Here the archive unpacks and the description inside is at fault. Each case runs as a re-import
// over a good scene, so a failure that touched the destination would show.
TEST_F(SceneInstallerTest, DescriptionThatDoesNotDecodeFailsAndLeavesTheLibraryAsItWas) {
    ASSERT_TRUE(install(sceneFile("good", playableEntries("kept"))));
    const QByteArray installedDescription = testing::oneCueDescription("kept");
    // Stored under "output.json/inner.txt", this file makes output.json a folder in the unpacked
    // scene.
    const QString folderEntry = source("inner.txt", "x");
    struct Case {
        const char* name;
        scenefile::EntryMap entries;
    };
    // The last case is longer than the permitted description size by the few bytes around its
    // spaces; such a run packs into very little, so the archive's own size gives no warning.
    const std::vector<Case> cases = {
        {"not a number", {{"output.json", source("nan.json", R"({"Cues": [{"TypeTag": "Wait", "V": NaN}]})")}}},
        {"utf-16", {{"output.json", source("utf16.json", QByteArray::fromHex("fffe7b002200"))}}},
        {"array", {{"output.json", source("array.json", "[" + testing::oneCueDescription() + "]")}}},
        {"folder", {{"output.json/inner.txt", folderEntry}}},
        {"bomb", {{"output.json", source("bomb.json", "{\"Cues\": [" + QByteArray(Scene::maximumDescriptionSize, ' ') +
                                                          "]}")}}},
    };
    for (const auto& c : cases) {
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        const auto installed = install(sceneFile(c.name, c.entries));
        const std::string diagnostics = ::testing::internal::GetCapturedStderr();
        // The reason belongs on standard error; standard output has to stay empty even when an
        // install fails.
        EXPECT_EQ(::testing::internal::GetCapturedStdout(), "") << c.name;
        EXPECT_FALSE(diagnostics.empty()) << c.name;
        ASSERT_FALSE(installed) << c.name;
        EXPECT_EQ(installed.error().message, SceneInstaller::decodeFailureText) << c.name;
        QFile kept(library.coordinator.scenesDirectory + "/Show/output.json");
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly)) << c.name;
        // Compared byte for byte: a description rewritten with the same meaning would fail here
        // too.
        EXPECT_EQ(kept.readAll(), installedDescription) << c.name;
    }
    // Checked once after the loop, so staging left by any of the failed cases would appear in this
    // list.
    EXPECT_EQ(filesBelow(library.documents.filePath("Documents")),
              (QStringList{"scenes/Show/Images/p.png", "scenes/Show/output.json"}));
}

// The description mixes a cue type, keys and an uneditable setting type that the player does not
// handle, and all of them have to survive being written back.
TEST_F(SceneInstallerTest, ReimportWriteBackKeepsRecordsAndKeysItDoesNotKnow) {
    const QByteArray description = R"({"ExportAppVersion": "1016", "ExportDate": "2024\/05\/01", "UserID": "",
        "GroupSettings": [], "Stage": "left", "Cues": [
        {"TypeTag": "Wait", "LabelTag": "A", "Selected": true, "Settings": [
            {"SettingName": "F", "SettingType": {"TypeID": "AssetFolderSetting", "FileName": "f"}, "CanEdit": true}]},
        {"TypeTag": "Levitation", "LabelTag": "B", "Height": 3},
        {"TypeTag": "Progress", "LabelTag": "C", "Selected": true, "Settings": [], "Later": [true]}]})";
    const auto file = sceneFile("future", {{"output.json", source("future.json", description)}});
    const auto first = install(file);
    ASSERT_TRUE(first);
    ASSERT_TRUE(install(file));  // same cues: the selections are written back
    QFile written(*first + "/output.json");
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const auto parsed = foundation::parseJson(written.readAll());
    ASSERT_TRUE(parsed);
    // Compared as parsed objects, so the layout and the escaped slashes of the file may change but
    // no key or value may.
    EXPECT_EQ(parsed->toObject(), testing::record(description.constData()));
}

// Plants three kinds of leftovers: a half-unpacked scene to delete, scenes that had been moved
// aside and must come back, and a tree that ordinary paths cannot reach.
TEST_F(SceneInstallerTest, InterruptedInstallsAreClearedAndAStrandedSceneReturns) {
    const QString documents = library.documents.filePath("Documents");
    library.documents.write("Documents/.install-a1b2c3/scene/Images/half.png", "partial");
    // Without a "destination" file nothing says where this scene belonged, so it returns under the
    // name "Recovered scene".
    writeSceneFolder(library.documents, "Documents/.install-d4e5f6/replaced", testing::oneCueDescription("old"));
    // Moved aside by a two-step swap that stopped halfway: it goes back to its place.
    writeSceneFolder(library.documents, "Documents/.install-j1k2l3/replaced", testing::oneCueDescription("named"));
    // The note beside the moved scene holds its former path, which gives it back the name "Named".
    library.documents.write("Documents/.install-j1k2l3/destination",
                            (library.coordinator.scenesDirectory + "/Named").toUtf8());
    // A tree deeper than PATH_MAX allows to name.
    QDir(documents).mkdir(".install-deep");
    int current = open(QFile::encodeName(documents + "/.install-deep").constData(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(current, 0);
    // Each level adds 16 characters with its slash, so 2000 levels make about 32,000, far above
    // Linux's PATH_MAX of 4096. The levels are therefore created relative to an open descriptor.
    for (int level = 0; level < 2000; ++level) {
        ASSERT_EQ(mkdirat(current, "level-directory", 0700), 0);
        const int child = openat(current, "level-directory", O_RDONLY | O_DIRECTORY);
        // The parent is closed as soon as the child is open, so the loop does not run out of
        // descriptors.
        close(current);
        current = child;
        ASSERT_GE(current, 0);
    }
    // A file at the bottom makes the clean-up reach the last level, since a folder that is not
    // empty cannot be removed.
    close(openat(current, "leaf", O_CREAT | O_WRONLY, 0600));
    close(current);

    ASSERT_TRUE(install(sceneFile("s", playableEntries())));
    EXPECT_EQ(QDir(documents).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{"folders", "scenes"}));
    EXPECT_EQ(Scene(library.coordinator.scenesDirectory + "/Recovered scene").cues.at(0)->labelTag, "old");
    EXPECT_EQ(Scene(library.coordinator.scenesDirectory + "/Named").cues.at(0)->labelTag, "named");

    // Opening the library clears them too.
    library.documents.write("Documents/.install-g7h8i9/scene/x", "partial");
    installer.clearInterruptedInstalls();
    EXPECT_FALSE(QFileInfo::exists(documents + "/.install-g7h8i9"));
}

// The folder's inode number tells a swap from a merge: writing into the old folder would leave the
// number as it was.
TEST_F(SceneInstallerTest, ReimportSwapsTheFolderInOneStep) {
    const auto first = install(sceneFile("v1", playableEntries("A")));
    ASSERT_TRUE(first);
    const QString oldIdentity = QFileInfo(*first).canonicalFilePath();
    struct stat before {};
    ASSERT_EQ(stat(QFile::encodeName(*first).constData(), &before), 0);
    ASSERT_TRUE(install(sceneFile("v2", playableEntries("B"))));
    struct stat after {};
    ASSERT_EQ(stat(QFile::encodeName(*first).constData(), &after), 0);
    EXPECT_NE(before.st_ino, after.st_ino);  // a new folder took the old one's place
    EXPECT_EQ(Scene(*first).cues.at(0)->labelTag, "B");
    EXPECT_EQ(QDir(library.documents.filePath("Documents")).entryList(QDir::AllEntries | QDir::Hidden |
                                                                        QDir::NoDotAndDotDot),
              (QStringList{"folders", "scenes"}));
    // A file where the scene folder would go is not replaced.
    library.documents.write("Documents/scenes/Plain", "not a scene");
    // The destination exists but is no folder, so there is no scene to swap; the file must come
    // through with its content unchanged.
    EXPECT_FALSE(install(sceneFile("v3", playableEntries()), "Plain"));
    QFile plain(library.coordinator.scenesDirectory + "/Plain");
    ASSERT_TRUE(plain.open(QIODevice::ReadOnly));
    EXPECT_EQ(plain.readAll(), "not a scene");
}

// Kills a re-importing process at varying moments; whichever step it was in, the destination has
// to hold one version complete with its picture.
TEST_F(SceneInstallerTest, ReimportKilledAtAnyMomentLeavesOneWholeScene) {
    // A braced list is evaluated from left to right, so the first file is zipped before the second
    // call overwrites the shared sources.
    const QString versions[] = {sceneFile("a", playableEntries("A")), sceneFile("b", playableEntries("B"))};
    const auto installed = install(versions[0]);
    ASSERT_TRUE(installed);
    // The fixed seed gives the same series of delays on each run, though where the kill strikes
    // still depends on the machine's speed.
    std::mt19937 random(9);
    for (int round = 0; round < 30; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child must never leave this loop, or it would go on running the remaining tests as a
        // second test process.
        if (child == 0) {
            // Re-imports for ever, alternating the two versions, until killed.
            for (int i = 0;; ++i) (void)install(versions[i % 2]);
        }
        // The remainder is 0 to 19999, so the child lives for 2 to just under 22 milliseconds.
        std::this_thread::sleep_for(std::chrono::microseconds(2000 + random() % 20000));
        kill(child, SIGKILL);
        // Waiting until the child is gone ensures that nothing is still writing while the scene is
        // read.
        waitpid(child, nullptr, 0);
        ::testing::internal::CaptureStderr();
        const Scene scene(*installed);
        ::testing::internal::GetCapturedStderr();
        ASSERT_FALSE(scene.loadError()) << "round " << round;
        ASSERT_EQ(scene.cues.size(), 1u) << "round " << round;
        EXPECT_TRUE(scene.cues[0]->labelTag == "A" || scene.cues[0]->labelTag == "B");
        EXPECT_TRUE(QFileInfo(*installed + "/Images/p.png").isFile()) << "round " << round;
    }
    // A killed install cannot tidy up after itself, so its staging folder may still be there until
    // this call.
    installer.clearInterruptedInstalls();
    EXPECT_EQ(QDir(library.documents.filePath("Documents")).entryList(QDir::AllEntries | QDir::Hidden |
                                                                        QDir::NoDotAndDotDot),
              (QStringList{"folders", "scenes"}));
    EXPECT_EQ(QDir(library.coordinator.scenesDirectory).entryList(QDir::AllEntries | QDir::Hidden |
                                                                    QDir::NoDotAndDotDot),
              QStringList{"Show"});
}

// A scene stored under this name could not last, because clearing leftovers removes the temporary
// archive of the same name from the scenes directory.
TEST_F(SceneInstallerTest, DestinationWithTheTemporaryArchiveNameIsRefused) {
    // Taking off the extension leaves "__temp__.zip.zip", and dropping a second "zip" leaves
    // "__temp__.zip", the reserved name.
    const QString renamed = work.filePath("__temp__.zip.zip.zip");
    ASSERT_TRUE(QFile::rename(sceneFile("reserved", playableEntries()), renamed));
    const QString name = SceneInstaller::sceneNameForFile(renamed);
    EXPECT_EQ(name, "__temp__.zip");
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(install(renamed, name));
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(QDir(library.coordinator.scenesDirectory).entryList(QDir::AllEntries | QDir::Hidden |
                                                                    QDir::NoDotAndDotDot),
              QStringList{});
}

TEST(SceneInstallerNameTest, KeepBothAppendsAltUntilTheNameIsFree) {
    testsupport::TempFolder folder;
    const QString show = folder.filePath("Show");
    // "Show" itself does not exist, yet " alt" is added: the suffix comes first and the search for
    // a free name after it.
    EXPECT_EQ(SceneInstaller::keepBothDestination(show), show + " alt");
    folder.write("Show alt", "a file counts too");
    QDir(folder.path()).mkdir("Show alt alt");
    // "Show alt" is taken by a file and "Show alt alt" by a folder, so the third try is the first
    // free one.
    EXPECT_EQ(SceneInstaller::keepBothDestination(show), show + " alt alt alt");
}

TEST(SceneInstallerNameTest, SceneNameDropsTheSceneFileExtensions) {
    // The two extensions come off in either order, but "backup" is neither and stays. A name that
    // is only ".vkoscene" is kept, since nothing would be left of it.
    const std::pair<const char*, const char*> cases[] = {
        {"/a/Show.vkoscene", "Show"},
        {"/a/Show.vkoscene.zip", "Show"},
        {"/a/Show.zip.vkoscene", "Show"},
        {"/a/Show.backup.zip", "Show.backup"},
        {"/a/Show", "Show"},
        {"/a/.vkoscene", ".vkoscene"},
    };
    for (const auto& [file, name] : cases) EXPECT_EQ(SceneInstaller::sceneNameForFile(file), name) << file;
}

}  // namespace
}  // namespace velkaro
