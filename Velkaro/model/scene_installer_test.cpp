#include "Velkaro/model/scene_installer.h"
#include "Velkaro/model/test_scene_fixture.h"
#include "scenefile/scene_file_container.h"
#include "scenefile/zip.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using testing::TestLibrary;

// Every file below a folder, as relative paths.
QStringList filesBelow(const QString& folder) {
    QStringList files;
    QDirIterator walk(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (walk.hasNext()) files.append(QDir(folder).relativeFilePath(walk.next()));
    files.sort();
    return files;
}

class SceneInstallerTest : public ::testing::Test {
protected:
    // A scene file made by hand: the given entries zipped, then wrapped in the given form.
    QString sceneFile(const QString& name, const scenefile::EntryMap& entries,
                      scenefile::SceneFileForm form = scenefile::SceneFileForm::current,
                      const std::optional<QString>& password = scenefile::archivePassword()) {
        const QString archive = work.filePath(name + ".zip");
        EXPECT_TRUE(scenefile::Zip::createArchive(entries, archive, password));
        const QString file = work.filePath(name + ".vkoscene");
        EXPECT_TRUE(scenefile::writeSceneFile(archive, file, form));
        return file;
    }

    QString source(const QString& name, const QByteArray& bytes) { return work.write("sources/" + name, bytes); }

    scenefile::EntryMap playableEntries(const char* labelTag = "") {
        return {{"output.json", source("output.json", testing::oneCueDescription(labelTag))},
                {"Images/p.png", source("p.png", "picture")}};
    }

    std::expected<QString, InstallAlert> install(const QString& file, const QString& sceneName = "Show") {
        return installer.installScene(file, QDir(library.coordinator.scenesDirectory).filePath(sceneName));
    }

    testsupport::TempFolder work;
    TestLibrary library;
    SceneInstaller installer{library.coordinator};
};

TEST_F(SceneInstallerTest, EveryContainerFormInstallsTheSameFolder) {
    const scenefile::SceneFileForm forms[] = {scenefile::SceneFileForm::current, scenefile::SceneFileForm::legacy,
                                              scenefile::SceneFileForm::bareArchive};
    int index = 0;
    for (const auto form : forms) {
        const QString name = QStringLiteral("Form%1").arg(index++);
        const auto installed = install(sceneFile(name, playableEntries(), form), name);
        ASSERT_TRUE(installed) << installed.error().message.toStdString();
        EXPECT_EQ(filesBelow(*installed), (QStringList{"Images/p.png", "output.json"}));
        EXPECT_EQ(Scene(*installed).cues.size(), 1u);
    }
    EXPECT_EQ(library.coordinator.recents().names(), (QStringList{"Form2", "Form1", "Form0"}));
    EXPECT_FALSE(QFileInfo::exists(library.coordinator.scenesDirectory + "/__temp__.zip"));
    EXPECT_EQ(filesBelow(library.documents.filePath("Documents")).filter(".install").size(), 0);
}

TEST_F(SceneInstallerTest, HostileFilesInstallNothingOutsideTheLibrary) {
    testsupport::TempFolder outside;
    const QString playable = work.write("sources/ok.json", testing::oneCueDescription());
    QFile damagedSource(work.filePath("sources/big.bin"));
    ASSERT_TRUE(damagedSource.open(QIODevice::WriteOnly));
    for (int i = 0; i < 20000; ++i) damagedSource.write(QByteArray::number(i * 7919));
    damagedSource.close();
    const QString damagedArchive = work.filePath("damaged.zip");
    ASSERT_TRUE(scenefile::Zip::createArchive({{"output.json", playable}, {"Images/big.bin", damagedSource.fileName()}},
                                              damagedArchive, scenefile::archivePassword()));
    QFile damaged(damagedArchive);
    ASSERT_TRUE(damaged.open(QIODevice::ReadWrite));
    QByteArray bytes = damaged.readAll();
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
        if (!installed) {
            EXPECT_EQ(installed.error().message, SceneInstaller::decodeFailureText) << c.name.toStdString();
            EXPECT_FALSE(QFileInfo::exists(QDir(library.coordinator.scenesDirectory).filePath(destination)));
        } else {
            EXPECT_EQ(filesBelow(*installed), QStringList{"output.json"}) << c.name.toStdString();
        }
    }
    EXPECT_TRUE(filesBelow(outside.path()).isEmpty());
    // Nothing left beside the library's own directories and preferences.
    EXPECT_EQ(QDir(library.documents.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{"Documents", "preferences.ini"}));
    EXPECT_EQ(
        QDir(library.documents.filePath("Documents")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        (QStringList{"folders", "scenes"}));
    EXPECT_EQ(library.coordinator.recents().names(), (QStringList{"Scene absolute entry", "Scene parent entry"}));
    EXPECT_FALSE(QFileInfo::exists(work.filePath("x")));
    EXPECT_FALSE(QFileInfo::exists(work.filePath("evil")));
}

TEST_F(SceneInstallerTest, UnreadableFileAndBadDestinationsGiveTheirOwnAlert) {
    ::testing::internal::CaptureStderr();
    const auto missing = install(work.filePath("missing.vkoscene"));
    const auto intoScenes =
        installer.installScene(sceneFile("a", playableEntries()), library.coordinator.scenesDirectory);
    const auto dotName = install(sceneFile("b", playableEntries()), ".");
    const QString printed = QString::fromStdString(::testing::internal::GetCapturedStderr());
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.error().message, SceneInstaller::decodeFailureText);
    EXPECT_FALSE(missing.error().message.isEmpty());
    EXPECT_TRUE(printed.contains(missing.error().message));
    EXPECT_FALSE(intoScenes);
    EXPECT_FALSE(dotName);
    EXPECT_TRUE(QFileInfo(library.coordinator.scenesDirectory).isDir());
    EXPECT_TRUE(library.coordinator.recents().names().isEmpty());
}

