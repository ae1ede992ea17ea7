// The Messages conversation's costly moments at 1179 × 2556 on an island phone (os26 look unless named):
// - a frame with the keyboard up and nothing moving, and a key press through to its frame (4 ms each);
// - a scroll frame of a long thread under the os27 header band (4 ms);
// - a frame of the send: the row slides in as the typed text leaves the input bar (4 ms);
// - appending one row to a 500-row thread (2 ms) and the set-up of a 300-message thread (30 ms).
// Counter target_ratio = time / target; repainted_px: pixels painted again per frame, the work that does not
// vary with the machine's load.
#include "Velkaro/engine/engine_test_support.h"
#include "Velkaro/scenes/messages/conversation/messages_scene_view_controller.h"
#include "Velkaro/scenes/messages/kit/kvt_messages_kit.h"
#include "Velkaro/model/file_settings.h"
#include "bench/bench_main.h"
#include "platform/ui/hosts/offscreen_host.h"
#include "platform/ui/rendering/frame_renderer.h"
#include "platform/ui/values/device.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <memory>

using namespace velkaro;
using namespace velkaro::testing;

namespace {

// A thread of `replies` pairs of the other side's and the performer's messages, then one left to type.
QByteArray thread(int pairs) {
    QByteArray script;
    for (int i = 0; i < pairs; ++i) {
        script += "Anna\tHow about message number " + QByteArray::number(i) + "? It is a little longer than one line\n";
        script += "Me\tSure, " + QByteArray::number(i) + "\n";
    }
    script += "Me\tSee you at half past seven\nAnna\tPerfect\n";
    return script;
}

// The conversation on the island phone in a look, its first `start` messages posted.
class ConversationStage {
public:
    ConversationStage(Appearance look, int pairs, int start) : device_(ui::Device::profileFor(QStringLiteral("iPhone16,1"))) {
        registerMessagesKit();
        MessagesSceneViewController::registerScreen();
        const QString file = folder_.filePath(QStringLiteral("thread.txt"));
        QFile out(file);
        out.open(QIODevice::WriteOnly);
        out.write(thread(pairs));
        out.close();
        auto cue = makeCue("Messages", "A",
                           {setting("Message Thread Data", R"({"TypeID": "TextFileSetting", "FileName": "thread.txt"})"),
                            setting("User Name", text("Me")), setting("Show Keyboard at Start", toggle(true)),
                            setting("Starting Message", number(start, 100000))});
        for (const auto& entry : cue->settings)
            if (const auto setting = std::dynamic_pointer_cast<TextFileSetting>(entry->settingType)) setting->path = file;
        scene = std::make_unique<PreparedScene>(CueList{cue}, look);
        window = scene->showInWindow();
        scene->start();
        scene->pump(1);
        screen = std::dynamic_pointer_cast<MessagesSceneViewController>(scene->root->currentViewController());
        host = std::make_unique<ui::OffscreenHost>(window);
        host->renderFrame();
    }

    ui::ScopedDevice device_;
    QTemporaryDir folder_;
    std::unique_ptr<PreparedScene> scene;
    std::shared_ptr<ui::Window> window;
    std::shared_ptr<MessagesSceneViewController> screen;
    std::unique_ptr<ui::OffscreenHost> host;
};

// Frames of 1/120 s each, changed by step before each; the step and the drawing are timed.
void timeFrames(benchmark::State& state, ConversationStage& stage, double target, const std::function<void(int)>& step) {
    double total = 0, repainted = 0;
    int frames = 0;
    const QImage* frame = nullptr;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        step(frames++);
        stage.scene->clock.advance(1.0 / 120);
        frame = &stage.host->renderFrame();
        benchmark::DoNotOptimize(frame->constBits());
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        total += seconds;
        state.SetIterationTime(seconds);
        for (const QRect& painted : stage.host->renderer().repainted()) repainted += double(painted.width()) * painted.height();
    }
    if (state.iterations() > 0) {
        state.counters["target_ratio"] = total / double(state.iterations()) / target;
        state.counters["repainted_px"] = repainted / double(state.iterations());
    }
    state.counters["width_px"] = frame ? frame->width() : 0;
    state.counters["height_px"] = frame ? frame->height() : 0;
}

