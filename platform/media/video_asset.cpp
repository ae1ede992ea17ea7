#include "platform/media/video_asset.h"

#include "platform/foundation/dispatch.h"

#include <QFileInfo>
#include <QRectF>

#include <condition_variable>
#include <map>
#include <mutex>
#include <tuple>

namespace media {

// Decoded by whoever comes first, a read ahead or a caller; a second caller waits for the first.
struct VideoAsset::FirstPicture {
    enum class Stage { Unread, Reading, Read };

    std::optional<VideoPicture> take(const VideoSystem& system, const QUrl& url) {
        std::unique_lock lock(mutex);
        if (stage == Stage::Unread) {
            stage = Stage::Reading;
            lock.unlock();
            auto decoded = system.pictureAt(url, 0);
            lock.lock();
            picture = std::move(decoded);
            stage = Stage::Read;
            read.notify_all();
        }
        read.wait(lock, [this] { return stage == Stage::Read; });
        return picture;
    }

    std::mutex mutex;
    std::condition_variable read;
    Stage stage = Stage::Unread;
    std::optional<VideoPicture> picture;
};

namespace {

// A file counts as the same while its path, size and time of change stay, read through one video system.
struct OpenedFile {
    QString url;
    qint64 size = 0;
    qint64 changed = 0;
    const VideoSystem* system = nullptr;

    static OpenedFile of(const QUrl& url, const VideoSystem* system) {
        const QFileInfo info(url.toLocalFile());
        return {url.toString(), info.size(), info.fileTime(QFileDevice::FileModificationTime).toMSecsSinceEpoch(), system};
    }
    bool operator<(const OpenedFile& other) const {
        return std::tie(url, size, changed, system) < std::tie(other.url, other.size, other.changed, other.system);
    }
};

// One file's asset, made by the first who asks; the others wait for it, readers of other files do not.
struct OpenedAsset {
    std::mutex making;
    std::weak_ptr<const VideoAsset> asset;
};

struct OpenedAssets {
    std::mutex mutex;
    std::map<OpenedFile, std::shared_ptr<OpenedAsset>> assets;
};

OpenedAssets& openedAssets() {
    static OpenedAssets shared;
    return shared;
}

}  // namespace

std::shared_ptr<const VideoAsset> VideoAsset::open(const QUrl& url) {
    const std::shared_ptr<VideoSystem> system = VideoSystem::shared();
    const OpenedFile file = OpenedFile::of(url, system.get());
    // Rows naming one video share its asset while any of them holds it: its tracks are read and its first
    // picture decoded once, not once a row. Reading tracks takes seconds, so it is done outside the lock
    // of all files: a folder's clips are read side by side.
    std::shared_ptr<OpenedAsset> entry;
    {
        auto& opened = openedAssets();
        const std::lock_guard lock(opened.mutex);
        // An entry nobody is making and nobody holds is gone; one still being made is kept.
        std::erase_if(opened.assets, [](const auto& kept) { return kept.second.use_count() == 1 && kept.second->asset.expired(); });
        auto& slot = opened.assets[file];
        if (!slot) slot = std::make_shared<OpenedAsset>();
        entry = slot;
    }
    const std::lock_guard making(entry->making);
    if (auto asset = entry->asset.lock()) return asset;
    std::shared_ptr<VideoAsset> asset(new VideoAsset(url, system));
    asset->firstPicture_ = std::make_shared<FirstPicture>();
    asset->tracks_ = asset->system_->readTracks(url);
    entry->asset = asset;
    return asset;
}

QTransform VideoAsset::preferredTransform() const { return QTransform().rotate(tracks_.rotationDegrees); }

QSizeF VideoAsset::shownSize() const { return preferredTransform().mapRect(QRectF(QPointF(), naturalSize())).size(); }

std::optional<QImage> VideoAsset::frameAt(double seconds) const {
    auto picture = pictureAt(seconds);
    if (!picture) return std::nullopt;
    return std::move(picture->image);
}

std::optional<QImage> VideoAsset::frameOfFile(const QUrl& url, double seconds, QSize bound) {
    const auto system = VideoSystem::shared();
    auto picture = bound.isEmpty() ? system->pictureAt(url, seconds) : system->thumbnailAt(url, seconds, bound);
    if (!picture) return std::nullopt;
    return std::move(picture->image);
}

std::optional<VideoPicture> VideoAsset::pictureAt(double seconds) const {
    if (!tracks_.playable) return std::nullopt;
    // Every row and placeholder of a video asks for its start; one decode serves them all.
    if (!(seconds > 0)) return firstPicture_->take(*system_, url_);
    return system_->pictureAt(url_, seconds);
}

void VideoAsset::readFirstPictureAhead() const {
    if (!tracks_.playable) return;
    // The pool bounds how many decoders a long feed starts at once.
    foundation::DispatchQueue::global().async([first = firstPicture_, system = system_, url = url_] { first->take(*system, url); });
}

}  // namespace media
