/*
 * Decides whether a declared picture size is small enough to convert, and logs a refusal once for
 * each file name while the process runs.
 */
#include "platform/media/video_picture_bound.h"

#include <QDebug>
#include <QSet>

#include <algorithm>
#include <mutex>

namespace media {

bool videoPictureFits(QSize size) {
    // Sorting the sides lets portrait pass like landscape: 4320×8192 fits, but 8192×8192 does not,
    // its shorter side being over 4320.
    const int longer = std::max(size.width(), size.height());
    const int shorter = std::min(size.width(), size.height());
    return !size.isEmpty() && longer <= largestVideoPicture.width() && shorter <= largestVideoPicture.height();
}

void tellVideoPictureRefused(const QUrl& url, QSize size) {
    // Shared by all callers, hence the lock, which is released before the warning is written.
    static std::mutex mutex;
    static QSet<QString> told;
    const QString name = url.isLocalFile() ? url.toLocalFile() : url.toString();
    {
        const std::lock_guard lock(mutex);
        if (told.contains(name)) return;
        told.insert(name);
    }
    qWarning().noquote() << QStringLiteral("media: %1 declares pictures of %2×%3, larger than %4×%5; it plays as no video")
                                .arg(name)
                                .arg(size.width())
                                .arg(size.height())
                                .arg(largestVideoPicture.width())
                                .arg(largestVideoPicture.height());
}

}  // namespace media
