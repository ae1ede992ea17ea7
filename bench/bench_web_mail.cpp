// The mail screens' costly moments, at 1179 x 2556:
// - a 20 KB HTML e-mail body read into attributed text and given the base font, against the 5 ms target
//   (counter target_ratio = time / 5 ms);
// - a frame of the looping 2^20-row inbox while it is flung, against the 4 ms target; the rows made stay
//   as few as fill the screen (counter rows_made), so memory does not grow with the scroll.
#include "Velkaro/engine/engine_test_support.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/scenes/media/mail/email_list_scene_view_controller.h"
#include "platform/ui/hosts/offscreen_host.h"
#include "platform/ui/text/attributed_string.h"
#include "bench/bench_frame_times.h"
#include "bench/bench_main.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>

using namespace velkaro;

namespace {

QByteArray htmlBody(int bytes) {
    QByteArray html = "<html><body>";
    const QByteArray paragraph =
        "<p>Dear Sam, here is the <b>report</b> from <i>Saturday</i> \xe2\x80\x94 cr\xc3\xa8me br\xc3\xbbl\xc3\xa9" "e included, "
        "<span style=\"color:#336699\">see the figures</span> and <a href=\"https://example.invalid/\">the link</a>.</p>";
    while (html.size() < bytes) html += paragraph;
    return html + "</body></html>";
}

void BM_HtmlBodyToAttributedText(benchmark::State& state) {
    const QByteArray html = htmlBody(20 * 1024);
    const ui::Font base = ui::Font::systemFont(17);
    double total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        ui::AttributedString body = ui::AttributedString::fromHtmlUtf8(html, base);
        body.applyBaseFont(base);
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        benchmark::DoNotOptimize(body);
    }
    state.counters["target_ratio"] = total / static_cast<double>(state.iterations()) / 0.005;
}
BENCHMARK(BM_HtmlBodyToAttributedText)->Unit(benchmark::kMillisecond);

void BM_LoopingInboxFlingFrame(benchmark::State& state) {
    ui::Device::current().setProfile(*ui::Device::preset(QStringLiteral("iPhone16,1")));
    EmailListSceneViewController::registerScreen();
    QTemporaryDir folder;
    QFile data(folder.filePath("emails.txt"));
    if (!data.open(QIODevice::WriteOnly)) {
        state.SkipWithError("no data file");
        return;
    }
    data.write("Ann\tLunch\tSee you at noon by the river\tMonday\ttrue\tfalse\ttrue\n"
               "Bob\tReport\tThe figures for the quarter are attached\t9:41\tfalse\ttrue\tfalse\n"
               "Cy\tHi\tHello from the other side of town\tYesterday\tfalse\tfalse\tfalse\n");
    data.close();
    auto cue = testing::makeCue("EmailList", "inbox",
                                {testing::setting("Loop", testing::toggle(true)),
                                 testing::setting("Emails", R"({"TypeID": "TextFileSetting", "FileName": "emails.txt"})")});
    for (const auto& entry : cue->settings)
        if (const auto file = std::dynamic_pointer_cast<FileSetting>(entry->settingType)) file->path = folder.filePath(file->fileName);
    testing::PreparedScene scene({cue}, Appearance::os26);
    const auto window = scene.showInWindow();
    scene.start();
    scene.pump(1);
    const auto screen = std::dynamic_pointer_cast<EmailListSceneViewController>(scene.root->currentViewController());
    if (!screen) {
        state.SkipWithError("no inbox");
        return;
    }
    const ui::OffscreenHost host(window);
    host.renderFrame();
    const auto& table = screen->mainViewController->tableView;
    double total = 0, offset = 0;
    bench::FrameTimes times;
    for (auto _ : state) {
        // A fling's frame: more than a screen of rows further on.
        offset += 997;
        table->setContentOffset({0, offset});
        total += times.time([&] { benchmark::DoNotOptimize(&host.renderFrame()); });
    }
    state.counters["target_ratio"] = total / static_cast<double>(state.iterations()) / 0.004;
    times.report(state);
    state.counters["rows_made"] = table->createdCellCount();
}
BENCHMARK(BM_LoopingInboxFlingFrame)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::runInApplication<QGuiApplication>(argc, argv); }
