#include "platform/ui/layers/emitter_layer.h"

#include "platform/foundation/clock.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/rendering/renderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace ui {
namespace {

class EmitterLayerTest : public ::testing::Test {
protected:
    foundation::ScopedVirtualClock clock;
    std::shared_ptr<Layer> root = ui::make<Layer>();
    std::shared_ptr<EmitterLayer> emitter = ui::make<EmitterLayer>();

    void SetUp() override {
        root->setFrame({0, 0, 100, 200});
        root->setBackgroundColor(Color::whiteColor());
        emitter->setFrame({0, 0, 100, 200});
        emitter->setEmitterPosition({50, 190});
        root->addSublayer(emitter);
    }
    static EmitterCell rising(double rate) {
        QImage dot(4, 4, QImage::Format_ARGB32_Premultiplied);
        dot.fill(Qt::red);
        return EmitterCell{.contents = dot, .birthRate = rate, .lifetime = 3, .emissionLongitude = -M_PI / 2,
                           .velocity = 50};
    }
    int redPixels() const {
        const QImage image = Renderer(1).render(*root, {100, 200});
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y).red() > 200 && image.pixelColor(x, y).green() < 80) ++count;
        return count;
    }
};

TEST_F(EmitterLayerTest, ParticlesAreBornAtTheRateRiseAndDieAtTheEndOfTheirLife) {
    emitter->setEmitterCells({rising(2)});
    emitter->setBirthRate(2);
    // Four a second: births at 0, 0.25, 0.5 ... and none outlives 3 s.
    EXPECT_EQ(emitter->particlesAt(0.9).size(), 4u);
    const auto later = emitter->particlesAt(10);
    EXPECT_EQ(later.size(), 12u);
    for (const auto& particle : later) {
        EXPECT_DOUBLE_EQ(particle.position.x, 50);
        EXPECT_LE(particle.position.y, 190);
        EXPECT_GT(particle.position.y, 190 - 50 * 3 - 1e-9);
    }
    EXPECT_TRUE(emitter->particlesAt(-1).empty());
}

TEST_F(EmitterLayerTest, TheSameSeedAndTimeGiveTheSameParticlesAndAnotherSeedOthers) {
    EmitterCell cell = rising(5);
    cell.velocityRange = 40;
    cell.emissionRange = 1;
    cell.lifetimeRange = 2;
    emitter->setEmitterCells({cell});
    emitter->setSeed(7);
    const auto first = emitter->particlesAt(4);
    const auto again = emitter->particlesAt(4);
    ASSERT_EQ(first.size(), again.size());
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i].position, again[i].position);
    emitter->setSeed(8);
    EXPECT_NE(emitter->particlesAt(4).front().position, first.front().position);
}

TEST_F(EmitterLayerTest, AlphaSpeedFadesAndBeginTimeDelaysTheFirstParticle) {
    EmitterCell cell = rising(1);
    cell.alphaSpeed = -0.5;
    cell.beginTime = 0.25;
    emitter->setEmitterCells({cell});
    EXPECT_TRUE(emitter->particlesAt(0.2).empty());
    const auto one = emitter->particlesAt(1.25);
    ASSERT_EQ(one.size(), 2u);
    EXPECT_DOUBLE_EQ(one.front().opacity, 0.5);
}

TEST_F(EmitterLayerTest, BadNumbersEmitNothingAndHugeRatesStayBounded) {
    EmitterCell broken = rising(std::numeric_limits<double>::quiet_NaN());
    emitter->setEmitterCells({broken, rising(-3)});
    EXPECT_TRUE(emitter->particlesAt(5).empty());
    emitter->setEmitterCells({rising(1e12)});
    EXPECT_EQ(emitter->particlesAt(10).size(), EmitterLayer::maximumParticles);
    emitter->setBirthRate(std::numeric_limits<double>::infinity());
    EXPECT_TRUE(emitter->particlesAt(1).empty());
}

TEST_F(EmitterLayerTest, FramesDrawTheParticlesAliveAtTheClocksTime) {
    EXPECT_EQ(redPixels(), 0);
    emitter->setEmitterCells({rising(1)});
    clock.advance(0.5);
    // One dot, 4 by 4 points.
    EXPECT_EQ(redPixels(), 16);
    clock.advance(1);
    EXPECT_EQ(redPixels(), 32);
    emitter->setLifetime(0);
    EXPECT_EQ(redPixels(), 0);
}

}  // namespace
}  // namespace ui
