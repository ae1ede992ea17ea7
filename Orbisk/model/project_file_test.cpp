/*
 * Checks saving, opening and refusing of projects against real files in a temporary folder. Sound
 * projects come from saveProject or from archives of ordinary cues; old, damaged or oversized ones
 * are put together with two small Coding classes that write under class names of the model, so
 * that Scene::initWithCoder meets shapes the model itself would not write. The fixture supplies a
 * window and collects the paths reported as recent files, which shows whether an open or save went
 * through to its end. Several refusal tests also look at the message, to tell that the intended
 * rule refused the file.
 */
#include "Orbisk/model/project_file.h"

#include "Orbisk/model/cue_test_support.h"
#include "Orbisk/model/scene.h"
#include "scenefile/scene_file_container.h"
#include "testsupport/temp_folder.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

#include <variant>

#include <gtest/gtest.h>

namespace orbisk {
namespace {

// The cast gives null for a setting of another kind, and the tests use the result unchecked, so
// the name must fit the cue.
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
    // Written as "Scene", the object is read back by Scene::initWithCoder.
    QString archiveClassName() const override { return QStringLiteral("Scene"); }
    // With the "Cues" key present, the reader takes this list as the entire outline and does not
    // look for "Root" or "UniqueCues".
    void encodeWithCoder(foundation::KeyedArchiver& coder) const override { coder.encodeObjectList("Cues", cues_); }

private:
    std::vector<foundation::CodingPtr> cues_;
};

// An archived object of any class name with object and object-list keys, for hand-made projects.
class ArchivedObject : public foundation::Coding {
public:
    using Value = std::variant<foundation::CodingPtr, std::vector<foundation::CodingPtr>>;
    ArchivedObject(QString className, std::vector<std::pair<QString, Value>> keys)
        : className_(std::move(className)), keys_(std::move(keys)) {}
    // This name decides which class decodes the object, so the keys may hold what that class would
    // not write itself.
    QString archiveClassName() const override { return className_; }
    void encodeWithCoder(foundation::KeyedArchiver& coder) const override {
        for (const auto& [key, value] : keys_) {
            if (const auto* object = std::get_if<foundation::CodingPtr>(&value)) coder.encodeObject(key, *object);
            else coder.encodeObjectList(key, std::get<std::vector<foundation::CodingPtr>>(value));
        }
    }

private:
    QString className_;
    std::vector<std::pair<QString, Value>> keys_;
};

// Encodes like any cue but under a name of its own; the refusal test uses it as the class the
// reader does not know.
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
        // The handler captured this fixture and must not outlive it.
        OpenDocuments::setRecentFileHandler({});
    }

    testsupport::TempFolder temp;
    DocumentWindowPtr window = std::make_shared<DocumentWindow>();
    QStringList recentFiles;
};

// Saves a project in folder A, renames the folder to B with its media, and opens it there. The
// image and script paths must come out under B, which works only if they were stored relative to
// the project.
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
    // Row 0 is the first cue and row 1 the folder; the fourth argument puts the cue into the
    // folder instead of beside it.
    scene->root()->insertCues(inFolder, 1, true, true, false);
    // Inserting through the root bypasses Scene::insertCues, which would have counted the group
    // reference, so it is added by hand.
    scene->groupSettingManager()->addReference(*inFolder->groupReferences().front());
    // A group with a reference count of 0: reading must drop it, through removeUnreferencedGroups.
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
    // Both the save and the open report the file, in that order; the first path keeps folder A,
    // where the project then was.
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
    // Reading sets the title from the cue's default title in upper case.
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
    // One count for each of the two cues' references, bound again while reading.
    EXPECT_EQ(instances.at("call 1")->referCount(), 2);
    EXPECT_TRUE(instances.contains("currentScene"));
    EXPECT_TRUE(instances.contains("currentTheme"));

    // The reopened document behaves as a new one: removing a cue releases its group.
    EXPECT_TRUE(read->root()->removeCues(2, false));
    // Row 2 was the cue inside the folder, after the first cue and the folder itself. The count
    // goes from 2 to 1, and the group stays for the first cue.
    EXPECT_EQ(read->groupSettingManager()->instances().at("call 1")->referCount(), 1);
}

// The old list holds theme, wait, scene settings, color, theme. The reader takes the first theme,
// the scene settings and the color out as scene-wide cues in the order met, and the second theme
// is left in the outline behind the wait cue.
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
    // Scene::insertCues inserts at the visible row count, hence behind the leftover theme.
    EXPECT_EQ((*scene)->root()->cues().back(), appended);
}

TEST_F(ProjectFileTest, RefusedFilesLeaveTheWindowAsItWas) {
    // Four of the refused files are made from this archive, which opens under the name
    // good.vkosceneproj, so the extension, the leading tag or the missing half must be what gets
    // them refused.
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
    // A successful open first gives the window a scene and a file that the refusals could disturb.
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
    // No such file: it passes the regular-file check, which looks only at existing paths, and
    // fails on reading.
    EXPECT_FALSE(readProjectFile(temp.filePath("absent.vkosceneproj")).has_value());
    // Refused opens return before addRecentFile, so just the good file is listed.
    EXPECT_EQ(recentFiles, QStringList{good});
}

