#include "platform/ui/images/image_read_ahead.h"

#include "platform/foundation/dispatch.h"

#include <QFileInfo>

namespace ui {

std::shared_ptr<ImageReadAhead> ImageReadAhead::start(const QString& path) {
    const std::shared_ptr<ImageReadAhead> ahead(new ImageReadAhead(path));
    foundation::DispatchQueue::global().async([ahead] { ahead->read(); });
    return ahead;
}

void ImageReadAhead::read() {
    std::unique_lock lock(mutex_);
    if (stage_ != Stage::Unread) return;
    stage_ = Stage::Reading;
    lock.unlock();
    Image decoded = QFileInfo(path_).isFile() ? Image::fromFile(path_) : Image();
    lock.lock();
    picture_ = std::move(decoded);
    stage_ = Stage::Read;
    read_.notify_all();
}

Image ImageReadAhead::take() {
    read();
    std::unique_lock lock(mutex_);
    read_.wait(lock, [this] { return stage_ == Stage::Read; });
    return picture_;
}

}  // namespace ui
