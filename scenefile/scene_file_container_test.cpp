#include "scenefile/scene_file_container.h"

#include "scenefile/zip.h"
#include "testsupport/file_size_limit.h"
#include "testsupport/temp_folder.h"

#include "build_settings.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace scenefile {
namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Sets an environment variable for one test and puts the previous state back.
class EnvironmentOverride {
public:
    EnvironmentOverride(const char* name, const QByteArray& value)
        : name_(name), wasSet_(qEnvironmentVariableIsSet(name)), previous_(qgetenv(name))
    {
        qputenv(name, value);
    }
    ~EnvironmentOverride()
    {
        if (wasSet_)
            qputenv(name_, previous_);
        else
            qunsetenv(name_);
    }

private:
    const char* name_;
    bool wasSet_;
    QByteArray previous_;
};

// A scene archive as the export writes it: the two fixed entries, encrypted with the archive password.
QString writeSceneArchive(const testsupport::TempFolder& folder)
{
    const QString archive = folder.filePath(QStringLiteral("plain.zip"));
    const EntryMap entries{{QStringLiteral("output.json"), folder.write(QStringLiteral("stage/output.json"), "{\n}\n")},
                           {QStringLiteral("Name"), folder.write(QStringLiteral("stage/name.txt"), "My Scene")}};
    EXPECT_TRUE(Zip::createArchive(entries, archive, archivePassword()));
    return archive;
}

TEST(SceneFileContainer, BuiltInSettingsMatchTheBuildConfiguration)
{
    EXPECT_EQ(archivePassword(), QString::fromLatin1(SCENEFILE_BUILD_PASSWORD));
    EXPECT_EQ(sceneFileScrambleKey(), SCENEFILE_BUILD_SCRAMBLE);
    EXPECT_EQ(sceneFileHeader(), QByteArray("QRV4"));
    EXPECT_EQ(legacySceneFileHeader(), QByteArray("QRV3"));
}

TEST(SceneFileContainer, CurrentFormIsTagPlusScrambledArchiveThatInfoZipOpens)
{
    testsupport::TempFolder folder;
    const QString archive = writeSceneArchive(folder);
    const QByteArray archiveBytes = readAll(archive);
    const QString sceneFile = folder.filePath(QStringLiteral("My Scene.vkoscene"));

    ASSERT_TRUE(writeSceneFile(archive, sceneFile, SceneFileForm::current));

    const QByteArray sceneBytes = readAll(sceneFile);
    ASSERT_EQ(sceneBytes.size(), archiveBytes.size() + 4);
    EXPECT_TRUE(sceneBytes.startsWith("QRV4"));
    QByteArray unscrambled = sceneBytes.mid(4);
    for (char& byte : unscrambled)
        byte = char(quint8(byte) ^ sceneFileScrambleKey());
    EXPECT_EQ(unscrambled, archiveBytes);
    EXPECT_NE(sceneBytes.mid(4), archiveBytes);

    const QString unscrambledPath = folder.write(QStringLiteral("check.zip"), unscrambled);
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-P"), archivePassword(), QStringLiteral("-p"), unscrambledPath, QStringLiteral("Name")});
    ASSERT_TRUE(unzip.waitForFinished(-1));
    EXPECT_EQ(unzip.exitCode(), 0);
    EXPECT_EQ(unzip.readAllStandardOutput(), "My Scene");
}

TEST(SceneFileContainer, LegacyFormIsTagPlusPlainArchive)
{
    testsupport::TempFolder folder;
    const QString archive = writeSceneArchive(folder);
    const QString sceneFile = folder.filePath(QStringLiteral("legacy.vkoscene"));

    ASSERT_TRUE(writeSceneFile(archive, sceneFile, SceneFileForm::legacy));

    EXPECT_EQ(readAll(sceneFile), QByteArray("QRV3") + readAll(archive));
}

