#include "platform/ui/layers/emitter_layer.h"

#include "platform/ui/layers/animation.h"
#include "platform/ui/layers/make.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ui {

namespace {

const QString timeKey = QStringLiteral("emitterTime");
// Longer than any show: the emitter's time runs on for as long as the layer lives.
constexpr double clockSpan = 1e7;

double finiteOr(double value, double fallback = 0) { return std::isfinite(value) ? value : fallback; }

std::uint64_t mixed(std::uint64_t value) {
    value += 0x9E3779B97F4A7C15ull;
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ull;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EBull;
    return value ^ (value >> 31);
}

// Evenly spread draws in [0, 1) for one particle.
class ParticleDraws {
public:
    ParticleDraws(std::uint32_t seed, std::size_t cell, std::int64_t birth)
        : state_(mixed(seed ^ (std::uint64_t(cell) << 40) ^ mixed(std::uint64_t(birth)))) {}
    double next() {
        state_ = mixed(state_);
        return double(state_ >> 11) * 0x1.0p-53;
    }
    // In [-1, 1).
    double spread() { return 2 * next() - 1; }

private:
    std::uint64_t state_;
};

}  // namespace

EmitterLayer::EmitterLayer() { setActionDisabled(timeKey, true); }

void EmitterLayer::setEmitterCells(std::vector<EmitterCell> cells) {
    cells_ = std::move(cells);
    markChanged(InvalidatesContents);
    removeAnimation(timeKey);
    if (cells_.empty()) return;
    auto clock = std::make_shared<BasicAnimation>(timeKey);
    clock->fromValue = 0.0;
    clock->toValue = clockSpan;
    clock->duration = clockSpan;
    addAnimation(clock, timeKey);
}

void EmitterLayer::setBirthRate(double rate) { assign(u"birthRate", birthRate_, std::max(0.0, finiteOr(rate))); }

void EmitterLayer::setLifetime(double lifetime) { assign(u"lifetime", lifetime_, std::max(0.0, finiteOr(lifetime))); }

std::vector<EmitterLayer::Particle> EmitterLayer::particlesAt(double time) const {
    std::vector<Particle> particles;
    if (!std::isfinite(time)) return particles;
    for (std::size_t index = 0; index < cells_.size() && particles.size() < maximumParticles; ++index) {
        const EmitterCell& cell = cells_[index];
        const double rate = finiteOr(cell.birthRate) * birthRate_;
        const double longest = (finiteOr(cell.lifetime) + std::abs(finiteOr(cell.lifetimeRange))) * lifetime_;
        const double running = time - finiteOr(cell.beginTime);
        if (!(rate > 0) || !std::isfinite(rate) || !(longest > 0) || !std::isfinite(longest) || running < 0) continue;
        const double interval = 1 / rate;
        const double lastBirth = std::floor(running / interval);
        const double firstBirth = std::max({0.0, std::ceil((running - longest) / interval),
                                            lastBirth - double(maximumParticles - particles.size()) + 1});
        const auto births = static_cast<std::size_t>(std::max(0.0, lastBirth - firstBirth + 1));
        for (std::size_t count = 0; count < births; ++count) {
            const double birth = firstBirth + double(count);
            const double age = running - birth * interval;
            ParticleDraws draws(seed_, index, std::int64_t(birth));
            const double life = (finiteOr(cell.lifetime) + finiteOr(cell.lifetimeRange) * draws.spread()) * lifetime_;
            const double angle = finiteOr(cell.emissionLongitude) + finiteOr(cell.emissionRange) / 2 * draws.spread();
            const double speed = finiteOr(cell.velocity) + finiteOr(cell.velocityRange) * draws.spread();
            const double scale = std::max(0.0, finiteOr(cell.scale, 1) + finiteOr(cell.scaleRange) * draws.spread());
            const double around = 2 * std::numbers::pi * draws.next();
            const double opacity = std::clamp(1 + finiteOr(cell.alphaSpeed) * age, 0.0, 1.0);
            if (age >= life || !(opacity > 0)) continue;
            Point start = emitterPosition_;
            if (emitterShape_ == EmitterShape::Circle) {
                start.x += std::cos(around) * emitterSize_.width / 2;
                start.y += std::sin(around) * emitterSize_.width / 2;
            }
            const Point position{
                start.x + std::cos(angle) * speed * age + finiteOr(cell.xAcceleration) * age * age / 2,
                start.y + std::sin(angle) * speed * age + finiteOr(cell.yAcceleration) * age * age / 2};
            particles.push_back({.cell = index, .position = position, .opacity = opacity, .scale = scale});
        }
    }
    return particles;
}

void EmitterLayer::drawInContext(QPainter& painter) const {
    Layer::drawInContext(painter);
    const double before = painter.opacity();
    for (const Particle& particle : particlesAt(emitterTime_)) {
        const QImage& picture = cells_[particle.cell].contents;
        if (picture.isNull() || !(particle.scale > 0)) continue;
        const double ratio = picture.devicePixelRatio() > 0 ? picture.devicePixelRatio() : 1;
        const double width = picture.width() / ratio * particle.scale, height = picture.height() / ratio * particle.scale;
        painter.setOpacity(before * particle.opacity);
        painter.drawImage(QRectF(particle.position.x - width / 2, particle.position.y - height / 2, width, height), picture);
    }
    painter.setOpacity(before);
}

std::shared_ptr<Layer> EmitterLayer::makeCopy() const {
    auto copy = ui::make<EmitterLayer>();
    copyValuesTo(*copy);
    copy->cells_ = cells_, copy->emitterPosition_ = emitterPosition_, copy->emitterSize_ = emitterSize_;
    copy->emitterShape_ = emitterShape_, copy->birthRate_ = birthRate_, copy->lifetime_ = lifetime_;
    copy->seed_ = seed_, copy->emitterTime_ = emitterTime_;
    return copy;
}

const LayerPropertyTable* EmitterLayer::ownProperties() const {
    using L = EmitterLayer;
    static const LayerPropertyTable table({
        memberProperty<L, double, &L::emitterTime_>("emitterTime", InvalidatesContents),
        fixedProperty("emitterPosition", InvalidatesContents),
        fixedProperty("emitterSize", InvalidatesContents),
        fixedProperty("emitterShape", InvalidatesContents),
        fixedProperty("birthRate", InvalidatesContents),
        fixedProperty("lifetime", InvalidatesContents),
        fixedProperty("seed", InvalidatesContents),
    });
    return &table;
}

}  // namespace ui
