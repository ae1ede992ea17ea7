// The social screens' costly moments, at 1179 x 2556 on all cores:
// - a frame of the Twitter profile flung through its endless list of 2^20 rows with automatic heights,
//   against the 4 ms target (counter target_ratio = time / 4 ms), with the resident memory it added over
//   the whole fling (counter grown_mb: flat when rows are measured once as they show and then reused);
// - the circular centre-square crop of a 12-megapixel picture, against the 30 ms target;
// - a scroll frame of the newest news article, against 4 ms, and the article page generated and loaded,
//   against 50 ms;
// - a TikTok advance to the prepared page: the main thread's part against 4 ms (target_ratio), and the
//   time until the page's video shows its first frame against 100 ms (first_frame_ratio);
// - the Instagram feed: a scroll frame past two playing videos (4 ms), a jump of the looping feed to its
//   middle (1 ms, within 1 MB of a short feed) and the turn after it (4 ms);
// - Instagram live: a frame (4 ms), and the 1080 x 1920 stream's pictures decoded, calibrated and shown
//   while it draws, against the source's 33 ms interval.
#include "Velkaro/engine/engine_test_support.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/camera/messages_camera_controller.h"
#include "Velkaro/scenes/social/instagram/instagram_scene_view_controller.h"
#include "Velkaro/scenes/social/live/live_play_scene_view_controller.h"
#include "Velkaro/scenes/social/news/apple_news26_scene_view_controller.h"
#include "Velkaro/scenes/social/news/apple_news_page.h"
#include "Velkaro/scenes/social/news/apple_news_scene_view_controller.h"
#include "Velkaro/scenes/social/tiktok/tiktok_scene_view_controller.h"
#include "Velkaro/scenes/social/twitter/twitter_scene_view_controller.h"
#include "platform/ui/scrolling/scroll_view.h"
#include "testsupport/main_loop.h"
#include "platform/ui/hosts/offscreen_host.h"
#include "platform/ui/images/square_crop.h"
#include "platform/ui/video/video_player_view.h"
#include "platform/media/pattern_camera.h"
#include "platform/media/test_video_fixture.h"
#include "bench/bench_frame_times.h"
#include "bench/bench_main.h"
#include "bench/bench_memory.h"
#include "testsupport/temp_folder.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

using namespace velkaro;

