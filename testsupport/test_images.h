#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>

namespace testsupport {

// The PNG bytes of a square of one colour.
inline QByteArray solidPng(int side, QRgb color) {
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

}  // namespace testsupport
