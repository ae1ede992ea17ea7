/*
 * Queues a background take whose single result the callers' own takes share.
 */
#include "platform/ui/images/image_read_ahead.h"

#include "platform/foundation/dispatch.h"

#include <QFileInfo>

namespace ui {

std::shared_ptr<ImageReadAhead> ImageReadAhead::start(const QString& path) {
    const std::shared_ptr<ImageReadAhead> ahead(new ImageReadAhead(path));
    // The captured shared_ptr keeps the object alive until this take ends, even if the caller
    // drops it.
    foundation::DispatchQueue::global().async([ahead] { ahead->take(); });
    return ahead;
}

Image ImageReadAhead::take() {
    return picture_.get([this] { return QFileInfo(path_).isFile() ? Image::fromFile(path_) : Image(); });
}

}  // namespace ui
