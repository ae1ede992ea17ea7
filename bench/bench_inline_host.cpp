// The player as the editor's inline child: a "scene" line of a 10 MB scene, of the catalogue scene, of the demo
// and of the Messages project to the first frame of that scene in the frame buffer (target 1 s, 0.5 s for the
// demo), the lift that answers the incoming call to the changed frame (target 50 ms), and a Return in the
// Messages project right after its first screen to the changed frame (target 25 ms); counter target_ratio.
// The 10 MB scene is the editor's fixture project with a 10 MB picture, exported by the editor. With
// --busy_threads_per_core=N the child and the editor share the cores with N spinning threads per core.
#include "Orbisk/editor/inline_protocol.h"
#include "bench/bench_main.h"
#include "platform/foundation/inline_frame_buffer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <random>

namespace {

namespace protocol = orbisk::editor::inline_protocol;
using foundation::InlineFrameBuffer;

constexpr int patienceMs = 60000;
constexpr int quietMs = 700;
constexpr int settleLimitMs = 5000;

// The authoring program run as a command, headless; true when it ended well.
bool runEditor(const QStringList& arguments) {
    QProcess editor;
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    editor.setProcessEnvironment(environment);
    editor.start(QStringLiteral(ORBISK_PROGRAM), arguments);
    return editor.waitForFinished(patienceMs) && editor.exitStatus() == QProcess::NormalExit && editor.exitCode() == 0;
}

// The project exported by the editor, as a "scene" line; empty when that failed.
QByteArray exportedSceneLine(const QString& project, const QString& scene) {
    if (!runEditor({QStringLiteral("--export"), project, scene})) return {};
    QFile file(scene);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QByteArrayLiteral("scene ") + file.readAll().toBase64() + '\n';
}

// A copy of the fixture project whose poster is a 10 MB picture of noise, exported as a "scene" line.
QByteArray bigSceneLine(const QTemporaryDir& work) {
    const QString project = work.filePath(QStringLiteral("demo/demo.vkosceneproj"));
    QDir().mkpath(work.filePath(QStringLiteral("demo/media/icons")));
    QFile::copy(QStringLiteral(VELKARO_SOURCE "/testdata/editor-fixture/editor_fixture.vkosceneproj"), project);
    for (const QString& icon : QDir(QStringLiteral(VELKARO_SOURCE "/testdata/editor-fixture/media/icons")).entryList(QDir::Files))
        QFile::copy(QStringLiteral(VELKARO_SOURCE "/testdata/editor-fixture/media/icons/") + icon, work.filePath("demo/media/icons/" + icon));
    QImage noise(1830, 1830, QImage::Format_RGB32);
    std::mt19937 generator(20261227);
    for (int y = 0; y < noise.height(); ++y) {
        auto* row = reinterpret_cast<quint32*>(noise.scanLine(y));
        for (int x = 0; x < noise.width(); ++x) row[x] = generator();
    }
    noise.save(work.filePath(QStringLiteral("demo/media/poster.png")));
    return exportedSceneLine(project, work.filePath(QStringLiteral("big.vkoscene")));
}

// A test project as the editor exports it.
QByteArray testProjectLine(const QTemporaryDir& work, const QString& name) {
    return exportedSceneLine(QStringLiteral(VELKARO_SOURCE "/testdata/%1/%1.vkosceneproj").arg(name),
                             work.filePath(name + QStringLiteral(".vkoscene")));
}

// One cue of every catalogue entry, as the editor writes and exports it.
QByteArray catalogueSceneLine(const QTemporaryDir& work) {
    const QString project = work.filePath(QStringLiteral("catalogue.vkosceneproj"));
    if (!runEditor({QStringLiteral("--catalogue-scene"), project})) return {};
    return exportedSceneLine(project, work.filePath(QStringLiteral("catalogue.vkoscene")));
}

class Child {
public:
    explicit Child(const QTemporaryDir& work) {
        auto environment = protocol::childEnvironment(QProcessEnvironment::systemEnvironment());
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), work.filePath(QStringLiteral("runtime")));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QDir().mkpath(work.filePath(QStringLiteral("runtime")));
        QFile::setPermissions(work.filePath(QStringLiteral("runtime")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        process_.setProcessEnvironment(environment);
        process_.start(QStringLiteral(VELKARO_PROGRAM), {QStringLiteral("-ApplePersistenceIgnoreState"), QStringLiteral("YES")});
        QElapsedTimer clock;
        clock.start();
        std::optional<std::uint32_t> context;
        QByteArray output;
        while (!context && clock.elapsed() < patienceMs && process_.waitForReadyRead(patienceMs)) {
            output += process_.readAllStandardOutput();
            for (const QString& line : protocol::takeLines(output)) {
                const auto parsed = protocol::parseChildLine(line);
                if (const auto* found = std::get_if<protocol::ContextLine>(&parsed)) context = found->context;
            }
        }
        if (!context) return;
        auto opened = InlineFrameBuffer::open(
            QDir(work.filePath(QStringLiteral("runtime/velkaro"))).filePath(InlineFrameBuffer::fileName(*context)));
        if (opened) buffer_ = std::move(*opened);
    }
    ~Child() {
        process_.closeWriteChannel();
        if (!process_.waitForFinished(patienceMs)) process_.kill();
    }

    bool isReady() const { return buffer_ != nullptr; }
    void send(const QByteArray& line) {
        process_.write(line);
        process_.waitForBytesWritten(patienceMs);
    }
    // Until the child reports the scene line's number as playing.
    bool waitForPlaying(int number) {
        const QByteArray wanted = QStringLiteral("inline scene %1: playing").arg(number).toUtf8();
        QElapsedTimer clock;
        clock.start();
        while (!diagnostics_.contains(wanted) && clock.elapsed() < patienceMs) {
            process_.waitForReadyRead(1);
            diagnostics_ += process_.readAllStandardError();
            process_.readAllStandardOutput();
        }
        return diagnostics_.contains(wanted);
    }
    // The next whole frame after the last one seen.
    bool waitForFrame(int milliseconds) {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < milliseconds) {
            if (const auto frame = buffer_->readFrame(sequence_)) {
                sequence_ = frame->second.sequence;
                return true;
            }
            process_.waitForReadyRead(0);
        }
        return false;
    }
    // Until no frame comes for a while, or for settleLimitMs at most: a screen that animates for ever
    // (a blinking cursor, a shimmer) never goes quiet.
    void settle() {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < settleLimitMs && waitForFrame(quietMs)) {
        }
    }

