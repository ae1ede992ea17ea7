// The media screens at 1179 x 2556 on all cores (counter target_ratio = time / target). The Photos viewer
// against the 4 ms frame target:
// - a frame while a finger drags the photo sideways, in the os18 look and in the os26 look;
// - a frame while a finger drags the thumbnail strip (every step lays the strip out again);
// - the strip's layout pass over 500 thumbnails, against its 0.5 ms target.
// And beside it:
// - three 1080 x 1920 videos of 30 pictures a second playing at once, every picture decoded, calibrated and
//   shown: the time between two pictures of a stream against the source's 33 ms interval (a stream that
//   falls behind loses pictures), and the main thread's processor time a picture;
// - the colour matrix of one such picture, against 4 ms, and its processor time over all threads (on one core);
// - the write-on image's redraw of 1,000 strokes, whole and while a finger writes over them, against 2 ms;
// - the paged images set up for their cue with 200 pictures of 300 x 650 in their folder, against 100 ms.
#include "Velkaro/engine/engine_test_support.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/scenes/media/photos/expanded_center_flow_layout.h"
#include "Velkaro/scenes/media/photos/photos_scene_os26_view_controller.h"
#include "Velkaro/scenes/media/photos/photos_scene_view_controller.h"
#include "Velkaro/scenes/media/images/draw_view.h"
#include "Velkaro/scenes/media/images/paged_images_view_controller.h"
#include "bench/bench_frame_times.h"
#include "bench/bench_folder_set_up.h"
#include "bench/bench_main.h"
#include "platform/foundation/clock.h"
#include "platform/imaging/color_calibration.h"
#include "platform/media/test_video_fixture.h"
#include "platform/media/video_system.h"
#include "platform/ui/hosts/offscreen_host.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/video/video_player_view.h"
#include "platform/ui/views/event_dispatcher.h"
#include "platform/ui/views/touch_injector.h"
#include "platform/ui/views/window.h"
#include "testsupport/main_loop.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <time.h>
#include <vector>

using namespace velkaro;

namespace {

constexpr int photoCount = 30;

// Photos of a phone camera's shape in a folder, and the data table that lists them.
struct PhotoFolder {
    PhotoFolder() {
        QDir(folder.path()).mkdir(QStringLiteral("photos"));
        QStringList rows;
        for (int photo = 0; photo < photoCount; ++photo) {
            QImage image(1200, 1600, QImage::Format_RGB32);
            QPainter painter(&image);
            QLinearGradient gradient(0, 0, 0, 1600);
            gradient.setColorAt(0, QColor::fromHsv((photo * 37) % 360, 120, 230));
            gradient.setColorAt(1, QColor::fromHsv((photo * 37 + 120) % 360, 160, 120));
            painter.fillRect(image.rect(), gradient);
            painter.end();
            image.save(QDir(folder.path()).filePath(QStringLiteral("photos/%1.jpg").arg(photo)));
            rows << QStringLiteral("%1.jpg\tPhoto %1\t9:%2 AM\tLIVE").arg(photo).arg(photo % 60, 2, 10, QLatin1Char('0'));
        }
        QFile table(QDir(folder.path()).filePath(QStringLiteral("photos.txt")));
        if (table.open(QIODevice::WriteOnly)) table.write(rows.join(u'\n').toUtf8());
    }

    std::shared_ptr<Cue> cue() const {
        auto made = testing::makeCue("Photos", "photos",
                                     {testing::setting("Image Assets", R"({"TypeID": "AssetFolderSetting", "FileName": "photos"})"),
                                      testing::setting("Image Data", R"({"TypeID": "TextFileSetting", "FileName": "photos.txt"})"),
                                      testing::setting("Start Index", testing::number(photoCount / 2))});
        for (const auto& entry : made->settings) {
            if (const auto file = std::dynamic_pointer_cast<FileSetting>(entry->settingType)) file->path = QDir(folder.path()).filePath(file->fileName);
        }
        return made;
    }

    QTemporaryDir folder;
};

// The Photos cue shown on the newest phone in a look, with a finger to drag it.
struct PhotosStage {
    explicit PhotosStage(Appearance look)
        : scene((ui::Device::current().setProfile(*ui::Device::preset(QStringLiteral("iPhone16,1"))), PhotosSceneViewController::registerScreen(),
                 CueList{photos.cue()}),
                look),
          window(scene.showInWindow()),
          events(ui::EventDispatcher::create(window)),
          fingers(events, scene.clock.clock()),
          host(window) {
        scene.start();
        scene.pump(1);
    }