TEST(SceneFileContainer, EveryFormExtractsInPlace)
{
    for (const SceneFileForm form : {SceneFileForm::current, SceneFileForm::legacy, SceneFileForm::bareArchive}) {
        testsupport::TempFolder folder;
        const QString sceneFile = folder.filePath(QStringLiteral("scene.vkoscene"));
        ASSERT_TRUE(writeSceneFile(writeSceneArchive(folder), sceneFile, form));
        EXPECT_EQ(detectSceneFileForm(sceneFile), form);

        ASSERT_TRUE(extractSceneFile(sceneFile, folder.filePath(QStringLiteral("scene")), true, archivePassword()));
        EXPECT_EQ(readAll(folder.filePath(QStringLiteral("scene/Name"))), "My Scene");
        EXPECT_EQ(readAll(folder.filePath(QStringLiteral("scene/output.json"))), "{\n}\n");
    }
}

TEST(SceneFileContainer, InPlaceExtractionTellsFileErrorsFromZipFailures)
{
    testsupport::TempFolder folder;
    const auto missing = extractSceneFile(folder.filePath(QStringLiteral("missing.vkoscene")), folder.path(), true, archivePassword());
    ASSERT_FALSE(missing);
    EXPECT_FALSE(missing.error().zipFailure);
    EXPECT_FALSE(missing.error().message.isEmpty());

    // The current tag over bytes that do not unscramble to an archive.
    const QString garbled = folder.write(QStringLiteral("garbled.vkoscene"), QByteArray("QRV4") + QByteArray(500, 'g'));
    const auto notAnArchive = extractSceneFile(garbled, folder.filePath(QStringLiteral("out")), true, archivePassword());
    ASSERT_FALSE(notAnArchive);
    ASSERT_TRUE(notAnArchive.error().zipFailure);
    EXPECT_EQ(notAnArchive.error().zipFailure->error, ZipError::unzipFail);
}

TEST(SceneFileContainer, WritingInPlaceReplacesTheArchive)
{
    testsupport::TempFolder folder;
    const QString archive = writeSceneArchive(folder);
    const QByteArray archiveBytes = readAll(archive);

    ASSERT_TRUE(writeSceneFile(archive, archive, SceneFileForm::legacy));

    EXPECT_EQ(readAll(archive), QByteArray("QRV3") + archiveBytes);
}

TEST(SceneFileContainer, FailedWriteKeepsThePreviousFile)
{
    testsupport::TempFolder folder;
    const QString previous = folder.write(QStringLiteral("scene.vkoscene"), "previous");

    EXPECT_FALSE(writeSceneFile(folder.filePath(QStringLiteral("missing.zip")), previous, SceneFileForm::current));
    EXPECT_FALSE(writeSceneFile(writeSceneArchive(folder), folder.filePath(QStringLiteral("no/such/x.vkoscene")),
                                SceneFileForm::current));

    EXPECT_EQ(readAll(previous), "previous");
}

TEST(SceneFileContainer, FullDiskKeepsThePreviousFile)
{
    testsupport::TempFolder folder;
    const QString previous = folder.write(QStringLiteral("scene.vkoscene"), "previous");
    const QString archive = writeSceneArchive(folder);
    {
        testsupport::ScopedFileSizeLimit fullDisk(64);
        EXPECT_FALSE(writeSceneFile(archive, previous, SceneFileForm::current));
    }
    EXPECT_EQ(readAll(previous), "previous");
}

EntryMap sceneEntries(const testsupport::TempFolder& folder)
{
    return {{QStringLiteral("output.json"), folder.write(QStringLiteral("stage/output.json"), "{\n}\n")},
            {QStringLiteral("Name"), folder.write(QStringLiteral("stage/name.txt"), "My Scene")}};
}

// Written in one pass, each form reads back as that form with the entries it was given.
TEST(SceneFileContainer, OnePassArchiveIsTheSceneFileOfItsForm)
{
    for (const SceneFileForm form : {SceneFileForm::current, SceneFileForm::legacy, SceneFileForm::bareArchive}) {
        testsupport::TempFolder folder;
        const QString sceneFile = folder.filePath(QStringLiteral("scene.vkoscene"));
        ASSERT_TRUE(Zip::createArchive(sceneEntries(folder), sceneFileTarget(sceneFile, form), archivePassword()));
        EXPECT_EQ(detectSceneFileForm(sceneFile), form);
        ASSERT_TRUE(extractSceneFile(sceneFile, folder.filePath(QStringLiteral("scene")), true, archivePassword()));
        EXPECT_EQ(readAll(folder.filePath(QStringLiteral("scene/Name"))), "My Scene");
        EXPECT_EQ(readAll(folder.filePath(QStringLiteral("scene/output.json"))), "{\n}\n");
    }
}

TEST(SceneFileContainer, FailedOnePassArchiveKeepsThePreviousFile)
{
    testsupport::TempFolder folder;
    const QString previous = folder.write(QStringLiteral("scene.vkoscene"), "previous");
    const auto target = sceneFileTarget(previous, SceneFileForm::current);
    EntryMap missingSource = sceneEntries(folder);
    missingSource[QStringLiteral("Gone.png")] = folder.filePath(QStringLiteral("gone.png"));
    EXPECT_FALSE(Zip::createArchive(missingSource, target, archivePassword()));
    {
        testsupport::ScopedFileSizeLimit fullDisk(64);
        EXPECT_FALSE(Zip::createArchive(sceneEntries(folder), target, archivePassword()));
    }
    EXPECT_EQ(readAll(previous), "previous");
}

TEST(SceneFileContainer, DetectsTheFormByCaseSensitiveTag)
{
    const std::vector<std::pair<QByteArray, SceneFileForm>> cases{
        {"QRV4\x01\x02", SceneFileForm::current}, {"QRV3PK\x03\x04", SceneFileForm::legacy},
        {"qrv4\x01\x02", SceneFileForm::bareArchive}, {"PK\x03\x04rest", SceneFileForm::bareArchive},
        {"QRV", SceneFileForm::bareArchive},      {"", SceneFileForm::bareArchive}};
    testsupport::TempFolder folder;
    for (const auto& [bytes, form] : cases) {
        const QString path = folder.write(QStringLiteral("f"), bytes);
        EXPECT_EQ(detectSceneFileForm(path), form) << bytes.toStdString();
    }
    EXPECT_FALSE(detectSceneFileForm(folder.filePath(QStringLiteral("missing"))));
}

TEST(SceneFileContainer, MaskExportBytesXorsEveryByte)
{
    const QByteArray bytes("\x00\x01\x7f\x80\xff", 5);
    const QByteArray masked = maskExportBytes(bytes);
    ASSERT_EQ(masked.size(), bytes.size());
    for (qsizetype index = 0; index < bytes.size(); ++index)
        EXPECT_EQ(quint8(masked[index]), quint8(bytes[index]) ^ sceneFileScrambleKey());
    EXPECT_EQ(maskExportBytes(masked), bytes);
    EXPECT_TRUE(maskExportBytes({}).isEmpty());
}

TEST(SceneFileContainer, ValidEnvironmentOverridesWin)
{
    const EnvironmentOverride password("VELKARO_SCENE_PASSWORD", "Other~Pass 1234");
    const EnvironmentOverride scramble("VELKARO_SCENE_SCRAMBLE", "7");
    EXPECT_EQ(archivePassword(), QStringLiteral("Other~Pass 1234"));
    EXPECT_EQ(sceneFileScrambleKey(), 7);
}

TEST(SceneFileContainer, InvalidOverridesAreIgnoredWithoutShowingTheirValue)
{
    const std::vector<std::pair<const char*, QByteArray>> cases{{"VELKARO_SCENE_PASSWORD", "short-secret-7"},
                                                               {"VELKARO_SCENE_PASSWORD", "fifteen-chars-\x01"},
                                                               {"VELKARO_SCENE_SCRAMBLE", "256"},
                                                               {"VELKARO_SCENE_SCRAMBLE", "secret12x"}};
    for (const auto& [variable, value] : cases) {
        const EnvironmentOverride override(variable, value);
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(archivePassword(), QString::fromLatin1(SCENEFILE_BUILD_PASSWORD));
        EXPECT_EQ(sceneFileScrambleKey(), SCENEFILE_BUILD_SCRAMBLE);
        const std::string output = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
        EXPECT_NE(output.find(variable), std::string::npos);
        EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 1);
        EXPECT_EQ(output.find(value.toStdString()), std::string::npos);
    }
}

}  // namespace
}  // namespace scenefile
