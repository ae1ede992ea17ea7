#include "Velkaro/scenes/media/images/paged_images_pictures.h"

#include <QImageReader>

namespace velkaro {

namespace {

std::optional<QImage> pictureAt(const QString& path) {
    if (path.isEmpty()) return std::nullopt;
    QImageReader reader(path);
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (image.isNull()) return std::nullopt;
    return image;
}

}  // namespace

PagedImagesPictures::PagedImagesPictures(QStringList paths)
    : paths_(std::move(paths)), states_(size(), State::waiting), pictures_(size()) {
    worker_ = std::jthread([this](const std::stop_token& stop) {
        std::unique_lock lock(mutex_);
        for (std::size_t index = 0; index < size() && !stop.stop_requested(); ++index) {
            if (states_[index] == State::waiting) decode(index, lock);
        }
    });
}

void PagedImagesPictures::decode(std::size_t index, std::unique_lock<std::mutex>& lock) {
    if (states_[index] == State::decoding) {
        decoded_.wait(lock, [&] { return states_[index] == State::done; });
        return;
    }
    if (states_[index] == State::done) return;
    states_[index] = State::decoding;
    lock.unlock();
    std::optional<QImage> picture = pictureAt(paths_[static_cast<qsizetype>(index)]);
    lock.lock();
    pictures_[index] = std::move(picture);
    states_[index] = State::done;
    decoded_.notify_all();
}

std::optional<QImage> PagedImagesPictures::picture(std::size_t index) {
    if (index >= size()) return std::nullopt;
    std::unique_lock lock(mutex_);
    decode(index, lock);
    return pictures_[index];
}

bool PagedImagesPictures::everyPathDecodes() {
    std::unique_lock lock(mutex_);
    bool every = true;
    for (std::size_t index = 0; index < size(); ++index) {
        decode(index, lock);
        every = every && (pictures_[index] || paths_[static_cast<qsizetype>(index)].isEmpty());
    }
    return every;
}

}  // namespace velkaro
