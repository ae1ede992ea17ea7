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

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace contract {
namespace {

// Generous: the player runs under the sanitizers on a shared machine.
constexpr int patienceMs = 120000;

QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// A render into a folder that holds an earlier render's pictures and list, and a file of the user's own.
class EarlierRender : public ::testing::Test {
protected:
    void SetUp() override {
        orbisk::registerAllCueClasses();
        const auto project = orbisk::readProjectFile(testsupport::testdataPath(QStringLiteral("cue-types/cue_types.vkosceneproj")));
        ASSERT_TRUE(project) << project.error().message.toStdString();
        AuthoringExport exporter;
        ASSERT_TRUE(exporter.write(scene(), **project, false));
        for (const QString& name : earlier) work_.write(QStringLiteral("render/") + name, "earlier");
    }

    QString scene() const { return work_.filePath(QStringLiteral("scene.vkoscene")); }
    QString renderFolder() const { return work_.filePath(QStringLiteral("render")); }

    void startRender(const QString& sceneFile = {}) {
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        player_.setProcessEnvironment(environment);
        player_.start(VELKARO_PROGRAM, {QStringLiteral("--render"), sceneFile.isEmpty() ? scene() : sceneFile, QStringLiteral("--out"), renderFolder()});
        ASSERT_TRUE(player_.waitForStarted(patienceMs));
    }

    // Ended with a line that says why and the exit code (1 unless told); the earlier pictures and the user's file
    // are whole, the files named in alsoThere are there besides, and nothing of the render is left beside
    // its folder.
    void expectEarlierRenderAsItWas(const QByteArray& lineHolds, const QStringList& alsoThere = {}, int exitCode = 1) {
        ASSERT_TRUE(player_.waitForFinished(patienceMs));
        EXPECT_EQ(player_.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(player_.exitCode(), exitCode);
        // The screens' own notes may come first; the last line says what happened.
        const QByteArray errors = player_.readAllStandardError();
        const QByteArray last = errors.trimmed().split('\n').last();
        EXPECT_TRUE(last.startsWith("Velkaro: ") && last.contains(lineHolds)) << errors.toStdString();

        const QDir render(renderFolder());
        QStringList left = render.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        left.sort();
        QStringList expected = earlier + alsoThere;
        expected.sort();
        EXPECT_EQ(left, expected);
        for (const QString& name : earlier) EXPECT_EQ(contentsOf(render.filePath(name)), "earlier") << name.toStdString();
        EXPECT_EQ(QDir(work_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList({QStringLiteral("render"), QStringLiteral("scene.vkoscene")}))
            << "nothing of the render beside its folder";
    }

    QStringList earlier{QStringLiteral("001-Earlier.png"), QStringLiteral("002-Earlier_001.png"),
                              QStringLiteral("unresolved-assets.txt"), QStringLiteral("notes.txt")};
    testsupport::TempFolder work_;
    QProcess player_;
};

// Control-C, or the system's request to end, part way through the render.
class RenderInterruptionTest : public EarlierRender, public ::testing::WithParamInterface<int> {};

TEST_P(RenderInterruptionTest, LeavesTheEarlierPicturesAsTheyWere) {
    startRender();
    // Interrupted once a few cues have been pictured.
    QByteArray lines;
    const QDeadlineTimer deadline(patienceMs);
    while (lines.count('\n') < 3 && !deadline.hasExpired() && player_.state() == QProcess::Running) {
        player_.waitForReadyRead(1000);
        lines += player_.readAllStandardOutput();
    }
    ASSERT_EQ(player_.state(), QProcess::Running) << "the render ended before it could be interrupted";
    ASSERT_GE(lines.count('\n'), 3);
    ::kill(static_cast<pid_t>(player_.processId()), GetParam());
    expectEarlierRenderAsItWas("interrupted");
}

// A render whose main thread is caught for good, here reading a scene file that is a pipe nobody writes
// to, still ends on the signal, with the signal's code and the same line.
TEST_P(RenderInterruptionTest, EndsARenderWhoseMainThreadIsCaught) {
    const testsupport::TempFolder pipeFolder;
    const QString pipe = pipeFolder.filePath(QStringLiteral("caught.vkoscene"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    startRender(pipe);
    // A writer can open the pipe only once the player has opened it to read; then the player waits for
    // bytes that never come.
    int writer = -1;
    const QDeadlineTimer deadline(patienceMs);
    while ((writer = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC)) < 0 &&
           !deadline.hasExpired() && player_.state() == QProcess::Running)
        player_.waitForFinished(10);
    ASSERT_GE(writer, 0) << "the player never read the scene file";
    ::kill(static_cast<pid_t>(player_.processId()), GetParam());
    expectEarlierRenderAsItWas("interrupted", {}, 128 + GetParam());
    ::close(writer);
}

INSTANTIATE_TEST_SUITE_P(Signals, RenderInterruptionTest, ::testing::Values(SIGINT, SIGTERM));

// A render that fails at its very end, when its last file cannot take its place (a folder of the
// user's own holds the list's name), puts back what it had already moved.
TEST_F(EarlierRender, AFailedRenderLeavesTheEarlierPicturesAsTheyWere) {
    QFile::remove(QDir(renderFolder()).filePath(QStringLiteral("unresolved-assets.txt")));
    earlier.removeAll(QStringLiteral("unresolved-assets.txt"));
    ASSERT_TRUE(QDir(renderFolder()).mkdir(QStringLiteral("unresolved-assets.txt")));
    startRender();
    expectEarlierRenderAsItWas("cannot move unresolved-assets.txt into " + renderFolder().toUtf8(),
                               {QStringLiteral("unresolved-assets.txt")});
}

}  // namespace
}  // namespace contract
