// The imitated keyboard on a Dynamic Island phone at 1179 × 2556 pixels: the frame after a scripted key
// press (target 4 ms, counter target_ratio; only the lit key and its pop-up are painted again) and the
// frame after a page switch letters ↔ numbers (target 8 ms; counter new_key_views stays 0 as the
// pooled key views are reused).
#include "Velkaro/engine/scene_player.h"
#include "Velkaro/keyboard/keyboard_view_controller.h"
#include "platform/foundation/clock.h"
#include "platform/foundation/preferences.h"
#include "platform/ui/hosts/offscreen_host.h"
#include "platform/ui/values/device.h"
#include "bench/bench_frame_times.h"
#include "bench/bench_main.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>


using namespace velkaro;

namespace {

// One settled keyboard screen per benchmark run. The constructor draws the opening frame, so the
// timed frames that follow are changes to a screen already painted.
struct KeyboardScreen {
    explicit KeyboardScreen(Appearance look) : device(*ui::Device::preset(QStringLiteral("iPhone15,2"))) {
        // Points the standard preferences at a file in a new temporary folder before the keyboard
        // is built, so a run does not begin with settings left by an earlier one.
        foundation::Preferences::setStandard(std::make_shared<foundation::Preferences>(folder.filePath("prefs.plist")));
        player->setAppearance(look);
        keyboard = ui::make<KeyboardViewController2>(player);
        const ui::Size screen = ui::Device::current().screenSize();
        root = ui::make<ui::View>(ui::Rect{{0, 0}, screen});
        root->setBackgroundColor(ui::Color::whiteColor());
        // The 300 is a provisional height. After layout the view's own frame height is read back
        // and used to set it against the bottom edge of the screen.
        keyboard->view()->setFrame({0, 0, screen.width, 300});
        root->addSubview(keyboard->view());
        keyboard->viewWillAppear(false);
        keyboard->view()->layoutIfNeeded();
        const double height = keyboard->view()->frame().size.height;
        keyboard->view()->setFrame({0, screen.height - height, screen.width, height});
        keyboard->view()->setBackgroundColor(keyboardLightBackgroundColor());
        host = std::make_unique<ui::OffscreenHost>(root, screen, 3);
        host->renderFrame();
    }
    // This body runs before the members are destroyed, so the standard preferences are unset while
    // their folder still exists.
    ~KeyboardScreen() { foundation::Preferences::setStandard(nullptr); }

    // Times what change does and the frame drawn after it, counted in times; its wall seconds.
    template <typename Change>
    double timedFrame(Change change) {
        return times.time([&] {
            change();
            benchmark::DoNotOptimize(host->renderFrame().constBits());
        });
    }
    // Sums the areas of the damaged rectangles: 100 × 50 and 10 × 10 give 5,100. Read it before
    // another frame is drawn, as the key press benchmark does ahead of its release frame.
    double damagedPixels() const {
        double pixels = 0;
        for (const QRect& rect : host->damage()) pixels += double(rect.width()) * rect.height();
        return pixels;
    }

    // Members are destroyed in reverse order, so the host and views go before the device, clock
    // and folder they were set up under.
    QTemporaryDir folder;
    foundation::ScopedVirtualClock clock;
    ui::ScopedDevice device;
    std::shared_ptr<ScenePlayer> player = std::make_shared<ScenePlayer>();
    std::shared_ptr<KeyboardViewController> keyboard;
    std::shared_ptr<ui::View> root;
    std::unique_ptr<ui::OffscreenHost> host;
    bench::FrameTimes times;
};

void BM_KeyPressFrame(benchmark::State& state) {
    KeyboardScreen screen(static_cast<Appearance>(state.range(0)));
    const QString letters = QStringLiteral("keyboard");
    double total = 0;
    double damage = 0;
    int index = 0;
    for (auto _ : state) {
        // Cycles through the eight letters: index 7 gives "d" and index 8 gives "k" again.
        // Neighbouring letters differ, so no key is pressed twice running.
        const QString character = letters.mid(index++ % letters.size(), 1);
        const double seconds = screen.timedFrame([&] { screen.keyboard->pressKeyForCharacter(character, false); });
        damage += screen.damagedPixels();
        total += seconds;
        state.SetIterationTime(seconds);
        state.PauseTiming();
        // The release and its frame stay out of the measured seconds, and leave the next press to
        // start from a released key.
        screen.keyboard->releaseKeyForCharacter(character, std::nullopt);
        screen.clock.advance(0.1);
        screen.host->renderFrame();
        state.ResumeTiming();
    }
    if (state.iterations() > 0) {
        // Mean seconds over the 4 ms target: a mean of 3 ms gives 0.75, and above 1 misses it.
        state.counters["target_ratio"] = total / double(state.iterations()) / 0.004;
        state.counters["damaged_px"] = damage / double(state.iterations());
    }
    screen.times.report(state);
}
BENCHMARK(BM_KeyPressFrame)
    ->Arg(static_cast<int>(Appearance::os16))
    ->Arg(static_cast<int>(Appearance::os27))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_PageSwitchFrame(benchmark::State& state) {
    KeyboardScreen screen(Appearance::os26);
    // Taken before the first switch, so the counter at the end covers the whole run, not one
    // iteration.
    const std::size_t pooled = screen.keyboard->layout->keyPool().size();
    double total = 0;
    int page = 0;
    for (auto _ : state) {
        // Runs 1, 0, 1, 0, so consecutive iterations never ask for the same page.
        page = page == 0 ? 1 : 0;
        const double seconds = screen.timedFrame([&] {
            screen.keyboard->currentMode = page;
            screen.keyboard->setMode(page);
        });
        total += seconds;
        state.SetIterationTime(seconds);
    }
    if (state.iterations() > 0) state.counters["target_ratio"] = total / double(state.iterations()) / 0.008;
    screen.times.report(state);
    state.counters["new_key_views"] = double(screen.keyboard->layout->keyPool().size() - pooled);
}
BENCHMARK(BM_PageSwitchFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

// No core count is passed, so the run is not pinned to particular processors.
int main(int argc, char** argv) { return bench::runInApplication<QGuiApplication>(argc, argv); }
