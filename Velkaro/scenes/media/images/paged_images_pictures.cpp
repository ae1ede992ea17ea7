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
    : paths_(std::move(paths)),
      pictures_(std::make_unique<foundation::ComputedOnce<std::optional<QImage>>[]>(size())) {
    worker_ = std::jthread([this](const std::stop_token& stop) {
        for (std::size_t index = 0; index < size() && !stop.stop_requested(); ++index) picture(index);
    });
}

std::optional<QImage> PagedImagesPictures::picture(std::size_t index) {
    if (index >= size()) return std::nullopt;
    return pictures_[index].get([&] { return pictureAt(paths_[static_cast<qsizetype>(index)]); });
}

bool PagedImagesPictures::everyPathDecodes() {
    bool every = true;
    for (std::size_t index = 0; index < size(); ++index) {
        every = every && (picture(index) || paths_[static_cast<qsizetype>(index)].isEmpty());
    }
    return every;
}

}  // namespace velkaro
