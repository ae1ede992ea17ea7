// Frame times of a busy phone screen at 1179 × 2556 pixels against the 8.33 ms frame of a 120 Hz
// display, each reported as frame time / 8.33 ms:
//   budget_ratio        everything repainted (the background under it all changes), up to 8 threads
//   budget_ratio_1core  the same on one core
//   idle_ratio          nothing changed: the cost of finding that out
//   label_ratio         one label's text changes
//   shadow_cards_ratio  ten shadowed cards repainted over a changing background, on one core
// and the frame counters of bench_frame_times.h.
#include "platform/foundation/clock.h"
#include "platform/ui/effects/blur_effect.h"
#include "platform/ui/values/device.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/rendering/frame_renderer.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/hosts/offscreen_host.h"
#include "platform/ui/layers/shape_layer.h"
#include "platform/ui/images/symbol.h"
#include "platform/ui/effects/visual_effect_view.h"
#include "bench/bench_frame_times.h"
#include "bench/bench_main.h"

#include <QGuiApplication>
#include <QPainter>

#include <benchmark/benchmark.h>
#include <sched.h>
#include <time.h>

#include <functional>
#include <string>

using namespace ui;

namespace {

constexpr double frameBudgetSeconds = 1.0 / 120;
constexpr double frameInterval = 1.0 / 120;

DeviceProfile benchPhone() {
    DeviceProfile profile;
    profile.modelIdentifier = QStringLiteral("iPhone16,1");
    profile.nativeSize = {1179, 2556};
    profile.scale = 3;
    profile.safeAreaInsets = {59, 0, 34, 0};
    profile.dynamicIsland = true;
    return profile;
}

std::shared_ptr<Label> label(const QString& text, double size, FontWeight weight, const Color& color, const Rect& frame) {
    auto view = ui::make<Label>(frame);
    view->setText(text);
    view->setFont(Font::systemFont(size, weight));
    view->setTextColor(color);
    return view;
}

Image photo(int seed) {
    return Image::drawn({80, 80}, 3, false, [seed](QPainter& painter) {
        QLinearGradient fill(0, 0, 80, 80);
        fill.setColorAt(0, QColor::fromHsv((seed * 47) % 360, 160, 240));
        fill.setColorAt(1, QColor::fromHsv((seed * 47 + 120) % 360, 200, 140));
        painter.fillRect(QRectF(0, 0, 80, 80), fill);
        painter.setBrush(QColor(255, 255, 255, 120));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QPointF(20 + seed * 5 % 40, 30), 14, 14);
    });
}

// A messages-like screen: status row, a list of 40 labels beside 10 pictures, a ring, a bubble
// moving across, and three live blurs (top bar, a banner, the bottom bar).
struct BusyScreen {
    std::shared_ptr<View> root;
    std::shared_ptr<Label> changingLabel;
};

