#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>

#include <algorithm>
#include <cstdlib>

namespace testsupport {

// The PNG bytes of a picture of one colour.
inline QByteArray solidPng(int width, int height, QRgb color) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The PNG bytes of a square of one colour.
inline QByteArray solidPng(int side, QRgb color) { return solidPng(side, side, color); }

// A GIF of the given logical screen whose frames are one black pixel each: a few bytes a frame that a
// reader composes into whole screens.
inline QByteArray gifOfTinyFrames(int width, int height, int frames) {
    const auto little = [](int value) {
        QByteArray bytes;
        bytes.append(char(value & 0xFF)).append(char((value >> 8) & 0xFF));
        return bytes;
    };
    QByteArray gif = "GIF89a" + little(width) + little(height) + QByteArray::fromHex("f00000000000ffffff");
    gif += QByteArray::fromHex("21ff0b4e45545343415045322e300301000000");  // loops forever
    for (int i = 0; i < frames; ++i) {
        gif += QByteArray::fromHex("21f904000a000000");      // shown 100 ms
        gif += QByteArray::fromHex("2c000000000100010000");  // 1x1 at the origin
        gif += QByteArray::fromHex("0202440100");            // clear, colour 0, end
    }
    return gif + ';';
}

// Calls pixel(largest) with each pixel's largest channel difference between two pictures of one size,
// premultiplied.
template <typename Pixel>
void forEachPixelDifference(const QImage& a, const QImage& b, const Pixel& pixel) {
    const QImage first = a.convertToFormat(QImage::Format_ARGB32_Premultiplied), second = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < first.height(); ++y) {
        const auto* one = reinterpret_cast<const QRgb*>(first.constScanLine(y));
        const auto* other = reinterpret_cast<const QRgb*>(second.constScanLine(y));
        for (int x = 0; x < first.width(); ++x) {
            int largest = 0;
            for (const int shift : {0, 8, 16, 24}) largest = std::max(largest, std::abs(int((one[x] >> shift) & 0xff) - int((other[x] >> shift) & 0xff)));
            pixel(largest);
        }
    }
}

// The largest difference of a channel between two pictures' premultiplied pixels; 256 when their
// sizes differ.
inline int largestChannelDifference(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return 256;
    int largest = 0;
    forEachPixelDifference(a, b, [&](int difference) { largest = std::max(largest, difference); });
    return largest;
}

// Over the pixels where two pictures of one size differ, the mean of each one's largest channel
// difference (premultiplied): how far apart a rim drawn two ways lies, where the largest tells only its worst pixel.
inline double meanDifferenceWhereDifferent(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return 256;
    double sum = 0;
    int differing = 0;
    forEachPixelDifference(a, b, [&](int difference) {
        sum += difference;
        differing += difference > 0;
    });
    return differing == 0 ? 0 : sum / differing;
}

}  // namespace testsupport
