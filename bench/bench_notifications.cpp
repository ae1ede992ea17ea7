// The glass notification screen on a Dynamic Island phone at 1179 × 2556 pixels, on all cores (counter
// target_ratio = time / target):
// - frames of a card's arrival (glass card, springs), 60 a second, target 4 ms each;
// - frames of a list of 150 cards scrolling (stacking and the clock following every step), target 4 ms each;
// - preparing a 500-line multiple-notification file (records, initials, squared icons), target 100 ms;
// - the OS13 screen's first set-up on a home-button phone, its ~600 hint and padlock frames made, target
//   200 ms; and a set-up again with the same calibration, which makes none of them.
#include "Velkaro/chrome/chrome_overlay_makers.h"
#include "Velkaro/cues/cue_test_support.h"
#include "Velkaro/engine/engine_test_support.h"
#include "Velkaro/engine/scene_player_root_view_controller.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/scenes/lockscreen/notifications/notification_screen_os13_scene_view_controller.h"
#include "Velkaro/scenes/lockscreen/notifications/notification_screen_os16_scene_view_controller.h"
#include "Velkaro/scenes/lockscreen/notifications/notification_screen_os26_scene_view_controller.h"
#include "bench/bench_frame_times.h"
#include "bench/bench_main.h"
#include "platform/foundation/main_loop_pump.h"
#include "platform/ui/hosts/offscreen_host.h"

#include <QFile>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>

using namespace velkaro;
using namespace velkaro::testing;

namespace {

using Screen = NotificationScreenOS26SceneViewController;

QImage wallpaper(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, QColor(40, 70, 130));
    gradient.setColorAt(1, QColor(200, 110, 60));
    painter.fillRect(image.rect(), gradient);
    return image;
}

// A multiple-notification cue over `lines` lines written into `folder`.
std::shared_ptr<Cue> multipleCue(const QTemporaryDir& folder, int lines, QStringList extra = {}) {
    QFile data(folder.filePath(QStringLiteral("lines.txt")));
    if (!data.open(QIODevice::WriteOnly)) return nullptr;
    for (int line = 0; line < lines; ++line) {
        data.write(QStringLiteral("Message number %1 with a few words\tSender %1\tnow\tMessages\n").arg(line).toUtf8());
    }
    data.close();
    extra << setting("Notification Data", R"({"TypeID": "TextFileSetting", "FileName": "lines.txt"})");
    auto cue = makeCue(QStringLiteral("MultipleNotification"), QStringLiteral("M"), extra);
    for (const auto& s : cue->settings) {
        if (auto value = std::dynamic_pointer_cast<FileSetting>(s->settingType)) value->path = folder.filePath(value->fileName);
    }
    return cue;
}

struct NotificationStage {
    explicit NotificationStage(CueList cues, Appearance look = Appearance::os26) : scoped(ui::Device::profileFor(QStringLiteral("iPhone16,1"))) {
        scene = std::make_unique<PreparedScene>(std::move(cues), look);
        scene->root->setLockImage(wallpaper(QSize(1179, 2556)));
        window = scene->showInWindow();
        scene->start();
        // The glass clock is drawn on a worker of its own before the screen comes up: the clock moves only once
        // the queues are idle, so the drawing lands first however long it takes, and the set-up never waits on
        // a wall-clock limit that a loaded machine or an earlier stage's leftover work could run out.
        foundation::pumpMainLoopUntil(scene->clock.clock(), [this] { return !scene->root->isSettingUpScene(); }, setUpStep, setUpLimit);
        scene->pump(1);
        shown = scene->root->currentViewController();
        screen = std::dynamic_pointer_cast<Screen>(shown);
        host = std::make_unique<ui::OffscreenHost>(window);
        host->render();
    }
    static constexpr double setUpStep = 1.0 / 60, setUpLimit = 5;
    ui::ScopedDevice scoped;
    std::unique_ptr<PreparedScene> scene;
    std::shared_ptr<ui::Window> window;
    std::shared_ptr<ScenePlayerViewController> shown;
    std::shared_ptr<Screen> screen;
    std::unique_ptr<ui::OffscreenHost> host;
};