void BM_KeyboardUpFrame(benchmark::State& state) {
    ConversationStage stage(Appearance::os26, 10, 20);
    timeFrames(state, stage, 0.004, [](int) {});
}
BENCHMARK(BM_KeyboardUpFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_KeyPressToFrame(benchmark::State& state) {
    ConversationStage stage(Appearance::os26, 10, 20);
    timeFrames(state, stage, 0.004, [&stage](int frame) {
        // Typed out, the message starts again: every frame is a press.
        if (!stage.screen->awaitedKey()) stage.screen->resetAllMessages();
        stage.screen->handleDownKey();
    });
}
BENCHMARK(BM_KeyPressToFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ScrollFrameUnderTheOs27Band(benchmark::State& state) {
    ConversationStage stage(Appearance::os27, 40, 80);
    const auto& list = stage.screen->messagesViewController->collectionView();
    const double bottom = list->contentOffset().y;
    timeFrames(state, stage, 0.004, [&list, bottom](int frame) { list->setContentOffset({0, bottom - (frame % 120) * 6.0}); });
}
BENCHMARK(BM_ScrollFrameUnderTheOs27Band)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_SendAnimationFrame(benchmark::State& state) {
    ConversationStage stage(Appearance::os26, 10, 20);
    timeFrames(state, stage, 0.004, [&stage](int frame) {
        // A send every 30 frames, the frames between it drawing its animation.
        if (frame % 30 != 0) return;
        stage.screen->resetAllMessages();
        while (stage.screen->awaitedKey()) stage.screen->handleDownKey();
        stage.screen->handleEnterKey();
        stage.scene->pump(0);
    });
}
BENCHMARK(BM_SendAnimationFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_AppendTo500RowThread(benchmark::State& state) {
    ConversationStage stage(Appearance::os26, 250, 500);
    auto& list = *stage.screen->messagesViewController;
    double total = 0;
    for (auto _ : state) {
        auto row = std::make_shared<KvtMessage>(QStringLiteral("Anna"), QStringLiteral("Anna"), QDateTime::currentDateTimeUtc(),
                                                list.styledText(QStringLiteral("One more"), false));
        const auto start = std::chrono::steady_clock::now();
        list.appendMessage(row, false);
        list.view()->layoutIfNeeded();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        total += seconds;
        state.SetIterationTime(seconds);
    }
    if (state.iterations() > 0) state.counters["target_ratio"] = total / double(state.iterations()) / 0.002;
    state.counters["rows"] = double(list.rows().size());
}
BENCHMARK(BM_AppendTo500RowThread)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);

void BM_SetUpWith300Messages(benchmark::State& state) {
    // The cue posts the first 300 of the thread's 302 messages as it sets up.
    ConversationStage stage(Appearance::os26, 150, 300);
    const auto cue = stage.scene->player->currentCue;
    const SettingsByName settings = cue->settingsByName();
    double total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        stage.screen->endScene(true);
        stage.screen->setupScene(settings, cue);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        total += seconds;
        state.SetIterationTime(seconds);
    }
    if (state.iterations() > 0) state.counters["target_ratio"] = total / double(state.iterations()) / 0.030;
    state.counters["messages"] = double(stage.screen->messages.size());
    state.counters["rows"] = double(stage.screen->messagesViewController->rows().size());
}
BENCHMARK(BM_SetUpWith300Messages)->UseManualTime()->Unit(benchmark::kMillisecond);

// Writes frames of the scroll under the os27 band (across its wrap) and of the send into dir, with the rows each
// frame painted again, to compare renderers.
int writeConversationFrames(const QString& dir) {
    const auto write = [&dir](ConversationStage& stage, const QString& name, int frames, const std::function<void(int)>& step) {
        QFile damage(QStringLiteral("%1/%2-repainted.txt").arg(dir, name));
        if (!damage.open(QIODevice::WriteOnly)) return false;
        for (int frame = 0; frame < frames; ++frame) {
            step(frame);
            stage.scene->clock.advance(1.0 / 120);
            const QImage& image = stage.host->renderFrame();
            for (const QRect& painted : stage.host->renderer().repainted())
                damage.write(QStringLiteral("%1 %2 %3 %4 %5\n").arg(frame).arg(painted.x()).arg(painted.y()).arg(painted.width()).arg(painted.height()).toUtf8());
            if (frame % 10 == 0 && !image.save(QStringLiteral("%1/%2-%3.png").arg(dir, name).arg(frame))) return false;
        }
        return true;
    };
    ConversationStage scrolled(Appearance::os27, 40, 80);
    const auto& list = scrolled.screen->messagesViewController->collectionView();
    const double bottom = list->contentOffset().y;
    if (!write(scrolled, QStringLiteral("scroll"), 131, [&list, bottom](int frame) { list->setContentOffset({0, bottom - (frame % 120) * 6.0}); }))
        return 1;
    ConversationStage sending(Appearance::os26, 10, 20);
    const bool sent = write(sending, QStringLiteral("send"), 61, [&sending](int frame) {
        if (frame % 30 != 0) return;
        sending.screen->resetAllMessages();
        while (sending.screen->awaitedKey()) sending.screen->handleDownKey();
        sending.screen->handleEnterKey();
        sending.scene->pump(0);
    });
    return sent ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    // VELKARO_CONVERSATION_FRAMES=dir writes frames of the scroll and the send there instead of timing.
    if (const QString dir = qEnvironmentVariable("VELKARO_CONVERSATION_FRAMES"); !dir.isEmpty()) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        return writeConversationFrames(dir);
    }
    return bench::runInApplication<QGuiApplication>(argc, argv);
}