TEST_F(ProjectFileTest, FailedSaveWritesNothingAndKeepsTheWindow) {
    window->currentScene = Scene::make();
    // The archive itself is fine; the write fails because the folder does not exist, after
    // saveProject has already moved the root.
    const QString path = temp.filePath("missing-folder/show.vkosceneproj");
    auto saved = saveProject(window, path);
    ASSERT_FALSE(saved.has_value());
    EXPECT_FALSE(QFile::exists(path));
    // "/" is what a new window starts with, so the root was put back.
    EXPECT_EQ(window->fileUrlRoot, "/");
    EXPECT_FALSE(window->currentFile.has_value());

    const QString existing = temp.write("show.vkosceneproj", "previous");
    ASSERT_TRUE(saveProject(window, existing).has_value());
    EXPECT_TRUE(readProjectFile(existing).has_value());
}

// A table longer than the reader takes would make a project that never opens again: the save is
// refused with the reason and the earlier file stays; a long table within the bounds saves and reopens.
TEST_F(ProjectFileTest, AProjectTooLargeToOpenAgainIsNotSaved) {
    const QString path = temp.filePath("show.vkosceneproj");
    window->currentScene = Scene::make();
    const auto contents = [&path] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const auto cue = makeCue<testcues::TableCue>();
    const auto table = std::dynamic_pointer_cast<TableDataSetting>(cue->settingNamed("Data"));
    ASSERT_TRUE(table);
    window->currentScene->insertCues(cue);
    QList<QStringList> rows;
    for (int row = 0; row < 20'000; ++row) rows.append({QStringLiteral("Ann"), QString::number(row)});
    table->setDataList(rows);
    ASSERT_TRUE(saveProject(window, path).has_value());
    const auto reopened = readProjectFile(path);
    ASSERT_TRUE(reopened.has_value());

    // Past two million cells, all alike, so that the archive stays quick to make.
    table->setDataList(QList<QStringList>(2'000, QStringList(1'100, QStringLiteral("x"))));
    // The table now has 2,000 x 1,100 = 2,200,000 cells, but the file still holds the 20,000 rows
    // saved before; these bytes are compared after the refusal.
    const QByteArray saved = contents();
    const auto refused = saveProject(window, path);
    ASSERT_FALSE(refused.has_value());
    EXPECT_TRUE(refused.error().message.contains("too large to be opened again")) << refused.error().message.toStdString();
    EXPECT_EQ(contents(), saved);
    EXPECT_EQ(window->currentFile, path);
}

// A project whose root, outline or groups hold objects of another kind is damaged, not empty:
// exporting it would ship a scene without its cues.
TEST_F(ProjectFileTest, MalformedScenesAreRefused) {
    using Keys = std::vector<std::pair<QString, ArchivedObject::Value>>;
    using Objects = std::vector<foundation::CodingPtr>;
    const foundation::CodingPtr cue = makeCue<testcues::WaitCue>();
    const foundation::CodingPtr setting = Setting::initWithName("Name", std::make_shared<TextSetting>());
    const auto object = [](const QString& className, Keys keys) {
        return std::make_shared<ArchivedObject>(className, std::move(keys));
    };
    const auto scene = [&object](Keys keys) { return object("Scene", std::move(keys)); };
    const auto folderOf = [&object](Objects children) {
        return object("CueFolder", {{"Cues", std::move(children)}});
    };
    // archivedData takes an object as root, so a string root has to be encoded by hand under the
    // "root" key.
    foundation::KeyedArchiver stringRoot;
    stringRoot.encodeString("root", "a scene");
    struct Case {
        const char* name;
        QByteArray archive;
    };
    // Each case puts something of the wrong kind at one place the reader checks: the root, the old
    // list, the root folder, the scene-wide list, a nested folder or the groups.
    const Case cases[] = {
        {"root is a string", stringRoot.encodedData()},
        {"root is a setting", foundation::KeyedArchiver::archivedData(setting)},
        {"old cue list mixes in a setting", foundation::KeyedArchiver::archivedData(scene({{"Cues", Objects{cue, setting}}}))},
        {"root folder is a cue", foundation::KeyedArchiver::archivedData(scene({{"Root", cue}}))},
        {"scene-wide cues mix in a setting", foundation::KeyedArchiver::archivedData(scene(
                                                 {{"Root", folderOf(Objects{})}, {"UniqueCues", Objects{cue, setting}}}))},
        {"folder mixes in a setting",
         foundation::KeyedArchiver::archivedData(scene({{"Root", folderOf({folderOf({cue, setting})})}}))},
        {"groups are a cue", foundation::KeyedArchiver::archivedData(scene({{"Root", folderOf(Objects{})}, {"GroupSettings", cue}}))},
    };
    for (const Case& c : cases) {
        const QString path = temp.write("damaged.vkosceneproj", c.archive);
        const auto read = readProjectFile(path);
        ASSERT_FALSE(read.has_value()) << c.name;
        EXPECT_TRUE(read.error().message.startsWith(path)) << c.name;
    }
    // The same shapes with cues where cues belong open.
    const QString sound = temp.write(
        "sound.vkosceneproj",
        foundation::KeyedArchiver::archivedData(scene({{"Root", folderOf({folderOf({cue})})}, {"UniqueCues", Objects{}}})));
    // Opens, so the cases above fail for their misplaced objects and not for being made by hand.
    EXPECT_TRUE(readProjectFile(sound).has_value());
}