namespace {

// A fling at 2,400 points a second, one frame of 60.
constexpr double flingStep = 40;

QString post(const QString& name, const QString& text, const QString& media) {
    return QStringList{QStringLiteral("avatar.png"), name, u'@' + name.toLower(), QString(), text, media,
                       QStringLiteral("12"), QStringLiteral("1.2K"), QStringLiteral("30")}
        .join(u'\t');
}

// A profile cue of three posts, one with a picture, endless, its files in folder.
std::shared_ptr<Cue> profileCue(const testsupport::TempFolder& folder) {
    QImage(120, 120, QImage::Format_RGB32).save(folder.filePath("avatar.png"));
    QImage picture(600, 400, QImage::Format_RGB32);
    picture.fill(qRgb(40, 90, 160));
    picture.save(folder.filePath("picture.png"));
    QFile thread(folder.filePath("thread.tsv"));
    if (thread.open(QIODevice::WriteOnly)) {
        thread.write(QStringList{post("Anna", "Sunrise over the harbour this morning. Worth getting up early for.", "picture.png"),
                                 post("Ben", "That light! Where exactly was this taken?", {}),
                                 post("Carla", "The new tram line opens on Monday: every stop, timetable and fares in one thread.", {})}
                         .join(u'\n')
                         .toUtf8());
    }
    auto cue = testing::makeCue("Twitter", "profile",
                                {testing::setting("Thread Data", R"({"TypeID": "TextFileSetting", "FileName": "thread.tsv"})"),
                                 testing::setting("Asset Files", R"({"TypeID": "AssetFolderSetting", "FileName": "."})"),
                                 testing::setting("Repeat", testing::toggle(true)), testing::setting("User Name", testing::text("Dana"))});
    for (const auto& entry : cue->settings) {
        if (const auto file = std::dynamic_pointer_cast<FileSetting>(entry->settingType)) file->path = QDir(folder.path()).filePath(file->fileName);
    }
    return cue;
}

void BM_TwitterProfileFlingFrame(benchmark::State& state) {
    ui::Device::current().setProfile(*ui::Device::preset(QStringLiteral("iPhone16,1")));
    TwitterSceneViewController::registerScreen();
    const testsupport::TempFolder folder;
    testing::PreparedScene scene({profileCue(folder)});
    const auto window = scene.showInWindow();
    scene.start();
    scene.pump(1);
    const auto screen = std::dynamic_pointer_cast<TwitterSceneViewController>(scene.root->currentViewController());
    if (!screen || screen->tableView->numberOfRowsInSection(0) != TwitterSceneViewController::repeatRowCount) {
        state.SkipWithError("no endless profile");
        return;
    }
    const ui::OffscreenHost host(window);
    host.renderFrame();
    const auto& table = screen->tableView;
    bench::resetPeakMemory();
    const qint64 before = bench::memoryUse().resident;
    double total = 0;
    bench::FrameTimes times;
    for (auto _ : state) {
        const double seconds = times.time([&] {
            table->setContentOffset({0, table->contentOffset().y + flingStep});
            benchmark::DoNotOptimize(&host.renderFrame());
        });
        state.SetIterationTime(seconds);
        total += seconds;
    }
    state.counters["target_ratio"] = total / static_cast<double>(state.iterations()) / 0.004;
    state.counters["grown_mb"] = static_cast<double>(bench::memoryUse().resident - before) / (1 << 20);
    // After the memory is read: the references' pictures would count as grown.
    times.report(state);
}
BENCHMARK(BM_TwitterProfileFlingFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_SquareCroppedTwelveMegapixels(benchmark::State& state) {
    QImage pixels(4000, 3000, QImage::Format_ARGB32_Premultiplied);
    pixels.fill(qRgb(200, 120, 60));
    const ui::Image picture(pixels);
    double total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const ui::Image cropped = ui::squareCropped(picture);
        benchmark::DoNotOptimize(&cropped);
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["target_ratio"] = total / static_cast<double>(state.iterations()) / 0.030;
}
BENCHMARK(BM_SquareCroppedTwelveMegapixels)->Unit(benchmark::kMillisecond);

// The newest news article of a tall picture under a red band with a logo, its files in folder.
std::shared_ptr<Cue> newsCue(const testsupport::TempFolder& folder) {
    QImage picture(1179, 8000, QImage::Format_RGB32);
    picture.fill(qRgb(240, 235, 225));
    picture.save(folder.filePath("article.png"));
    QImage logo(480, 96, QImage::Format_ARGB32);
    logo.fill(Qt::white);
    logo.save(folder.filePath("logo.png"));
    auto cue = testing::makeCue(
        "AppleNews", "news",
        {testing::setting("Scrolling image file", R"({"TypeID": "ImageFileSetting", "FileName": "article.png"})"),
         testing::setting("logo image file", R"({"TypeID": "ImageFileSetting", "FileName": "logo.png"})"),
         testing::setting("Header color", R"({"TypeID": "ColorSetting", "Red": 1, "Green": 0, "Blue": 0, "Alpha": 1})")});
    for (const auto& entry : cue->settings) {
        if (const auto file = std::dynamic_pointer_cast<FileSetting>(entry->settingType)) file->path = QDir(folder.path()).filePath(file->fileName);
    }
    return cue;
}

// The phone and the news screens, ready before the scene is prepared.
struct NewsScreens {
    NewsScreens() {
        ui::Device::current().setProfile(*ui::Device::preset(QStringLiteral("iPhone16,1")));
        AppleNewsSceneViewController::registerScreen();
    }
};

struct NewsStage {
    NewsScreens screens;
    testsupport::TempFolder folder;
    testing::PreparedScene scene;
    std::shared_ptr<ui::Window> window;
    std::shared_ptr<AppleNews26SceneViewController> screen;

    NewsStage() : scene({newsCue(folder)}, Appearance::os26) {
        window = scene.showInWindow();
        scene.start();
        testsupport::runMainLoopUntil([&] {
            screen = std::dynamic_pointer_cast<AppleNews26SceneViewController>(scene.root->currentViewController());
            return screen && !screen->articleView->pageLoad.isWaiting();
        });
        scene.pump(1);
    }
};

void BM_AppleNewsScrollFrame(benchmark::State& state) {
    NewsStage stage;
    if (!stage.screen) {
        state.SkipWithError("no news article");
        return;
    }
    const ui::OffscreenHost host(stage.window);
    host.renderFrame();
    const auto scroll = stage.screen->articleView->webView->scrollView();
    const double bottom = scroll->contentSize().height - scroll->bounds().size.height;
    double total = 0;
    bench::FrameTimes times;
    for (auto _ : state) {
        const double seconds = times.time([&] {
            const double next = scroll->contentOffset().y + flingStep;
            scroll->setContentOffset({0, next > bottom ? 0 : next});
            benchmark::DoNotOptimize(&host.renderFrame());
        });
        state.SetIterationTime(seconds);
        total += seconds;
    }
    state.counters["target_ratio"] = total / static_cast<double>(state.iterations()) / 0.004;
    times.report(state);
}
BENCHMARK(BM_AppleNewsScrollFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_AppleNewsPageLoad(benchmark::State& state) {
    NewsStage stage;
    if (!stage.screen) {
        state.SkipWithError("no news article");
        return;
    }
    const auto& webView = stage.screen->articleView->webView;
    const QString source = stage.folder.filePath("article.png");
    double total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        AppleNewsPage::show(source, webView, stage.screen->stepLifetime(), [](const QString& name) {
            return AppleNewsPage::articlePageHTML(name, QStringLiteral("ffffff"), QStringLiteral("ff0000"), false);
        });
        testsupport::runMainLoopUntil([&] { return !webView->isLoading(); });
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        total += seconds;
    }
    state.counters["target_ratio"] = total / static_cast<double>(state.iterations()) / 0.050;
}
BENCHMARK(BM_AppleNewsPageLoad)->Unit(benchmark::kMillisecond);


// A looping TikTok feed of three two-second clips, its files in folder; none when the clips cannot be made.
std::shared_ptr<Cue> tiktokCue(const testsupport::TempFolder& folder) {
    QStringList rows;
    for (int clip = 1; clip <= 3; ++clip) {
        const QString name = QStringLiteral("clip%1.mov").arg(clip);
        const media::testing::VideoFixture fixture{.size = {180, 320}, .framesPerColour = 10};
        if (!media::testing::makePlayableVideoFixture(folder.filePath(name), fixture)) return nullptr;
        rows << QStringList{name, QString(), QStringLiteral("1.2K"), QStringLiteral("34"), QStringLiteral("anna"),
                            QStringLiteral("hello"), QStringLiteral("a song"), QString(), QStringLiteral("5"), QStringLiteral("6")}
                    .join(u'\t');
    }
    QFile contents(folder.filePath("feed.tsv"));
    if (!contents.open(QIODevice::WriteOnly)) return nullptr;
    contents.write(rows.join(u'\n').toUtf8());
    contents.close();
    auto cue = testing::makeCue("Tiktok", "feed",
                                {testing::setting("Contents", R"({"TypeID": "TextFileSetting", "FileName": "feed.tsv"})"),
                                 testing::setting("Assets", R"({"TypeID": "AssetFolderSetting", "FileName": ""})"),
                                 testing::setting("Loop", testing::toggle(true))});
    for (const auto& entry : cue->settings) {
        if (const auto file = std::dynamic_pointer_cast<FileSetting>(entry->settingType)) {
            file->path = QDir::cleanPath(QDir(folder.path()).filePath(file->fileName));
        }
    }
    return cue;
}

void BM_TiktokAdvanceToPreparedPage(benchmark::State& state) {
    ui::Device::current().setProfile(*ui::Device::preset(QStringLiteral("iPhone16,1")));
    TiktokSceneViewController::registerScreen();
    const testsupport::TempFolder folder;
    const auto cue = tiktokCue(folder);
    if (!cue) {
        state.SkipWithError("the clips cannot be made or played here");
        return;
    }
    testing::PreparedScene scene({cue});
    const auto window = scene.showInWindow();
    scene.start();
    scene.pump(1);
    const auto screen = std::dynamic_pointer_cast<TiktokSceneViewController>(scene.root->currentViewController());
    if (!screen || !screen->nextViewController) {
        state.SkipWithError("no TikTok feed");
        return;
    }
    const ui::OffscreenHost host(window);
    host.renderFrame();
    double mainThread = 0, firstFrame = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        screen->showNextVideo(true);
        const double advance = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const auto& player = screen->shownPage()->playerView->videoPlayer();
        const QDeadlineTimer deadline(2000);
        while (!player->isReadyForDisplay() && !deadline.hasExpired()) scene.pump(0);
        firstFrame += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        mainThread += advance;
        state.SetIterationTime(advance);
        state.PauseTiming();
        // The slide finishes and the page plays a while before the next advance.
        scene.pump(0.5);
        benchmark::DoNotOptimize(&host.renderFrame());
        state.ResumeTiming();
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["target_ratio"] = mainThread / iterations / 0.004;
    state.counters["first_frame_ratio"] = firstFrame / iterations / 0.100;
}
BENCHMARK(BM_TiktokAdvanceToPreparedPage)->UseManualTime()->Unit(benchmark::kMillisecond);

// The files of a cue made for a benchmark are in folder.
std::shared_ptr<Cue> withFilesIn(std::shared_ptr<Cue> cue, const testsupport::TempFolder& folder) {
    for (const auto& entry : cue->settings) {
        if (const auto file = std::dynamic_pointer_cast<FileSetting>(entry->settingType)) {
            file->path = QDir::cleanPath(QDir(folder.path()).filePath(file->fileName));
        }
    }
    return cue;
}

// An Instagram feed of two video posts around a picture, looping or of its own rows only; none when the
// clips cannot be made.
std::shared_ptr<Cue> instagramCue(const testsupport::TempFolder& folder, bool loop) {
    QImage picture(1080, 1080, QImage::Format_RGB32);
    picture.fill(qRgb(240, 190, 120));
    picture.save(folder.filePath("sunrise.png"));
    QImage(120, 120, QImage::Format_RGB32).save(folder.filePath("avatar.png"));
    const media::testing::VideoFixture fixture{.size = {360, 360}, .framesPerColour = 10};
    for (const char* clip : {"first.mov", "second.mov"}) {
        if (!media::testing::makePlayableVideoFixture(folder.filePath(clip), fixture)) return nullptr;
    }
    const auto row = [](const char* name, const char* media) {
        return QStringList{QString::fromLatin1(name), QStringLiteral("Lisbon"), QStringLiteral("avatar.png"), QString::fromLatin1(media),
                           QStringLiteral("1234"), QStringLiteral("Sunrise over the harbour #lisbon with @ben"),
                           QStringLiteral("2 HOURS AGO"), QStringLiteral("2500")}
            .join(u'\t');
    };
    QFile contents(folder.filePath("posts.tsv"));
    if (!contents.open(QIODevice::WriteOnly)) return nullptr;
    contents.write(QStringList{row("anna", "first.mov"), row("ben", "sunrise.png"), row("carla", "second.mov")}.join(u'\n').toUtf8());
    contents.close();
    return withFilesIn(testing::makeCue("Instagram", "feed",
                                        {testing::setting("Thread Data", R"({"TypeID": "TextFileSetting", "FileName": "posts.tsv"})"),
                                         testing::setting("Asset Files", R"({"TypeID": "AssetFolderSetting", "FileName": ""})"),
                                         testing::setting("Loop Images", testing::toggle(loop))}),
                       folder);
}

// The newest look's feed, scrolled a fling step a frame past its two playing videos.
void BM_InstagramFeedScrollFrame(benchmark::State& state) {
    ui::Device::current().setProfile(*ui::Device::preset(QStringLiteral("iPhone16,1")));
    InstagramSceneViewController::registerScreen();
    const testsupport::TempFolder folder;
    const auto cue = instagramCue(folder, true);
    if (!cue) {
        state.SkipWithError("the clips cannot be made or played here");
        return;
    }
    testing::PreparedScene scene({cue}, Appearance::os26);
    const auto window = scene.showInWindow();
    scene.start();
    scene.pump(1);
    const auto screen = std::dynamic_pointer_cast<InstagramSceneViewController>(scene.root->currentViewController());
    if (!screen || screen->tableView->numberOfRowsInSection(0) != InstagramSceneViewController::loopRowCount) {
        state.SkipWithError("no looping Instagram feed");
        return;
    }
    const ui::OffscreenHost host(window);
    host.renderFrame();
    const auto& table = screen->tableView;
    double total = 0;
    bench::FrameTimes times;
    for (auto _ : state) {
        const double seconds = times.time([&] {
            table->setContentOffset({0, table->contentOffset().y + flingStep});
            benchmark::DoNotOptimize(&host.renderFrame());
        });
        state.SetIterationTime(seconds);
        total += seconds;
        state.PauseTiming();
        // The videos go on between frames, as they would on the phone.
        scene.pump(0);
        state.ResumeTiming();
    }
    state.counters["target_ratio"] = total / static_cast<double>(state.iterations()) / 0.004;
    times.report(state);
}
BENCHMARK(BM_InstagramFeedScrollFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

// A jump of the looping feed to its middle row, and what the million rows cost beside three.
void BM_InstagramLoopingFeedJump(benchmark::State& state) {
    ui::Device::current().setProfile(*ui::Device::preset(QStringLiteral("iPhone16,1")));
    InstagramSceneViewController::registerScreen();
    const testsupport::TempFolder folder;
    const auto looping = instagramCue(folder, true), plain = instagramCue(folder, false);
    if (!looping || !plain) {
        state.SkipWithError("the clips cannot be made or played here");
        return;
    }
    const auto residentAfterShowing = [](const std::shared_ptr<Cue>& cue) {
        bench::resetPeakMemory();
        const qint64 before = bench::memoryUse().resident;
        testing::PreparedScene scene({cue}, Appearance::os26);
        const auto window = scene.showInWindow();
        scene.start();
        scene.pump(1);
        ui::OffscreenHost(window).renderFrame();
        return bench::memoryUse().resident - before;
    };
    const qint64 plainGrowth = residentAfterShowing(plain), loopGrowth = residentAfterShowing(looping);
    testing::PreparedScene scene({looping}, Appearance::os26);
    const auto window = scene.showInWindow();
    scene.start();
    scene.pump(1);
    const auto screen = std::dynamic_pointer_cast<InstagramSceneViewController>(scene.root->currentViewController());
    if (!screen) {
        state.SkipWithError("no Instagram feed");
        return;
    }
    const auto& table = screen->tableView;
    int row = InstagramSceneViewController::loopRowCount / 2;
    double total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        table->scrollToRow(ui::IndexPath::forRow(row, 0), ui::TableViewScrollPosition::Top, false);
        table->layoutIfNeeded();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        total += seconds;
        // Each jump lands somewhere new, away from the rows already laid out.
        row = row == InstagramSceneViewController::loopRowCount / 2 ? row + 1000 : InstagramSceneViewController::loopRowCount / 2;
    }
    state.counters["target_ratio"] = total / static_cast<double>(state.iterations()) / 0.001;
    state.counters["loop_extra_mb"] = static_cast<double>(loopGrowth - plainGrowth) / (1 << 20);
}
BENCHMARK(BM_InstagramLoopingFeedJump)->UseManualTime()->Unit(benchmark::kMillisecond);

// The main-queue turn after a jump, where the rows that came into view load their videos: it must not wait
// for a decoder.
void BM_InstagramFeedTurnAfterJump(benchmark::State& state) {
    ui::Device::current().setProfile(*ui::Device::preset(QStringLiteral("iPhone16,1")));
    InstagramSceneViewController::registerScreen();
    const testsupport::TempFolder folder;
    const auto looping = instagramCue(folder, true);
    if (!looping) {
        state.SkipWithError("the clips cannot be made or played here");
        return;
    }
    testing::PreparedScene scene({looping}, Appearance::os26);
    const auto window = scene.showInWindow();
    scene.start();
    scene.pump(1);
    const auto screen = std::dynamic_pointer_cast<InstagramSceneViewController>(scene.root->currentViewController());
    if (!screen) {
        state.SkipWithError("no Instagram feed");
        return;
    }
    const auto& table = screen->tableView;
    int row = InstagramSceneViewController::loopRowCount / 2;
    double total = 0;
    for (auto _ : state) {
        table->scrollToRow(ui::IndexPath::forRow(row, 0), ui::TableViewScrollPosition::Top, false);
        table->layoutIfNeeded();
        const auto start = std::chrono::steady_clock::now();
        QCoreApplication::processEvents();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        total += seconds;
        // Within the rows however many turns are timed: a jump past the end would time an empty turn.
        row = (row + 1000) % InstagramSceneViewController::loopRowCount;
    }
    state.counters["target_ratio"] = total / static_cast<double>(state.iterations()) / 0.004;
}
BENCHMARK(BM_InstagramFeedTurnAfterJump)->UseManualTime()->Unit(benchmark::kMillisecond);

// The seconds of pictures the stream's interval is counted over.
constexpr int streamSecondsMeasured = 3;
// The stream plays once, so its clip (two colours) runs twice as long as the seconds measured: the set-up and
// every second measured fall before its end, after which no pictures come.
constexpr int streamFramesPerColour(int framesPerSecond) { return streamSecondsMeasured * framesPerSecond; }

// Instagram live playback of a 1080 x 1920 stream at the given picture rate: the video beneath, comments
// coming in under the fading mask and hearts rising at the default rates. Runs measure on the screen shown.
void withLivePlayback(benchmark::State& state, int framesPerSecond,
                      const std::function<void(testing::PreparedScene&, const ui::OffscreenHost&, LivePlaySceneViewController&)>& measure) {
    ui::Device::current().setProfile(*ui::Device::preset(QStringLiteral("iPhone16,1")));
    const testsupport::TempFolder folder;
    MessagesCameraController::setShared(MessagesCameraController::create(std::make_shared<media::PatternCameraSystem>(), {}, folder.path()));
    LivePlaySceneViewController::registerScreens();
    const media::testing::VideoFixture fixture{.size = {1080, 1920}, .framesPerColour = streamFramesPerColour(framesPerSecond),
                                               .framesPerSecond = framesPerSecond};
    if (!media::testing::makePlayableVideoFixture(folder.filePath("stream.mov"), fixture)) {
        state.SkipWithError("the clip cannot be made or played here");
        MessagesCameraController::setShared(nullptr);
        return;
    }
    QStringList comments;
    for (int row = 1; row <= 60; ++row) comments << QStringLiteral("p.png\tviewer%1\tWhat a view from up there, comment %1").arg(row);
    QFile data(folder.filePath("comments.txt"));
    if (data.open(QIODevice::WriteOnly)) data.write(comments.join(u'\n').toUtf8());
    data.close();
    const auto cue = withFilesIn(
        testing::makeCue("InstagramLive", "watch",
                         {testing::setting("Starting Mode", testing::choice("Viewing")),
                          testing::setting("Data", R"({"TypeID": "TextFileSetting", "FileName": "comments.txt"})"),
                          testing::setting("Source Video", R"({"TypeID": "VideoFileSetting", "FileName": "stream.mov"})"),
                          testing::setting("Comment Rate", testing::number(3)), testing::setting("Loop Comments", testing::toggle(true))}),
        folder);
    {
        testing::PreparedScene scene({cue});
        const auto window = scene.showInWindow();
        scene.start();
        scene.pump(2);
        const auto screen = std::dynamic_pointer_cast<LivePlaySceneViewController>(scene.root->currentViewController());
        if (!screen) {
            state.SkipWithError("no live playback");
        } else {
            const ui::OffscreenHost host(window);
            host.renderFrame();
            measure(scene, host, *screen);
        }
    }
    MessagesCameraController::setShared(nullptr);
}

// A frame of Instagram live playback.
void BM_InstagramLivePlaybackFrame(benchmark::State& state) {
    withLivePlayback(state, 10, [&](testing::PreparedScene& scene, const ui::OffscreenHost& host, LivePlaySceneViewController&) {
        double total = 0;
        bench::FrameTimes times;
        for (auto _ : state) {
            const double seconds = times.time([&] {
                scene.pump(1.0 / 60);
                benchmark::DoNotOptimize(&host.renderFrame());
            });
            state.SetIterationTime(seconds);
            total += seconds;
        }
        state.counters["target_ratio"] = total / static_cast<double>(state.iterations()) / 0.004;
        times.report(state);
    });
}
BENCHMARK(BM_InstagramLivePlaybackFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

// The live stream's 30 pictures a second decoded, calibrated and shown while the screen draws its frames:
// the time between two pictures against the source's 33 ms interval (a stream that falls behind loses
// pictures).
void BM_InstagramLiveStreamPictureInterval(benchmark::State& state) {
    withLivePlayback(state, 30, [&](testing::PreparedScene& scene, const ui::OffscreenHost& host, LivePlaySceneViewController& screen) {
        const auto& player = screen.avMovieView->videoPlayer();
        double wall = 0;
        int pictures = 0;
        for (auto _ : state) {
            const int before = player->framesShown();
            const auto start = std::chrono::steady_clock::now();
            const QDeadlineTimer second(1000);
            while (!second.hasExpired()) {
                scene.pump(1.0 / 60);
                benchmark::DoNotOptimize(&host.renderFrame());
            }
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            state.SetIterationTime(seconds);
            wall += seconds;
            pictures += player->framesShown() - before;
        }
        if (pictures == 0) {
            state.SkipWithError("no picture arrived");
            return;
        }
        state.counters["picture_interval_ms"] = wall / pictures * 1e3;
        state.counters["target_ratio"] = wall / pictures / (1.0 / 30);
    });
}
BENCHMARK(BM_InstagramLiveStreamPictureInterval)->UseManualTime()->Iterations(streamSecondsMeasured)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::runInApplication<QGuiApplication>(argc, argv); }
