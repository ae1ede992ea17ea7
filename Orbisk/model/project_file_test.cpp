#include "Orbisk/model/project_file.h"

#include "Orbisk/model/cue_test_support.h"
#include "Orbisk/model/scene.h"
#include "scenefile/scene_file_container.h"
#include "testsupport/temp_folder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace orbisk {
namespace {

std::shared_ptr<TextSetting> textOf(const CuePtr& cue, const QString& name) {
    return std::dynamic_pointer_cast<TextSetting>(cue->settingNamed(name));
}

std::shared_ptr<FileSetting> fileOf(const CuePtr& cue, const QString& name) {
    return std::dynamic_pointer_cast<FileSetting>(cue->settingNamed(name));
}

// A scene archived the old way: one top-level cue list, no root folder, no scene-wide list.
class OldFormScene : public foundation::Coding {
public:
    explicit OldFormScene(std::vector<foundation::CodingPtr> cues) : cues_(std::move(cues)) {}
    QString archiveClassName() const override { return QStringLiteral("Scene"); }
    void encodeWithCoder(foundation::KeyedArchiver& coder) const override { coder.encodeObjectList("Cues", cues_); }

private:
    std::vector<foundation::CodingPtr> cues_;
};

class MysteryCue : public Cue {
public:
    QString archiveClassName() const override { return QStringLiteral("MysteryCue"); }
};

class ProjectFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        testcues::installTestCues();
        OpenDocuments::setRecentFileHandler([this](const QString& path) { recentFiles << path; });
    }
    void TearDown() override {
        OpenDocuments::remove(window);
        OpenDocuments::setRecentFileHandler({});
    }

    testsupport::TempFolder temp;
    DocumentWindowPtr window = std::make_shared<DocumentWindow>();
    QStringList recentFiles;
};

TEST_F(ProjectFileTest, ProjectMovedWithItsMediaReopensWhole) {
    const QString image = temp.write("A/media/photo.png", "png bytes");
    const QString script = temp.write("A/media/script.txt", "line");
    auto scene = Scene::make();
    auto call = makeCue<testcues::CallCue>();
    call->setLabelTag("first");
    textOf(call, "Caller")->setText("Ann");
    fileOf(call, "Image file")->setAuthoringPath(QUrl::fromLocalFile(image));
    scene->insertCues(call);
    auto folder = CueFolder::make();
    folder->setTitle("Act one");
    scene->insertCues(folder);
    auto inFolder = makeCue<testcues::CallCue>();
    inFolder->setLabelTag("second");
    fileOf(inFolder, "Script file")->setAuthoringPath(QUrl::fromLocalFile(script));
    scene->root()->insertCues(inFolder, 1, true, true, false);
    scene->groupSettingManager()->addReference(*inFolder->groupReferences().front());
    auto orphan = GroupSetting::initWithGroupTypeID("CallData", "orphan");
    scene->groupSettingManager()->storeInstance("orphan", std::make_shared<GroupSettingInstance>(orphan, 0));
    window->currentScene = scene;
    OpenDocuments::add(window);

    const QString projectPath = temp.filePath("A/show.vkosceneproj");
    ASSERT_TRUE(saveProject(window, projectPath).has_value());
    EXPECT_EQ(window->fileUrlRoot, temp.filePath("A"));
    ASSERT_TRUE(QDir().rename(temp.filePath("A"), temp.filePath("B")));

    auto reopened = std::make_shared<DocumentWindow>();
    auto undo = std::make_shared<testcues::UndoStack>();
    undo->registerUndo([] {});
    reopened->undoManager = undo;
    ASSERT_TRUE(openProject(reopened, temp.filePath("B/show.vkosceneproj")).has_value());
    EXPECT_FALSE(undo->canUndo());
    EXPECT_EQ(recentFiles, (QStringList{projectPath, temp.filePath("B/show.vkosceneproj")}));
    EXPECT_EQ(reopened->fileUrlRoot, temp.filePath("B"));

    const ScenePtr& read = reopened->currentScene;
    ASSERT_TRUE(read);
    EXPECT_EQ(read->windowController(), reopened);
    ASSERT_EQ(read->uniqueCues().size(), 3u);
    ASSERT_EQ(read->root()->cues().size(), 2u);
    const CuePtr readCall = read->root()->cues()[0];
    auto readFolder = std::dynamic_pointer_cast<CueFolder>(read->root()->cues()[1]);
    ASSERT_TRUE(readFolder);
    EXPECT_EQ(readFolder->title(), "Act one");
    ASSERT_EQ(readFolder->cues().size(), 1u);
    const CuePtr readInFolder = readFolder->cues()[0];
    EXPECT_TRUE(readInFolder->isInFolder());
    EXPECT_FALSE(readCall->isInFolder());
    EXPECT_EQ(readCall->title(), "INCOMING CALL");
    EXPECT_EQ(readCall->labelTag(), "first");
    EXPECT_EQ(readInFolder->labelTag(), "second");
    EXPECT_EQ(textOf(readCall, "Caller")->text(), "Ann");
    EXPECT_EQ(fileOf(readCall, "Image file")->authoringPath(), QUrl::fromLocalFile(temp.filePath("B/media/photo.png")));
    EXPECT_EQ(fileOf(readInFolder, "Script file")->authoringPath(),
              QUrl::fromLocalFile(temp.filePath("B/media/script.txt")));
    EXPECT_EQ(readCall->scene(), read);
    EXPECT_EQ(readFolder->scene(), read);

    const auto& instances = read->groupSettingManager()->instances();
    EXPECT_FALSE(instances.contains("orphan"));
    ASSERT_TRUE(instances.contains("call 1"));
    EXPECT_EQ(instances.at("call 1")->referCount(), 2);
    EXPECT_TRUE(instances.contains("currentScene"));
    EXPECT_TRUE(instances.contains("currentTheme"));

    // The reopened document behaves as a new one: removing a cue releases its group.
    EXPECT_TRUE(read->root()->removeCues(2, false));
    EXPECT_EQ(read->groupSettingManager()->instances().at("call 1")->referCount(), 1);
}

