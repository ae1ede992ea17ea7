/*
 * Keeps decoded pictures no larger than the largest screen, so memory stays bounded. shownSize
 * holds the rule; the readers apply it first to the announced size and again to the decoded
 * picture. The byte estimates rest on the announced size alone.
 */
#include "platform/imaging/shown_picture.h"

#include <algorithm>

namespace imaging {

QSize shownSize(QSize size) {
    if (size.isEmpty()) return size;
    const QSize box = size.width() > size.height() ? largestShownPicture.transposed() : largestShownPicture;
    if (size.width() <= box.width() && size.height() <= box.height()) return size;
    // 100000x1 scales to 2868x0, so the height is raised back to 1 to keep the picture from
    // becoming empty.
    return size.scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

QImage readShownPicture(QImageReader& reader) {
    // Scaled while decoding where the format can, so a huge picture never sits in memory at full size.
    const QSize announced = reader.size();
    if (announced.isValid()) {
        const QSize shown = shownSize(announced);
        reader.setScaledSize(shown == announced ? QSize() : shown);
    }
    QImage picture = reader.read();
    if (picture.isNull()) return picture;
    // A format that announces no size, or can't scale while decoding, still arrives at full size
    // here.
    const QSize shown = shownSize(picture.size());
    if (shown == picture.size()) return picture;
    return picture.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage readShownPictureFile(const QString& path) {
    if (path.isEmpty()) return {};
    QImageReader reader(path);
    reader.setAutoTransform(true);
    return readShownPicture(reader);
}

qint64 announcedShownBytes(const QString& path) {
    const QSize shown = shownSize(QImageReader(path).size());
    return shown.isValid() ? qint64(shown.width()) * shown.height() * 4 : 0;
}

bool animatedPictureFits(QImageReader& reader) {
    const QSize shown = shownSize(reader.size());
    if (!shown.isValid()) return true;
    const qint64 frameBytes = qint64(shown.width()) * shown.height() * 4;
    // A count of 0 or less is taken as one frame.
    return qint64(std::max(1, reader.imageCount())) * frameBytes <= animatedPictureByteLimit;
}

}  // namespace imaging
