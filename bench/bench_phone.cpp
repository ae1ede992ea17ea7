// The phone app's costly moments:
// - storing 5,000 contacts: sorting them and cutting them into letter sections, against the 20 ms target
//   (counter target_ratio = time / 20 ms);
// - a frame of the os26 keypad at 1179 x 2556 while a key springs back, against the 4 ms target;
// - the os26 keypad's set-up for a cue and the layout pass after it, against the 1 ms target;
// - the os26 contact card's 100 x 100 picture copy blurred at radius 20, against the 1 ms target;
// - a frame of the os26 contact card scrolling at 1179 x 2556 (its blurred plates, the picture's blur
//   redrawn as the offset changes), and one of the os27 card under its 200-point blur band, against
//   the 6 ms target each;
// - the os27 card's band blur alone, at full size and on the reduced copy the card uses.
#include "Velkaro/engine/engine_test_support.h"
#include "Velkaro/scenes/kit/masked_blur_backdrop.h"
#include "Velkaro/scenes/kit/header_blur_view.h"
#include "Velkaro/scenes/phone/card26/contact_card26_main_view_controller.h"
#include "Velkaro/scenes/phone/card26/contact_card26_scene_view_controller.h"
#include "Velkaro/scenes/phone/card26/contact_card27_main_view_controller.h"
#include "Velkaro/scenes/phone/dialer/dialer_os26_scene_view_controller.h"
#include "Velkaro/scenes/phone/lists/contact_sections.h"
#include "platform/ui/hosts/offscreen_host.h"
#include "bench/bench_frame_times.h"
#include "bench/bench_main.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <chrono>

using namespace velkaro;

namespace {

std::vector<RecentsCue::RecentsData> manyContacts(int count) {
    const QStringList first{"Anna", "Ben", "\u00c9mile", "Dora", "amy", "Zoe", "Max", "Lea", "Noah", "Olga"};
    const QStringList last{"Zeller", "Adams", "Roux", "Brooks", "zhou", "King", "Stone", "Moreau", "Quinn", "Petrova"};
    std::vector<RecentsCue::RecentsData> records;
    for (int index = 0; index < count; ++index) {
        const QString name = index % 17 == 0 ? QString::number(index) : first[index % 10] + u' ' + last[(index / 10) % 10] + QString::number(index);
        records.push_back({.name = name});
    }
    return records;
}

void BM_StoreFiveThousandContacts(benchmark::State& state) {
    const auto records = manyContacts(5000);
    double total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto sections = makeContactSections(records, state.range(0) != 0);
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        benchmark::DoNotOptimize(sections);
    }
    state.counters["target_ratio"] = total / static_cast<double>(state.iterations()) / 0.020;
}
BENCHMARK(BM_StoreFiveThousandContacts)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One dialer cue of those settings, for the os26 keypad on the newest phone.
CueList keypadScene(const QStringList& settings) {
    ui::Device::current().setProfile(*ui::Device::preset(QStringLiteral("iPhone16,1")));
    DialerOS26SceneViewController::registerScreen();
    return {testing::makeCue("Dialer", "dialer", settings)};
}

// The os26 keypad shown for one dialer cue.
struct KeypadStage {
    explicit KeypadStage(const QStringList& settings) : scene(keypadScene(settings), Appearance::os26), window(scene.showInWindow()) {
        scene.start();
        scene.pump(1);
        screen = std::dynamic_pointer_cast<DialerOS26SceneViewController>(scene.root->currentViewController());
    }
    testing::PreparedScene scene;
    std::shared_ptr<ui::Window> window;
    std::shared_ptr<DialerOS26SceneViewController> screen;
};

void BM_KeypadSpringFrameOs26(benchmark::State& state) {
    KeypadStage stage({testing::setting("Number to Dial", testing::text("5555555555555555"))});
    auto& scene = stage.scene;
    const auto& screen = stage.screen;
    if (!screen) {
        state.SkipWithError("no keypad");
        return;
    }
    const ui::OffscreenHost host(stage.window);
    host.renderFrame();
    double total = 0;
    bench::FrameTimes times;
    for (auto _ : state) {
        if (screen->sequence().isComplete()) screen->setupScene(screen->cue->settingsByName(), screen->cue);
        screen->touchBegan();
        scene.pump(0.1);
        screen->touchEnded();
        // A frame in the middle of the spring.
        scene.pump(0.15);
        total += times.time([&] { benchmark::DoNotOptimize(&host.renderFrame()); });
    }
    state.counters["target_ratio"] = total / static_cast<double>(state.iterations()) / 0.004;
    times.report(state);
}
BENCHMARK(BM_KeypadSpringFrameOs26)->Unit(benchmark::kMillisecond);

void BM_KeypadSetUpOs26(benchmark::State& state) {
    const KeypadStage stage({testing::setting("Number to Dial", testing::text("+1 (555) 123-4567")),
                             testing::setting("Font Size", testing::number(36)), testing::setting("Bold Font", testing::toggle(true))});
    const auto& screen = stage.screen;
    if (!screen) {
        state.SkipWithError("no keypad");
        return;
    }
    const auto settings = screen->cue->settingsByName();
    double total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        screen->setupScene(settings, screen->cue);
        screen->view()->layoutIfNeeded();
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["target_ratio"] = total / static_cast<double>(state.iterations()) / 0.001;
}
BENCHMARK(BM_KeypadSetUpOs26)->Unit(benchmark::kMicrosecond);

