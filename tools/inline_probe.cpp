// Drives the player as the authoring program's inline child, headless, and keeps what it shows:
// inline-probe SCENEFILE OUTDIR
// Sends the scene, waits for the first frame, then a mouse down and up at the screen's centre and
// Return, writing the frame buffer to OUTDIR/NN-step.png after each; prints every line the child
// printed and the time from sending the scene to its first frame. VK_PLAYER names the player
// (default: the Velkaro built beside this tool).

#include "Orbisk/editor/inline_protocol.h"
#include "platform/foundation/inline_frame_buffer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>

namespace {

namespace protocol = orbisk::editor::inline_protocol;
using foundation::InlineFrameBuffer;

constexpr int startMilliseconds = 20000;
constexpr int firstFrameMilliseconds = 20000;
// Serves two waits: for a new frame after a step, and for each chunk of a line to be written to
// the child.
constexpr int changeMilliseconds = 2000;
// Preparing a scene can pause frames for a second or more after the first one.
constexpr int sceneQuietMilliseconds = 3000;
constexpr int stepQuietMilliseconds = 500;
// Tested only between frames, so the last wait can run past it: a frame at 9999 ms still allows
// one more quiet period, and with 3000 ms of quiet settle() can take almost 13 seconds.
constexpr int settleLimitMilliseconds = 10000;
constexpr std::uint16_t returnKeyCode = 36;

// Calls have an order: start() must succeed before anything else, because it fills size_ and
// buffer_, which centre() and waitForFrame() dereference without a test. Then come sendScene(),
// the steps and finish(). Everything runs on one thread without an event loop; the child's output
// is read only inside the waits and while sending.
class Probe {
public:
    explicit Probe(QString outputFolder) : outputFolder_(std::move(outputFolder)) {}

    bool start(const QString& player) {
        child_.setProgram(player);
        child_.setArguments({QStringLiteral("-ApplePersistenceIgnoreState"), QStringLiteral("YES")});
        child_.setProcessEnvironment(protocol::childEnvironment(QProcessEnvironment::systemEnvironment()));
        // The child's error output goes straight to this tool's own, so only its standard output
        // reaches readOutput() and the parser.
        child_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child_.start();
        if (!child_.waitForStarted()) return fail(QStringLiteral("cannot start %1: %2").arg(player, child_.errorString()));
        // The order of the tests matters: openBuffer() builds the file name from *context_, so it
        // may run only once a context line has come. It is tried again on each poll until the file
        // can be opened.
        if (!waitUntil(startMilliseconds, [this] { return context_ && size_ && openBuffer(); }))
            return fail(QStringLiteral("no context, size or frame buffer from the child"));
        return true;
    }

    bool sendScene(const QString& path) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) return fail(QStringLiteral("cannot read %1").arg(path));
        // toBase64() puts in no line breaks, so a scene file with newlines or binary bytes still
        // travels as one protocol line.
        const QByteArray line = QByteArrayLiteral("scene ") + file.readAll().toBase64() + '\n';
        QElapsedTimer clock;
        // Started before send(), so the times printed below include writing the scene to the pipe.
        clock.start();
        send(line);
        if (!waitForFrame(firstFrameMilliseconds)) return fail(QStringLiteral("no frame after the scene"));
        const qint64 firstFrame = clock.elapsed();
        qint64 lastFrame = firstFrame;
        // When no further frame comes, the callback does not run and lastFrame stays equal to
        // firstFrame.
        settle(sceneQuietMilliseconds, [&] { lastFrame = clock.elapsed(); });
        std::printf("frames came from %lld to %lld ms after the scene line\n", static_cast<long long>(firstFrame),
                    static_cast<long long>(lastFrame));
        return save(QStringLiteral("first"));
    }

    // Sends the line and keeps the frame the screen comes to rest on; the last one when nothing changed.
    bool step(const QString& name, const QString& line) {
        send(line.toUtf8() + '\n');
        if (waitForFrame(changeMilliseconds)) settle(stepQuietMilliseconds);
        else std::printf("%s: no new frame\n", qPrintable(name));
        return save(name);
    }

    QPointF centre() const { return {size_->width / 2, size_->height / 2}; }

    // Closing the write channel gives the child the end of its input, and it then has
    // startMilliseconds to leave by itself. A child that had to be killed does not count as a
    // normal exit, so the result is 1 whatever its exit code.
    int finish() {
        child_.closeWriteChannel();
        // Waiting through waitUntil() rather than waitForFinished() keeps printing the lines the
        // child writes while it closes.
        waitUntil(startMilliseconds, [this] { return child_.state() == QProcess::NotRunning; });
        if (child_.state() != QProcess::NotRunning) {
            child_.kill();
            child_.waitForFinished();
        }
        std::printf("child exit code %d\n", child_.exitCode());
        return child_.exitStatus() == QProcess::NormalExit && child_.exitCode() == 0 ? 0 : 1;
    }

