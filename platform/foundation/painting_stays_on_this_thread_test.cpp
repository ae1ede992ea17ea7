#include "platform/foundation/painting_stays_on_this_thread.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QThreadPool>
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <semaphore>
#include <thread>

namespace foundation {
namespace {

using namespace std::chrono_literals;

// An antialiased shape large enough that the engine hands the spans of each fill out to the global pool.
QImage paintedRings() {
    QImage picture(900, 900, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QRadialGradient shade(450, 450, 450);
    shade.setColorAt(0, QColor(255, 120, 40, 200));
    shade.setColorAt(1, QColor(30, 60, 220, 120));
    QPainterPath rings;
    for (int ring = 0; ring < 12; ++ring) rings.addEllipse(QPointF(450, 450), 440.0 - ring * 35.3, 430.0 - ring * 31.7);
    painter.fillPath(rings, shade);
    return picture;
}

TEST(PaintingStaysOnThisThreadTest, APainterThatKeepsItsPaintingNeverWaitsForTheGlobalPoolAndPaintsWhatAPoolThreadPaints) {
    QThreadPool& pool = *QThreadPool::globalInstance();
    const int threads = pool.maxThreadCount();
    pool.setMaxThreadCount(1);
    std::binary_semaphore running(0);
    std::binary_semaphore release(0);
    pool.start([&] {
        running.release();
        release.acquire();
    });
    running.acquire();

    // The pool's one thread is held: a split fill waits for it.
    auto split = std::async(std::launch::async, paintedRings);
    EXPECT_EQ(split.wait_for(300ms), std::future_status::timeout) << "the fill was not handed to the pool";
    auto kept = std::async(std::launch::async, [] {
        const PaintingStaysOnThisThread outer;
        {
            const PaintingStaysOnThisThread inner;
        }
        EXPECT_TRUE(PaintingStaysOnThisThread::holds());
        return paintedRings();
    });
    const bool keptFinished = kept.wait_for(20s) == std::future_status::ready;
    release.release();
    EXPECT_TRUE(keptFinished);
    split.wait();
    const QImage own = kept.get();

    // A thread of the pool itself paints without splitting, as the engine's own rule has it.
    std::promise<QImage> onPool;
    pool.start([&] { onPool.set_value(paintedRings()); });
    EXPECT_EQ(own, onPool.get_future().get());
    EXPECT_FALSE(PaintingStaysOnThisThread::holds());
    pool.waitForDone();
    pool.setMaxThreadCount(threads);
}

}  // namespace
}  // namespace foundation
