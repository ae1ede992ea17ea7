#include "contract/scene_comparison.h"

#include "Orbisk/cues/cue_catalog.h"
#include "Orbisk/model/project_file.h"
#include "testsupport/temp_folder.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <csignal>

namespace contract {
namespace {

// Generous: the player runs under the sanitizers on a shared machine.
constexpr int patienceMs = 120000;

QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// A render stopped by Ctrl-C part way leaves the earlier render's pictures and the user's own files as
// they were, and nothing of its own beside them.
TEST(RenderInterruptionTest, AnInterruptedRenderLeavesTheEarlierPicturesAsTheyWere) {
    orbisk::registerAllCueClasses();
    testsupport::TempFolder work;
    const auto project = orbisk::readProjectFile(testsupport::testdataPath(QStringLiteral("cue-types/cue_types.vkosceneproj")));
    ASSERT_TRUE(project) << project.error().message.toStdString();
    const QString scene = work.filePath(QStringLiteral("scene.vkoscene"));
    AuthoringExport exporter;
    ASSERT_TRUE(exporter.write(scene, **project, false));
    const QStringList earlier{QStringLiteral("001-Earlier.png"), QStringLiteral("002-Earlier_001.png"),
                              QStringLiteral("unresolved-assets.txt"), QStringLiteral("notes.txt")};
    for (const QString& name : earlier) work.write(QStringLiteral("render/") + name, "earlier");

    QProcess player;
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    player.setProcessEnvironment(environment);
    player.start(VELKARO_PROGRAM, {QStringLiteral("--render"), scene, QStringLiteral("--out"), work.filePath(QStringLiteral("render"))});
    ASSERT_TRUE(player.waitForStarted(patienceMs));
    // Interrupted once a few cues have been pictured.
    QByteArray lines;
    const QDeadlineTimer deadline(patienceMs);
    while (lines.count('\n') < 3 && !deadline.hasExpired() && player.state() == QProcess::Running) {
        player.waitForReadyRead(1000);
        lines += player.readAllStandardOutput();
    }
    ASSERT_EQ(player.state(), QProcess::Running) << "the render ended before it could be interrupted";
    ASSERT_GE(lines.count('\n'), 3);
    ::kill(static_cast<pid_t>(player.processId()), SIGINT);
    ASSERT_TRUE(player.waitForFinished(patienceMs));

    EXPECT_EQ(player.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(player.exitCode(), 1);
    EXPECT_TRUE(player.readAllStandardError().contains("interrupted")) << "the one line says what happened";
    const QDir render(work.filePath(QStringLiteral("render")));
    QStringList left = render.entryList(QDir::Files | QDir::Hidden);
    left.sort();
    QStringList expected = earlier;
    expected.sort();
    EXPECT_EQ(left, expected);
    for (const QString& name : earlier) EXPECT_EQ(contentsOf(render.filePath(name)), "earlier") << name.toStdString();
    EXPECT_EQ(QDir(work.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({QStringLiteral("render"), QStringLiteral("scene.vkoscene")}))
        << "nothing of the interrupted render beside its folder";
}

}  // namespace
}  // namespace contract
