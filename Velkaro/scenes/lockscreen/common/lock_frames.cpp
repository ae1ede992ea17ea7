/*
 * Builds frame lists for the lock screens' picture animations, lengthens them with holds and
 * counts the different pictures in them.
 */
#include "Velkaro/scenes/lockscreen/common/lock_frames.h"

#include "Velkaro/uikit/image_recoloring.h"
#include "platform/ui/images/asset_catalog.h"

#include <QSet>

namespace velkaro {

std::vector<ui::Image> LockFrames::sequence(const ScreenLook& look, const char* format, int first, int last,
                                            const std::optional<ui::Color>& recolour) {
    std::vector<ui::Image> frames;
    const auto& catalog = ui::AssetCatalog::shared();
    for (int number = first; number <= last; ++number) {
        const QString name = QString::asprintf(format, number);
        // A gap in the numbering shortens the list, so a frame's index need not be its number less
        // first.
        if (!catalog.contains(name)) continue;
        const ui::Image frame = catalog.image(name);
        frames.push_back(look.picture(recolour ? tintedImage(frame, *recolour) : frame));
    }
    return frames;
}

void LockFrames::hold(std::vector<ui::Image>& frames, int count) {
    if (frames.empty()) return;
    // A copy, because vector::insert must not be given a reference into the vector it is growing.
    const ui::Image last = frames.back();
    // A negative count would turn into a huge size, so it is taken as 0.
    frames.insert(frames.end(), std::size_t(std::max(count, 0)), last);
}

int LockFrames::distinctImages(const std::vector<ui::Image>& frames) {
    QSet<qint64> keys;
    // Copies of one QImage share a cache key, so a held frame counts once.
    for (const auto& frame : frames) keys.insert(frame.pixels().cacheKey());
    return int(keys.size());
}

}  // namespace velkaro