private:
    QProcess process_;
    std::unique_ptr<InlineFrameBuffer> buffer_;
    std::uint64_t sequence_ = 0;
    QByteArray diagnostics_;
};

struct Fixture {
    QTemporaryDir work;
    QByteArray sceneLine = bigSceneLine(work);
    QByteArray catalogueLine = catalogueSceneLine(work);
    QByteArray demoLine = testProjectLine(work, QStringLiteral("demo"));
    QByteArray messagesLine = testProjectLine(work, QStringLiteral("messages"));
    std::unique_ptr<Child> child = std::make_unique<Child>(work);
    int scenes = 0;
};

Fixture& fixture() {
    static Fixture shared;
    return shared;
}

// The line to the first frame after it; the child shows nothing of a scene before its first screen. The
// other scene plays in between: a first screen that looks like the one shown makes no frame.
void measureSceneLineToFirstFrame(benchmark::State& state, const QByteArray& line, const QByteArray& other, double target = 1.0) {
    auto& f = fixture();
    if (line.isEmpty() || other.isEmpty() || !f.child->isReady()) return state.SkipWithError("no scene or no child");
    state.counters["scene_mb"] = line.size() * 3.0 / 4 / 1e6;
    double total = 0;
    for (auto _ : state) {
        state.PauseTiming();
        f.child->send(other);
        f.child->waitForPlaying(++f.scenes);
        f.child->settle();
        state.ResumeTiming();
        QElapsedTimer clock;
        clock.start();
        f.child->send(line);
        if (!f.child->waitForPlaying(++f.scenes) || !f.child->waitForFrame(patienceMs)) return state.SkipWithError("no frame");
        total += clock.nsecsElapsed() / 1e9;
    }
    state.counters["target_ratio"] = total / double(state.iterations()) / target;
}

