#pragma once

#include "platform/ui/layers/layer.h"

#include <QImage>

#include <cstdint>
#include <vector>

namespace ui {

// One kind of particle an emitter layer gives off. Rates are per second, angles in radians (longitude 0
// points right, -pi/2 straight up), speeds in points per second; ranges spread a value evenly either way.
struct EmitterCell {
    QImage contents;
    double birthRate = 0;
    double lifetime = 0;
    double lifetimeRange = 0;
    double alphaSpeed = 0;
    double emissionLongitude = 0;
    double emissionRange = 0;
    double velocity = 0;
    double velocityRange = 0;
    double xAcceleration = 0;
    double yAcceleration = 0;
    double scale = 1;
    double scaleRange = 0;
    // Seconds after the emitter started before this cell gives off its first particle.
    double beginTime = 0;
};

enum class EmitterShape { Point, Circle };

// Gives off particles of its cells from emitterPosition and draws those alive at its own time, which
// runs from the moment its cells were last set. Every particle follows from the seed, the cell and its
// birth number alone, so a frame at a given time is always the same picture.
class EmitterLayer : public Layer {
public:
    EmitterLayer();

    struct Particle {
        std::size_t cell = 0;
        Point position;
        double opacity = 1;
        double scale = 1;
    };

    const std::vector<EmitterCell>& emitterCells() const { return cells_; }
    // Restarts the emitter's time; no cells stop it.
    void setEmitterCells(std::vector<EmitterCell> cells);
    Point emitterPosition() const { return emitterPosition_; }
    void setEmitterPosition(Point position) { assign(u"emitterPosition", emitterPosition_, position); }
    Size emitterSize() const { return emitterSize_; }
    void setEmitterSize(Size size) { assign(u"emitterSize", emitterSize_, size); }
    EmitterShape emitterShape() const { return emitterShape_; }
    void setEmitterShape(EmitterShape shape) { assign(u"emitterShape", emitterShape_, shape); }
    // Multipliers on every cell's birth rate and lifetime.
    double birthRate() const { return birthRate_; }
    void setBirthRate(double rate);
    double lifetime() const { return lifetime_; }
    void setLifetime(double lifetime);
    std::uint32_t seed() const { return seed_; }
    void setSeed(std::uint32_t seed) { assign(u"seed", seed_, seed); }
    // Seconds since the cells were set, as this copy shows them.
    double emitterTime() const { return emitterTime_; }

    // The particles alive at that emitter time, oldest first; at most maximumParticles of them.
    std::vector<Particle> particlesAt(double time) const;
    static constexpr std::size_t maximumParticles = 4096;

    void drawInContext(QPainter& painter) const override;
    const LayerPropertyTable* ownProperties() const override;

protected:
    std::shared_ptr<Layer> makeCopy() const override;

private:
    std::vector<EmitterCell> cells_;
    Point emitterPosition_;
    Size emitterSize_;
    EmitterShape emitterShape_ = EmitterShape::Point;
    double birthRate_ = 1;
    double lifetime_ = 1;
    std::uint32_t seed_ = 0;
    double emitterTime_ = 0;
};

}  // namespace ui
