// Feeds arbitrary bytes to the decoders of pictures inside scenes, still and animated: nothing decoded is
// larger than the largest screen, and an animated picture's frames together stay within their limit.

#include "platform/imaging/animated_image.h"
#include "platform/imaging/shown_picture.h"

#include <QBuffer>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void check(bool holds) {
    if (!holds) std::abort();
}

void checkShown(const QImage& picture) {
    if (picture.isNull()) return;
    check(imaging::shownSize(picture.size()) == picture.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    checkShown(imaging::readShownPicture(reader));

    if (const auto animated = imaging::decodeAnimatedImage(bytes)) {
        qint64 total = 0;
        for (const QImage& frame : animated->frames) {
            checkShown(frame);
            total += frame.sizeInBytes();
        }
        check(total <= imaging::animatedPictureByteLimit);
        check(animated->frames.size() == animated->frameDurations.size());
    }
    return 0;
}