    // The time of frames while a finger drags sideways across from, over the iterations of state; moved
    // tells whether what the finger drags has moved.
    void timeDragFrames(benchmark::State& state, ui::Point from, const std::function<bool()>& moved) {
        host.renderFrame();
        const int finger = fingers.down(from);
        // Past the slop first, as a finger starts a drag.
        for (int step = 1; step <= 6; ++step) {
            fingers.wait(1.0 / 60);
            fingers.move(finger, {from.x - 10 * step, from.y});
        }
        scene.pump();
        double total = 0;
        int step = 0;
        bench::FrameTimes times;
        for (auto _ : state) {
            // Back and forth within one page, so the drag never lets go.
            fingers.wait(1.0 / 60);
            fingers.move(finger, {from.x - 60 - 10 * (step++ % 4), from.y});
            scene.pump();
            total += times.time([&] { benchmark::DoNotOptimize(&host.renderFrame()); });
        }
        if (!moved()) state.SkipWithError("the drag moved nothing");
        fingers.up(finger, from);
        state.counters["target_ratio"] = total / static_cast<double>(state.iterations()) / 0.004;
        times.report(state);
    }

    PhotoFolder photos;
    testing::PreparedScene scene;
    std::shared_ptr<ui::Window> window;
    std::shared_ptr<ui::EventDispatcher> events;
    ui::TouchInjector fingers;
    ui::OffscreenHost host;
};

void BM_PhotosPageDragFrame(benchmark::State& state) {
    PhotosStage stage(state.range(0) == 26 ? Appearance::os26 : Appearance::os18);
    const ui::Rect bounds = stage.window->bounds();
    const auto pager = std::dynamic_pointer_cast<PhotosViewer>(stage.scene.root->currentViewController());
    const auto host = std::dynamic_pointer_cast<PhotosSceneOS26ViewController>(stage.scene.root->currentViewController());
    const auto viewer = host ? std::static_pointer_cast<PhotosViewer>(host->mainViewController) : pager;
    if (!viewer) {
        state.SkipWithError("no Photos screen");
        return;
    }
    const auto& pages = viewer->pageViewController->viewControllers();
    const auto page = pages.empty() ? nullptr : pages.front()->view();
    const ui::Point before = page ? page->convertPoint({0, 0}, stage.window.get()) : ui::Point{};
    stage.timeDragFrames(state, {bounds.maxX() - 40, bounds.midY()},
                         [&] { return page && page->convertPoint({0, 0}, stage.window.get()) != before; });
}
BENCHMARK(BM_PhotosPageDragFrame)->Arg(18)->Arg(26)->Unit(benchmark::kMillisecond);

// The strip dragged as its pan drives it, back and forth over a few thumbnails.
void BM_PhotosStripDragFrame(benchmark::State& state) {
    PhotosStage stage(Appearance::os18);
    const auto screen = std::dynamic_pointer_cast<PhotosSceneViewController>(stage.scene.root->currentViewController());
    if (!screen) {
        state.SkipWithError("no Photos screen");
        return;
    }
    const auto& strip = screen->thumbs->collectionView;
    const ui::Point before = strip->contentOffset();
    stage.host.renderFrame();
    strip->beginDragging();
    double total = 0;
    bench::FrameTimes times;
    int step = 0;
    for (auto _ : state) {
        strip->dragTo({-20.0 - 10 * (step++ % 6), 0});
        stage.scene.pump();
        total += times.time([&] { benchmark::DoNotOptimize(&stage.host.renderFrame()); });
    }
    if (strip->contentOffset() == before) state.SkipWithError("the drag moved nothing");
    strip->endDragging({});
    state.counters["target_ratio"] = total / static_cast<double>(state.iterations()) / 0.004;
    times.report(state);
}
BENCHMARK(BM_PhotosStripDragFrame)->Unit(benchmark::kMillisecond);

void BM_PhotosStripLayoutOf500(benchmark::State& state) {
    ExpandedCenterFlowLayout layout;
    layout.baseItemSize = {24, 33.6};
    layout.sectionInset = {0, 164.5, 0, 164.5};
    layout.expandedIndex = 250;
    double total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        layout.layOut(500, 53.6);
        benchmark::DoNotOptimize(layout.layoutAttributesForElementsInRect({3000, 0, 353, 53.6}));
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["target_ratio"] = total / static_cast<double>(state.iterations()) / 0.0005;
}
BENCHMARK(BM_PhotosStripLayoutOf500)->Unit(benchmark::kMicrosecond);

constexpr int streamCount = 3;
constexpr double sourcePictureInterval = 1.0 / 30;

void BM_ThreeStreamsOf1080pDecodedAndCalibrated(benchmark::State& state) {
    QTemporaryDir folder;
    const ui::Rect screen({0, 0}, ui::Device::current().screenSize());
    const auto window = ui::make<ui::Window>(screen);
    std::vector<std::shared_ptr<ui::VideoPlayerView>> streams;
    for (int stream = 0; stream < streamCount; ++stream) {
        const media::testing::VideoFixture fixture{.size = {1080, 1920}, .framesPerColour = 30, .framesPerSecond = 30};
        const auto clip = media::testing::makePlayableVideoFixture(QDir(folder.path()).filePath(QStringLiteral("%1.mov").arg(stream)), fixture);
        if (!clip) {
            state.SkipWithError("the clips cannot be made or played here");
            return;
        }
        const double height = screen.height() / streamCount;
        auto view = ui::make<ui::VideoPlayerView>(ui::Rect(0, stream * height, screen.width(), height));
        view->setColorMatrix(imaging::ColorMatrixFilter({0.95, 1.0, 0.9, 1.0}));
        view->setLoops(true);
        window->addSubview(view);
        view->loadVideo(*clip);
        streams.push_back(std::move(view));
    }
    if (!testsupport::runMainLoopUntil([&] { return std::ranges::all_of(streams, &ui::VideoPlayerView::isReadyForDisplay); })) {
        state.SkipWithError("the clips show no picture");
        return;
    }
    for (const auto& view : streams) view->play();
    const auto shown = [&] {
        int pictures = 0;
        for (const auto& view : streams) pictures += view->framesShown();
        return pictures;
    };
    double wall = 0, cpu = 0;
    int pictures = 0;
    for (auto _ : state) {
        const int before = shown();
        const double cpuStart = bench::threadCpuSeconds();
        const auto start = std::chrono::steady_clock::now();
        // The loop sleeps between events, as the player's does, so the main thread's processor time is the
        // pictures' own.
        QEventLoop second;
        QTimer::singleShot(1000, Qt::PreciseTimer, &second, &QEventLoop::quit);
        second.exec();
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        cpu += bench::threadCpuSeconds() - cpuStart;
        pictures += shown() - before;
    }
    if (pictures == 0) {
        state.SkipWithError("no picture arrived");
        return;
    }
    const double interval = wall * streamCount / pictures;
    state.counters["picture_interval_ms"] = interval * 1e3;
    state.counters["main_cpu_per_picture_ms"] = cpu / pictures * 1e3;
    state.counters["target_ratio"] = interval / sourcePictureInterval;
}
BENCHMARK(BM_ThreeStreamsOf1080pDecodedAndCalibrated)->Iterations(3)->Unit(benchmark::kMillisecond);

// A decoded 1080 x 1920 picture of the clip, as the player hands it to the view's colour matrix: the matrix's
// wall time against the 4 ms target, and the processor time of every thread in it (cpu_ms), what it costs
// on one core.
void BM_ColourMatrixOfA1080pVideoPicture(benchmark::State& state) {
    QTemporaryDir folder;
    const media::testing::VideoFixture fixture{.size = {1080, 1920}, .framesPerColour = 1, .framesPerSecond = 30};
    const auto clip = media::testing::makePlayableVideoFixture(QDir(folder.path()).filePath(QStringLiteral("picture.mov")), fixture);
    const auto picture = clip ? media::VideoSystem::shared()->pictureAt(*clip, 0) : std::nullopt;
    if (!picture || picture->image.isNull()) {
        state.SkipWithError("the clip cannot be made or decoded here");
        return;
    }
    const imaging::ColorMatrixFilter matrix({0.95f, 1.0f, 0.9f, 1.0f});
    double wall = 0, cpu = 0;
    for (auto _ : state) {
        timespec cpuStart{}, cpuEnd{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpuStart);
        const auto start = std::chrono::steady_clock::now();
        const QImage shown = matrix.apply(picture->image);
        benchmark::DoNotOptimize(shown.constBits());
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpuEnd);
        cpu += double(cpuEnd.tv_sec - cpuStart.tv_sec) + double(cpuEnd.tv_nsec - cpuStart.tv_nsec) * 1e-9;
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["cpu_ms"] = cpu / iterations * 1e3;
    state.counters["target_ratio"] = wall / iterations / 0.004;
    state.counters["one_core_target_ratio"] = cpu / iterations / 0.004;
}
BENCHMARK(BM_ColourMatrixOfA1080pVideoPicture)->Unit(benchmark::kMillisecond);

constexpr int strokeCount = 1000;
constexpr int linesPerStroke = 12;

// The write-on drawing full screen on the newest phone, with 1,000 finished strokes drawn once.
struct WrittenPage {
    WrittenPage()
        : window((ui::Device::current().setProfile(*ui::Device::preset(QStringLiteral("iPhone16,1"))),
                  ui::make<ui::Window>(ui::Rect({0, 0}, ui::Device::current().screenSize())))),
          drawing(ui::make<DrawView>()),
          host(window) {
        drawing->setFrame(window->bounds());
        window->addSubview(drawing);
        drawing->brushSize = 4;
        // Short wavy strokes spread over the page, as a hand writes.
        for (int stroke = 0; stroke < strokeCount; ++stroke) {
            auto draw = std::make_shared<DrawView::Draw>();
            const double x = (stroke % 25) / 25.0, y = (stroke / 25) / 40.0;
            ui::Point last{x, y};
            for (int line = 1; line <= linesPerStroke; ++line) {
                const ui::Point next{x + line * 0.003, y + 0.01 * std::sin(line + stroke)};
                draw->lines.push_back({last, next});
                last = next;
            }
            drawing->draws.push_back(std::move(draw));
        }
        host.renderFrame();
    }

