// The home screens at 1179 × 2556 pixels on every core (counter target_ratio = time / target):
// - a frame of the zoom-in cascade (24 icons ring by ring, the dock and the pill rising), target 4 ms;
// - a frame of a finger's page turn on the scrolling home screen, target 4 ms;
// - a frame of the app switcher's carousel of 8 cards scrolling, target 4 ms, and the carousel layout's
//   attributes for one scroll step, target 0.5 ms;
// - the home mode's sigma-25 blur of a 1179 × 2556 snapshot, target 30 ms.
#include "Velkaro/chrome/chrome_overlay_makers.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/scenes/system/home/home_screen_scene_view_controller.h"
#include "Velkaro/scenes/system/home/scrolling_home_screen_scene_view_controller.h"
#include "Velkaro/scenes/system/switcher/app_switcher_scene_view_controller.h"
#include "Velkaro/scenes/system/system_screens.h"
#include "bench/bench_main.h"
#include "bench/bench_screen_stage.h"
#include "platform/ui/views/event_dispatcher.h"
#include "platform/ui/views/touch_injector.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

using namespace velkaro;
using namespace velkaro::testing;
using bench::ScreenBench;

namespace {

constexpr int pageIcons = 24, dockIcons = 4, cards = 8;
constexpr double frame = 1.0 / 60;
// Frames until the zoom-in has come to rest; frames of a page turn, the drag and the settling after it.
constexpr int cascadeFrames = 54, dragFrames = 20, turnFrames = 90;
// Frames of the carousel's sweep from the first card to the last.
constexpr int sweepFrames = 240;

// Pictures and data files in a folder, and cues whose file settings point into it.
struct Files {
    Files() { QDir(folder.path()).mkdir(QStringLiteral("assets")); }

    void picture(const QString& name, QSize size, QColor colour) const {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(colour);
        QPainter(&image).fillRect(QRect(QPoint(), size / 2), colour.darker(140));
        // Little compression: the screenshots are large and only their pixels matter.
        image.save(QDir(folder.path()).filePath(QStringLiteral("assets/") + name), nullptr, 90);
    }
    void text(const QString& name, const QString& contents) const {
        QFile file(QDir(folder.path()).filePath(name));
        if (file.open(QIODevice::WriteOnly)) file.write(contents.toUtf8());
    }
    std::shared_ptr<Cue> cue(const QString& key, const QString& label, const QStringList& settings) const {
        auto made = makeCue(key, label, settings);
        for (const auto& entry : made->settings) {
            if (const auto file = std::dynamic_pointer_cast<FileSetting>(entry->settingType)) file->path = QDir(folder.path()).filePath(file->fileName);
        }
        return made;
    }

