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

    QProcess process;
};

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
    const auto picture = waitForPicture(**buffer, child.process, 0);
    ASSERT_TRUE(picture) << "no frame showing the scene";
    EXPECT_EQ(picture->second.sequence % 2, 0u);
    EXPECT_TRUE(QRect(0, 0, 1320, 2868).contains(picture->second.damage));

    child.send("mouse down 169 368");
    child.send("mouse up 169 368");
    child.send("key down 36 0 0 - -");
    child.process.closeWriteChannel();
    ASSERT_TRUE(child.process.waitForFinished(patienceMs));
    EXPECT_EQ(child.process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.process.exitCode(), 0);
    EXPECT_FALSE(QFile::exists(framePath));
}

}  // namespace
}  // namespace contract