    std::shared_ptr<ui::Window> window;
    std::shared_ptr<DrawView> drawing;
    ui::OffscreenHost host;
};

// The whole drawing painted again, as a change of size or brush asks.
void BM_WriteOnRedrawOfAThousandStrokes(benchmark::State& state) {
    WrittenPage page;
    double total = 0;
    bench::FrameTimes times;
    for (auto _ : state) {
        total += times.time([&] {
            page.drawing->brushSize = page.drawing->brushSize == 4 ? 5 : 4;
            page.drawing->setNeedsDisplay();
            benchmark::DoNotOptimize(&page.host.renderFrame());
        });
    }
    state.counters["target_ratio"] = total / static_cast<double>(state.iterations()) / 0.002;
    times.report(state);
}
BENCHMARK(BM_WriteOnRedrawOfAThousandStrokes)->Unit(benchmark::kMillisecond);

// A finger writing over the 1,000 strokes: each move adds a segment to its stroke, and the frame shows it.
// Every 40 moves, untimed, the finger lifts, its stroke is taken away and it starts afresh, so the strokes
// stay at 1,000 and the one in progress stays as long as a hand's.
void BM_WriteOnFingerMoveOverAThousandStrokes(benchmark::State& state) {
    constexpr int movesPerStroke = 40;
    WrittenPage page;
    foundation::ScopedVirtualClock clock;
    ui::TouchInjector fingers(ui::EventDispatcher::create(page.window), clock.clock());
    const ui::Rect bounds = page.window->bounds();
    const ui::Point from{bounds.width() * 0.2, bounds.height() * 0.5};
    int finger = fingers.down(from);
    page.host.renderFrame();
    double total = 0;
    int step = 0;
    bool drew = false;
    bench::FrameTimes times;
    for (auto _ : state) {
        if (++step % movesPerStroke == 0) {
            state.PauseTiming();
            drew = drew || (page.drawing->currentDraw && !page.drawing->currentDraw->lines.empty());
            fingers.up(finger, from);
            page.drawing->draws.pop_back();
            page.host.renderFrame();
            finger = fingers.down(from);
            page.host.renderFrame();
            state.ResumeTiming();
        }
        const int move = step % movesPerStroke;
        const ui::Point to{from.x + 6 * move, from.y + 20 * std::sin(move * 0.3)};
        total += times.time([&] {
            fingers.wait(1.0 / 120);
            fingers.move(finger, to);
            benchmark::DoNotOptimize(&page.host.renderFrame());
        });
    }
    drew = drew || (page.drawing->currentDraw && !page.drawing->currentDraw->lines.empty());
    if (!drew) state.SkipWithError("the finger drew nothing");
    fingers.up(finger, from);
    state.counters["target_ratio"] = total / static_cast<double>(state.iterations()) / 0.002;
    times.report(state);
}
BENCHMARK(BM_WriteOnFingerMoveOverAThousandStrokes)->Unit(benchmark::kMillisecond);

constexpr int pagedFileCount = 200;

void BM_PagedImagesSetUpWithTwoHundredFiles(benchmark::State& state) {
    ui::Device::current().setProfile(*ui::Device::preset(QStringLiteral("iPhone16,1")));
    QTemporaryDir folder;
    QDir(folder.path()).mkdir(QStringLiteral("pages"));
    for (int page = 0; page < pagedFileCount; ++page) {
        QImage picture(300, 650, QImage::Format_RGB32);
        picture.fill(QColor::fromHsv((page * 37) % 360, 140, 220));
        picture.save(QDir(folder.path()).filePath(QStringLiteral("pages/%1.jpg").arg(page, 3, 10, QLatin1Char('0'))));
    }
    PagedImagesViewController::registerScreen();
    auto cue = testing::makeCue("PagedImages", "pages", {testing::setting("Image Assets", R"({"TypeID": "AssetFolderSetting", "FileName": "pages"})")});
    const double seconds = bench::meanSetUpSeconds<PagedImagesViewController>(
        state, cue, folder.path(), [](const PagedImagesViewController& screen) { return screen.files.size() == pagedFileCount; }, "no paged images of every file");
    if (seconds >= 0) state.counters["target_ratio"] = seconds / 0.100;
}
BENCHMARK(BM_PagedImagesSetUpWithTwoHundredFiles)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::runInApplication<QGuiApplication>(argc, argv); }