TEST_F(SceneInstallerTest, ExpiredSceneIsRefusedAndNotRecorded) {
    const QString expired = work.write("sources/expired.json", R"({"ExportAppVersion": "1015",
        "ExportDate": "2021\/03\/02", "Cues": [{"TypeTag": "Wait"}]})");
    const auto installed = install(sceneFile("old", {{"output.json", expired}}));
    ASSERT_FALSE(installed);
    EXPECT_EQ(installed.error().message, SceneInstaller::expiredSceneText);
    EXPECT_TRUE(library.coordinator.recents().names().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(library.coordinator.scenesDirectory + "/Show"));
}

TEST_F(SceneInstallerTest, ReimportKeepsSelectionsOtherFilesAndSurvivesFailure) {
    const auto first = install(sceneFile("v1", playableEntries("A")));
    ASSERT_TRUE(first);
    Scene scene(*first);
    scene.cues[0]->selected = false;
    ASSERT_TRUE(scene.save());
    library.documents.write("Documents/scenes/Show/Images/mine.png", "kept");

    ASSERT_TRUE(install(sceneFile("v2", playableEntries("A"))));
    EXPECT_FALSE(Scene(*first).cues[0]->selected);
    EXPECT_TRUE(QFileInfo::exists(*first + "/Images/mine.png"));

    // A failed re-import leaves the installed scene as it was.
    EXPECT_FALSE(install(work.write("broken.vkoscene", "QRV4broken")));
    EXPECT_FALSE(Scene(*first).cues[0]->selected);
    EXPECT_EQ(filesBelow(*first), (QStringList{"Images/mine.png", "Images/p.png", "output.json"}));

    // Changed cues: the file's selection counts.
    ASSERT_TRUE(install(sceneFile("v3", playableEntries("B"))));
    EXPECT_TRUE(Scene(*first).cues[0]->selected);
    EXPECT_EQ(library.coordinator.recents().names(), QStringList{"Show"});
}

TEST_F(SceneInstallerTest, LeftoverTemporaryArchiveIsRemovedAndExportsReimport) {
    library.documents.write("Documents/scenes/__temp__.zip", "left over");
    const auto installed = install(sceneFile("s", playableEntries()));
    ASSERT_TRUE(installed);
    EXPECT_FALSE(QFileInfo::exists(library.coordinator.scenesDirectory + "/__temp__.zip"));

    const auto exported = library.coordinator.exportScene(Scene(*installed));
    ASSERT_TRUE(exported);
    const auto again = install(*exported, "Again");
    QFile::remove(*exported);
    ASSERT_TRUE(again);
    EXPECT_EQ(filesBelow(*again), filesBelow(*installed));
}

TEST(SceneInstallerNameTest, KeepBothAppendsAltUntilTheNameIsFree) {
    testsupport::TempFolder folder;
    const QString show = folder.filePath("Show");
    EXPECT_EQ(SceneInstaller::keepBothDestination(show), show + " alt");
    folder.write("Show alt", "a file counts too");
    QDir(folder.path()).mkdir("Show alt alt");
    EXPECT_EQ(SceneInstaller::keepBothDestination(show), show + " alt alt alt");
}

TEST(SceneInstallerNameTest, SceneNameDropsTheSceneFileExtensions) {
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
