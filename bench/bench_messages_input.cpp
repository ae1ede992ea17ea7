// The Messages input side's costly moments at 1179 × 2556 on an island phone:
// - a frame of the os26 conversation's keyboard sliding down and back up (4 ms);
// - a scroll frame of the conversation list over 200 threads (4 ms);
// - opening the photo viewer on 50 pictures: the pictures handed over, the page opened at laid out and
//   drawn (16 ms); pages_made counts the pages built for it.
// The os27 glass tapback's tick and its glass frames are timed in bench_messages_conversation.
// Counter target_ratio = time / target.
#include "Velkaro/engine/scene_player.h"
#include "Velkaro/engine/screen_host.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/scenes/messages/conversation/messages_scene_view_controller.h"
#include "Velkaro/scenes/messages/input/messages_image_list_view_controller.h"
#include "Velkaro/scenes/messages/kit/kvt_messages_kit.h"
#include "Velkaro/scenes/messages/threads/message_threads_root_scene_view_controller.h"
#include "Velkaro/scenes/messages/threads/message_threads_scene_view_controller.h"
#include "Velkaro/uikit/contact_initials_image.h"
#include "bench/bench_main.h"
#include "bench/bench_screen_stage.h"
#include "platform/ui/scrolling/table_view.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

using namespace velkaro;
using namespace velkaro::testing;

namespace {

// A cue of the messages family reading its table from a file written in folder.
std::shared_ptr<Cue> cueWithFile(const QString& tag, const QString& table, const QTemporaryDir& folder, const QByteArray& contents,
                                 QStringList settings) {
    const QString file = folder.filePath(QStringLiteral("data.txt"));
    QFile out(file);
    out.open(QIODevice::WriteOnly);
    out.write(contents);
    out.close();
    settings << setting(table, R"({"TypeID": "TextFileSetting", "FileName": "data.txt"})");
    auto cue = makeCue(tag, "A", settings);
    for (const auto& entry : cue->settings)
        if (const auto setting = std::dynamic_pointer_cast<TextFileSetting>(entry->settingType)) setting->path = file;
    return cue;
}

// Frames of 1/120 s each, changed by step before each; the step, the clock's turn and the drawing are timed.
template <class Screen>
void timeFrames(benchmark::State& state, bench::ScreenBench<Screen>& stage, double target, const std::function<void(int)>& step) {
    double total = 0;
    int frames = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        step(frames++);
        stage.scene->clock.advance(1.0 / 120);
        benchmark::DoNotOptimize(stage.host->renderFrame().constBits());
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        total += seconds;
        state.SetIterationTime(seconds);
    }
    if (state.iterations() > 0) state.counters["target_ratio"] = total / double(state.iterations()) / target;
}

void BM_KeyboardSlideFrame(benchmark::State& state) {
    registerMessagesKit();
    MessagesSceneViewController::registerScreen();
    QTemporaryDir folder;
    const auto cue = cueWithFile("Messages", "Message Thread Data", folder, "Anna\tHi there\nMe\tHello\nMe\tOn my way\n",
                                 {setting("User Name", text("Me")), setting("Show Keyboard at Start", toggle(true)),
                                  setting("Starting Message", number(2, 100))});
    bench::ScreenBench<MessagesSceneViewController> stage(cue, Appearance::os26);
    if (!stage.screen) {
        state.SkipWithError("no conversation");
        return;
    }
    // Down and back up every 40 frames, a third of a second each way.
    timeFrames(state, stage, 0.004, [&stage](int frame) {
        if (frame % 80 == 0) stage.screen->hideKeyboard(true);
        if (frame % 80 == 40) stage.screen->showKeyboard(true);
    });
}
BENCHMARK(BM_KeyboardSlideFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ConversationListScrollFrame(benchmark::State& state) {
    installContactPictureDrawer();
    MessageThreadsSceneViewController::registerScreen();
    QTemporaryDir folder;
    QByteArray rows;
    for (int i = 0; i < 200; ++i)
        rows += "Anna Lopez " + QByteArray::number(i) + "\tSee you at 7:30, and bring the book you promised\t9:41 AM\t\t" +
                (i % 3 == 0 ? "true" : "false") + "\n";
    const auto cue = cueWithFile("MessageThreads", "Thread Data", folder, rows, {setting("Asset Files", R"({"TypeID": "AssetFolderSetting", "FileName": "."})")});
    bench::ScreenBench<MessageThreadsSceneViewController> stage(cue, Appearance::os26);
    if (!stage.screen || !stage.screen->mainViewController) {
        state.SkipWithError("no conversation list");
        return;
    }
    const auto list = stage.screen->mainViewController->tableView;
    const double top = list->contentOffset().y;
    // Down 9 points a frame across 300 frames, then back to the top.
    timeFrames(state, stage, 0.004, [&list, top](int frame) { list->setContentOffset({0, top + (frame % 300) * 9.0}); });
}
BENCHMARK(BM_ConversationListScrollFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_OpenViewerOn50Pictures(benchmark::State& state) {
    ui::ScopedDevice device(ui::Device::profileFor(QStringLiteral("iPhone16,1")));
    foundation::ScopedVirtualClock clock;
    const auto player = std::make_shared<ScenePlayer>();
    player->setAppearance(Appearance::os26);
    std::vector<ui::Image> pictures;
    for (int i = 0; i < 50; ++i) {
        QImage pixels(1200, 900, QImage::Format_RGB32);
        pixels.fill(QColor::fromHsv(i * 7, 160, 220));
        pictures.emplace_back(pixels);
    }
    const auto window = ui::make<ui::Window>(ui::Rect{{0, 0}, ui::Device::current().screenSize()});
    window->makeKeyAndVisible();
    ui::OffscreenHost host(window);
    double total = 0;
    int made = 0;
    for (auto _ : state) {
        const auto viewer = ui::make<MessagesImageListViewController>(ScreenLook::of(player), ScreenHost::detached());
        window->addSubview(viewer->view());
        viewer->view()->setFrame(window->bounds());
        const auto start = std::chrono::steady_clock::now();
        viewer->setImages(pictures, 24);
        benchmark::DoNotOptimize(host.renderFrame().constBits());
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        total += seconds;
        state.SetIterationTime(seconds);
        made = 0;
        for (int i = 0; i < viewer->pageCount(); ++i) made += viewer->isPageMade(i);
        viewer->view()->removeFromSuperview();
    }
    if (state.iterations() > 0) state.counters["target_ratio"] = total / double(state.iterations()) / 0.016;
    state.counters["pages_made"] = made;
}
BENCHMARK(BM_OpenViewerOn50Pictures)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::runInApplication<QGuiApplication>(argc, argv); }