BusyScreen busyScreen() {
    Size screen = benchPhone().screenSize();
    auto root = ui::make<View>(Rect(Point{}, screen));
    root->setBackgroundColor(Color::whiteColor());
    std::shared_ptr<Label> changing;
    for (int i = 0; i < 40; ++i) {
        double y = 110 + i * 18.5;
        if (i == 5) changing = label(QString("Message line %1 with some words to shape").arg(i + 1), 15, FontWeight::Regular,
                                     Color::white(0.15), Rect(100, y, 270, 18));
        root->addSubview(i == 5 ? changing : label(QString("Message line %1 with some words to shape").arg(i + 1), 15,
                               i % 5 == 0 ? FontWeight::Semibold : FontWeight::Regular, Color::white(i % 5 ? 0.15 : 0),
                               Rect(i % 2 ? 100 : 16, y, 270, 18)));
    }
    for (int i = 0; i < 10; ++i) {
        auto view = ui::make<ImageView>(photo(i));
        view->setFrame(Rect(16 + (i % 5) * 74, 650 + (i / 5) * 76, 66, 66));
        view->setClipsToBounds(true);
        view->layer()->setCornerRadius(12);
        root->addSubview(view);
    }
    auto ringHost = ui::make<View>(Rect(300, 560, 80, 80));
    auto ring = ui::make<ShapeLayer>();
    QPainterPath circle;
    circle.addEllipse(QPointF(40, 40), 32, 32);
    ring->setPath(circle);
    ring->setFillColor(Color::clear());
    ring->setStrokeColor(Color(0.2, 0.78, 0.35));
    ring->setLineWidth(8);
    ring->setStrokeEnd(0.7);
    ringHost->layer()->addSublayer(ring);
    root->addSubview(ringHost);
    auto bubble = ui::make<View>(Rect(16, 460, 200, 60));
    bubble->setBackgroundColor(Color(0, 0.48, 1));
    bubble->layer()->setCornerRadius(20);
    root->addSubview(bubble);
    View::animate(1000, 0, AnimationOptionRepeat | AnimationOptionAutoreverse | AnimationOptionCurveLinear,
                  [bubble] { bubble->setFrame(Rect(170, 480, 200, 60)); });

    const std::pair<BlurEffectStyle, Rect> blurs[] = {
        {BlurEffectStyle::SystemChromeMaterial, Rect(0, 0, screen.width, 100)},
        {BlurEffectStyle::SystemThickMaterial, Rect(10, 300, screen.width - 20, 80)},
        {BlurEffectStyle::SystemChromeMaterial, Rect(0, screen.height - 84, screen.width, 84)},
    };
    for (const auto& [style, frame] : blurs) {
        auto view = ui::make<VisualEffectView>(BlurEffect::withStyle(style), frame);
        if (frame.x() > 0) view->setCornerConfiguration(CornerConfiguration::fixed(18));
        root->addSubview(view);
    }
    // The status-bar-like row on top of the top bar.
    root->addSubview(label("9:41", 17, FontWeight::Semibold, Color::black(), Rect(40, 18, 60, 22)));
    SymbolConfiguration small;
    small.pointSize = 15;
    double x = screen.width - 100;
    for (const char* name : {"phone.fill", "clock.fill", "circle.fill"}) {
        auto icon = ui::make<ImageView>(Symbol::image(name, small));
        icon->setFrame(Rect(x, 18, 24, 22));
        icon->setContentMode(ContentMode::Center);
        root->addSubview(icon);
        x += 28;
    }
    auto title = label("Conversation", 17, FontWeight::Semibold, Color::black(), Rect(0, 64, screen.width, 22));
    title->setTextAlignment(TextAlignment::Center);
    root->addSubview(title);
    return {root, changing};
}

// Ten cards whose shadows follow their rounded shapes.
std::shared_ptr<View> shadowedCards() {
    Size screen = benchPhone().screenSize();
    auto root = ui::make<View>(Rect(Point{}, screen));
    root->setBackgroundColor(Color::white(0.95));
    for (int i = 0; i < 10; ++i) {
        auto card = ui::make<View>(Rect(20, 70 + i * 76, screen.width - 40, 64));
        card->setBackgroundColor(Color::whiteColor());
        card->layer()->setCornerRadius(14);
        card->layer()->setShadowColor(Color::black());
        card->layer()->setShadowOpacity(0.18);
        card->layer()->setShadowRadius(12);
        card->layer()->setShadowOffset({0, 4});
        card->addSubview(label(QString("Card %1").arg(i + 1), 17, FontWeight::Semibold, Color::black(), Rect(16, 12, 200, 22)));
        root->addSubview(card);
    }
    return root;
}

double processSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// Keeps the calling thread, and the threads it starts, on the first `cores` processors.
class ScopedCores {
public:
    explicit ScopedCores(int cores) {
        sched_getaffinity(0, sizeof(previous_), &previous_);
        cpu_set_t set;
        CPU_ZERO(&set);
        for (int i = 0; i < cores; ++i) CPU_SET(i, &set);
        sched_setaffinity(0, sizeof(set), &set);
    }
    ~ScopedCores() { sched_setaffinity(0, sizeof(previous_), &previous_); }

private:
    cpu_set_t previous_;
};

