/*
 * Runs a player process and shows its screen inside a widget. Input travels from the widget's
 * events through sendLine to a serial queue, which writes to a pipe that is the child's standard
 * input. Output comes back on two ways: text lines on standard output give the context number and
 * the screen size, and the context number names a shared frame buffer that a timer polls for
 * pictures. Everything but the pipe writes and the reading of scene files runs on the main thread.
 * A view launches one child at most.
 */
#include "Orbisk/editor/inline_player_view.h"

#include "Orbisk/editor/inline_protocol.h"
#include "platform/foundation/dispatch.h"

#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace orbisk::editor {

// The write end of the child's standard input, shared by the queued writes so it stays open
// until the last of them has run; closing it is the child's end of input.
class ChildInput {
public:
    // Takes over the descriptor, and the destructor closes it, so nobody else may close it.
    explicit ChildInput(int fd) : fd_(fd) {}
    ~ChildInput() {
        if (fd_ >= 0) ::close(fd_);
    }
    ChildInput(const ChildInput&) = delete;
    ChildInput& operator=(const ChildInput&) = delete;

    // One whole line; a child that has gone ends the writing (the error is dropped).
    void writeAll(const QByteArray& bytes) {
        // After one failed write the rest of the queue falls through here at once, so lines meant
        // for a dead child cost nothing.
        if (broken_) return;
        qsizetype written = 0;
        while (written < bytes.size()) {
            // A pipe may take only part of the bytes, and write blocks while it is full; the loop
            // goes on from where the last call stopped. This is why it must not run on the main
            // thread.
            const ssize_t n = ::write(fd_, bytes.constData() + written, std::size_t(bytes.size() - written));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                broken_ = true;
                return;
            }
            written += n;
        }
    }

private:
    int fd_;
    bool broken_ = false;  // only touched on the writer queue
};

namespace {

constexpr int framePollMilliseconds = 16;

}  // namespace

InlinePlayerView::InlinePlayerView(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    // paintEvent fills the whole widget itself, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(120, 200);
    frameTimer_.setInterval(framePollMilliseconds);
    connect(&frameTimer_, &QTimer::timeout, this, &InlinePlayerView::pollFrame);
    connect(&process_, &QProcess::readyReadStandardOutput, this, [this] { consumeOutput(process_.readAllStandardOutput()); });
    connect(&process_, &QProcess::finished, this, [this] {
        frameTimer_.stop();
        QPointer<InlinePlayerView> self(this);
        // onExit may delete this view, which must not happen while process_ is still emitting its
        // signal. So the call waits for a later turn of the main queue, and the QPointer is null
        // by then if the view has gone.
        foundation::DispatchQueue::main().async([self] {
            if (self && self->onExit) self->onExit();
        });
    });
    connect(&process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        // QProcess sends no finished signal for a failed start, so onExit does not run in this
        // case; the caller learns of it from launchPlayer's result.
        if (error == QProcess::FailedToStart) frameTimer_.stop();
    });
}

// The signals are cut first, as waitForFinished could otherwise call the handlers of a view that
// is being destroyed. The wait holds the main thread for a second at most.
InlinePlayerView::~InlinePlayerView() {
    // The child's input closes with the last queued write; the child then ends by itself.
    process_.disconnect(this);
    if (process_.state() != QProcess::NotRunning) {
        process_.terminate();
        process_.waitForFinished(1000);
    }
}

std::expected<void, QString> InlinePlayerView::launchPlayer(const QString& executable) {
    if (launched_) return std::unexpected(QStringLiteral("this view has launched its child already"));
    // Set before anything can fail, so a view whose launch failed cannot be used for another try.
    launched_ = true;
    // Writing to a child that has gone fails with an error instead of ending the program.
    std::signal(SIGPIPE, SIG_IGN);
    int fds[2];
    // O_CLOEXEC keeps the write end out of the child. If the child held a copy, its input would
    // never reach the end when the editor closes its own.
    if (::pipe2(fds, O_CLOEXEC) != 0) return std::unexpected(QStringLiteral("no pipe for the player"));
    const int readEnd = fds[0];
    input_ = std::make_shared<ChildInput>(fds[1]);
    // One serial queue keeps the lines in the order they were sent and lets no two of them mix.
    writer_ = foundation::DispatchQueue::makeSerial(QStringLiteral("InlinePlayerView.input"));
    process_.setProgram(executable);
    process_.setArguments({QStringLiteral("-ApplePersistenceIgnoreState"), QStringLiteral("YES")});
    process_.setProcessEnvironment(inline_protocol::childEnvironment(QProcessEnvironment::systemEnvironment()));
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Runs in the child just before the program starts. The copy made by dup2 does not carry the
    // close-on-exec flag, so it stays open as standard input.
    process_.setChildProcessModifier([readEnd] { ::dup2(readEnd, STDIN_FILENO); });
    process_.start(QIODevice::ReadOnly);
    const bool started = process_.waitForStarted();
    ::close(readEnd);
    if (!started) {
        // Dropping the last reference closes the write end, and sendLine then finds no input to
        // write to.
        input_.reset();
        return std::unexpected(process_.errorString());
    }
    update();
    return {};
}

bool InlinePlayerView::isRunning() const { return process_.state() == QProcess::Running; }