private:
    // Returns false in every case, so that a caller can report and give up in one statement.
    bool fail(const QString& message) {
        std::fprintf(stderr, "inline-probe: %s\n", qPrintable(message));
        return false;
    }

    // write() only queues the bytes; the loop pushes them out and handles the child's lines in
    // between. It gives up when a wait for written bytes fails, for instance after 2000 ms without
    // progress, and what is left stays queued in child_.
    void send(const QByteArray& line) {
        child_.write(line);
        while (child_.bytesToWrite() > 0 && child_.waitForBytesWritten(changeMilliseconds)) readOutput();
    }

    void readOutput() {
        // A read from a pipe can end in the middle of a line, which is why bytes gather in output_
        // instead of being split read by read.
        output_.append(child_.readAllStandardOutput());
        for (const QString& line : protocol::takeLines(output_)) {
            std::printf("< %s\n", qPrintable(line));
            const auto parsed = protocol::parseChildLine(line);
            if (const auto* context = std::get_if<protocol::ContextLine>(&parsed)) context_ = context->context;
            if (const auto* size = std::get_if<protocol::SizeLine>(&parsed)) size_ = *size;
        }
    }

    // False here means not yet rather than an error, since start() polls it. Once the buffer is
    // open, further calls return at once and leave sequence_ alone.
    bool openBuffer() {
        if (buffer_) return true;
        const auto folder = InlineFrameBuffer::folder();
        if (!folder) return false;
        auto opened = InlineFrameBuffer::open(QDir(*folder).filePath(InlineFrameBuffer::fileName(*context_)));
        if (!opened) return false;
        buffer_ = std::move(*opened);
        // Starts from the sequence already in the buffer, so that the first readFrame() is asked
        // relative to what was there before the scene was sent. Without a header it stays 0.
        if (const auto header = buffer_->header()) sequence_ = header->sequence;
        return true;
    }

    // frame_ and sequence_ change only when a frame is read. After a timeout frame_ still holds
    // the previous picture, and that is what save() then writes.
    bool waitForFrame(int milliseconds) {
        return waitUntil(milliseconds, [this] {
            auto frame = buffer_->readFrame(sequence_);
            if (!frame) return false;
            frame_ = std::move(frame->first);
            sequence_ = frame->second.sequence;
            return true;
        });
    }

    // The first frame may be the blank one of the screen being replaced: frames come until the
    // transitions end.
    void settle(int quietMilliseconds, const std::function<void()>& onFrame = [] {}) {
        // Each frame starts a new quiet period. With 500 ms of quiet, frames 400 ms apart keep
        // this going until the settle limit, while a gap of 600 ms ends it.
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < settleLimitMilliseconds && waitForFrame(quietMilliseconds)) onFrame();
    }

    // Frames arrive through the shared buffer and not through the pipe, so a silent child must not
    // block the test: waitForReadyRead() waits at most 5 ms and done() is asked again after each
    // round.
    bool waitUntil(int milliseconds, const std::function<bool()>& done) {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < milliseconds) {
            if (child_.waitForReadyRead(5)) readOutput();
            if (done()) return true;
            // A child that has ended can bring nothing new, so done() gets one last chance and the
            // rest of the time is not waited out.
            if (child_.state() == QProcess::NotRunning) return done();
        }
        return false;
    }

    bool save(const QString& name) {
        // The number is padded to two digits and follows the order of saving: 01-first.png, then
        // 02-mouse-down.png. It goes up even when the write fails.
        const QString path = QDir(outputFolder_).filePath(QStringLiteral("%1-%2.png").arg(++saved_, 2, 10, QChar(u'0')).arg(name));
        if (frame_.isNull() || !frame_.save(path)) return fail(QStringLiteral("cannot write %1").arg(path));
        std::printf("wrote %s\n", qPrintable(path));
        return true;
    }

    QString outputFolder_;
    QProcess child_;
    QByteArray output_;
    std::optional<std::uint32_t> context_;
    std::optional<protocol::SizeLine> size_;
    std::unique_ptr<InlineFrameBuffer> buffer_;
    std::uint64_t sequence_ = 0;
    QImage frame_;
    int saved_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: inline-probe SCENEFILE OUTDIR\n");
        return 2;
    }
    if (!QDir().mkpath(arguments[2])) {
        std::fprintf(stderr, "inline-probe: cannot create %s\n", qPrintable(arguments[2]));
        return 1;
    }
    // The default is found from this executable's own folder, so it does not depend on the working
    // directory.
    const QString player = qEnvironmentVariableIsSet("VK_PLAYER")
                               ? qEnvironmentVariable("VK_PLAYER")
                               : QDir(app.applicationDirPath()).filePath(QStringLiteral("../Velkaro/Velkaro"));
    Probe probe(arguments[2]);
    // After a failure here finish() is not called; the QProcess destructor ends a child that is
    // still running.
    if (!probe.start(player) || !probe.sendScene(arguments[1])) return 1;
    // Read after the scene has settled, so it uses the latest size the child reported. Press and
    // release share this one point.
    const QPointF centre = probe.centre();
    // The chain stops at the first step whose picture cannot be saved, but the child is still
    // closed by finish() below. A step that brings no new frame does not count as a failure.
    const bool stepped = probe.step(QStringLiteral("mouse-down"), protocol::mouseLine(QStringLiteral("down"), centre)) &&
                         probe.step(QStringLiteral("mouse-up"), protocol::mouseLine(QStringLiteral("up"), centre)) &&
                         probe.step(QStringLiteral("return"), protocol::keyDownLine(returnKeyCode, 0, false, QStringLiteral("\r"),
                                                                                     QStringLiteral("\r")));
    const int exitCode = probe.finish();
    return stepped ? exitCode : 1;
}
