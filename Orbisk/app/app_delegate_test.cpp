#include "Orbisk/app/app_delegate.h"

#include "Orbisk/model/cue_test_support.h"
#include "Orbisk/model/scene.h"
#include "Orbisk/model/scene_description.h"
#include "scenefile/scene_file_container.h"
#include "testsupport/temp_folder.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace orbisk {
namespace {

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Answers every question the same way and remembers what was asked.
class ScriptedQuestion : public MissingFileQuestion {
public:
    explicit ScriptedQuestion(Answer answer) : answer_(std::move(answer)) {}
    Answer ask(const QString& message, const QString& missingPath) override {
        messages << message;
        return answer_;
    }
    QStringList messages;

private:
    Answer answer_;
};

class CapturedErrors : public ErrorReporter {
public:
    void showError(const QString& message) override { messages << message; }
    QStringList messages;
};

// Unpacks a scene file with the system's unzip, independently of our own reader.
class Unpacked {
public:
    Unpacked(const testsupport::TempFolder& temp, const QString& sceneFile, bool legacy) {
        const QByteArray bytes = readAll(sceneFile);
        tag = bytes.left(4);
        const QByteArray archive = legacy ? bytes.mid(4) : scenefile::maskExportBytes(bytes.mid(4));
        const QString zipPath = temp.write("unpacked.zip", archive);
        folder = temp.filePath("unpacked");
        QProcess unzip;
        unzip.start("unzip", {"-o", "-P", scenefile::archivePassword(), zipPath, "-d", folder});
        unzip.waitForFinished(-1);
        exitCode = unzip.exitCode();
        QProcess list;
        list.start("unzip", {"-Z1", zipPath});
        list.waitForFinished(-1);
        entries = QString::fromUtf8(list.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        entries.sort();
    }
    QByteArray entry(const QString& name) const { return readAll(folder + "/" + name); }

    QByteArray tag;
    QString folder;
    int exitCode = -1;
    QStringList entries;
};

class AppDelegateTest : public ::testing::Test {
protected:
    void SetUp() override {
        testcues::installTestCues();
        scene = Scene::make();
        call = makeCue<testcues::CallCue>();
        scene->insertCues(call);
    }

    void choose(const QString& settingName, const QString& path) {
        std::dynamic_pointer_cast<FileSetting>(call->settingNamed(settingName))
            ->setAuthoringPath(QUrl::fromLocalFile(path));
    }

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
    AppDelegate delegate = delegateAnswering({MissingFileQuestion::Button::cancel, {}});

    for (bool legacy : {false, true}) {
        const QString destination = temp.filePath(legacy ? "old_show.vkoscene" : "a_b.vkoscene");
        ASSERT_TRUE(delegate.exportScene(destination, *scene, legacy));
        Unpacked unpacked(temp, destination, legacy);
        EXPECT_EQ(unpacked.tag, legacy ? "QRV3" : "QRV4");
        EXPECT_EQ(unpacked.exitCode, 0);
        EXPECT_EQ(unpacked.entries, (QStringList{"Assets/Photos/one.jpg", "Assets/Photos/sub/two.jpg",
                                                 "Images/photo.png", "Name", "Texts/script.txt", "output.json"}));
        EXPECT_EQ(unpacked.entry("Name"), legacy ? "old_show" : "a_b");
        EXPECT_EQ(unpacked.entry("Images/photo.png"), "image bytes");
        EXPECT_EQ(unpacked.entry("Assets/Photos/sub/two.jpg"), "2");
        auto description = foundation::parseJson(unpacked.entry("output.json"));
        ASSERT_TRUE(description.has_value());
        EXPECT_EQ(description->toObject().array("Cues")->size(), 4u);
        EXPECT_EQ(description->toObject().string("ExportAppVersion"), orbiskBuildVersion());
    }
    EXPECT_TRUE(question->messages.isEmpty());
    EXPECT_TRUE(errors->messages.isEmpty());
}

TEST_F(AppDelegateTest, MissingFileAnswers) {
    const QString missing = temp.filePath("media/gone.png");
    choose("Image file", missing);
    const QString picked = temp.write("elsewhere/picked.png", "picked bytes");
    const QString destination = temp.filePath("show.vkoscene");

    {
        AppDelegate delegate = delegateAnswering({MissingFileQuestion::Button::ok, picked});
        ASSERT_TRUE(delegate.exportScene(destination, *scene, false));
        EXPECT_EQ(question->messages, QStringList{"Please locate missing file: " + missing});
        Unpacked unpacked(temp, destination, false);
        EXPECT_EQ(unpacked.entries, (QStringList{"Images/gone.png", "Name", "output.json"}));
        EXPECT_EQ(unpacked.entry("Images/gone.png"), "picked bytes");
    }
    {
        AppDelegate delegate = delegateAnswering({MissingFileQuestion::Button::ignore, {}});
        ASSERT_TRUE(delegate.exportScene(destination, *scene, false));
        Unpacked unpacked(temp, destination, false);
        EXPECT_EQ(unpacked.entries, (QStringList{"Name", "output.json"}));
        EXPECT_TRUE(unpacked.entry("output.json").contains("gone.png"));
    }
    {
        const QByteArray previous = readAll(destination);
        AppDelegate delegate = delegateAnswering({MissingFileQuestion::Button::cancel, {}});
        EXPECT_FALSE(delegate.exportScene(destination, *scene, false));
        EXPECT_EQ(readAll(destination), previous);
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
    EXPECT_FALSE(delegate.exportScene(destination, *scene, false));
    EXPECT_EQ(errors->messages.size(), 1);
    EXPECT_FALSE(QFile::exists(destination));

    EXPECT_FALSE(delegate.makeInstructionsText(destination, *scene));
    EXPECT_EQ(errors->messages.size(), 2);
}

TEST_F(AppDelegateTest, InstructionSheetIsWrittenAsUtf8) {
    AppDelegate delegate = delegateAnswering({MissingFileQuestion::Button::ignore, {}});
    call->setLabelTag("Anruf ☎");
    const QString destination = temp.filePath("Instructions.txt");
    ASSERT_TRUE(delegate.makeInstructionsText(destination, *scene));
    EXPECT_EQ(QString::fromUtf8(readAll(destination)),
              "Below are the cues for the scene file attached.\n\nAnruf ☎\tCall from \n\n"
              "Tap ? symbol in Velkaro app main menu for additional key commands.");
}

}  // namespace
}  // namespace orbisk