    QTemporaryDir folder;
};

QString fileSetting(const QString& kind, const QString& name) {
    return QStringLiteral(R"({"TypeID": "%1", "FileName": "%2"})").arg(kind, name);
}

// A page of 24 icon pictures, the first a target, and a dock of four, at the phone's 3x.
struct HomeFiles : Files {
    HomeFiles() {
        QStringList page, dock;
        for (int icon = 0; icon < pageIcons; ++icon) {
            picture(QStringLiteral("app%1.png").arg(icon), {180, 180}, QColor::fromHsv(icon * 15, 160, 220));
            page << QStringLiteral("app%1.png\tApp %1%2").arg(icon).arg(icon == 0 ? QStringLiteral("\ttrue") : QString());
        }
        for (int icon = 0; icon < dockIcons; ++icon) dock << QStringLiteral("app%1.png").arg(icon);
        text(QStringLiteral("page.txt"), page.join(u'\n'));
        text(QStringLiteral("empty.txt"), QString());
        text(QStringLiteral("dock.txt"), dock.join(u'\n'));
    }
    QStringList common() const {
        return {setting("Image Assets", fileSetting(QStringLiteral("AssetFolderSetting"), QStringLiteral("assets"))),
                setting("Dock Icon Names", fileSetting(QStringLiteral("TextFileSetting"), QStringLiteral("dock.txt")))};
    }
    // The paged home screen of the 24 icons.
    std::shared_ptr<Cue> home(const QStringList& more = {}) const {
        return cue(QStringLiteral("HomeScreen"), QStringLiteral("home"),
                   common() << setting("Icon Order Names", fileSetting(QStringLiteral("TextFileSetting"), QStringLiteral("page.txt"))) << more);
    }
};

// The home screen comes in with the zoom after an instructions screen, again and again: each cycle goes
// back to the first cue untimed, then times the frames until the cascade has come to rest.
void BM_HomeZoomInCascadeFrame(benchmark::State& state) {
    const HomeFiles files;
    ScreenBench<HomeScreenSceneViewController> bench(
        {makeCue(QStringLiteral("Instructions"), QStringLiteral("before")), files.home({setting("Force Use Zoom In Transition", toggle(true))})},
        Appearance::os26);
    int step = 0;
    bool cascaded = true;
    bench.measure(state, 0.004, [&] {
        if (step++ % cascadeFrames == 0) {
            bench.scene->root->goToFirstCue();
            bench.scene->pump(1);
            cascaded = cascaded && bench.scene->current() == QStringLiteral("before");
            bench.scene->root->goToNextStep();
            bench.scene->pump();
            cascaded = cascaded && bench.scene->current() == QStringLiteral("home");
        }
        bench.scene->clock.advance(frame);
    });
    const auto home = bench.shown();
    if (!cascaded || !home || home->collectionView->collectionView->visibleCells().size() != std::size_t(pageIcons)) {
        state.SkipWithError("the home screen did not come in with a page of 24 icons");
    }
}
BENCHMARK(BM_HomeZoomInCascadeFrame)->UseManualTime()->Iterations(4 * cascadeFrames)->Unit(benchmark::kMillisecond);

// A finger turns pages on five pages, three of them filled: two turns forwards, two back, each a drag
// of a third of a second and a second and a sixth for the pages to settle.
void BM_ScrollingHomePageTurnFrame(benchmark::State& state) {
    const HomeFiles files;
    const QString page = fileSetting(QStringLiteral("TextFileSetting"), QStringLiteral("page.txt"));
    const QString empty = fileSetting(QStringLiteral("TextFileSetting"), QStringLiteral("empty.txt"));
    ScreenBench<ScrollingHomeScreenSceneViewController> bench(
        files.cue(QStringLiteral("ScrollingHomeScreen"), QStringLiteral("home"),
                  files.common() << setting("Page 1 Icon Order Names", page) << setting("Page 2 Icon Order Names", page)
                                 << setting("Page 3 Icon Order Names", page) << setting("Page 4 Icon Order Names", empty)
                                 << setting("Page 5 Icon Order Names", empty)),
        Appearance::os26);
    if (!bench.screen) return state.SkipWithError("no scrolling home screen");
    const auto events = ui::EventDispatcher::create(bench.window);
    ui::TouchInjector fingers(events, bench.scene->clock.clock());
    const ui::Rect bounds = bench.window->bounds();
    int step = 0, finger = 0, turns = 0;
    auto shownPage = bench.screen->currentPage();
    bench.measure(state, 0.004, [&] {
        const int turn = step / turnFrames, at = step % turnFrames;
        ++step;
        const bool forwards = turn % 4 < 2;
        const double from = bounds.width() * (forwards ? 0.8 : 0.2), to = bounds.width() * (forwards ? 0.1 : 0.9);
        const auto point = [&](int moved) { return ui::Point{from + (to - from) * moved / dragFrames, bounds.midY()}; };
        if (at == 0) finger = fingers.down(point(0));
        fingers.wait(frame);
        if (at > 0 && at < dragFrames) fingers.move(finger, point(at));
        if (at == dragFrames) fingers.up(finger, point(dragFrames));
        bench.scene->pump();
        if (const auto now = bench.screen->currentPage(); now != shownPage) {
            shownPage = now;
            ++turns;
        }
    });
    if (turns != 4) state.SkipWithError("the pages did not turn four times");
}
BENCHMARK(BM_ScrollingHomePageTurnFrame)->UseManualTime()->Iterations(4 * turnFrames)->Unit(benchmark::kMillisecond);

// The switcher's eight cards with full-screen screenshots, over the dock, the list pushed.
struct SwitcherFiles : Files {
    SwitcherFiles() {
        QStringList apps;
        for (int app = 0; app < cards; ++app) {
            picture(QStringLiteral("shot%1.png").arg(app), {1179, 2556}, QColor::fromHsv(app * 40, 120, 200));
            picture(QStringLiteral("icon%1.png").arg(app), {180, 180}, QColor::fromHsv(app * 40 + 20, 200, 220));
            apps << QStringLiteral("App %1\tSubtitle\ticon%1.png\tshot%1.png").arg(app);
        }
        text(QStringLiteral("apps.txt"), apps.join(u'\n'));
        text(QStringLiteral("dock.txt"), QStringLiteral("icon0.png\nicon1.png\nicon2.png\nicon3.png"));
    }
    std::shared_ptr<Cue> switcher() const {
        return cue(QStringLiteral("AppSwitcher"), QStringLiteral("switcher"),
                   {setting("Asset Files", fileSetting(QStringLiteral("AssetFolderSetting"), QStringLiteral("assets"))),
                    setting("App Data", fileSetting(QStringLiteral("TextFileSetting"), QStringLiteral("apps.txt"))),
                    setting("Dock Data", fileSetting(QStringLiteral("TextFileSetting"), QStringLiteral("dock.txt"))),
                    setting("Use Home Animation", toggle(false))});
    }
};

// The carousel's offset swept across all eight cards and back, a step a display frame.
struct CarouselSweep {
    explicit CarouselSweep(ui::CollectionView& cards) : view(cards) {
        range = std::max(0.0, view.contentSize().width - view.bounds().width());
        // On from where the carousel rests (the switcher opens on its last card): a finger never jumps the row.
        step = view.contentOffset().x >= range / 2 ? sweepFrames + 1 : 1;
    }
    void next() {
        const int at = step++ % (2 * sweepFrames);
        view.setContentOffset({range * (at < sweepFrames ? at : 2 * sweepFrames - at) / sweepFrames, 0});
    }
    ui::CollectionView& view;
    double range = 0;
    int step = 0;
};

const SwitcherFiles& switcherFiles() {
    static const SwitcherFiles files;
    return files;
}

void BM_AppSwitcherCarouselScrollFrame(benchmark::State& state) {
    ScreenBench<AppSwitcherSceneViewController> bench(switcherFiles().switcher(), Appearance::os26);
    if (!bench.screen || bench.screen->navi->topViewController() != bench.screen->listVC) return state.SkipWithError("no card list");
    auto& view = *bench.screen->listVC->collectionView;
    CarouselSweep sweep(view);
    if (sweep.range <= 0) return state.SkipWithError("the carousel does not scroll");
    // A display frame passes between steps, as under a finger.
    bench.measure(state, 0.004, [&] {
        sweep.next();
        bench.scene->clock.advance(frame);
    });
}
// Half the sweep, from the last card to the middle of the row, keeps a run to seconds.
BENCHMARK(BM_AppSwitcherCarouselScrollFrame)->UseManualTime()->Iterations(sweepFrames / 2)->Unit(benchmark::kMillisecond);

// What the collection view asks of the layout after each scroll step: the layout prepared again for the
// new bounds, then the attributes of the cards in view.
void BM_AppSwitcherCarouselLayoutAttributes(benchmark::State& state) {
    ScreenBench<AppSwitcherSceneViewController> bench(switcherFiles().switcher(), Appearance::os26);
    if (!bench.screen || bench.screen->navi->topViewController() != bench.screen->listVC) return state.SkipWithError("no card list");
    auto& view = *bench.screen->listVC->collectionView;
    auto& layout = *bench.screen->listVC->layout;
    CarouselSweep sweep(view);
    double total = 0;
    std::size_t shown = 0;
    for (auto _ : state) {
        sweep.next();
        const auto start = std::chrono::steady_clock::now();
        layout.prepare();
        const auto attributes = layout.layoutAttributesForElementsInRect(view.bounds());
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        shown += attributes.size();
    }
    if (state.iterations() > 0) {
        state.counters["target_ratio"] = total / double(state.iterations()) / 0.0005;
        state.counters["cards_in_view"] = double(shown) / double(state.iterations());
    }
}
BENCHMARK(BM_AppSwitcherCarouselLayoutAttributes)->Unit(benchmark::kMicrosecond);

// The picture home mode blurs: the window's snapshot while the home screen shows.
void BM_AppSwitcherHomeModeBlur(benchmark::State& state) {
    const HomeFiles files;
    ScreenBench<HomeScreenSceneViewController> bench(files.home(), Appearance::os26);
    const QImage snapshot = bench.window->snapshot();
    if (snapshot.size() != QSize(1179, 2556)) return state.SkipWithError("the snapshot is not 1179 x 2556");
    double total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(AppSwitcherSceneViewController::homeModeBackground(snapshot));
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    if (state.iterations() > 0) state.counters["target_ratio"] = total / double(state.iterations()) / 0.030;
}
BENCHMARK(BM_AppSwitcherHomeModeBlur)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    installChromeOverlays();
    registerSystemScreens();
    return bench::runInApplication<QGuiApplication>(argc, argv);
}
