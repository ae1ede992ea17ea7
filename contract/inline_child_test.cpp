#include "contract/scene_comparison.h"

#include "Orbisk/cues/cue_catalog.h"
#include "Orbisk/model/project_file.h"
#include "Orbisk/model/scene.h"
#include "platform/foundation/inline_frame_buffer.h"
#include "testsupport/temp_folder.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <memory>

#include <fcntl.h>
#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace contract {
namespace {

// Generous: the child runs under the sanitizers on a shared machine.
constexpr int patienceMs = 60000;

// The player started the way the authoring program starts its preview child.
class InlineChild {
public:
    explicit InlineChild(const QString& runtimeFolder) {
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert("VK_INLINE_HOST", "1");
        environment.insert("XDG_RUNTIME_DIR", runtimeFolder);
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::SeparateChannels);
        process.setReadChannel(QProcess::StandardOutput);
        process.start(VELKARO_PROGRAM, {"-ApplePersistenceIgnoreState", "YES"});
    }
    ~InlineChild() {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        }
    }

    // The next non-empty line of standard output; empty when none came.
    QByteArray readLine() {
        const QDeadlineTimer deadline(patienceMs);
        while (!deadline.hasExpired()) {
            while (process.canReadLine()) {
                const QByteArray line = process.readLine().trimmed();
                if (!line.isEmpty()) return line;
            }
            if (!process.waitForReadyRead(int(deadline.remainingTime())) && process.state() == QProcess::NotRunning) break;
        }
        return {};
    }

    void send(const QByteArray& line) { process.write(line + '\n'); }

    // Waits until the child's standard error holds line; everything it wrote there so far is kept.
    bool waitForDiagnostic(const QByteArray& line) {
        const QDeadlineTimer deadline(patienceMs);
        while (!diagnostics.contains(line) && !deadline.hasExpired() && process.state() == QProcess::Running) {
            process.waitForReadyRead(20);
            diagnostics += process.readAllStandardError();
        }
        diagnostics += process.readAllStandardError();
        return diagnostics.contains(line);
    }

    QProcess process;
    QByteArray diagnostics;
};

// The scene exported, as the "scene" line the editor sends.
QByteArray sceneLine(const orbisk::Scene& scene, const QString& folder) {
    AuthoringExport exporter;
    const QString sceneFile = QDir(folder).filePath("scene.vkoscene");
    EXPECT_TRUE(exporter.write(sceneFile, scene, false));
    QFile file(sceneFile);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return "scene " + file.readAll().toBase64();
}

// A scene file of the authoring project, as the "scene" line the editor sends.
QByteArray sceneLine(const QString& project, const QString& folder) {
    orbisk::registerAllCueClasses();
    const auto scene = orbisk::readProjectFile(testsupport::testdataPath(project));
    EXPECT_TRUE(scene) << scene.error().message.toStdString();
    if (!scene) return {};
    return sceneLine(**scene, folder);
}

// The child started and its context and size lines read: the frame buffer they name, opened.
std::unique_ptr<foundation::InlineFrameBuffer> openChild(InlineChild& child, const QString& runtime) {
    if (!child.process.waitForStarted(patienceMs)) return nullptr;
    const QByteArray contextLine = child.readLine();
    bool isNumber = false;
    const auto context = contextLine.mid(18).toUInt(&isNumber);
    if (!contextLine.startsWith("VK_INLINE_CONTEXT ") || !isNumber) return nullptr;
    child.readLine();
    auto buffer = foundation::InlineFrameBuffer::open(
        QDir(runtime + "/velkaro").filePath(foundation::InlineFrameBuffer::fileName(context)));
    return buffer ? std::move(*buffer) : nullptr;
}

// Waits for a whole frame newer than `after`.
std::optional<std::pair<QImage, foundation::InlineFrameBuffer::Header>> waitForFrame(
    foundation::InlineFrameBuffer& buffer, QProcess& child, std::uint64_t after) {
    const QDeadlineTimer deadline(patienceMs);
    while (!deadline.hasExpired() && child.state() == QProcess::Running) {
        if (auto frame = buffer.readFrame(after)) return frame;
        child.waitForReadyRead(20);
    }
    return std::nullopt;
}

