#pragma once

#include "platform/ui/images/image.h"

#include "platform/foundation/computed_once.h"

#include <QString>

#include <memory>

namespace ui {

// A picture file decoded on a background thread from the moment it is asked for, so that whoever shows it
// later need not decode it in a frame. Taking it waits for a read under way, or reads it there if none has
// begun; the picture is read once.
class ImageReadAhead {
public:
    // Starts reading the file; a path that names no file gives an empty picture.
    static std::shared_ptr<ImageReadAhead> start(const QString& path);

    const QString& path() const { return path_; }
    Image take();

private:
    explicit ImageReadAhead(QString path) : path_(std::move(path)) {}

    const QString path_;
    foundation::ComputedOnce<Image> picture_;
};

}  // namespace ui
