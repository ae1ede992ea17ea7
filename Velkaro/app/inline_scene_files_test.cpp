/*
 * Checks the files an inline scene keeps in a run folder: names told apart by a context number,
 * unpacking that replaces links planted at those names, and a sweep of what dead contexts left.
 * The first test only compares paths; the other two work on real files in temporary folders. The
 * sweep test depends on what is still held when the sweep runs, so the order of its set-up lines
 * matters.
 */
#include "Velkaro/app/inline_scene_files.h"

#include "platform/foundation/inline_frame_buffer.h"
#include "testsupport/temp_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace velkaro {
namespace {

// A file that cannot be opened reads as empty, so a lost file fails the comparisons below, which
// expect text.
QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(InlineSceneFilesTest, EachContextHasNamesOfItsOwn) {
    // 4000000000 does not fit a signed 32-bit integer, so the pair also covers a context from the
    // upper half of the unsigned range.
    const InlineSceneFiles first(QStringLiteral("/run"), 7), second(QStringLiteral("/run"), 4000000000u);
    EXPECT_EQ(first.sceneFile(), QStringLiteral("/run/InlineScene-7.vkoscene"));
    EXPECT_EQ(first.sceneFolder(), QStringLiteral("/run/InlineScene-7"));
    EXPECT_NE(first.sceneFile(), second.sceneFile());
    EXPECT_NE(first.sceneFolder(), second.sceneFolder());
}

// Links planted at both names: the scene file never writes through one and the folder never empties
// the folder one points at.
TEST(InlineSceneFilesTest, PlantedLinksAreTakenAwayNotFollowed) {
    testsupport::TempFolder run, elsewhere;
    const QString precious = elsewhere.write("precious.txt", "keep me");
    const QString keptFolder = QFileInfo(elsewhere.write("kept/inside.txt", "and me")).path();
    const InlineSceneFiles scene(run.path(), 12);
    ASSERT_TRUE(QFile::link(precious, scene.sceneFile()));
    ASSERT_TRUE(QFile::link(keptFolder, scene.sceneFolder()));

    // The bytes are no scene, so unpacking fails; the checks below still want them in a regular
    // file at the scene's name, so the link must be gone before the content is judged.
    const auto unpacked = scene.unpack("not a scene file");
    EXPECT_FALSE(unpacked);
    EXPECT_EQ(contents(precious), "keep me");
    EXPECT_EQ(contents(QDir(keptFolder).filePath("inside.txt")), "and me");
    EXPECT_FALSE(QFileInfo(scene.sceneFile()).isSymLink());
    EXPECT_EQ(contents(scene.sceneFile()), "not a scene file");
    EXPECT_FALSE(QFileInfo(scene.sceneFolder()).isSymLink());

    scene.remove();
    EXPECT_FALSE(QFileInfo::exists(scene.sceneFile()));
    EXPECT_FALSE(QFileInfo::exists(scene.sceneFolder()));
    EXPECT_EQ(contents(precious), "keep me");
}

TEST(InlineSceneFilesTest, TheSweepTakesWhatDeadChildrenLeftAndNothingElse) {
    testsupport::TempFolder run;
    const auto framePath = [&](std::uint32_t context) { return QDir(run.path()).filePath(foundation::InlineFrameBuffer::fileName(context)); };
    // Writes the scene by hand under the names InlineSceneFiles gives, with no unpacking. The file
    // inside makes the folder non-empty, so the sweep has to remove a folder together with its
    // contents.
    const auto leaveScene = [&](std::uint32_t context) {
        const InlineSceneFiles scene(run.path(), context);
        run.write(QFileInfo(scene.sceneFile()).fileName(), "scene");
        run.write(QFileInfo(scene.sceneFolder()).fileName() + "/Scene.json", "{}");
        return scene;
    };
    // A living child holds its frame file; a dead one left its frame file and scene; another left a scene only.
    auto living = foundation::InlineFrameBuffer::create(framePath(1), 4, 4);
    ASSERT_TRUE(living);
    const InlineSceneFiles livingScene = leaveScene(1);
    ASSERT_TRUE(foundation::InlineFrameBuffer::create(framePath(2), 4, 4));  // gone at once, as in a crash
    const InlineSceneFiles deadScene = leaveScene(2);
    const InlineSceneFiles orphan = leaveScene(3);
    const QString unrelated = run.write("inline-notes.frame", "mine");
    // Has the prefix and the suffix of a scene file but no number where the context belongs, so
    // the sweep must leave it.
    const QString other = run.write("InlineScene-x.vkoscene", "mine too");

    InlineSceneFiles::sweepAbandoned(run.path());

    EXPECT_TRUE(QFileInfo::exists(framePath(1)));
    EXPECT_TRUE(QFileInfo::exists(livingScene.sceneFile()));
    EXPECT_TRUE(QFileInfo::exists(livingScene.sceneFolder()));
    // Context 3 never had a frame file, so a scene without one must count as abandoned too.
    for (const QString& gone : {framePath(2), deadScene.sceneFile(), deadScene.sceneFolder(), orphan.sceneFile(), orphan.sceneFolder()})
        EXPECT_FALSE(QFileInfo::exists(gone)) << gone.toStdString();
    EXPECT_TRUE(QFileInfo::exists(unrelated));
    EXPECT_TRUE(QFileInfo::exists(other));
}

}  // namespace
}  // namespace velkaro
