#pragma once

// Frame times beside references measured in the same run, so that the figures hold on a loaded machine:
// one 1179 × 2556 frame copied on one thread and one full-frame blend. Each frame benchmark reports
//   wall_ms, main_cpu_ms  mean wall time of a frame and the main thread's processor time in it
//   wall_per_cpu          wall time / the main thread's processor time: what waiting for other threads cost
//   copy_ratio            wall time / the frame copy's
//   blend_ratio           wall time / the full-frame blend's
//   frame_ratio           wall time / the 8.33 ms frame of a 120 Hz display
//   copy_ms, blend_ms     the references themselves
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
#include <string>
#include <time.h>

namespace bench {

inline constexpr double displayFrameSeconds = 1.0 / 120;

inline double threadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

struct FrameReference {
    double copySeconds = 0;
    double blendSeconds = 0;
};

// The median of a few runs of each reference, taken now: a load that came or went since the program began
// is in the figure as it is in the frames measured just before.
inline FrameReference measureFrameReference() {
    const QSize size(1179, 2556);
    QImage source(size, QImage::Format_ARGB32_Premultiplied);
    source.fill(QColor(30, 90, 160));
    QImage target(size, QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::white);
    QImage translucent(size, QImage::Format_ARGB32_Premultiplied);
    translucent.fill(QColor(200, 60, 20, 140));
    const auto median = [](auto work) {
        std::array<double, 7> runs{};
        work();  // pages touched, caches warm
        for (double& run : runs) {
            const auto start = std::chrono::steady_clock::now();
            work();
            run = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
        std::ranges::nth_element(runs, runs.begin() + runs.size() / 2);
        return runs[runs.size() / 2];
    };
    FrameReference reference;
    reference.copySeconds = median([&] {
        std::memcpy(target.bits(), source.constBits(), std::size_t(source.sizeInBytes()));
        benchmark::DoNotOptimize(target.constBits());
    });
    reference.blendSeconds = median([&] {
        QPainter painter(&target);
        painter.drawImage(0, 0, translucent);
        painter.end();
        benchmark::DoNotOptimize(target.constBits());
    });
    return reference;
}

// Wall and main-thread processor time of the frames a benchmark draws.
class FrameTimes {
public:
    // Times one frame that work draws on this thread; its wall seconds.
    template <typename Work>
    double time(Work&& work) {
        const double cpuStart = threadCpuSeconds();
        const auto start = std::chrono::steady_clock::now();
        work();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        add(seconds, threadCpuSeconds() - cpuStart);
        return seconds;
    }
    // A frame timed by the caller: its wall and main-thread processor seconds.
    void add(double wallSeconds, double cpuSeconds) {
        wall_ += wallSeconds;
        cpu_ += cpuSeconds;
        ++frames_;
    }
    int frames() const { return frames_; }
    double meanSeconds() const { return frames_ > 0 ? wall_ / frames_ : 0; }

    // The counters above, with the references measured now; prefix names a second set in one benchmark.
    void report(benchmark::State& state, const std::string& prefix = {}) const {
        if (frames_ == 0) return;
        const FrameReference reference = measureFrameReference();
        const double wall = meanSeconds();
        state.counters[prefix + "wall_ms"] = wall * 1e3;
        state.counters[prefix + "main_cpu_ms"] = cpu_ / frames_ * 1e3;
        if (cpu_ > 0) state.counters[prefix + "wall_per_cpu"] = wall_ / cpu_;
        state.counters[prefix + "copy_ratio"] = wall / reference.copySeconds;
        state.counters[prefix + "blend_ratio"] = wall / reference.blendSeconds;
        state.counters[prefix + "frame_ratio"] = wall / displayFrameSeconds;
        state.counters["copy_ms"] = reference.copySeconds * 1e3;
        state.counters["blend_ms"] = reference.blendSeconds * 1e3;
    }

private:
    double wall_ = 0;
    double cpu_ = 0;
    int frames_ = 0;
};

}  // namespace bench
