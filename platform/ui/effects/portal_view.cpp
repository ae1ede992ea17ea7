#include "platform/ui/effects/portal_view.h"

#include "platform/foundation/clock.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/rendering/renderer.h"
#include "platform/ui/values/device.h"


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
        // One pixel per unit: laid on as the source's own pixels, the frame's.
        QImage picture = Renderer::snapshot(source, scale);
        picture.setDevicePixelRatio(1);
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

PortalView::PortalView(const Rect& frame) : View(frame), picture_(ui::make<Layer>()) {
    for (const QString& key : {QStringLiteral("contents"), QStringLiteral("bounds"), QStringLiteral("position"), QStringLiteral("anchorPoint"),
                               QStringLiteral("transform"), QStringLiteral("opacity"), QStringLiteral("hidden")})
        picture_->setActionDisabled(key, true);
    picture_->setAnchorPoint({0, 0});
    picture_->setPosition({0, 0});
    picture_->setHidden(true);
    layer()->addSublayer(picture_);
}

void PortalView::setSourceView(const std::shared_ptr<View>& source) {
    source_ = source;
    setNeedsDisplay();
}

std::uint64_t PortalView::picturesMade() { return SourcePictures::shared().made(); }

void PortalView::layerWillDisplay(const Layer& layer) {
    const auto source = source_.lock();
    const double alpha = !source || source->isHidden() ? 0 : source->alpha();
    if (!(alpha > 0)) {
        picture_->setHidden(true);
        picture_->setContents({});
        return;
    }
    const Layer& sourceLayer = *source->layer();
    const Rect bounds = sourceLayer.bounds();
    const QImage picture = SourcePictures::shared().pictureOf(sourceLayer, lookStamp(sourceLayer, foundation::Clock::shared().now()),
                                                              Device::current().scale());
    if (picture.cacheKey() != picture_->contents().cacheKey()) picture_->setContents(picture);
    picture_->setBounds(Rect(0, 0, bounds.width(), bounds.height()));
    // Placed in this layer's own space, which its sublayers share.
    picture_->setTransform(Transform3D::translation(bounds.x(), bounds.y()).concatenating(Layer::transformBetween(&sourceLayer, &layer)));
    picture_->setOpacity(alpha);
    picture_->setHidden(false);
}

}  // namespace ui