void InlinePlayerView::terminate() {
    if (process_.state() != QProcess::NotRunning) process_.terminate();
}

void InlinePlayerView::sendLine(const QString& text) {
    if (!isRunning() || !input_) return;
    // The queued write holds its own reference to the input, so it can still run after the view
    // has gone.
    writer_->async([input = input_, bytes = text.toUtf8() + '\n'] { input->writeAll(bytes); });
}

void InlinePlayerView::sendSceneFile(const QString& path) {
    if (!isRunning() || !input_) return;
    // The file is read when its turn in the queue comes, not at the call, so it must stay in place
    // until then.
    writer_->async([input = input_, path] {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) return;
        const QByteArray bytes = file.readAll();
        if (file.error() != QFile::NoError) return;
        // The base64 text has no line breaks, so a file of any content stays one line; it grows by
        // a third, three bytes becoming four characters.
        input->writeAll(QByteArrayLiteral("scene ") + bytes.toBase64() + '\n');
    });
}

void InlinePlayerView::consumeOutput(const QByteArray& bytes) {
    buffer_.append(bytes);
    // takeLines removes the complete lines and leaves an unfinished tail in buffer_ for the next
    // read.
    for (const QString& line : inline_protocol::takeLines(buffer_)) {
        const auto parsed = inline_protocol::parseChildLine(line);
        if (const auto* context = std::get_if<inline_protocol::ContextLine>(&parsed)) {
            attachContext(context->context);
        } else if (const auto* size = std::get_if<inline_protocol::SizeLine>(&parsed)) {
            contentSize_ = QSizeF(size->width, size->height);
            cornerRadius_ = size->cornerRadius;
            update();
        }
    }
}

void InlinePlayerView::attachContext(std::uint32_t context) {
    if (context_) return;  // only a child's first context is shown
    context_ = context;
    frameTimer_.start();
    // Polls at once, so a frame that is already there need not wait for the first tick.
    pollFrame();
    update();
}

void InlinePlayerView::pollFrame() {
    if (!context_) return;
    if (!frameBuffer_) {
        auto folder = foundation::InlineFrameBuffer::folder();
        if (!folder) return;
        auto opened = foundation::InlineFrameBuffer::open(QDir(*folder).filePath(foundation::InlineFrameBuffer::fileName(*context_)));
        if (!opened) return;  // the child may not have made it yet
        frameBuffer_ = std::move(*opened);
    }
    // The sequence of the last frame taken goes in, and the view repaints only when a frame comes
    // back.
    if (auto read = frameBuffer_->readFrame(frameSequence_)) {
        frame_ = std::move(read->first);
        frameSequence_ = read->second.sequence;
        update();
    }
}

// A 440 by 956 screen in a 440 by 478 view is scaled by 0.5, which gives a rectangle of 220 by 478
// starting at x 110.
QRectF InlinePlayerView::screenRect() const {
    const auto fitted = inline_protocol::fit(size(), contentSize_);
    return QRectF(fitted.origin, contentSize_ * fitted.scale);
}

void InlinePlayerView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (frame_.isNull()) {
        painter.setPen(QColor::fromRgbF(1, 1, 1, 0.6));
        painter.drawText(rect(), Qt::AlignCenter, QString(startingText));
        return;
    }
    // A frame can arrive before the size line; until the size is known the picture fills the whole
    // view.
    const QRectF screen = contentSize_.isEmpty() ? QRectF(rect()) : screenRect();
    const double scale = inline_protocol::fit(size(), contentSize_).scale;
    QPainterPath clip;
    // The radius is in the child's units and shrinks with the picture: 62.83 at scale 0.5 is drawn
    // as about 31.4.
    clip.addRoundedRect(screen, cornerRadius_ * scale, cornerRadius_ * scale);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setClipPath(clip);
    painter.drawImage(screen, frame_);
}

void InlinePlayerView::sendMouse(const QString& kind, QPointF position) {
    sendLine(inline_protocol::mouseLine(kind, inline_protocol::childPoint(position, size(), contentSize_)));
}

void InlinePlayerView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    setFocus(Qt::MouseFocusReason);
    sendMouse(QStringLiteral("down"), event->position());
}

void InlinePlayerView::mouseMoveEvent(QMouseEvent* event) {
    // Qt keeps sending moves to the view while the button is held, even outside it, so the child
    // can receive points beyond its screen.
    if (event->buttons() & Qt::LeftButton) sendMouse(QStringLiteral("drag"), event->position());
}

void InlinePlayerView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) sendMouse(QStringLiteral("up"), event->position());
}

void InlinePlayerView::keyPressEvent(QKeyEvent* event) {
    const QString characters = event->text();
    // What the key gives without modifiers: its lower-case letter, or the text itself.
    QString plain = characters;
    // Shift and A give "A" as the characters but "a" as the plain text.
    if (event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z) plain = QChar(u'a' + (event->key() - Qt::Key_A));
    sendLine(inline_protocol::keyDownLine(inline_protocol::macKeyCode(event->key()),
                                          inline_protocol::macModifierFlags(event->modifiers()), event->isAutoRepeat(),
                                          characters, plain));
    event->accept();
}

}  // namespace orbisk::editor
