/*
 * Decodes a picture frame by frame from memory or from a file, both through one loop that pairs
 * each frame with its delay and stops with an error once the frames outgrow the byte limit.
 */
#include "platform/imaging/animated_image.h"

#include "platform/imaging/shown_picture.h"

#include <QBuffer>
#include <QImageReader>

#include <numeric>

namespace imaging {

double AnimatedImage::totalDuration() const {
    return std::accumulate(frameDurations.begin(), frameDurations.end(), 0.0);
}

// The shared null image gives the returned reference something to refer to when there are no
// frames.
const QImage& AnimatedImage::lastFrame() const {
    static const QImage none;
    return frames.empty() ? none : frames.back();
}

namespace {

constexpr int shortestHonouredDelayMs = 10;
constexpr double substituteDelay = 0.1;

std::expected<AnimatedImage, AnimatedImageError> readFrames(QImageReader& reader) {
    if (!reader.canRead()) return std::unexpected(AnimatedImageError::unreadable);
    if (!animatedPictureFits(reader)) return std::unexpected(AnimatedImageError::tooLarge);
    AnimatedImage result;
    result.loopCount = reader.loopCount();
    qint64 bytes = 0;
    while (true) {
        QImage frame = readShownPicture(reader);
        // A null frame ends the loop at the end of the data and on a failed read alike, so frames
        // read before a failure are kept.
        if (frame.isNull()) break;
        const int delay = reader.nextImageDelay();
        // The count announced may be short of the frames there are.
        bytes += frame.sizeInBytes();
        if (bytes > animatedPictureByteLimit) return std::unexpected(AnimatedImageError::tooLarge);
        result.frames.push_back(frame.convertToFormat(QImage::Format_ARGB32_Premultiplied));
        // A delay of 50 becomes 0.05 s, while 10, 0 or a negative value becomes 0.1 s.
        result.frameDurations.push_back(delay <= shortestHonouredDelayMs ? substituteDelay : delay / 1000.0);
        if (!reader.supportsAnimation()) break;
    }
    // Reached when the reader accepted the data but the first frame failed to decode.
    if (result.frames.empty()) return std::unexpected(AnimatedImageError::noFrames);
    return result;
}

}  // namespace

std::expected<AnimatedImage, AnimatedImageError> decodeAnimatedImage(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    // The reader only points at the buffer, so the buffer is declared first and outlives it.
    QImageReader reader(&buffer);
    return readFrames(reader);
}

std::expected<AnimatedImage, AnimatedImageError> decodeAnimatedImageFile(const QString& path) {
    QImageReader reader(path);
    return readFrames(reader);
}

}  // namespace imaging