// Waits for a whole frame newer than `after` that shows more than black.
std::optional<std::pair<QImage, foundation::InlineFrameBuffer::Header>> waitForPicture(
    foundation::InlineFrameBuffer& buffer, QProcess& child, std::uint64_t after) {
    const QDeadlineTimer deadline(patienceMs);
    while (!deadline.hasExpired() && child.state() == QProcess::Running) {
        if (auto frame = buffer.readFrame(after)) {
            after = frame->second.sequence;
            const QImage& image = frame->first;
            for (int y = 0; y < image.height(); y += 7)
                for (int x = 0; x < image.width(); x += 7)
                    if (qRed(image.pixel(x, y)) | qGreen(image.pixel(x, y)) | qBlue(image.pixel(x, y))) return frame;
        }
        child.waitForReadyRead(20);  // lets the child run; its output stays buffered
    }
    return std::nullopt;
}

// The sequence of the frame the screen comes to rest on: the last one after which none came for a
// while (transitions and the first layout pass end).
std::uint64_t settledSequence(foundation::InlineFrameBuffer& buffer, QProcess& child, std::uint64_t after) {
    constexpr int quietMs = 1500;
    const QDeadlineTimer limit(patienceMs);
    QDeadlineTimer quiet(quietMs);
    while (!quiet.hasExpired() && !limit.hasExpired()) {
        if (auto frame = buffer.readFrame(after)) {
            after = frame->second.sequence;
            quiet.setRemainingTime(quietMs);
        }
        child.waitForReadyRead(20);
    }
    return after;
}

