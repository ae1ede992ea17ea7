#pragma once

#include "platform/media/video_asset.h"

#include <QColor>
#include <QFile>
#include <QProcess>
#include <QtEndian>
#include <QSize>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <cstdlib>
#include <expected>

namespace media::testing {

// A short clip made with the system's GStreamer tools (motion JPEG): by default one second at 10 pictures a
// second, the first half one colour and the second half another, so the first and last pictures tell apart.
struct VideoFixture {
    QSize size{64, 48};
    QColor firstColor{255, 0, 0};
    QColor lastColor{0, 0, 255};
    int framesPerColour = 5;
    int framesPerSecond = 10;
    // The turn (0, 90, 180 or 270 degrees clockwise) the track asks players to show the pictures at.
    int rotationDegrees = 0;
};

// Decoded colours come back through lossy compression: near is enough.
inline bool colourNear(const QColor& actual, const QColor& expected, int tolerance = 24) {
    return std::abs(actual.red() - expected.red()) <= tolerance && std::abs(actual.green() - expected.green()) <= tolerance &&
           std::abs(actual.blue() - expected.blue()) <= tolerance;
}

// Writes the turn into the track header's matrix, as cameras record it; false when the file has no track.
inline bool setTrackRotation(const QString& path, int degrees) {
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite)) return false;
    QByteArray bytes = file.readAll();
    const qsizetype header = bytes.indexOf("tkhd");
    // Version 0 track header: the matrix follows 40 bytes of flags, times, ids and sizes.
    const qsizetype matrixOffset = header + 4 + 40;
    if (header < 0 || matrixOffset + 16 > bytes.size()) return false;
    const int cosine[] = {1, 0, -1, 0};
    const int sine[] = {0, 1, 0, -1};
    const int quarter = (degrees / 90) % 4;
    const qint32 oneFixed = 0x10000;
    const qint32 entries[] = {cosine[quarter] * oneFixed, sine[quarter] * oneFixed, 0, -sine[quarter] * oneFixed,
                              cosine[quarter] * oneFixed};
    for (int i = 0; i < 5; ++i) qToBigEndian(entries[i], bytes.data() + matrixOffset + 4 * i);
    return file.seek(0) && file.write(bytes) == bytes.size();
}

// Makes every motion-JPEG picture of the clip declare size in its frame header, as a hostile file does;
// false when the clip has none.
inline bool declarePictureSize(const QString& path, QSize size) {
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite)) return false;
    QByteArray bytes = file.readAll();
    int headers = 0;
    // Start of frame: the marker, the segment's length and precision, then height and width.
    for (qsizetype at = bytes.indexOf("\xff\xc0"); at >= 0 && at + 9 <= bytes.size(); at = bytes.indexOf("\xff\xc0", at + 2)) {
        qToBigEndian(quint16(size.height()), bytes.data() + at + 5);
        qToBigEndian(quint16(size.width()), bytes.data() + at + 7);
        ++headers;
    }
    return headers > 0 && file.seek(0) && file.write(bytes) == bytes.size();
}

// The clip's path, or why it could not be made (the tools or an element are missing).
inline std::expected<QString, QString> makeVideoFixture(const QString& path, const VideoFixture& fixture = {}) {
    const QString launcher = QStandardPaths::findExecutable(QStringLiteral("gst-launch-1.0"));
    const QString inspector = QStandardPaths::findExecutable(QStringLiteral("gst-inspect-1.0"));
    if (launcher.isEmpty() || inspector.isEmpty())
        return std::unexpected(QStringLiteral("gst-launch-1.0 or gst-inspect-1.0 is not installed"));
    for (const char* element : {"videotestsrc", "concat", "jpegenc", "qtmux"}) {
        if (QProcess::execute(inspector, {QStringLiteral("--exists"), QString::fromLatin1(element)}) != 0)
            return std::unexpected(QStringLiteral("GStreamer element %1 is not installed").arg(element));
    }
    const QString caps = QStringLiteral("video/x-raw,width=%1,height=%2,framerate=%3/1")
                             .arg(fixture.size.width())
                             .arg(fixture.size.height())
                             .arg(fixture.framesPerSecond);
    QStringList arguments{"-q", "concat", "name=parts", "!", "videoconvert", "!", "jpegenc", "!", "qtmux", "!",
                          "filesink", "location=" + path};
    for (const QColor& colour : {fixture.firstColor, fixture.lastColor}) {
        const QString argb = QString::number(colour.rgba(), 16);
        arguments << "videotestsrc" << QStringLiteral("num-buffers=%1").arg(fixture.framesPerColour)
                  << "pattern=solid-color" << "foreground-color=0x" + argb << "!" << caps << "!" << "parts.";
    }
    if (QProcess::execute(launcher, arguments) != 0) return std::unexpected(QStringLiteral("gst-launch-1.0 failed"));
    if (fixture.rotationDegrees != 0 && !setTrackRotation(path, fixture.rotationDegrees))
        return std::unexpected(QStringLiteral("the clip has no track header to rotate"));
    return path;
}

// The clip as a URL, or why it cannot be played here: the tools are missing or no decoder reads it.
inline std::expected<QUrl, QString> makePlayableVideoFixture(const QString& path, const VideoFixture& fixture = {}) {
    const auto made = makeVideoFixture(path, fixture);
    if (!made) return std::unexpected(made.error());
    const QUrl url = QUrl::fromLocalFile(*made);
    if (!VideoAsset::open(url)->isPlayable()) return std::unexpected(QStringLiteral("no decoder for the clip's video on this machine"));
    return url;
}

}  // namespace media::testing
