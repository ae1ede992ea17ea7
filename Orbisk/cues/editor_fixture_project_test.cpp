/*
 * Opens a project from the test data as the editor would and checks that its cues, shared call
 * group, media paths and tables come through. The project and its media are first copied into a
 * temporary folder, so paths that resolve there show that media is looked up relative to the
 * project file. The helpers copy, open and compare paths, and the single test walks the resulting
 * scene from its root.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "Orbisk/cues/call_cues.h"
#include "Orbisk/cues/control_cues.h"
#include "Orbisk/cues/cue_registration_core.h"
#include "Orbisk/cues/phone_app_cues.h"
#include "Orbisk/model/asset_folder_setting.h"
#include "Orbisk/model/cue_folder.h"
#include "Orbisk/model/group_setting.h"
#include "Orbisk/model/group_setting_reference.h"
#include "Orbisk/model/plain_settings.h"
#include "Orbisk/model/project_file.h"
#include "Orbisk/model/scene.h"
#include "Orbisk/model/table_data_setting.h"
#include "testsupport/temp_folder.h"

namespace orbisk {
namespace {

// Gives the value held by the named setting as a T, or null when the setting is missing or holds
// another kind of value. Callers that dereference the result at once rely on the fixture having
// that setting.
template <class T>
std::shared_ptr<T> valueOf(const Cue& cue, const QString& name) {
    return std::dynamic_pointer_cast<T>(cue.settingNamed(name));
}

// A setting with no file chosen gives an empty string here.
QString localPath(const FileSetting& file) {
    return file.authoringPath() ? file.authoringPath()->toLocalFile() : QString();
}

// Resolves symbolic links and dot segments, so that two spellings of one file compare equal, as
// when the temporary folder itself is reached through a link. QFileInfo gives an empty string for
// a path that does not exist.
QString canonical(const QString& path) { return QFileInfo(path).canonicalFilePath(); }

// Copies the fixture project with its media into folder.
void copyFixture(const QString& folder) {
    const QDir fixture(testsupport::testdataPath("editor-fixture"));
    for (const QString relative :
         {"editor_fixture.vkosceneproj", "media/poster.png", "media/icons/ada.png", "media/icons/bob.png"}) {
        // QFile::copy neither creates folders nor overwrites, so the target's parent is made first
        // and the destination folder has to be fresh.
        const QString target = QDir(folder).filePath(relative);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(target).absolutePath()));
        ASSERT_TRUE(QFile::copy(fixture.filePath(relative), target)) << relative.toStdString();
    }
}

// The cue classes are registered before the file is read, so the reader can rebuild them. A read
// error is reported with its message and turned into null, which the caller has to check, because
// ASSERT macros cannot be used in a function that returns a value.
std::shared_ptr<Scene> openFixture(const QString& projectPath) {
    registerCoreCueClasses();
    auto scene = readProjectFile(projectPath);
    EXPECT_TRUE(scene.has_value()) << (scene ? "" : scene.error().message.toStdString());
    return scene ? *scene : nullptr;
}

TEST(EditorFixtureProject, OpensWithItsCuesGroupAndMedia) {
    testsupport::TempFolder folder;
    copyFixture(folder.path());
    auto scene = openFixture(folder.filePath("editor_fixture.vkosceneproj"));
    ASSERT_TRUE(scene);

    ASSERT_TRUE(scene->sceneData());
    EXPECT_EQ(std::dynamic_pointer_cast<TextSetting>(scene->sceneData()->settingTypeNamed("Project name"))->text(),
              "Demo");

    const auto& cues = scene->root()->cues();
    ASSERT_EQ(cues.size(), 5u);
    // A cast yields null if the cue at that position came back as another class, so the assertion
    // below checks both order and type.
    auto incoming = std::dynamic_pointer_cast<IncomingCallCue>(cues[0]);
    auto talking = std::dynamic_pointer_cast<CallInProgressCue>(cues[1]);
    auto wait = std::dynamic_pointer_cast<DelayCue>(cues[2]);
    auto recents = std::dynamic_pointer_cast<RecentsCue>(cues[3]);
    auto overlay = std::dynamic_pointer_cast<OverlayImageCue>(cues[4]);
    ASSERT_TRUE(incoming && talking && wait && recents && overlay);
    EXPECT_EQ(incoming->labelTag(), "ring");
    EXPECT_EQ(recents->labelTag(), "recents");
    EXPECT_EQ(wait->defaultSummary(), "Wait for 2.5 seconds");

    // Both call cues share the one call group.
    auto call = scene->groupSettingManager()->instances().at("call 1");
    EXPECT_EQ(call->referCount(), 2);
    // Compares pointers: the reference has to be bound to the very setting the group manager
    // holds, not to an equal copy.
    EXPECT_EQ(valueOf<GroupSettingReference>(*talking, "Call data")->boundGroup(), call->setting());
    EXPECT_EQ(std::dynamic_pointer_cast<TextSetting>(call->setting()->settingTypeNamed("Caller name"))->text(), "Ada");

    // Media resolve beside the copied project, not at the place the project was made.
    const QString poster = canonical(folder.filePath("media/poster.png"));
    auto picture = std::dynamic_pointer_cast<ImageFileSetting>(call->setting()->settingTypeNamed("LargeProfilePic"));
    ASSERT_TRUE(picture);
    EXPECT_EQ(canonical(localPath(*picture)), poster);
    EXPECT_EQ(canonical(localPath(*valueOf<ImageFileSetting>(*overlay, "Image"))), poster);

    auto icons = valueOf<AssetFolderSetting>(*recents, "Asset Files");
    EXPECT_EQ(canonical(localPath(*icons)), canonical(folder.filePath("media/icons")));
    // These are the two icons that copyFixture placed in media/icons, ada.png and bob.png.
    EXPECT_EQ(icons->fileNames().size(), 2);

    auto data = valueOf<TableDataSetting>(*recents, "Data");
    ASSERT_EQ(data->dataList().size(), 3);
    EXPECT_EQ(data->dataList()[0], QStringList({"Ada", "mobile", "missed", "Yesterday", "ada.png"}));
    // One column name for each of the five cells in the row above.
    EXPECT_EQ(data->columnNameList().size(), 5);
}

}  // namespace
}  // namespace orbisk
