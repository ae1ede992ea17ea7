/*
 * Decodes each file of a list at most once into a slot of its own, whichever of the worker thread
 * and a caller reaches it first, and hands the slot's result to both. The total of kept bytes and
 * the flag for the diagnostic line are shared between them and guarded by one mutex, which is not
 * held while a picture decodes. A file past the byte limit gets a slot without a picture, and each
 * request for it decodes it anew.
 */
#include "Velkaro/scenes/media/images/paged_images_pictures.h"

#include "Velkaro/model/decoded_image_cache.h"
#include "Velkaro/model/diagnostics.h"
#include "platform/imaging/shown_picture.h"

#include <QFileInfo>

namespace velkaro {

namespace {

void sayLeftOut(const QString& path) {
    // Each set-up of the screen reads the folder again and meets the bound at the same file: said once.
    writeDiagnosticLineOnce(QStringLiteral("%1 and the later pictures of its folder are decoded as they show, not kept: "
                                           "the pictures kept already take %2 MB")
                                .arg(QFileInfo(path).fileName())
                                .arg(DecodedImageCache::byteLimit >> 20));
}

}  // namespace

PagedImagesPictures::PagedImagesPictures(QStringList paths)
    : paths_(std::move(paths)), pictures_(std::make_unique<foundation::ComputedOnce<Kept>[]>(size())) {
    // Started in the body, once the paths and slots it reads exist. The stop is looked at between
    // files, so destruction waits for the picture in progress but not for the rest.
    worker_ = std::jthread([this](const std::stop_token& stop) {
        for (std::size_t index = 0; index < size() && !stop.stop_requested(); ++index) kept(index);
    });
}

PagedImagesPictures::Kept PagedImagesPictures::keep(const QString& path) {
    if (path.isEmpty()) return {};
    // A picture that cannot be kept is known by its header, without decoding it.
    const qsizetype announced = imaging::announcedShownBytes(path);
    {
        const std::lock_guard lock(bytesMutex_);
        if (keptBytes_ + announced > DecodedImageCache::byteLimit) {
            if (!leftOutSaid_) sayLeftOut(path);
            leftOutSaid_ = true;
            return {.picture = std::nullopt, .leftOut = true};
        }
    }
    QImage picture = DecodedImageCache::decode(path);
    if (picture.isNull()) return {};
    const std::lock_guard lock(bytesMutex_);
    // Checked again because the other thread may have added its picture during the decode. With a
    // limit of 100 MB and 90 kept, two pictures of 8 MB both pass the first check; the second to
    // finish finds 98 + 8 and is left out.
    if (keptBytes_ + picture.sizeInBytes() > DecodedImageCache::byteLimit) {
        if (!leftOutSaid_) sayLeftOut(path);
        leftOutSaid_ = true;
        return {.picture = std::nullopt, .leftOut = true};
    }
    keptBytes_ += picture.sizeInBytes();
    return {.picture = std::move(picture)};
}

const PagedImagesPictures::Kept& PagedImagesPictures::kept(std::size_t index) {
    return pictures_[index].get([&] { return keep(paths_[static_cast<qsizetype>(index)]); });
}

std::optional<QImage> PagedImagesPictures::picture(std::size_t index) {
    if (index >= size()) return std::nullopt;
    const Kept& entry = kept(index);
    if (!entry.leftOut) return entry.picture;
    QImage picture = DecodedImageCache::decode(paths_[static_cast<qsizetype>(index)]);
    return picture.isNull() ? std::nullopt : std::optional(std::move(picture));
}

bool PagedImagesPictures::everyPathDecodes() {
    bool every = true;
    // No early exit: the call blocks until every slot is filled. A left-out file counts as
    // decoding, an empty path is no failure.
    for (std::size_t index = 0; index < size(); ++index) {
        const Kept& entry = kept(index);
        every = every && (entry.picture || entry.leftOut || paths_[static_cast<qsizetype>(index)].isEmpty());
    }
    return every;
}

}  // namespace velkaro
