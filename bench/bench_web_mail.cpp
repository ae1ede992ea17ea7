// The mail screens' costly moments, at 1179 x 2556:
// - a 20 KB HTML e-mail body read into attributed text and given the base font, against the 5 ms target
//   (counter target_ratio = time / 5 ms);
// - a frame of the looping 2^20-row inbox while it is flung, against the 4 ms target; the rows made stay
//   as few as fill the screen (counter rows_made), so memory does not grow with the scroll;
// - a frame of the looping web page (a 1170 x 2532 picture stacked about 500,000 points down) while it
//   is flung, against 4 ms; every copy shows the one decoded picture (counter decoded_pictures), only the
//   copies in view have layers (copy_layers) and the memory held grows not with the page (held_mb);
// - the web page's load to its first painted frame with that picture, against 50 ms.
#include "Velkaro/engine/engine_test_support.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/scenes/media/mail/email_list_scene_view_controller.h"
#include "Velkaro/scenes/media/web/scrolling_web_page_image.h"
#include "Velkaro/scenes/media/web/scrolling_web_page_scene_view_controller.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/scrolling/scroll_view.h"
#include "platform/web/web_view.h"
#include "testsupport/allocated_bytes.h"
#include "testsupport/main_loop.h"
#include "testsupport/temp_folder.h"
#include "platform/ui/hosts/offscreen_host.h"
#include "platform/ui/text/attributed_string.h"
#include "bench/bench_frame_times.h"
#include "bench/bench_main.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <QImage>

#include <chrono>
#include <set>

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

// The classic web page of a looping phone-sized picture, shown and loaded.
struct WebPageStage {
    testsupport::TempFolder folder;
    std::optional<testing::PreparedScene> scene;
    std::shared_ptr<ui::Window> window;
    std::shared_ptr<ScrollingWebPageSceneViewController> screen;

    WebPageStage() {
        ui::Device::current().setProfile(*ui::Device::preset(QStringLiteral("iPhone16,1")));
        ScrollingWebPageSceneViewController::registerScreen();
        QImage picture(1170, 2532, QImage::Format_RGB32);
        picture.fill(qRgb(240, 235, 225));
        picture.save(folder.filePath("page.png"));
        auto cue = testing::makeCue("ScrollingWebPage", "page",
                                    {testing::setting("Loop", testing::toggle(true)),
                                     testing::setting("Scrolling image file", R"({"TypeID": "ImageFileSetting", "FileName": "page.png"})")});
        for (const auto& entry : cue->settings)
            if (const auto file = std::dynamic_pointer_cast<FileSetting>(entry->settingType)) file->path = folder.filePath(file->fileName);
        scene.emplace(std::vector<std::shared_ptr<Cue>>{cue}, Appearance::os18);
        window = scene->showInWindow();
        scene->start();
        testsupport::runMainLoopUntil([&] {
            screen = std::dynamic_pointer_cast<ScrollingWebPageSceneViewController>(scene->root->currentViewController());
            return screen && !screen->webView->isLoading() && screen->webView->scrollView()->contentSize().height > 0;
        });
        scene->pump(1);
    }
};

// The layers showing copies of the picture, and the decoded pictures they show.
std::vector<std::shared_ptr<ui::Layer>> copyLayers(web::WebView& view) {
    std::vector<std::shared_ptr<ui::Layer>> copies;
    for (const auto& page : view.scrollView()->subviews())
        for (const auto& layer : page->layer()->sublayers())
            if (!layer->isHidden() && !layer->contents().isNull()) copies.push_back(layer);
    return copies;
}

void BM_LoopingWebPageFlingFrame(benchmark::State& state) {
    WebPageStage stage;
    if (!stage.screen) {
        state.SkipWithError("no web page");
        return;
    }
    const ui::OffscreenHost host(stage.window);
    host.renderFrame();
    const auto scroll = stage.screen->webView->scrollView();
    const double bottom = scroll->contentSize().height - scroll->bounds().size.height;
    const std::size_t held = testsupport::allocatedBytes();
    std::set<qint64> pictures;
    std::size_t layers = 0;
    double total = 0;
    bench::FrameTimes times;
    for (auto _ : state) {
        // A fling's frame: well over a copy further down each time, round again at the end.
        const double seconds = times.time([&] {
            const double next = scroll->contentOffset().y + 997;
            scroll->setContentOffset({0, next > bottom ? 0 : next});
            benchmark::DoNotOptimize(&host.renderFrame());
        });
        state.SetIterationTime(seconds);
        total += seconds;
        const auto copies = copyLayers(*stage.screen->webView);
        layers = std::max(layers, copies.size());
        for (const auto& copy : copies) pictures.insert(copy->contents().cacheKey());
    }
    state.counters["target_ratio"] = total / static_cast<double>(state.iterations()) / 0.004;
    state.counters["page_points"] = scroll->contentSize().height;
    state.counters["decoded_pictures"] = static_cast<double>(pictures.size());
    state.counters["copy_layers"] = static_cast<double>(layers);
    state.counters["held_mb"] = (static_cast<double>(testsupport::allocatedBytes()) - static_cast<double>(held)) / (1 << 20);
    times.report(state);
}
BENCHMARK(BM_LoopingWebPageFlingFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_WebPageLoadToFirstPaint(benchmark::State& state) {
    WebPageStage stage;
    if (!stage.screen) {
        state.SkipWithError("no web page");
        return;
    }
    const ui::OffscreenHost host(stage.window);
    const auto& webView = stage.screen->webView;
    const QString source = stage.folder.filePath("page.png");
    const double width = stage.screen->view()->bounds().size.width;
    double total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        ScrollingWebPageImage::showImageInWebView(source, webView, true, width, QStringLiteral("ffffff"),
                                                  stage.screen->stepLifetime());
        testsupport::runMainLoopUntil([&] { return !webView->isLoading(); });
        benchmark::DoNotOptimize(&host.renderFrame());
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["target_ratio"] = total / static_cast<double>(state.iterations()) / 0.050;
}
BENCHMARK(BM_WebPageLoadToFirstPaint)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::runInApplication<QGuiApplication>(argc, argv); }
