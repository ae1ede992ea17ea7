#include "contract/scene_comparison.h"

#include "Orbisk/cues/cue_catalog.h"
#include "Orbisk/model/project_file.h"
#include "Orbisk/model/scene.h"
#include "Velkaro/app/scene_playback.h"
#include "testsupport/temp_folder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace contract {
namespace {

// The control-cue project, exported and rendered headless: every cue runs in scene order, the jumps jump
// once, and a picture is written for every command that ran a cue.
TEST(SceneRenderTest, ControlCueProjectPlaysToItsEnd) {
    orbisk::registerAllCueClasses();
    const QString project = testsupport::testdataPath(QStringLiteral("control-cues/control_cues.vkosceneproj"));
    const auto scene = orbisk::readProjectFile(project);
    ASSERT_TRUE(scene) << scene.error().message.toStdString();
    testsupport::TempFolder work;
    AuthoringExport exporter;
    const QString file = work.filePath("control.vkoscene");
    ASSERT_TRUE(exporter.write(file, **scene, false));

    const QString out = work.filePath("render");
    ::testing::internal::CaptureStdout();
    const auto rendered = velkaro::ScenePlayback::render(file, out, QStringLiteral("iPhone16,1"));
    const QStringList lines = QString::fromStdString(::testing::internal::GetCapturedStdout()).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_TRUE(rendered) << rendered.error().toStdString();
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.last(), "unresolved assets: 0");
    QStringList tags;
    for (const auto& line : lines.mid(0, lines.size() - 1)) tags << line.section(u' ', 1, 1);
    // The go-to-step goes back to the first screen once; on that second pass the go-to has jumped
    // already and steps over, so B shows.
    const QStringList tail = {"Wait", "Goto", "SolidColor", "SolidColor", "TapToAdvanceOverlay", "TapToAdvanceMultipleOverlay",
                              "SolidColor", "SolidColor", "ScreenOff", "SolidColor", "GotoStep"};
    ASSERT_GT(tags.size(), tail.size());
    EXPECT_EQ(tags.mid(tags.size() - tail.size()), tail);
    EXPECT_EQ(tags.count("GotoStep"), 2);
    EXPECT_EQ(tags.count("Goto"), 2);
    const QStringList pictures = QDir(out).entryList({"*.png"});
    EXPECT_TRUE(pictures.contains(QString::asprintf("%03lld-ScreenOff.png", qlonglong(tags.lastIndexOf("ScreenOff")))));
    EXPECT_TRUE(QFile::exists(out + "/unresolved-assets.txt"));
}

}  // namespace
}  // namespace contract
