// The Messages conversation's costly moments at 1179 × 2556 on an island phone (os26 look unless named):
// - a frame with the keyboard up and nothing moving, and a key press through to its frame (4 ms each);
// - a scroll frame of a long thread under the os27 header band (4 ms);
// - a frame of the send: the row slides in as the typed text leaves the input bar (4 ms);
// - appending one row to a 500-row thread (2 ms) and the set-up of a 300-message thread (30 ms);
// - the os27 look's glass tapback: a tick and a drawn frame of its opening act (4 ms each), and its glass frames for every reaction
//   in each mode (150 ms, with at most 64 MB of memory above where it started: counter peak_mb).
// Counter target_ratio = time / target; repainted_px: pixels painted again per frame, the work that does not
// vary with the machine's load.
#include "Velkaro/cues/reaction_frames.h"
#include "Velkaro/cues/reaction_glass_frames.h"
#include "Velkaro/engine/engine_test_support.h"
#include "Velkaro/scenes/messages/conversation/messages_reaction_menu.h"
#include "Velkaro/scenes/messages/conversation/messages_scene_view_controller.h"
#include "Velkaro/scenes/messages/conversation/reaction_popup_os27_view.h"
#include "Velkaro/scenes/messages/kit/kvt_messages_collection_view_cell.h"
#include "Velkaro/scenes/messages/kit/kvt_messages_kit.h"
#include "Velkaro/model/file_settings.h"
#include "bench/bench_frame_times.h"
#include "bench/bench_main.h"
#include "bench/bench_memory.h"
#include "platform/ui/images/asset_catalog.h"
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
    ConversationStage(Appearance look, int pairs, int start) : ConversationStage(look, thread(pairs), start) {}
    ConversationStage(Appearance look, const QByteArray& script, int start) : device_(ui::Device::profileFor(QStringLiteral("iPhone16,1"))) {
        registerMessagesKit();
        MessagesSceneViewController::registerScreen();
        const QString file = folder_.filePath(QStringLiteral("thread.txt"));
        QFile out(file);
        out.open(QIODevice::WriteOnly);
        out.write(script);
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
    bench::FrameTimes times;
    for (auto _ : state) {
        const double seconds = times.time([&] {
            step(frames++);
            stage.scene->clock.advance(1.0 / 120);
            frame = &stage.host->renderFrame();
            benchmark::DoNotOptimize(frame->constBits());
        });
        total += seconds;
        state.SetIterationTime(seconds);
        for (const QRect& painted : stage.host->renderer().repainted()) repainted += double(painted.width()) * painted.height();
    }
    if (state.iterations() > 0) {
        state.counters["target_ratio"] = total / double(state.iterations()) / target;
        state.counters["repainted_px"] = repainted / double(state.iterations());
    }
    times.report(state);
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

// The os27 conversation with its glass tapback shown over the first row, playing its opening act.
struct TapbackStage {
    TapbackStage()
        : stage(Appearance::os27, QByteArray("Anna\tHow was it?\nMe\t<haha>\nAnna\tGood\n"), 1),
          popup(std::dynamic_pointer_cast<ReactionPopupOS27View>(stage.screen->reactionMenu().popup())),
          cell(std::dynamic_pointer_cast<KvtMessagesCollectionViewCell>(stage.screen->messagesViewController->collectionView()->cellForItem({0, 0}))) {
        if (popup) popup->setHidden(false);
    }
    bool ready() const { return popup && cell; }
    // The opening act over and over.
    void keepPlaying() {
        if (popup->isBusy()) return;
        popup->close({});
        popup->show(cell);
    }
    ConversationStage stage;
    std::shared_ptr<ReactionPopupOS27View> popup;
    std::shared_ptr<KvtMessagesCollectionViewCell> cell;
};

void BM_Os27TapbackTick(benchmark::State& state) {
    TapbackStage tapback;
    if (!tapback.ready()) {
        state.SkipWithError("no glass tapback over the first row");
        return;
    }
    double total = 0;
    for (auto _ : state) {
        tapback.keepPlaying();
        const auto start = std::chrono::steady_clock::now();
        tapback.stage.scene->clock.advance(1.0 / 60);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        total += seconds;
        state.SetIterationTime(seconds);
    }
    if (state.iterations() > 0) state.counters["target_ratio"] = total / double(state.iterations()) / 0.004;
}
BENCHMARK(BM_Os27TapbackTick)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_Os27TapbackFrame(benchmark::State& state) {
    TapbackStage tapback;
    if (!tapback.ready()) {
        state.SkipWithError("no glass tapback over the first row");
        return;
    }
    // Each frame is a display link tick and its drawing.
    timeFrames(state, tapback.stage, 0.004, [&tapback](int) { tapback.keepPlaying(); });
    state.counters["glass_frames"] = double(ReactionGlassFrames::showBarFrames().size());
}
BENCHMARK(BM_Os27TapbackFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_GlassFramesForEveryReaction(benchmark::State& state) {
    const bool dark = state.range(0) != 0;
    // The conversation's pictures come with its screen.
    registerMessagesKit();
    MessagesSceneViewController::registerScreen();
    ReactionFrames::clear();
    ReactionFrames::preload(true, [](const QString& name) -> std::optional<ui::Image> {
        const ui::Image picture = ui::AssetCatalog::shared().image(name);
        if (picture.isNull()) return std::nullopt;
        return ui::Image(picture.pixels(), ReactionFrames::dataAssetScale);
    });
    const QString key = ReactionGlassFrames::cacheKey(dark, false, ui::Color::whiteColor());
    const QStringList types = ReactionFrames::reactionWords();
    double total = 0, peak = 0;
    for (auto _ : state) {
        ReactionGlassFrames::clear();
        double seconds = 0;
        peak = std::max(peak, bench::megabytesAboveBaseline([&] {
            const auto start = std::chrono::steady_clock::now();
            ReactionGlassFrames::prepare(key, types, dark, {});
            seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }));
        total += seconds;
        state.SetIterationTime(seconds);
    }
    if (state.iterations() > 0) state.counters["target_ratio"] = total / double(state.iterations()) / 0.150;
    state.counters["peak_mb"] = peak;
    state.counters["held_mb"] = double(ReactionGlassFrames::heldBytes()) / (1024 * 1024);
    state.counters["reactions"] = double(types.size());
    ReactionGlassFrames::clear();
}
BENCHMARK(BM_GlassFramesForEveryReaction)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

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
