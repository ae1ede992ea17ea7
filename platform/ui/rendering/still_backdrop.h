#pragma once

#include "platform/imaging/image_ops.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QRect>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace ui {

class BackdropEffect;
struct RenderNode;
struct RenderTree;

// The layers filling the frame beneath a backdrop, painted alone as one still picture (a wallpaper and
// its veil), and what each effect made of it. Every backdrop over that picture cuts its answer
// out of the one answer, which is kept while the layers stay as they were: a card moving over a still
// wallpaper filters nothing again. A frame with nothing kept makes the answer as a later one reuses
// it, so both show the same pixels. Thread-safe: bands of one frame ask at once.
class StillBackdrops {
public:
    // What lies beneath a backdrop: the layers painted there before it, and the layers holding them.
    struct Beneath {
        std::vector<const RenderNode*> layers;     // painted alone, as a whole where they are groups
        std::vector<const RenderNode*> holders;    // painted for their sublayers alone
        std::uint64_t stamp = 0;                   // all the picture's pixels depend on
    };
    // The layers painted beneath a backdrop in area (frame pixels), when each of them fills the frame and
    // none lies in a group holding the backdrop; none where nothing, a smaller layer, or something moving
    // or changing by itself lies there.
    static std::optional<Beneath> beneath(const RenderTree& tree, const RenderNode& backdrop, const QRect& area);

    // Paints the picture of the layers beneath, afresh, over all of picture (the frame's size, cleared to the ground).
    using PaintAlone = std::function<void(QImage& picture, const Beneath& beneath)>;
    // The effect's answer for that picture: made once (rows handed out by split) and kept for the frames
    // after; null where the effect cannot share one.
    const QImage* answer(const RenderTree& tree, const Beneath& beneath, const BackdropEffect& effect, double scale,
                         const imaging::RowSplitter& split, const PaintAlone& paint);

    // The colour a frame starts from, beneath every layer.
    void setGround(const QColor& ground);
    // Forgets the answers no frame asked for since the last call.
    void endFrame();
    // Forgets every answer.
    void clear();
    // How many pictures were filtered whole.
    int filtered() const;

private:
    struct Answer {
        std::once_flag once;
        QImage image;
    };
    mutable std::mutex mutex_;
    QColor ground_ = Qt::transparent;
    QHash<std::uint64_t, std::shared_ptr<Answer>> answers_, asked_;
    int filtered_ = 0;
};

}  // namespace ui
