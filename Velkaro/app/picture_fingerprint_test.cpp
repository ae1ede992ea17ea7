/*
 * Checks that two fingerprints are equal just when size, format and pixel bytes agree. The first
 * test compares one frame with variants that each differ in a single respect; the second uses rows
 * that end in padding, which must not count. Both get their pictures from patterned, which writes
 * the pixel bytes and leaves padding alone.
 */
#include "Velkaro/app/picture_fingerprint.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cstring>
#include <functional>
#include <vector>

namespace velkaro {
namespace {

// A frame-like picture whose every byte differs from its neighbours, so that a byte left out of the
// hash would go unseen.
QImage patterned(int width, int height, QImage::Format format = QImage::Format_ARGB32_Premultiplied) {
    QImage picture(width, height, format);
    const auto rowBytes = static_cast<std::size_t>((width * picture.depth() + 7) / 8);
    for (int y = 0; y < height; ++y) {
        uchar* row = picture.scanLine(y);
        // A step along the row adds 7 and a step down adds 13, modulo 256: row 0 begins 0, 7, 14
        // and row 1 begins 13, 20, 27.
        for (std::size_t x = 0; x < rowBytes; ++x) row[x] = static_cast<uchar>((x * 7 + static_cast<std::size_t>(y) * 13) & 0xff);
    }
    return picture;
}

TEST(PictureFingerprintTest, TellsApartEveryChangedPixelSizeOrFormatButNotACopy) {
    const QImage frame = patterned(117, 53);
    struct Case {
        const char* name;
        // A function, so each variant is made only when its case is compared. It refers to the
        // frame by reference, so the cases must not outlive it.
        std::function<QImage()> other;
        bool same;
    };
    // At 4 bytes a pixel a row has 117 * 4 = 468 bytes, so the last byte is 467 of row 52. The
    // middle pixel is column 58 of row 26, with its alpha in byte 58 * 4 + 3 = 235 on a
    // little-endian machine.
    const std::vector<Case> cases{
        {"a copy in pixels of its own", [&] { return frame.copy(); }, true},
        {"the first byte", [&] { QImage c = frame.copy(); c.scanLine(0)[0] ^= 1; return c; }, false},
        {"a middle pixel's alpha", [&] { QImage c = frame.copy(); c.scanLine(26)[58 * 4 + 3] ^= 0x80; return c; }, false},
        {"the last byte", [&] { QImage c = frame.copy(); c.scanLine(52)[117 * 4 - 1] ^= 1; return c; }, false},
        {"two rows swapped", [&] {
             // The same rows in another order, so the hash has to depend on where a row stands and
             // not only on what it holds.
             QImage c = frame.copy();
             std::vector<uchar> row(c.scanLine(10), c.scanLine(10) + c.bytesPerLine());
             std::memcpy(c.scanLine(10), c.scanLine(11), c.bytesPerLine());
             std::memcpy(c.scanLine(11), row.data(), row.size());
             return c;
         }, false},
        {"the same bytes in another shape", [&] {
             // Both shapes take 117 * 53 * 4 = 24804 bytes without padding, so the buffer fits
             // exactly. The inner image only borrows the frame's bytes; the copy gives the result
             // its own.
             return QImage(frame.constBits(), 53, 117, 53 * 4, QImage::Format_ARGB32_Premultiplied).copy();
         }, false},
        {"the same bytes in another format", [&] {
             // Both formats have 32 bits a pixel, so only the label changes and the bytes stay;
             // the format alone must tell them apart.
             QImage c = frame.copy();
             c.reinterpretAsFormat(QImage::Format_RGBA8888_Premultiplied);
             return c;
         }, false},
    };
    for (const auto& c : cases) EXPECT_EQ(PictureFingerprint(frame) == PictureFingerprint(c.other()), c.same) << c.name;
}

TEST(PictureFingerprintTest, ARowsPaddingDoesNotCount) {
    // Three bytes a pixel leave a row of 5 pixels one byte short of its four-byte alignment.
    const QImage picture = patterned(5, 4, QImage::Format_RGB888);
    // Makes sure there is padding to test: 5 * 3 = 15 pixel bytes are followed by at least byte
    // 15, which the loop below flips.
    ASSERT_GT(picture.bytesPerLine(), 15);
    QImage padded = picture.copy();
    for (int y = 0; y < padded.height(); ++y) padded.scanLine(y)[15] ^= 0xff;
    EXPECT_EQ(PictureFingerprint(picture), PictureFingerprint(padded));
    // Byte 14 is the last one of the fifth pixel, so the hash must reach right up to the padding.
    padded.scanLine(3)[14] ^= 1;
    EXPECT_NE(PictureFingerprint(picture), PictureFingerprint(padded));
}

}  // namespace
}  // namespace velkaro
