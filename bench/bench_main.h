#pragma once

// The main of the benchmark programs that need a Qt application.
#include "platform/foundation/frame_priority.h"

#include <QByteArray>
#include <QtGlobal>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <sched.h>

namespace bench {

// --busy_threads_per_core=N starts N threads per allowed core that only spin, for the whole run: the
// machine has more runnable threads than cores, and a frame's wall time shows what its waits for other
// threads cost there. Taken out of argv; 0 when not given or not a number.
inline int takeBusyThreadsPerCore(int& argc, char** argv) {
    constexpr std::string_view flag = "--busy_threads_per_core=";
    int perCore = 0;
    int kept = 0;
    for (int i = 0; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (i > 0 && arg.starts_with(flag)) {
            const std::string_view value = arg.substr(flag.size());
            int parsed = 0;
            const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), parsed);
            if (error == std::errc() && end == value.data() + value.size()) perCore = std::clamp(parsed, 0, 64);
            continue;
        }
        argv[kept++] = argv[i];
    }
    argc = kept;
    return perCore;
}

// Spinning threads that stop when this goes.
class BusyThreads {
public:
    explicit BusyThreads(int count) {
        for (int i = 0; i < count; ++i)
            threads_.emplace_back([](std::stop_token stop) {
                unsigned spins = 0;
                while (!stop.stop_requested()) benchmark::DoNotOptimize(++spins);
            });
    }

private:
    std::vector<std::jthread> threads_;
};

inline int allowedCores() {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    return sched_getaffinity(0, sizeof(allowed), &allowed) == 0 ? CPU_COUNT(&allowed) : int(std::thread::hardware_concurrency());
}

// Runs the benchmarks inside an application of type App, on the offscreen platform unless the environment
// chooses one; with cores > 0, pinned to the first that many processors.
template <class App>
int runInApplication(int argc, char** argv, int cores = 0) {
    if (cores > 0) {
        cpu_set_t chosen;
        CPU_ZERO(&chosen);
        for (int cpu = 0; cpu < cores; ++cpu) CPU_SET(cpu, &chosen);
        sched_setaffinity(0, sizeof(chosen), &chosen);
    }
    const int busyPerCore = takeBusyThreadsPerCore(argc, argv);
    // Started after the pinning, so they share the cores the benchmarks run on; and before the priority is
    // raised, as other programs keep theirs.
    const BusyThreads busy(busyPerCore * allowedCores());
    // As the player does before it shows frames live.
    foundation::raiseFramePriority();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    App app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::AddCustomContext("busy_threads_per_core", std::to_string(busyPerCore));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench
