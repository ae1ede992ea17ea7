#pragma once

#include "platform/foundation/computed_once.h"

#include <QImage>
#include <QStringList>

#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace velkaro {

// The pictures of a folder's files at the size they are shown, decoded one after another in their order on a
// thread of their own from the moment they are made. A picture asked for is there at once: taken when the
// thread has decoded it, waited for while it does, else decoded on the spot. What they keep is bounded as a
// scene's pictures are: past the bound a picture is decoded each time it is asked for and not kept, said in
// one line. Going, they stop the thread and wait for it.
class PagedImagesPictures {
public:
    // An empty path is a file with no picture to decode.
    explicit PagedImagesPictures(QStringList paths);
    PagedImagesPictures(const PagedImagesPictures&) = delete;
    PagedImagesPictures& operator=(const PagedImagesPictures&) = delete;

    std::size_t size() const { return static_cast<std::size_t>(paths_.size()); }
    // The picture of a file, upright; none past the end, for an empty path or a file that does not decode.
    std::optional<QImage> picture(std::size_t index);
    // Whether every file with a path decodes, decoding what is left.
    bool everyPathDecodes();

private:
    struct Kept {
        std::optional<QImage> picture;
        // Past the bound, with a picture its header announces.
        bool leftOut = false;
    };
    const Kept& kept(std::size_t index);
    Kept keep(const QString& path);

    const QStringList paths_;
    const std::unique_ptr<foundation::ComputedOnce<Kept>[]> pictures_;
    std::mutex bytesMutex_;
    qsizetype keptBytes_ = 0;
    // The first file left out is named; the later ones follow it in the same line.
    bool leftOutSaid_ = false;
    // Last, so that it stops before what it reads goes.
    std::jthread worker_;
};

}  // namespace velkaro
