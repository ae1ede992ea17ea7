/*
 * Finds a picture by path or file URL in a short list ordered by last use, and reads the file only
 * when it is new or changed.
 */
#include "Velkaro/scenes/social/twitter/post_pictures.h"

#include <QFileInfo>
#include <QUrl>

#include <algorithm>

namespace velkaro {

ui::Image PostPictures::at(const std::optional<QString>& file) {
    if (!file || file->isEmpty()) return {};
    const QUrl url(*file);
    const QString path = url.isLocalFile() ? url.toLocalFile() : *file;
    const QFileInfo info(path);
    if (!info.isFile()) return {};
    const qint64 size = info.size();
    const QDateTime changed = info.lastModified();
    const auto found = std::find_if(kept_.begin(), kept_.end(), [&](const Kept& kept) { return kept.path == path; });
    if (found != kept_.end()) {
        // Taken out either way: a match returns to the front, an outdated picture is dropped.
        Kept kept = std::move(*found);
        kept_.erase(found);
        if (kept.size == size && kept.changed == changed) {
            kept_.push_front(std::move(kept));
            return kept_.front().picture;
        }
    }
    // A failed read is kept too.
    kept_.push_front({path, size, changed, ui::Image::fromFile(path)});
    if (kept_.size() > keptCount) kept_.pop_back();
    return kept_.front().picture;
}

}  // namespace velkaro