// A picture with detail at its edges, where the clamped blur does its extra work.
QImage contactPictureCopy() {
    QImage copy(100, 100, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < copy.height(); ++y)
        for (int x = 0; x < copy.width(); ++x) copy.setPixel(x, y, qRgb((x * 5) % 256, (y * 7) % 256, ((x ^ y) * 3) % 256));
    return copy;
}

void BM_ContactCardBlurredCopy(benchmark::State& state) {
    const QImage copy = contactPictureCopy();
    double total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        QImage blurred = ContactCard26MainViewController::blurredCopy(copy, ContactCard26MainViewController::maximumBlurRadius);
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        benchmark::DoNotOptimize(blurred);
    }
    state.counters["target_ratio"] = total / static_cast<double>(state.iterations()) / 0.001;
}
BENCHMARK(BM_ContactCardBlurredCopy)->Unit(benchmark::kMicrosecond);

// The os27 card's band filtered on one thread at 1179 x 574 (its rows on a 3x phone), at full size
// (arg 0) and on the reduced copy the card allows (arg 1): new pixels each time, as where the list
// moves under the card's fixed fade, so no row comes back from the frame before.
void BM_ContactCard27BandBlur(benchmark::State& state) {
    QImage beneath(1179, 574, QImage::Format_ARGB32_Premultiplied);
    MaskedBlurBackdrop band(ContactCard27MainViewController::bandBlurRadius);
    band.setMask(HeaderBlurView::makeMaskImage(ContactCard27MainViewController::bandStops(), {393, ContactCard27MainViewController::bandHeight}, 1));
    band.setReducedBlurAllowed(state.range(0) == 1);
    std::uint32_t noise = 2463534242u;
    for (auto _ : state) {
        state.PauseTiming();
        for (int y = 0; y < beneath.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(beneath.scanLine(y));
            for (int x = 0; x < beneath.width(); ++x) {
                noise ^= noise << 13, noise ^= noise >> 17, noise ^= noise << 5;
                row[x] = noise | 0xff000000u;
            }
        }
        state.ResumeTiming();
        QImage filtered = band.filter(beneath, 3, {});
        benchmark::DoNotOptimize(filtered.constBits());
    }
}
BENCHMARK(BM_ContactCard27BandBlur)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A frame of a contact card scrolled by a step of a slow swipe down its rows and back: the step, the
// 1/120 s the card's blur link may run in and the drawing are timed.
template <class Card>
void scrollCardFrames(benchmark::State& state, Appearance look) {
    ui::Device::current().setProfile(*ui::Device::preset(QStringLiteral("iPhone16,1")));
    ContactCard26SceneViewController::registerScreen();
    testing::PreparedScene scene({testing::makeCue("ContactCard", "card",
                                                   {testing::setting("Contact Name", testing::text("Anna Maria Zeller")),
                                                    testing::setting("Street Address Line 1", testing::text("1 Main Street")),
                                                    testing::setting("Street Address Line 2", testing::text("Springfield"))})},
                                 look);
    const auto window = scene.showInWindow();
    scene.start();
    scene.pump(1);
    const auto screen = std::dynamic_pointer_cast<ContactCard26SceneViewController>(scene.root->currentViewController());
    const auto card = screen ? std::dynamic_pointer_cast<Card>(screen->fakeContacts) : nullptr;
    if (!card) {
        state.SkipWithError("no card");
        return;
    }
    const ui::OffscreenHost host(window);
    host.renderFrame();
    const auto& table = card->tableView;
    const double top = -table->adjustedContentInset().top;
    const double bottom = std::max(top + 1, table->contentSize().height - table->bounds().height() + table->adjustedContentInset().bottom);
    double total = 0, y = top, step = 6;
    bench::FrameTimes times;
    for (auto _ : state) {
        const double elapsed = times.time([&] {
            if (y + step > bottom || y + step < top) step = -step;
            y += step;
            table->setContentOffset({0, y});
            scene.pump(1.0 / 120);
            benchmark::DoNotOptimize(host.renderFrame().constBits());
        });
        state.SetIterationTime(elapsed);
        total += elapsed;
    }
    state.counters["target_ratio"] = total / static_cast<double>(state.iterations()) / 0.006;
    times.report(state);
    state.counters["scroll_range_pt"] = bottom - top;
}

void BM_ContactCard26ScrollFrame(benchmark::State& state) { scrollCardFrames<ContactCard26MainViewController>(state, Appearance::os26); }
BENCHMARK(BM_ContactCard26ScrollFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ContactCard27ScrollFrame(benchmark::State& state) { scrollCardFrames<ContactCard27MainViewController>(state, Appearance::os27); }
BENCHMARK(BM_ContactCard27ScrollFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::runInApplication<QGuiApplication>(argc, argv); }
