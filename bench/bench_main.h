#pragma once

// The main of the benchmark programs that need a Qt application.
#include <QByteArray>
#include <QtGlobal>

#include <benchmark/benchmark.h>

#include <sched.h>

namespace bench {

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
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    App app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench
