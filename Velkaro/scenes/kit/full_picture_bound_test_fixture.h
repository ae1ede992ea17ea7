#pragma once

#include "Velkaro/model/decoded_image_cache.h"
#include "platform/imaging/shown_picture.h"
#include "testsupport/temp_folder.h"
#include "testsupport/test_images.h"

#include <QByteArray>

namespace velkaro::testing {

// The shared pictures' bound taken up to its last few megabytes by phone-sized pictures, for as long as this
// lives: a reader that goes through them then leaves out a large picture on the size its header declares,
// and says so, while a small one still fits. Filling it decodes seventy pictures (about 2 s, 1 GB).
class FullPictureBound {
public:
    FullPictureBound() {
        const QSize shown = imaging::largestShownPicture;
        const QByteArray large = testsupport::solidPng(shown.width(), shown.height(), qRgb(90, 0, 0));
        const qsizetype fitting = DecodedImageCache::byteLimit / (qsizetype(shown.width()) * shown.height() * 4);
        for (qsizetype index = 0; index < fitting; ++index) {
            DecodedImageCache::decode(folder_.write(QStringLiteral("filling-%1.png").arg(index), large));
        }
    }

    // A file whose header declares a phone-sized picture and whose pixels stop a few bytes in: a few dozen
    // bytes that only the declared size can refuse.
    static QByteArray declaredLarge() {
        const QSize shown = imaging::largestShownPicture;
        const QByteArray large = testsupport::solidPng(shown.width(), shown.height(), qRgb(0, 90, 0));
        return large.left(large.indexOf("IDAT") + 4 + 16);
    }

private:
    const DecodedImageCache::Scope scope_;
    const testsupport::TempFolder folder_;
};

}  // namespace velkaro::testing