void BM_SceneLineToFirstFrame(benchmark::State& state) { measureSceneLineToFirstFrame(state, fixture().sceneLine, fixture().catalogueLine); }
BENCHMARK(BM_SceneLineToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void BM_CatalogueSceneLineToFirstFrame(benchmark::State& state) { measureSceneLineToFirstFrame(state, fixture().catalogueLine, fixture().sceneLine); }
BENCHMARK(BM_CatalogueSceneLineToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void BM_DemoSceneLineToFirstFrame(benchmark::State& state) { measureSceneLineToFirstFrame(state, fixture().demoLine, fixture().sceneLine, 0.5); }
BENCHMARK(BM_DemoSceneLineToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void BM_MessagesSceneLineToFirstFrame(benchmark::State& state) { measureSceneLineToFirstFrame(state, fixture().messagesLine, fixture().sceneLine); }
BENCHMARK(BM_MessagesSceneLineToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// Return as the editor sends it once the Messages project's first screen is at rest: the cues behind it
// may still be being prepared.
void BM_MessagesReturnAfterFirstScreenToChangedFrame(benchmark::State& state) {
    auto& f = fixture();
    if (f.messagesLine.isEmpty() || !f.child->isReady()) return state.SkipWithError("no scene or no child");
    const QByteArray returnKey = (protocol::keyDownLine(36, 0, false, QStringLiteral("\r"), QStringLiteral("\r")) + u'\n').toUtf8();
    double total = 0;
    for (auto _ : state) {
        state.PauseTiming();
        f.child->send(f.messagesLine);
        if (!f.child->waitForPlaying(++f.scenes) || !f.child->waitForFrame(patienceMs)) return state.SkipWithError("no first screen");
        // At rest, so the frame after Return is Return's, not the entrance's.
        f.child->settle();
        state.ResumeTiming();
        QElapsedTimer clock;
        clock.start();
        f.child->send(returnKey);
        if (!f.child->waitForFrame(patienceMs)) return state.SkipWithError("Return changed nothing");
        total += clock.nsecsElapsed() / 1e9;
        state.PauseTiming();
        f.child->settle();
        state.ResumeTiming();
    }
    state.counters["target_ratio"] = total / double(state.iterations()) / 0.025;
}
BENCHMARK(BM_MessagesReturnAfterFirstScreenToChangedFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void BM_MouseLineToChangedFrame(benchmark::State& state) {
    auto& f = fixture();
    if (f.sceneLine.isEmpty() || !f.child->isReady()) return state.SkipWithError("no scene or no child");
    // The knob of the incoming call's slider, pulled to the track's end and let go: the call is answered.
    const QPointF knob(45, 642), trackEnd(300, 642);
    QByteArray pull = (protocol::mouseLine(QStringLiteral("down"), knob) + u'\n').toUtf8();
    for (int step = 1; step <= 10; ++step)
        pull += (protocol::mouseLine(QStringLiteral("drag"), knob + (trackEnd - knob) * step / 10) + u'\n').toUtf8();
    const QByteArray lift = (protocol::mouseLine(QStringLiteral("up"), trackEnd) + u'\n').toUtf8();
    double total = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A fresh scene each time: its first screen is the incoming call.
        f.child->send(f.sceneLine);
        f.child->waitForPlaying(++f.scenes);
        f.child->settle();
        f.child->send(pull);
        f.child->settle();
        state.ResumeTiming();
        QElapsedTimer clock;
        clock.start();
        f.child->send(lift);
        if (!f.child->waitForFrame(patienceMs)) return state.SkipWithError("the tap changed nothing");
        total += clock.nsecsElapsed() / 1e9;
    }
    state.counters["target_ratio"] = total / double(state.iterations()) / 0.050;
}
BENCHMARK(BM_MouseLineToChangedFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace

int main(int argc, char** argv) { return bench::runInApplication<QCoreApplication>(argc, argv); }
