// A stand-in for the player in inline-host mode, for the preview's tests. It reports a
// context and a size the way the player does (split over several writes, after noise),
// keeps a log of what it was sent, and paints one frame per scene into the frame buffer.
//   FAKE_CHILD_LOG      file that receives one line per event
//   FAKE_CHILD_CONTEXT  the context number to report
//   FAKE_CHILD_MODE     "die-on-input": ends after the first bytes of input
//                       "noisy": sends malformed lines before the good ones

#include "platform/foundation/inline_frame_buffer.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <unistd.h>

namespace {

QFile logFile;

void logLine(const QByteArray& line) {
    logFile.write(line + '\n');
    logFile.flush();
}

void say(const char* text) {
    std::fputs(text, stdout);
    std::fflush(stdout);
    ::usleep(20000);  // separate reads on the other side
}

}  // namespace

int main() {
    logFile.setFileName(qEnvironmentVariable("FAKE_CHILD_LOG"));
    if (!logFile.open(QIODevice::Append)) return 2;
    const QString mode = qEnvironmentVariable("FAKE_CHILD_MODE");
    int loaderVariables = 0;
    for (char** variable = environ; *variable; ++variable)
        if (QByteArray(*variable).startsWith("LD_") || QByteArray(*variable).startsWith("DYLD_")) ++loaderVariables;
    logLine("started host=" + qgetenv("VK_INLINE_HOST") + " loader=" + QByteArray::number(loaderVariables));

    if (mode == QLatin1String("die-on-input")) {
        char first[16];
        const ssize_t n = ::read(STDIN_FILENO, first, sizeof first);
        logLine("dying after " + QByteArray::number(qint64(n)));
        std::_Exit(3);
    }

    const QByteArray context = qgetenv("FAKE_CHILD_CONTEXT");
    auto folder = foundation::InlineFrameBuffer::folder();
    const QString framePath = folder ? QDir(*folder).filePath(QStringLiteral("inline-%1.frame").arg(QString::fromLatin1(context))) : QString();
    QFile::remove(framePath);
    auto buffer = foundation::InlineFrameBuffer::create(framePath, 44, 96);
    if (!buffer) return 4;

    if (mode == QLatin1String("noisy")) {
        say("\nVK_INLINE_ERROR no window context\n");
        say("\nVK_INLINE_CONTEXT 1 2\n");
        say("\nVK_INLINE_CONTEXT -5\n");
        say("\nVK_INLINE_CONTEXT 4294967296\n");
        say("\nVK_INLINE_SIZE 440.0 956.0\n");
        say("\nVK_INLINE_SIZE 440.0 x 62.83\n");
    }
    say("xyz\nboot noise VK_INLI");
    say(("NE_CONTEXT " + context).constData());
    say("\n\nVK_INLINE_SIZE   440.0 956.0    62.83\n");
    say(("\nVK_INLINE_CONTEXT 7" + context + "\n").constData());  // a second context is ignored

    std::string line;
    QRgb colour = qRgb(200, 30, 30);
    while (std::getline(std::cin, line)) {
        const QByteArray bytes = QByteArray::fromStdString(line);
        if (bytes.startsWith("scene ")) {
            const QByteArray scene = QByteArray::fromBase64(bytes.mid(6));
            logLine("scene " + QByteArray::number(scene.size()) + ' ' + scene.left(4));
            QImage frame(44, 96, QImage::Format_ARGB32_Premultiplied);
            frame.fill(colour);
            (*buffer)->writeFrame(frame, frame.rect());
            colour = qRgb(30, 30, 200);
        } else {
            logLine(bytes);
        }
    }
    logLine("eof");
    buffer->reset();
    QFile::remove(framePath);
    return 0;
}
