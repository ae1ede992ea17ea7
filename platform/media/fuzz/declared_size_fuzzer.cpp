// Feeds arbitrary bytes to the readers of the sizes a motion-JPEG picture and H.264 and H.265 streams declare:
// each ends within the bytes it is given and answers a size a frame could have.

#include "platform/media/declared_picture_size.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>

namespace {

void check(bool holds) {
    if (!holds) std::abort();
}

// H.264 sizes are whole macroblocks, held far past any bound rather than overflowing.
void checkCoded(const std::optional<QSize>& size) {
    if (!size) return;
    check(size->width() >= 16 && size->height() >= 16);
    check(size->width() % 16 == 0 && size->height() % 16 == 0);
    check(size->width() <= (1 << 24) && size->height() <= (1 << 24));
}

// H.265 sizes are in samples, any from 1 up, held far past any bound likewise.
void checkSamples(const std::optional<QSize>& size) {
    if (!size) return;
    check(size->width() >= 1 && size->height() >= 1);
    check(size->width() <= (1 << 24) && size->height() <= (1 << 24));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (const auto jpeg = media::jpegDeclaredSize(bytes)) check(jpeg->width() >= 0 && jpeg->height() >= 0);
    checkCoded(media::h264SequenceDeclaredSize(bytes));
    checkCoded(media::h264ConfigurationDeclaredSize(bytes));
    for (int lengthSize = 0; lengthSize <= 4; ++lengthSize) checkCoded(media::h264StreamDeclaredSize(bytes, lengthSize));
    const int lengthSize = media::h264UnitLengthSize(bytes);
    check(lengthSize >= 0 && lengthSize <= 4);
    checkSamples(media::h265SequenceDeclaredSize(bytes));
    checkSamples(media::h265ConfigurationDeclaredSize(bytes));
    for (int lengthSize = 0; lengthSize <= 4; ++lengthSize) checkSamples(media::h265StreamDeclaredSize(bytes, lengthSize));
    const int h265LengthSize = media::h265UnitLengthSize(bytes);
    check(h265LengthSize >= 0 && h265LengthSize <= 4);
    return 0;
}
