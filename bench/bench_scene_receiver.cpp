// The network receiver's cost for a 200 MB scene that arrives in 64 KiB chunks against decoding the
// same message once (target: at most twice the single decode; counter decode_ratio).
#include "Velkaro/remote/scene_message.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <random>

namespace {

constexpr qint64 sceneBytes = 200ll * 1024 * 1024;
constexpr qint64 chunkBytes = 64 * 1024;

const QByteArray& message() {
    static const QByteArray bytes = [] {
        QByteArray scene(sceneBytes, Qt::Uninitialized);
        std::mt19937_64 generator(20261227);
        auto* words = reinterpret_cast<std::uint64_t*>(scene.data());
        for (qint64 i = 0; i < sceneBytes / 8; ++i) words[i] = generator();
        return velkaro::SceneMessage::encode(QStringLiteral("Bench"), scene);
    }();
    return bytes;
}

// The median of a few single decodes: one alone swings with whatever else the machine runs.
double decodeOnceSeconds() {
    std::array<double, 3> seconds{};
    for (double& each : seconds) {
        QElapsedTimer clock;
        clock.start();
        benchmark::DoNotOptimize(velkaro::SceneMessage::decode(message()));
        each = clock.nsecsElapsed() / 1e9;
    }
    std::ranges::sort(seconds);
    return seconds[seconds.size() / 2];
}

void BM_DecodeOnce(benchmark::State& state) {
    message();  // made before the clock runs
    for (auto _ : state) benchmark::DoNotOptimize(velkaro::SceneMessage::decode(message()));
    state.SetBytesProcessed(state.iterations() * message().size());
}
BENCHMARK(BM_DecodeOnce)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReceiveIn64KiBChunks(benchmark::State& state) {
    const QByteArray& bytes = message();
    const double single = decodeOnceSeconds();
    double total = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        velkaro::SceneMessageAssembler assembler;
        std::size_t messages = 0;
        for (qint64 at = 0; at < bytes.size(); at += chunkBytes)
            messages += assembler.append(QByteArray(bytes.constData() + at, std::min(chunkBytes, bytes.size() - at))).messages.size();
        total += clock.nsecsElapsed() / 1e9;
        if (messages != 1) state.SkipWithError("the message did not come out once");
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
    state.counters["decode_ratio"] = total / double(state.iterations()) / single;
}
BENCHMARK(BM_ReceiveIn64KiBChunks)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
