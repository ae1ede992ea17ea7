/*
 * Exports small scenes to a temporary folder and checks the result from outside, by unpacking it
 * with the system's unzip. The fixture builds a scene with one extra cue, call, whose file
 * settings the tests point at files, folders, links and pipes. A ScriptedQuestion stands in for
 * the author and CapturedErrors for the alerts, so a test can check what was asked and shown as
 * well as what was written. Tests that expect no question answer with cancel, which makes an
 * unexpected question fail the export.
 */
#include "Orbisk/app/app_delegate.h"

#include "Orbisk/model/cue_test_support.h"
#include "Orbisk/model/scene.h"
#include "Orbisk/model/scene_description.h"
#include "Orbisk/model/table_data_setting.h"
#include "scenefile/description_bounds.h"
#include "scenefile/scene_file_container.h"
#include "testsupport/temp_folder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <thread>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace orbisk {
namespace {

// A file that cannot be opened reads as empty, so a missing entry and an empty one look the same
// here. Tests that care about the difference look at the list of entries.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Answers every question the same way and remembers what was asked.
class ScriptedQuestion : public MissingFileQuestion {
public:
    explicit ScriptedQuestion(Answer answer) : answer_(std::move(answer)) {}
    Answer ask(const QString& message, const QString& missingPath) override {
        // Kept before answering, so that a test can tell how often it was asked and about which
        // path; the path is part of the message.
        messages << message;
        return answer_;
    }
    QStringList messages;

private:
    Answer answer_;
};

// Errors and notices are kept apart, so a test can expect a notice and still require that nothing
// failed.
class CapturedErrors : public ErrorReporter {
public:
    void showError(const QString& message) override { messages << message; }
    void showNotice(const QString& message) override { notices << message; }
    QStringList messages, notices;
};

// Unpacks a scene file with the system's unzip, independently of our own reader.
class Unpacked {
public:
    // The first four bytes are the tag and the rest is the archive. In the current form the
    // archive has to go through maskExportBytes before unzip can read it; in the legacy form it is
    // plain.
    Unpacked(const testsupport::TempFolder& temp, const QString& sceneFile, bool legacy) {
        const QByteArray bytes = readAll(sceneFile);
        tag = bytes.left(4);
        const QByteArray archive = legacy ? bytes.mid(4) : scenefile::maskExportBytes(bytes.mid(4));
        const QString zipPath = temp.write("unpacked.zip", archive);
        folder = temp.filePath("unpacked");
        QProcess unzip;
        // With -o unzip overwrites without asking, which matters because several tests unpack more
        // than once into the same folder and nobody is there to answer a prompt.
        unzip.start("unzip", {"-o", "-P", scenefile::archivePassword(), zipPath, "-d", folder});
        // -1 waits without a time limit, so the exit code is read after unzip has ended.
        unzip.waitForFinished(-1);
        exitCode = unzip.exitCode();
        QProcess list;
        // The names are listed from the archive, not from the folder, where files of an earlier
        // unpacking may still lie. -Z1 prints one name a line.
        list.start("unzip", {"-Z1", zipPath});
        list.waitForFinished(-1);
        entries = QString::fromUtf8(list.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        // Sorted, so the tests do not depend on the order of packing. Capitals sort before small
        // letters, which puts output.json after Name and Texts in the expected lists.
        entries.sort();
    }
    // Reads from the unpacked folder, so a file left by an earlier unpacking of the same test
    // would be found too; whether an entry was packed is told by entries.
    QByteArray entry(const QString& name) const { return readAll(folder + "/" + name); }

    QByteArray tag;
    QString folder;
    int exitCode = -1;
    QStringList entries;
};

class AppDelegateTest : public ::testing::Test {
protected:
    // The test cues are installed before a cue is made from them. The new scene already exports
    // three cues of its own, so call is the fourth, at index 3.
    void SetUp() override {
        testcues::installTestCues();
        scene = Scene::make();
        call = makeCue<testcues::CallCue>();
        scene->insertCues(call);
    }

    // settingName must name a file setting of call, since the cast is used without a test. An
    // asset folder such as "Photos" is chosen in the same way as a file.
    void choose(const QString& settingName, const QString& path) {
        std::dynamic_pointer_cast<FileSetting>(call->settingNamed(settingName))
            ->setAuthoringPath(QUrl::fromLocalFile(path));
    }

    // Each delegate gets a new question with an empty list of messages, while errors is shared by
    // all delegates of a test and adds up until the test clears it.
    AppDelegate delegateAnswering(MissingFileQuestion::Answer answer) {
        question = std::make_shared<ScriptedQuestion>(std::move(answer));
        return AppDelegate(question, errors);
    }

    testsupport::TempFolder temp;
    ScenePtr scene;
    CuePtr call;
    std::shared_ptr<ScriptedQuestion> question;
    std::shared_ptr<CapturedErrors> errors = std::make_shared<CapturedErrors>();
};

TEST_F(AppDelegateTest, ExportedSceneFileOpensWithTheArchivePassword) {
    choose("Image file", temp.write("media/photo.png", "image bytes"));
    choose("Script file", temp.write("media/script.txt", "script"));
    temp.write("media/Photos/one.jpg", "1");
    temp.write("media/Photos/sub/two.jpg", "2");
    choose("Photos", temp.filePath("media/Photos"));
    // All chosen files exist, so no question is expected; if one came, cancel would stop the
    // export and the assertion in the loop would fail.
    AppDelegate delegate = delegateAnswering({MissingFileQuestion::Button::cancel, {}});

    // The same scene is exported in both forms, and the contents must be equal but for the tag and
    // the name.
    for (bool legacy : {false, true}) {
        const QString destination = temp.filePath(legacy ? "old_show.vkoscene" : "a_b.vkoscene");
        ASSERT_TRUE(delegate.exportScene(destination, *scene, legacy));
        Unpacked unpacked(temp, destination, legacy);
        EXPECT_EQ(unpacked.tag, legacy ? "QRV3" : "QRV4");
        EXPECT_EQ(unpacked.exitCode, 0);
        // Files in a chosen folder keep their path below it: sub/two.jpg in Photos becomes
        // Assets/Photos/sub/two.jpg. Single files go by the kind of their setting, to Images or
        // Texts.
        EXPECT_EQ(unpacked.entries, (QStringList{"Assets/Photos/one.jpg", "Assets/Photos/sub/two.jpg",
                                                 "Images/photo.png", "Name", "Texts/script.txt", "output.json"}));
        EXPECT_EQ(unpacked.entry("Name"), legacy ? "old_show" : "a_b");
        EXPECT_EQ(unpacked.entry("Images/photo.png"), "image bytes");
        EXPECT_EQ(unpacked.entry("Assets/Photos/sub/two.jpg"), "2");
        auto description = foundation::parseJson(unpacked.entry("output.json"));
        ASSERT_TRUE(description.has_value());
        // Three cues of the scene itself and call.
        EXPECT_EQ(description->toObject().array("Cues")->size(), 4u);
        EXPECT_EQ(description->toObject().string("ExportAppVersion"), orbiskBuildVersion());
    }
    EXPECT_TRUE(question->messages.isEmpty());
    EXPECT_TRUE(errors->messages.isEmpty());
}

// A linked file in an asset folder travels as the file it points to, and the export says so in one line
// naming the entry and its target; a linked folder is followed into by no export, and a line names it
// with its target; the folder's own files travel unchanged and are not named, and the linked ones stay.
TEST_F(AppDelegateTest, LinksInAnAssetFolderAreSaidFilesTravellingAsTheirTargetsFoldersLeftOut) {
    temp.write("media/Photos/one.jpg", "1");
    const QString target = temp.write("elsewhere/target.jpg", "far");
    // Writing a file creates its folder, and absolutePath then gives that folder, the target of
    // the second link.
    const QString targetFolder = QFileInfo(temp.write("elsewhere/folder/inside.jpg", "in")).absolutePath();
    ASSERT_EQ(::symlink(target.toLocal8Bit().constData(), temp.filePath("media/Photos/link.jpg").toLocal8Bit().constData()), 0);
    ASSERT_TRUE(QDir().mkpath(temp.filePath("media/Photos/sub")));
    // The linked folder lies one level down, so the export has to notice it while walking through
    // sub and not just at the top of Photos.
    ASSERT_EQ(::symlink(targetFolder.toLocal8Bit().constData(), temp.filePath("media/Photos/sub/linked").toLocal8Bit().constData()), 0);
    choose("Photos", temp.filePath("media/Photos"));
    AppDelegate delegate = delegateAnswering({MissingFileQuestion::Button::cancel, {}});
    const QString destination = temp.filePath("linked.vkoscene");
    ASSERT_TRUE(delegate.exportScene(destination, *scene, false));
    Unpacked unpacked(temp, destination, false);
    EXPECT_EQ(unpacked.entry("Assets/Photos/link.jpg"), "far");
    EXPECT_EQ(unpacked.entry("Assets/Photos/one.jpg"), "1");
    EXPECT_FALSE(unpacked.entries.contains("Assets/Photos/sub/linked/inside.jpg"));
    // The notice about files comes before the one about folders. The targets are compared as
    // canonical paths because the temporary folder may itself be reached through a link.
    EXPECT_EQ(errors->notices, (QStringList{"1 linked file is exported as what it points to: Assets/Photos/link.jpg (" +
                                                QFileInfo(target).canonicalFilePath() + ")",
                                            "1 linked folder is left out, since an export follows no linked folder: "
                                            "Assets/Photos/sub/linked (" + QFileInfo(targetFolder).canonicalFilePath() + ")"}));
    EXPECT_TRUE(errors->messages.isEmpty());
    // The export reads the author's folder and must leave both the link and what it points to in
    // place.
    EXPECT_TRUE(QFileInfo(temp.filePath("media/Photos/sub/linked")).isSymLink());
    EXPECT_TRUE(QFileInfo::exists(QDir(targetFolder).filePath("inside.jpg")));
}

// The preview packs on a worker thread after the scene was read: the prepared export carries everything it needs,
// even once the scene has changed, and its staging folder goes with it.
TEST_F(AppDelegateTest, APreparedExportPacksOnAnotherThreadWhatTheSceneHeldWhenItWasRead) {
    choose("Image file", temp.write("media/photo.png", "image bytes"));
    AppDelegate delegate = delegateAnswering({MissingFileQuestion::Button::cancel, {}});
    const QString destination = temp.filePath("preview.vkoscene");
    auto prepared = delegate.prepareExport(destination, *scene, false);
    ASSERT_TRUE(prepared.has_value());
    // Chosen after preparing and before packing: the archive must still hold photo.png, which
    // shows that pack does not go back to the scene.
    choose("Image file", temp.write("media/other.png", "other bytes"));
    // Starts as an error, so that a worker that never assigned a result could not pass for a
    // success.
    std::expected<void, QString> packed = std::unexpected(QStringLiteral("never ran"));
    std::thread worker([&] {
        packed = prepared->pack();
        // Destroys the prepared export on the worker too, so its staging folder is removed there
        // and is gone by the time the test looks.
        prepared.reset();
    });
    // packed and prepared are shared with the worker without a lock, so they are read again only
    // after the join.
    worker.join();
    ASSERT_TRUE(packed.has_value()) << packed.error().toStdString();
    Unpacked unpacked(temp, destination, false);
    EXPECT_EQ(unpacked.exitCode, 0);
    EXPECT_EQ(unpacked.entry("Images/photo.png"), "image bytes");
    EXPECT_FALSE(unpacked.entries.contains("Images/other.png"));
    EXPECT_TRUE(QDir(AppDelegate::stagingFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty())
        << "the staging folder went with the prepared export";

    // A pack that cannot write gives its error instead of a scene file.
    auto unwritable = delegate.prepareExport(temp.filePath("no/such/folder/x.vkoscene"), *scene, false);
    // Preparing succeeds although the folder no/such/folder does not exist, because the
    // destination is first written to in pack.
    ASSERT_TRUE(unwritable.has_value());
    EXPECT_FALSE(unwritable->pack().has_value());
    EXPECT_TRUE(errors->messages.isEmpty()) << "packing reports to its caller, not in an alert";
}

TEST_F(AppDelegateTest, MissingFileAnswers) {
    // Only the path is made; no file is written there.
    const QString missing = temp.filePath("media/gone.png");
    choose("Image file", missing);
    const QString picked = temp.write("elsewhere/picked.png", "picked bytes");
    const QString destination = temp.filePath("show.vkoscene");

    {
        AppDelegate delegate = delegateAnswering({MissingFileQuestion::Button::ok, picked});
        ASSERT_TRUE(delegate.exportScene(destination, *scene, false));
        // The question is asked once and names the full path of the missing file, not its entry.
        EXPECT_EQ(question->messages, QStringList{"Please locate missing file: " + missing});
        Unpacked unpacked(temp, destination, false);
        // The entry keeps the name gone.png, which the description uses, while its bytes come from
        // picked.png.
        EXPECT_EQ(unpacked.entries, (QStringList{"Images/gone.png", "Name", "output.json"}));
        EXPECT_EQ(unpacked.entry("Images/gone.png"), "picked bytes");
    }
    {
        AppDelegate delegate = delegateAnswering({MissingFileQuestion::Button::ignore, {}});
        ASSERT_TRUE(delegate.exportScene(destination, *scene, false));
        Unpacked unpacked(temp, destination, false);
        EXPECT_EQ(unpacked.entries, (QStringList{"Name", "output.json"}));
        // Ignore leaves out the file but not its mention: the description was made before the
        // question was asked.
        EXPECT_TRUE(unpacked.entry("output.json").contains("gone.png"));
    }
    {
        // The file written by the ignored round above, which a cancelled export must leave byte
        // for byte as it was.
        const QByteArray previous = readAll(destination);
        AppDelegate delegate = delegateAnswering({MissingFileQuestion::Button::cancel, {}});
        EXPECT_FALSE(delegate.exportScene(destination, *scene, false));
        EXPECT_EQ(readAll(destination), previous);
        // With no earlier file at the destination, cancel must not create one either.
        EXPECT_FALSE(delegate.exportScene(temp.filePath("never.vkoscene"), *scene, false));
        EXPECT_FALSE(QFile::exists(temp.filePath("never.vkoscene")));
    }
    EXPECT_TRUE(errors->messages.isEmpty());
    EXPECT_EQ(MissingFileQuestion::buttonTitle(MissingFileQuestion::Button::ok), "OK");
    EXPECT_EQ(MissingFileQuestion::buttonTitle(MissingFileQuestion::Button::ignore), "Ignore");
    EXPECT_EQ(MissingFileQuestion::buttonTitle(MissingFileQuestion::Button::cancel), "Cancel");
}

TEST_F(AppDelegateTest, UnwritableDestinationShowsTheErrorAndKeepsNothingHalfWritten) {
    AppDelegate delegate = delegateAnswering({MissingFileQuestion::Button::ignore, {}});
    const QString destination = temp.filePath("no-such-folder/show.vkoscene");
    // The scene has no files chosen, so nothing is asked; the failure comes from packing into a
    // folder that does not exist, and exportScene shows it once.
    EXPECT_FALSE(delegate.exportScene(destination, *scene, false));
    EXPECT_EQ(errors->messages.size(), 1);
    EXPECT_FALSE(QFile::exists(destination));

    EXPECT_FALSE(delegate.makeInstructionsText(destination, *scene));
    // One error from the export and one from the instruction sheet, since the list was not cleared
    // in between.
    EXPECT_EQ(errors->messages.size(), 2);
}

// A chosen folder that is gone is asked about as a missing file is; ignored it is left out, cancelled
// the export stops.
TEST_F(AppDelegateTest, AMissingFolderIsAskedAboutNotLeftOutInSilence) {
    // path gives the folder of the written file. It has to exist at first so that it can be chosen
    // like any folder, and is removed afterwards.
    const QString photos = QFileInfo(temp.write("media/Photos/one.jpg", "1")).path();
    choose("Photos", photos);
    QDir(photos).removeRecursively();
    for (const auto button : {MissingFileQuestion::Button::ignore, MissingFileQuestion::Button::cancel}) {
        AppDelegate delegate = delegateAnswering({button, {}});
        const QString destination = temp.filePath(button == MissingFileQuestion::Button::ignore ? "ignored.vkoscene" : "cancelled.vkoscene");
        // Ignore must give true and cancel false, so one comparison covers both rounds.
        EXPECT_EQ(delegate.exportScene(destination, *scene, false), button == MissingFileQuestion::Button::ignore);
        // Asked exactly once for the folder itself, not again for the files it used to hold.
        EXPECT_EQ(question->messages, QStringList{MissingFileQuestion::messageFor(photos)});
    }
}

// A scene the player would refuse is no export: more cues than the shared bound is an error, and nothing
// is written.
TEST_F(AppDelegateTest, ASceneOverTheSharedBoundIsRefusedWithAClearError) {
    AppDelegate delegate = delegateAnswering({MissingFileQuestion::Button::ignore, {}});
    // The scene exports four cues so far: its own three and the call.
    for (qint64 i = 4; i < scenefile::DescriptionBounds::maximumCues; ++i) scene->insertCues(makeCue<testcues::CallCue>());
    const QString fits = temp.filePath("fits.vkoscene");
    // The scene now has exactly maximumCues cues, and the bound itself is still allowed.
    ASSERT_TRUE(delegate.exportScene(fits, *scene, false)) << errors->messages.join('\n').toStdString();
    // One cue more makes maximumCues + 1, the smallest number that must be refused.
    scene->insertCues(makeCue<testcues::CallCue>());
    const QString over = temp.filePath("over.vkoscene");
    EXPECT_FALSE(delegate.exportScene(over, *scene, false));
    ASSERT_EQ(errors->messages.size(), 1);
    // The message has to name the bound, so the author learns how far the scene must shrink.
    EXPECT_TRUE(errors->messages[0].contains(QStringLiteral("at most %1").arg(scenefile::DescriptionBounds::maximumCues)))
        << errors->messages[0].toStdString();
    EXPECT_FALSE(QFile::exists(over));
}

// A device, a pipe or a folder named as a media file never reaches the archive (reading /dev/zero
// or a pipe would never end): it is asked for as missing, and the export completes.
TEST_F(AppDelegateTest, OnlyRegularFilesArePacked) {
    const QString pipe = temp.filePath("media/pipe.png");
    QDir().mkpath(temp.filePath("media"));
    // Opening a pipe for reading waits for a writer, and none ever comes here: an export that
    // tried to read it would hang instead of failing.
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // The folder has the ending of an image, so its name alone does not give it away.
    const QString folder = temp.filePath("media/folder.png");
    QDir().mkpath(folder);
    const QString destination = temp.filePath("show.vkoscene");
    for (const QString& special : {QStringLiteral("/dev/zero"), QStringLiteral("/dev/urandom"), pipe, folder}) {
        // Images and scripts are tried one at a time, as the rule must hold for both kinds of
        // setting.
        for (const char* setting : {"Image file", "Script file"}) {
            choose(setting, special);
            AppDelegate delegate = delegateAnswering({MissingFileQuestion::Button::ignore, {}});
            ASSERT_TRUE(delegate.exportScene(destination, *scene, false)) << special.toStdString();
            EXPECT_EQ(question->messages, QStringList{"Please locate missing file: " + special});
            EXPECT_EQ(Unpacked(temp, destination, false).entries, (QStringList{"Name", "output.json"}));
            // Cleared so that the next round has a single special file; otherwise two questions
            // would be asked where one is expected.
            std::dynamic_pointer_cast<FileSetting>(call->settingNamed(setting))->setAuthoringPath(std::nullopt);
        }
    }

    // Inside an asset folder only the regular files travel.
    temp.write("Photos/one.jpg", "1");
    ASSERT_EQ(mkfifo(QFile::encodeName(temp.filePath("Photos/pipe.jpg")).constData(), 0600), 0);
    choose("Photos", temp.filePath("Photos"));
    // The pipe beside one.jpg is passed over without a question, unlike one chosen by itself:
    // asking would meet cancel and stop the export.
    AppDelegate delegate = delegateAnswering({MissingFileQuestion::Button::cancel, {}});
    ASSERT_TRUE(delegate.exportScene(destination, *scene, false));
    EXPECT_EQ(Unpacked(temp, destination, false).entries, (QStringList{"Assets/Photos/one.jpg", "Name", "output.json"}));
}

// Files of one name from different folders travel under distinct entry names, and each
// setting's "FileName" names its own; one file chosen twice travels once.
TEST_F(AppDelegateTest, FilesOfOneNameTravelUnderDistinctNames) {
    const auto second = makeCue<testcues::CallCue>();
    const auto third = makeCue<testcues::CallCue>();
    scene->insertCues(second);
    scene->insertCues(third);
    // Does for a given cue what choose does for call; the name must again be that of a file
    // setting.
    const auto fileOf = [](const CuePtr& cue, const char* name) {
        return std::dynamic_pointer_cast<FileSetting>(cue->settingNamed(name));
    };
    fileOf(call, "Image file")->setAuthoringPath(QUrl::fromLocalFile(temp.write("a/same.png", "first")));
    fileOf(second, "Image file")->setAuthoringPath(QUrl::fromLocalFile(temp.write("b/same.png", "second")));
    // The same path as the first cue's image, so both settings must share one entry and not get a
    // same-3.png.
    fileOf(third, "Image file")->setAuthoringPath(QUrl::fromLocalFile(temp.filePath("a/same.png")));
    // Has the name of the images but goes to Texts, where nothing else is called same.png, so it
    // needs no number.
    fileOf(second, "Script file")->setAuthoringPath(QUrl::fromLocalFile(temp.write("c/same.png", "text")));
    temp.write("a/Photos/x.jpg", "ax");
    temp.write("b/Photos/x.jpg", "bx");
    fileOf(call, "Photos")->setAuthoringPath(QUrl::fromLocalFile(temp.filePath("a/Photos")));
    // For folders the number goes on the folder and not on the files in it: the second x.jpg is
    // Assets/Photos-2/x.jpg.
    fileOf(second, "Photos")->setAuthoringPath(QUrl::fromLocalFile(temp.filePath("b/Photos")));
    AppDelegate delegate = delegateAnswering({MissingFileQuestion::Button::cancel, {}});
    const QString destination = temp.filePath("show.vkoscene");
    ASSERT_TRUE(delegate.exportScene(destination, *scene, false));

    Unpacked unpacked(temp, destination, false);
    // The numbered names come first because a hyphen sorts before both the slash and the dot.
    EXPECT_EQ(unpacked.entries, (QStringList{"Assets/Photos-2/x.jpg", "Assets/Photos/x.jpg", "Images/same-2.png",
                                             "Images/same.png", "Name", "Texts/same.png", "output.json"}));
    EXPECT_EQ(unpacked.entry("Images/same.png"), "first");
    EXPECT_EQ(unpacked.entry("Images/same-2.png"), "second");
    EXPECT_EQ(unpacked.entry("Assets/Photos-2/x.jpg"), "bx");
    const auto description = foundation::parseJson(unpacked.entry("output.json"));
    ASSERT_TRUE(description.has_value());
    const auto& cues = *description->toObject().array("Cues");
    ASSERT_EQ(cues.size(), 6u);
    // Finds the "FileName" a cue's setting was exported with. "none" means the cue has no such
    // setting and "?" that the setting carries no file name, so a failed comparison tells which it
    // was.
    const auto fileName = [&cues](size_t cue, const QString& setting) {
        for (const auto& record : *cues[cue].toObject().array("Settings")) {
            if (record.toObject().string("SettingName") == setting)
                return record.toObject().object("SettingType")->string("FileName").value_or("?");
        }
        return QStringLiteral("none");
    };
    // Indexes 0 to 2 are the scene's own cues, so call, second and third are 3, 4 and 5. Cue 5
    // chose the same file as cue 3 and gives the same name.
    EXPECT_EQ(fileName(3, "Image file"), "same.png");
    EXPECT_EQ(fileName(4, "Image file"), "same-2.png");
    EXPECT_EQ(fileName(5, "Image file"), "same.png");
    EXPECT_EQ(fileName(4, "Script file"), "same.png");
    EXPECT_EQ(fileName(3, "Photos"), "Photos");
    EXPECT_EQ(fileName(4, "Photos"), "Photos-2");
    // The names belong to that export only.
    EXPECT_EQ(fileOf(second, "Image file")->exportFileName(), "same.png");
}

// An export writes its tables into a folder of its own: a table of the same name that another
// export writes at the same time is neither replaced nor packed.
TEST_F(AppDelegateTest, TablesAreStagedInTheExportsOwnFolder) {
    auto table = TableDataSetting::initWithColumnNames({"Name"});
    // One row with a name and one empty row; the exported text is expected to be just "Ann".
    table->setDataList({{"Ann"}, {""}});
    call->addSetting(Setting::initWithName("Cast", table));
    const QString caches = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    // Another file with the table's name, placed in the Orbisk cache folder above the staging
    // folder, as if a different export had written it.
    const QString othersTable = QDir(caches).filePath("Orbisk/" + table->name());
    QDir().mkpath(QFileInfo(othersTable).absolutePath());
    QFile planted(othersTable);
    ASSERT_TRUE(planted.open(QIODevice::WriteOnly));
    planted.write("another scene's table");
    // Closing writes out the buffered bytes, which the comparison at the end reads through a
    // second file object.
    planted.close();

    AppDelegate delegate = delegateAnswering({MissingFileQuestion::Button::cancel, {}});
    const QString destination = temp.filePath("show.vkoscene");
    ASSERT_TRUE(delegate.exportScene(destination, *scene, false));
    // Had the export picked up the planted file, this entry would hold the other scene's text.
    EXPECT_EQ(Unpacked(temp, destination, false).entry("Texts/" + table->name()), "Ann");
    EXPECT_EQ(readAll(othersTable), "another scene's table");
    EXPECT_TRUE(QDir(AppDelegate::stagingFolder()).isEmpty()) << "the staging folder goes with its export";
}

// The description, the name and the tables an export makes go into the scene file from memory: preparing
// writes no file of its own.
TEST_F(AppDelegateTest, APreparedExportHoldsTheTextsItMakesInMemory) {
    auto table = TableDataSetting::initWithColumnNames({"Name"});
    table->setDataList({{"Ann"}, {""}});
    call->addSetting(Setting::initWithName("Cast", table));
    AppDelegate delegate = delegateAnswering({MissingFileQuestion::Button::cancel, {}});
    const QString destination = temp.filePath("show.vkoscene");
    auto prepared = delegate.prepareExport(destination, *scene, false);
    ASSERT_TRUE(prepared.has_value());
    // Looks while prepared is still alive, as its staging folder would otherwise be gone and the
    // search would find nothing in any case. Hidden files and subfolders are searched as well.
    QDirIterator written(AppDelegate::stagingFolder(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    // The part after << runs only when the check fails, so next is called just when there is a
    // file to name.
    EXPECT_FALSE(written.hasNext()) << qPrintable(written.next());

    ASSERT_TRUE(prepared->pack().has_value());
    Unpacked unpacked(temp, destination, false);
    EXPECT_EQ(unpacked.exitCode, 0);
    EXPECT_EQ(unpacked.entry("Texts/" + table->name()), "Ann");
    EXPECT_EQ(unpacked.entry("Name"), "show");
    EXPECT_TRUE(foundation::parseJson(unpacked.entry("output.json")).has_value());
}

// A scene file never replaces the project it comes from or a file it packs, under any name.
TEST_F(AppDelegateTest, ExportRefusesToReplaceItsOwnInput) {
    const QString image = temp.write("media/photo.png", "image bytes");
    choose("Image file", image);
    const QString project = temp.write("show.vkosceneproj", "project bytes");
    auto window = std::make_shared<DocumentWindow>();
    window->currentFile = project;
    scene->setWindowController(window);
    const QString linked = temp.filePath("linked.vkoscene");
    // QFile::link makes a symbolic link, so linked leads to the image through another path.
    ASSERT_TRUE(QFile::link(image, linked));
    const QString hardLinked = temp.filePath("hard.vkoscene");
    // A hard link is a second name for the project itself. Resolving paths does not reveal it, so
    // the refusal has to recognise the same file behind two different paths.
    ASSERT_EQ(link(QFile::encodeName(project).constData(), QFile::encodeName(hardLinked).constData()), 0);

    AppDelegate delegate = delegateAnswering({MissingFileQuestion::Button::cancel, {}});
    // Covers the project and a packed file by their own paths, by links, and by a path that goes
    // through media/.. and back.
    for (const QString& destination : {project, image, linked, hardLinked, temp.filePath("media/../show.vkosceneproj")}) {
        // Cleared for each destination, so that each refusal must show exactly one error of its
        // own.
        errors->messages.clear();
        EXPECT_FALSE(delegate.exportScene(destination, *scene, false)) << destination.toStdString();
        EXPECT_EQ(errors->messages.size(), 1) << destination.toStdString();
    }
    EXPECT_EQ(readAll(project), "project bytes");
    EXPECT_EQ(readAll(image), "image bytes");
    // Differs from the project's path only in its ending and is accepted: the refusal goes by the
    // file, not by a similar name.
    EXPECT_TRUE(delegate.exportScene(temp.filePath("show.vkoscene"), *scene, false));
}

TEST_F(AppDelegateTest, InstructionSheetIsWrittenAsUtf8) {
    AppDelegate delegate = delegateAnswering({MissingFileQuestion::Button::ignore, {}});
    // The telephone sign takes three bytes in UTF-8 and has no place in Latin-1, so a sheet
    // written in another encoding would not read back the same.
    call->setLabelTag("Anruf ☎");
    const QString destination = temp.filePath("Instructions.txt");
    ASSERT_TRUE(delegate.makeInstructionsText(destination, *scene));
    // One cue line is expected, that of call: its label, a tab and its text. The scene's own three
    // cues add no line.
    EXPECT_EQ(QString::fromUtf8(readAll(destination)),
              "Below are the cues for the scene file attached.\n\nAnruf ☎\tCall from \n\n"
              "Tap ? symbol in Velkaro app main menu for additional key commands.");
}

}  // namespace
}  // namespace orbisk
