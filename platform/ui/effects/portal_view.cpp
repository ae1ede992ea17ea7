#include "platform/ui/effects/portal_view.h"

#include "platform/foundation/clock.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/rendering/renderer.h"
#include "platform/ui/values/device.h"

#include <QPainter>

#include <atomic>
#include <deque>
#include <mutex>

namespace ui {

namespace {

std::uint64_t mix(std::uint64_t seed, std::uint64_t value) {
    return seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}

// What a layer and its sublayers look like now: it changes whenever any of them changes, and every
// frame while any of them animates.
std::uint64_t lookStamp(const Layer& layer, double now) {
    std::uint64_t stamp = mix(mix(layer.identifier(), layer.changeStamp()), layer.contentsStamp());
    if (layer.hasAnimations()) stamp = mix(stamp, std::uint64_t(now * 1e6));
    for (const auto& sublayer : layer.sublayers()) stamp = mix(stamp, lookStamp(*sublayer, now));
    return stamp;
}

// The sources' pictures, shared by all portals: a full-screen wallpaper is painted once however many
// cards mirror it. The few latest are kept.
class SourcePictures {
public:
    static SourcePictures& shared() {
        static SourcePictures pictures;
        return pictures;
    }

    QImage pictureOf(const Layer& source, std::uint64_t stamp, double scale) {
        {
            std::lock_guard lock(mutex_);
            for (const Entry& entry : entries_)
                if (entry.layer == source.identifier() && entry.stamp == stamp && entry.scale == scale) return entry.picture;
        }
        const QImage picture = Renderer::snapshot(source, scale);
        made_.fetch_add(1);
        std::lock_guard lock(mutex_);
        std::erase_if(entries_, [&](const Entry& entry) { return entry.layer == source.identifier(); });
        entries_.push_front({source.identifier(), stamp, scale, picture});
        if (entries_.size() > kept) entries_.pop_back();
        return picture;
    }

    std::uint64_t made() const { return made_.load(); }

private:
    static constexpr std::size_t kept = 8;
    struct Entry {
        std::uint64_t layer = 0, stamp = 0;
        double scale = 0;
        QImage picture;
    };
    std::mutex mutex_;
    std::deque<Entry> entries_;
    std::atomic<std::uint64_t> made_{0};
};

}  // namespace

void PortalView::setSourceView(const std::shared_ptr<View>& source) {
    source_ = source;
    shown_ = 0;
    setNeedsDisplay();
}

std::uint64_t PortalView::picturesMade() { return SourcePictures::shared().made(); }

void PortalView::layerWillDisplay(const Layer& layer) {
    const auto source = source_.lock();
    if (!source) {
        if (!picture_.isNull()) setNeedsDisplay();
        picture_ = {};
        shown_ = 0;
        return;
    }
    const Layer& sourceLayer = *source->layer();
    const double scale = Device::current().scale();
    const std::uint64_t look = lookStamp(sourceLayer, foundation::Clock::shared().now());
    const QTransform place = Layer::transformBetween(&sourceLayer, &layer).toQt();
    const double alpha = source->isHidden() ? 0 : source->alpha();
    std::uint64_t shown = mix(look, std::uint64_t(std::llround(scale * 1000)));
    for (const double value : {place.m11(), place.m12(), place.m21(), place.m22(), place.dx(), place.dy(), place.m13(), place.m23(), alpha})
        shown = mix(shown, std::hash<double>{}(value));
    if (shown == shown_) return;
    shown_ = shown;
    picture_ = alpha > 0 ? SourcePictures::shared().pictureOf(sourceLayer, look, scale) : QImage();
    sourceToHere_ = place;
    alpha_ = alpha;
    setNeedsDisplay();
}

void PortalView::draw(QPainter& painter, const Rect&) {
    const auto source = source_.lock();
    if (!source || picture_.isNull() || alpha_ <= 0) return;
    painter.save();
    painter.setTransform(sourceToHere_, true);
    painter.setOpacity(painter.opacity() * alpha_);
    painter.drawImage(source->bounds().toQt(), picture_);
    painter.restore();
}

}  // namespace ui