void reportRatio(benchmark::State& state, double total, double target) {
    if (state.iterations() > 0) state.counters["target_ratio"] = total / double(state.iterations()) / target;
}

template <typename Change>
void measureFrames(benchmark::State& state, NotificationStage& stage, double target, Change change) {
    double total = 0;
    bench::FrameTimes times;
    for (auto _ : state) {
        change();
        const double seconds = times.time([&] {
            const QImage& frame = stage.host->renderFrame();
            benchmark::DoNotOptimize(frame.constBits());
        });
        total += seconds;
        state.SetIterationTime(seconds);
    }
    reportRatio(state, total, target);
    times.report(state);
}

void BM_NotificationOS26ArrivalFrame(benchmark::State& state) {
    const auto cue = makeCue(QStringLiteral("Notification"), QStringLiteral("A"),
                             {setting("Message", text(QStringLiteral("Are you coming tonight?"))), setting("Sender name", text(QStringLiteral("Ann")))});
    NotificationStage stage({cue, makeCue(QStringLiteral("Instructions"))});
    if (!stage.screen) return state.SkipWithError("no notification screen");
    int frame = 0;
    measureFrames(state, stage, 0.004, [&] {
        // A new card every second: its springs play over the frames that follow.
        if (frame++ % 60 == 0) {
            stage.screen->setupSceneWithCompletion(cue->settingsByName(), cue, {});
            stage.screen->beginPendingArrival();
        }
        stage.scene->clock.advance(1.0 / 60);
    });
}
BENCHMARK(BM_NotificationOS26ArrivalFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_NotificationOS16PopInFrame(benchmark::State& state) {
    const auto cue = makeCue(QStringLiteral("Notification"), QStringLiteral("A"),
                             {setting("Message", text(QStringLiteral("Are you coming tonight?"))), setting("Sender name", text(QStringLiteral("Ann")))});
    NotificationStage stage({cue, makeCue(QStringLiteral("Instructions"))}, Appearance::os16);
    const auto screen = std::dynamic_pointer_cast<NotificationScreenOS16SceneViewController>(stage.shown);
    if (!screen) return state.SkipWithError("no notification screen");
    int frame = 0;
    measureFrames(state, stage, 0.004, [&] {
        // A new row every second: its scale and fade play over the frames that follow.
        if (frame++ % 60 == 0) {
            screen->setupSceneWithCompletion(cue->settingsByName(), cue, {});
            screen->runPendingArrival();
        }
        stage.scene->clock.advance(1.0 / 60);
    });
}
BENCHMARK(BM_NotificationOS16PopInFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_NotificationOS13PopInFrame(benchmark::State& state) {
    const auto cue = makeCue(QStringLiteral("Notification"), QStringLiteral("A"),
                             {setting("Message", text(QStringLiteral("Are you coming tonight?"))), setting("Sender name", text(QStringLiteral("Ann"))),
                              setting("Clear Previous Notifications", toggle(true))});
    NotificationStage stage({cue, makeCue(QStringLiteral("Instructions"))}, Appearance::os13);
    const auto screen = std::dynamic_pointer_cast<NotificationScreenOS13SceneViewController>(stage.shown);
    if (!screen) return state.SkipWithError("no notification screen");
    int frame = 0;
    measureFrames(state, stage, 0.004, [&] {
        // A new row every second: it pops in over the frames that follow.
        if (frame++ % 60 == 0) screen->setupScene(cue->settingsByName(), cue);
        stage.scene->clock.advance(1.0 / 60);
    });
}
BENCHMARK(BM_NotificationOS13PopInFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_NotificationOS26ScrollingList(benchmark::State& state) {
    QTemporaryDir folder;
    // Every card shown at once: the starting number lies past the last line.
    NotificationStage stage({multipleCue(folder, 150, {setting("Starting Notification Number", number(150, 1000))}),
                             makeCue(QStringLiteral("Instructions"))});
    if (!stage.screen) return state.SkipWithError("no notification screen");
    const auto& list = stage.screen->tableView;
    const double top = -list->contentInset().top;
    const double range = std::max(1.0, list->contentSize().height - list->bounds().height());
    // The performer drags the list, one display frame apart: from then on the glass clock follows the clock area
    // instead of rendering again.
    list->setContentOffset({0, top});
    list->beginDragging();
    int frame = 0;
    measureFrames(state, stage, 0.004, [&] {
        const double step = double(frame++ % 240) / 240;
        list->dragTo({0, -step * range});
        stage.scene->clock.advance(1.0 / 60);
    });
}
BENCHMARK(BM_NotificationOS26ScrollingList)->UseManualTime()->Unit(benchmark::kMillisecond);

std::shared_ptr<Cue> os13Notification() {
    return makeCue(QStringLiteral("Notification"), QStringLiteral("A"),
                   {setting("Message", text(QStringLiteral("Are you coming tonight?"))), setting("Sender name", text(QStringLiteral("Ann"))),
                    setting("Clear Previous Notifications", toggle(true))});
}

// A new scene each time: the screen made, loaded and set up as its cue plays.
void BM_NotificationOS13FirstSetUpHomeButtonPhone(benchmark::State& state) {
    const ui::ScopedDevice phone(ui::Device::profileFor(QStringLiteral("iPhone12,8")));
    const auto cue = os13Notification();
    double total = 0;
    for (auto _ : state) {
        PreparedScene scene({cue, makeCue(QStringLiteral("Instructions"))}, Appearance::os13);
        const auto window = scene.showInWindow();
        const auto start = std::chrono::steady_clock::now();
        scene.start();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!std::dynamic_pointer_cast<NotificationScreenOS13SceneViewController>(scene.root->currentViewController())) {
            return state.SkipWithError("no notification screen");
        }
        total += seconds;
        state.SetIterationTime(seconds);
        scene.pump(1);
    }
    reportRatio(state, total, 0.2);
}
BENCHMARK(BM_NotificationOS13FirstSetUpHomeButtonPhone)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_NotificationOS13SetUpAgainHomeButtonPhone(benchmark::State& state) {
    const ui::ScopedDevice phone(ui::Device::profileFor(QStringLiteral("iPhone12,8")));
    const auto cue = os13Notification();
    PreparedScene scene({cue, makeCue(QStringLiteral("Instructions"))}, Appearance::os13);
    const auto window = scene.showInWindow();
    scene.start();
    const auto screen = std::dynamic_pointer_cast<NotificationScreenOS13SceneViewController>(scene.root->currentViewController());
    if (!screen) return state.SkipWithError("no notification screen");
    double total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        screen->setupScene(cue->settingsByName(), cue);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        total += seconds;
        state.SetIterationTime(seconds);
        scene.pump(0.1);
    }
    reportRatio(state, total, 0.2);
}
BENCHMARK(BM_NotificationOS13SetUpAgainHomeButtonPhone)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_NotificationPreparingFiveHundredLines(benchmark::State& state) {
    QTemporaryDir folder;
    const auto cue = multipleCue(folder, 500);
    RecordingPlayer player;
    double total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        cue->calibrateSettings(player);
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    reportRatio(state, total, 0.1);
}
BENCHMARK(BM_NotificationPreparingFiveHundredLines)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    installChromeOverlays();
    Screen::registerScreen();
    NotificationScreenOS16SceneViewController::registerScreen();
    NotificationScreenOS13SceneViewController::registerScreen();
    return bench::runInApplication<QGuiApplication>(argc, argv);
}