// Runs frames of root: before each one `change` runs untimed; the counter gets the mean frame time
// over the budget.
void measureFrames(benchmark::State& state, const std::shared_ptr<View>& root, int threads, const char* counter,
                   const std::function<void(int frame)>& change) {
    OffscreenHost host(root, benchPhone().screenSize(), 3);
    host.renderer().setThreads(threads);
    const QImage* frame = &host.renderFrame();  // first frame: layout, font caches, kept drawings
    double total = 0, cpu = 0;
    int index = 0;
    bench::FrameTimes times;
    for (auto _ : state) {
        state.PauseTiming();
        change(++index);
        state.ResumeTiming();
        const double cpuStart = processSeconds();
        const double seconds = times.time([&] {
            frame = &host.renderFrame();
            benchmark::DoNotOptimize(frame->constBits());
        });
        cpu += processSeconds() - cpuStart;
        total += seconds;
        state.SetIterationTime(seconds);
    }
    if (state.iterations() > 0) {
        state.counters[counter] = total / double(state.iterations()) / frameBudgetSeconds;
        // Processor time of every thread over the budget: on a loaded machine this shows the work
        // itself, where the wall clock also counts waiting for a turn.
        state.counters[std::string(counter) + "_cpu"] = cpu / double(state.iterations()) / frameBudgetSeconds;
    }
    times.report(state);
    state.counters["width_px"] = frame->width();
    state.counters["height_px"] = frame->height();
}

// A change under everything: each frame the whole screen is painted again.
std::function<void(int)> everythingChanges(const std::shared_ptr<View>& root, foundation::ScopedVirtualClock& clock) {
    return [root, &clock](int frame) {
        root->setBackgroundColor(frame % 2 ? Color::white(0.99) : Color::whiteColor());
        clock.advance(frameInterval);
    };
}

// What each frame of a benchmark changes, given the screen and the clock.
using Change = std::function<std::function<void(int)>(const BusyScreen&, foundation::ScopedVirtualClock&)>;

void measureBusyScreen(benchmark::State& state, int cores, const char* counter, const Change& change) {
    ScopedDevice device(benchPhone());
    foundation::ScopedVirtualClock clock;
    ScopedCores pinned(cores);
    BusyScreen screen = busyScreen();
    measureFrames(state, screen.root, cores - 1, counter, change(screen, clock));
}

const Change everything = [](const BusyScreen& screen, foundation::ScopedVirtualClock& clock) {
    return everythingChanges(screen.root, clock);
};

void BM_BusyScreenFullRepaint(benchmark::State& state) { measureBusyScreen(state, 8, "budget_ratio", everything); }
BENCHMARK(BM_BusyScreenFullRepaint)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_BusyScreenFullRepaintOneCore(benchmark::State& state) {
    measureBusyScreen(state, 1, "budget_ratio_1core", everything);
}
BENCHMARK(BM_BusyScreenFullRepaintOneCore)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_BusyScreenNothingChanged(benchmark::State& state) {
    measureBusyScreen(state, 1, "idle_ratio", [](const BusyScreen&, foundation::ScopedVirtualClock&) { return [](int) {}; });
}
BENCHMARK(BM_BusyScreenNothingChanged)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_BusyScreenOneLabelChanges(benchmark::State& state) {
    measureBusyScreen(state, 1, "label_ratio", [](const BusyScreen& screen, foundation::ScopedVirtualClock&) {
        return [label = screen.changingLabel](int frame) { label->setText(QString("Message line 6, edited %1 times").arg(frame)); };
    });
}
BENCHMARK(BM_BusyScreenOneLabelChanges)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_TenShadowedCards(benchmark::State& state) {
    ScopedDevice device(benchPhone());
    foundation::ScopedVirtualClock clock;
    ScopedCores pinned(1);
    auto root = shadowedCards();
    measureFrames(state, root, 0, "shadow_cards_ratio", everythingChanges(root, clock));
}
BENCHMARK(BM_TenShadowedCards)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::runInApplication<QGuiApplication>(argc, argv); }