TEST_F(ProjectFileTest, OldFormProjectMovesSceneWideCuesOutOfTheOutline) {
    auto firstTheme = makeCue<testcues::ThemeCue>();
    auto wait = makeCue<testcues::WaitCue>();
    wait->setLabelTag("w");
    auto secondTheme = makeCue<testcues::ThemeCue>();
    std::vector<foundation::CodingPtr> cues{firstTheme, wait, makeCue<testcues::SceneSettingsCue>(),
                                            makeCue<testcues::ColorCue>(), secondTheme};
    const QString path =
        temp.write("old.vkosceneproj", foundation::KeyedArchiver::archivedData(std::make_shared<OldFormScene>(cues)));
    auto scene = readProjectFile(path);
    ASSERT_TRUE(scene.has_value()) << scene.error().message.toStdString();
    const auto& unique = (*scene)->uniqueCues();
    ASSERT_EQ(unique.size(), 3u);
    EXPECT_EQ(unique[0]->uniqueKind(), UniqueCueKind::theme);
    EXPECT_EQ(unique[1]->uniqueKind(), UniqueCueKind::sceneSettings);
    EXPECT_EQ(unique[2]->uniqueKind(), UniqueCueKind::color);
    const auto& outline = (*scene)->root()->cues();
    ASSERT_EQ(outline.size(), 2u);
    EXPECT_EQ(outline[0]->labelTag(), "w");
    EXPECT_EQ(outline[1]->uniqueKind(), UniqueCueKind::theme);

    auto appended = makeCue<testcues::WaitCue>();
    (*scene)->insertCues(appended);
    EXPECT_EQ((*scene)->root()->cues().back(), appended);
}

TEST_F(ProjectFileTest, RefusedFilesLeaveTheWindowAsItWas) {
    const QByteArray project = foundation::KeyedArchiver::archivedData(Scene::make());
    const std::vector<std::pair<QString, QByteArray>> refused{
        {"scene.VKOSCENE", project},
        {"tagged.vkosceneproj", scenefile::sceneFileHeader() + project},
        {"legacy.vkosceneproj", scenefile::legacySceneFileHeader() + project},
        {"truncated.vkosceneproj", project.left(project.size() / 2)},
        {"cue.vkosceneproj", foundation::KeyedArchiver::archivedData(makeCue<testcues::WaitCue>())},
        {"unknown.vkosceneproj", foundation::KeyedArchiver::archivedData(std::make_shared<MysteryCue>())},
        {"text.vkosceneproj", "not an archive"},
    };
    const QString good = temp.write("good.vkosceneproj", project);
    ASSERT_TRUE(openProject(window, good).has_value());
    const ScenePtr before = window->currentScene;
    for (const auto& [name, bytes] : refused) {
        const QString path = temp.write(name, bytes);
        auto opened = openProject(window, path);
        ASSERT_FALSE(opened.has_value()) << name.toStdString();
        EXPECT_FALSE(opened.error().message.contains('\n'));
        EXPECT_EQ(window->currentScene, before);
        EXPECT_EQ(window->currentFile, good);
    }
    EXPECT_FALSE(readProjectFile(temp.filePath("absent.vkosceneproj")).has_value());
    EXPECT_EQ(recentFiles, QStringList{good});
}

TEST_F(ProjectFileTest, FailedSaveWritesNothingAndKeepsTheWindow) {
    window->currentScene = Scene::make();
    const QString path = temp.filePath("missing-folder/show.vkosceneproj");
    auto saved = saveProject(window, path);
    ASSERT_FALSE(saved.has_value());
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(window->fileUrlRoot, "/");
    EXPECT_FALSE(window->currentFile.has_value());

    const QString existing = temp.write("show.vkosceneproj", "previous");
    ASSERT_TRUE(saveProject(window, existing).has_value());
    EXPECT_TRUE(readProjectFile(existing).has_value());
}

}  // namespace
}  // namespace orbisk