// More cues than any scene holds are refused while they are read, before they fill the memory.
TEST_F(ProjectFileTest, ProjectsOfTooManyCuesAreRefused) {
    using Keys = std::vector<std::pair<QString, ArchivedObject::Value>>;
    std::vector<foundation::CodingPtr> cues;
    // The <= makes one cue more than the limit. Each is an object of its own, so the rule against
    // cues in two places does not apply.
    for (quint64 i = 0; i <= maximumProjectCues; ++i) cues.push_back(std::make_shared<ArchivedObject>("WaitCue", Keys{}));
    const auto folder = std::make_shared<ArchivedObject>("CueFolder", Keys{{"Cues", cues}});
    const auto scene = std::make_shared<ArchivedObject>("Scene", Keys{{"Root", folder}});
    const auto read = readProjectFile(temp.write("many.vkosceneproj", foundation::KeyedArchiver::archivedData(scene)));
    ASSERT_FALSE(read.has_value());
    EXPECT_TRUE(read.error().message.contains("more cues")) << read.error().message.toStdString();
}

// Reading a device or a pipe would never end.
TEST_F(ProjectFileTest, SpecialFilesAreRefusedUnread) {
    const QString pipe = temp.filePath("pipe.vkosceneproj");
    // Opening a pipe for reading waits until someone opens it for writing, so the test would hang
    // if the type were not checked first.
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    for (const QString& path : {QStringLiteral("/dev/zero"), QStringLiteral("/dev/urandom"), pipe}) {
        const auto read = readProjectFile(path);
        ASSERT_FALSE(read.has_value()) << path.toStdString();
        EXPECT_TRUE(read.error().message.contains("not a regular file")) << read.error().message.toStdString();
    }
}

// Each cue stands in one place of the outline. A folder listing the same child folder ten times,
// nine levels deep, is a file of a few kilobytes that would unfold into a billion cues.
TEST_F(ProjectFileTest, CuesReachedTwiceAreRefused) {
    // Takes the root folder of a real scene but writes the scene object by hand, so that any cue
    // can be listed in "UniqueCues" as well.
    const auto projectOf = [](const std::vector<CuePtr>& children, const std::vector<CuePtr>& unique) {
        auto scene = Scene::make();
        scene->root()->setCues(children);
        std::vector<foundation::CodingPtr> uniqueObjects(unique.begin(), unique.end());
        foundation::KeyedArchiver archiver;
        auto root = std::make_shared<ArchivedObject>(
            "Scene", std::vector<std::pair<QString, ArchivedObject::Value>>{{"Root", scene->root()},
                                                                           {"UniqueCues", uniqueObjects}});
        return foundation::KeyedArchiver::archivedData(root);
    };
    const CuePtr wait = makeCue<testcues::WaitCue>();
    std::vector<CueFolderPtr> levels;
    for (int level = 0; level < 9; ++level) levels.push_back(CueFolder::make());
    for (int level = 0; level < 9; ++level) {
        // Each folder points to the next one and the ninth to the wait cue. With ten listings per
        // level the cue is reached 10^9 times, though these are just nine folders and one cue.
        const CuePtr next = level + 1 < 9 ? CuePtr(levels[static_cast<size_t>(level) + 1]) : wait;
        levels[static_cast<size_t>(level)]->setCues(std::vector<CuePtr>(10, next));
    }
    auto first = CueFolder::make();
    auto second = CueFolder::make();
    first->setCues({wait});
    second->setCues({wait});
    struct Case {
        const char* name;
        QByteArray archive;
    };
    // In the last case the reader joins both lists in the root folder before outlineFault walks
    // it, so the cue is met twice there.
    const Case cases[] = {
        {"folders listing their child ten times", projectOf({levels.front()}, {})},
        {"one cue in two folders", projectOf({first, second}, {})},
        {"one cue twice at the top", projectOf({wait, wait}, {})},
        {"a scene-wide cue also in the outline", projectOf({wait}, {wait})},
    };
    for (const Case& c : cases) {
        // A shared object must be archived once and not per listing; otherwise the first case
        // would be enormous.
        EXPECT_LT(c.archive.size(), 64 * 1024) << c.name;
        const auto read = readProjectFile(temp.write("shared.vkosceneproj", c.archive));
        ASSERT_FALSE(read.has_value()) << c.name;
        EXPECT_TRUE(read.error().message.contains("two places")) << c.name << ": " << read.error().message.toStdString();
    }
    // Two wait cues are fine as long as they are separate objects: identity counts, not class.
    EXPECT_TRUE(readProjectFile(temp.write("distinct.vkosceneproj", projectOf({first, makeCue<testcues::WaitCue>()}, {})))
                    .has_value());
}

}  // namespace
}  // namespace orbisk
