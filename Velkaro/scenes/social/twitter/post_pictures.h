#pragma once

#include "platform/ui/images/image.h"

#include <QDateTime>
#include <QString>

#include <cstddef>
#include <deque>
#include <optional>

namespace velkaro {

// The pictures the posts of a feed name by file, the last few read kept: an endless feed shows the same
// few files row after row, and reading one again takes longer than a frame. A file counts as the same
// while its path, size and time of change stay.
class PostPictures {
public:
    static constexpr std::size_t keptCount = 16;

    // The picture a post names by file, none when it names none or it cannot be read.
    ui::Image at(const std::optional<QString>& file);

private:
    struct Kept {
        QString path;
        qint64 size = 0;
        QDateTime changed;
        ui::Image picture;
    };
    std::deque<Kept> kept_;  // the last read first
};

}  // namespace velkaro