TEST(InlineChildTest, ReportsItselfPlaysASceneAndEndsWithItsInput) {
    orbisk::registerAllCueClasses();
    const auto scene = orbisk::readProjectFile(testsupport::testdataPath(QStringLiteral("control-cues/control_cues.vkosceneproj")));
    ASSERT_TRUE(scene) << scene.error().message.toStdString();
    testsupport::TempFolder work;
    AuthoringExport exporter;
    const QString sceneFile = work.filePath("control.vkoscene");
    ASSERT_TRUE(exporter.write(sceneFile, **scene, false));
    QFile file(sceneFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray sceneLine = "scene " + file.readAll().toBase64();

    const QString runtime = work.filePath("runtime");
    ASSERT_TRUE(QDir().mkpath(runtime));
    InlineChild child(runtime);
    ASSERT_TRUE(child.process.waitForStarted(patienceMs));

    const QByteArray contextLine = child.readLine();
    ASSERT_TRUE(contextLine.startsWith("VK_INLINE_CONTEXT ")) << contextLine.toStdString();
    bool isNumber = false;
    const auto context = contextLine.mid(18).toUInt(&isNumber);
    ASSERT_TRUE(isNumber) << contextLine.toStdString();
    EXPECT_EQ(child.readLine(), "VK_INLINE_SIZE 338.5 736.0 48.33626136363636");

    const QString framePath = QDir(runtime + "/velkaro").filePath(foundation::InlineFrameBuffer::fileName(context));
    auto buffer = foundation::InlineFrameBuffer::open(framePath);
    ASSERT_TRUE(buffer) << buffer.error().message.toStdString();
    const auto header = (*buffer)->header();
    ASSERT_TRUE(header);
    EXPECT_EQ(header->width, 1320u);
    EXPECT_EQ(header->height, 2868u);
    EXPECT_EQ(header->pixelFormat, foundation::InlineFrameBuffer::premultipliedBGRA);

    // Malformed lines around the scene change nothing.
    child.send("scene ###");
    child.send("mouse down 10");
    child.send("key down 70000 0 0 - -");
    child.send(sceneLine);
    // Touches sent while the scene prepares are dropped, so the taps below wait until it plays.
    ASSERT_TRUE(child.waitForDiagnostic(": playing")) << child.diagnostics.toStdString();
    const auto picture = waitForPicture(**buffer, child.process, 0);
    ASSERT_TRUE(picture) << "no frame showing the scene";
    EXPECT_EQ(picture->second.sequence % 2, 0u);
    EXPECT_TRUE(QRect(0, 0, 1320, 2868).contains(picture->second.damage));

    // The first screen is a stand-in: a tap on it and Return each take the next step.
    std::uint64_t shown = settledSequence(**buffer, child.process, picture->second.sequence);
    child.send("mouse down 169 368");
    child.send("mouse up 169 368");
    ASSERT_TRUE(waitForPicture(**buffer, child.process, shown)) << "the tap changed nothing";
    shown = settledSequence(**buffer, child.process, shown);
    child.send("key down 36 0 0 - -");
    ASSERT_TRUE(waitForPicture(**buffer, child.process, shown)) << "Return changed nothing";
    child.process.closeWriteChannel();
    ASSERT_TRUE(child.process.waitForFinished(patienceMs));
    EXPECT_EQ(child.process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.process.exitCode(), 0);
    EXPECT_FALSE(QFile::exists(framePath));
}

// Whether the process ends within the patience: its pidfd turns readable when it exits, reaped or not.
bool endsInTime(qint64 pid) {
    const int pidfd = int(::syscall(SYS_pidfd_open, pid_t(pid), 0));
    if (pidfd < 0) return errno == ESRCH;
    pollfd watch{.fd = pidfd, .events = POLLIN, .revents = 0};
    const int ready = ::poll(&watch, 1, patienceMs);
    ::close(pidfd);
    return ready == 1;
}

// An editor killed outright, with no word to its child, leaves no child behind: the child's input stays open
// (it is the test's), so only the editor's end can end it.
TEST(InlineChildTest, TheChildEndsWhenItsEditorIsKilled) {
    testsupport::TempFolder work;
    const QString runtime = work.filePath("runtime");
    ASSERT_TRUE(QDir().mkpath(runtime));
    QProcess editor;
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("VK_INLINE_HOST", "1");
    environment.insert("XDG_RUNTIME_DIR", runtime);
    editor.setProcessEnvironment(environment);
    editor.setReadChannel(QProcess::StandardOutput);
    // The input is a pipe of the test's own, which stays open when the shell goes.
    int input[2];
    ASSERT_EQ(::pipe2(input, O_CLOEXEC), 0);
    editor.setChildProcessModifier([readEnd = input[0]] { ::dup2(readEnd, STDIN_FILENO); });
    // The shell stands for the editor: it starts the child on its own input and waits.
    editor.start("/bin/sh", {"-c", "exec 3<&0; \"$0\" -ApplePersistenceIgnoreState YES <&3 & echo \"child $!\"; wait", VELKARO_PROGRAM});
    ::close(input[0]);
    const std::unique_ptr<int, void (*)(int*)> keptOpen(&input[1], [](int* end) { ::close(*end); });
    ASSERT_TRUE(editor.waitForStarted(patienceMs));
    qint64 child = 0;
    bool reported = false;
    for (const QDeadlineTimer deadline(patienceMs); !reported && !deadline.hasExpired();) {
        if (!editor.canReadLine() && !editor.waitForReadyRead(int(deadline.remainingTime()))) break;
        while (editor.canReadLine()) {
            const QByteArray line = editor.readLine().trimmed();
            if (line.startsWith("child ")) child = line.mid(6).toLongLong();
            reported = reported || line.startsWith("VK_INLINE_SIZE ");
        }
    }
    ASSERT_GT(child, 0);
    ASSERT_TRUE(reported) << "the child never came up";
    ::kill(qint64(editor.processId()), SIGKILL);
    editor.waitForFinished(patienceMs);
    const bool ended = endsInTime(child);
    if (!ended) ::kill(pid_t(child), SIGKILL);
    EXPECT_TRUE(ended) << "the child outlived its editor";
}

// Three scene lines at once: the first is prepared but not played, the second dropped, the third
// played; a scene line while that one plays ends it and plays the new one.
TEST(InlineChildTest, QuickSceneLinesPlayOnlyTheLastAndASceneDuringPlayReplacesIt) {
    testsupport::TempFolder work;
    const QByteArray control = sceneLine(QStringLiteral("control-cues/control_cues.vkosceneproj"), work.path());
    ASSERT_FALSE(control.isEmpty());
    const QString runtime = work.filePath("runtime");
    ASSERT_TRUE(QDir().mkpath(runtime));
    InlineChild child(runtime);
    const auto buffer = openChild(child, runtime);
    ASSERT_TRUE(buffer);

    child.process.write(control + '\n' + control + '\n' + control + '\n');
    ASSERT_TRUE(child.waitForDiagnostic("inline scene 3: playing")) << child.diagnostics.toStdString();
    EXPECT_TRUE(child.diagnostics.contains("inline scene 1: prepared, not played")) << child.diagnostics.toStdString();
    EXPECT_TRUE(child.diagnostics.contains("inline scene 2: dropped")) << child.diagnostics.toStdString();
    EXPECT_FALSE(child.diagnostics.contains("inline scene 1: playing"));
    EXPECT_FALSE(child.diagnostics.contains("inline scene 2: playing"));
    const auto playing = waitForPicture(*buffer, child.process, 0);
    ASSERT_TRUE(playing);

    const std::uint64_t rest = settledSequence(*buffer, child.process, playing->second.sequence);
    const auto atRest = buffer->readFrame(0);
    ASSERT_TRUE(atRest);
    child.send(control);
    ASSERT_TRUE(child.waitForDiagnostic("inline scene 4: playing")) << child.diagnostics.toStdString();
    // The same scene again: its first screen at rest is the picture the first one left, so it makes no frame.
    settledSequence(*buffer, child.process, rest);
    const auto replaced = buffer->readFrame(0);
    ASSERT_TRUE(replaced);
    EXPECT_EQ(replaced->first, atRest->first);
    child.process.closeWriteChannel();
    ASSERT_TRUE(child.process.waitForFinished(patienceMs));
    EXPECT_EQ(child.process.exitCode(), 0);
}

// The screens the preparation leaves on the root (the last one pictured or preloaded) never show: the
// first frame after the scene line is already the first cue's screen at rest.
TEST(InlineChildTest, FirstFrameAfterTheSceneLineIsTheFirstScreenAtRest) {
    orbisk::registerAllCueClasses();
    const auto scene = orbisk::Scene::make();
    // A still screen first, then a screen pictured during preparation and one preloaded.
    for (const QString tag : {"SolidColor", "AppleNews", "ScrollingWebPage"}) {
        for (const auto& entry : orbisk::CueData::catalog())
            if (entry.cue->exportTypeTag() == tag) scene->insertCues(entry.cue);
    }
    ASSERT_EQ(scene->root()->cues().size(), 3u);
    testsupport::TempFolder work;
    const QByteArray line = sceneLine(*scene, work.path());
    ASSERT_FALSE(line.isEmpty());
    const QString runtime = work.filePath("runtime");
    ASSERT_TRUE(QDir().mkpath(runtime));
    InlineChild child(runtime);
    const auto buffer = openChild(child, runtime);
    ASSERT_TRUE(buffer);
    // The black screen the child starts with.
    const auto idle = waitForFrame(*buffer, child.process, 0);
    ASSERT_TRUE(idle);

    child.send(line);
    const auto first = waitForFrame(*buffer, child.process, idle->second.sequence);
    ASSERT_TRUE(first) << "no frame after the scene line";
    EXPECT_TRUE(child.waitForDiagnostic("inline scene 1: playing")) << child.diagnostics.toStdString();
    const std::uint64_t rest = settledSequence(*buffer, child.process, first->second.sequence);
    if (rest != first->second.sequence) {
        const auto settled = buffer->readFrame(first->second.sequence);
        ASSERT_TRUE(settled);
        EXPECT_EQ(first->first, settled->first) << "the first frame is not the screen at rest";
    }
    EXPECT_NE(first->first, idle->first) << "the first frame is still black";
    // Input ends while the scene plays: the child ends cleanly.
    child.process.closeWriteChannel();
    ASSERT_TRUE(child.process.waitForFinished(patienceMs));
    EXPECT_EQ(child.process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.process.exitCode(), 0);
}

}  // namespace
}  // namespace contract
