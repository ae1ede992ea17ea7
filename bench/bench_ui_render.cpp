// Frame render time of a busy phone screen at 1179 × 2556 pixels on one core, against the 8.3 ms
// frame of a 120 Hz display (counter budget_ratio = frame time / 8.3 ms).
#include "platform/foundation/clock.h"
#include "platform/ui/effects/blur_effect.h"
#include "platform/ui/values/device.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/hosts/offscreen_host.h"
#include "platform/ui/layers/shape_layer.h"
#include "platform/ui/images/symbol.h"
#include "platform/ui/effects/visual_effect_view.h"

#include <QGuiApplication>
#include <QPainter>

#include <benchmark/benchmark.h>
#include <sched.h>

#include <chrono>

using namespace ui;

namespace {

constexpr double frameBudgetSeconds = 0.0083;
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
std::shared_ptr<View> busyScreen() {
    Size screen = benchPhone().screenSize();
    auto root = ui::make<View>(Rect(Point{}, screen));
    root->setBackgroundColor(Color::whiteColor());
    for (int i = 0; i < 40; ++i) {
        double y = 110 + i * 18.5;
        root->addSubview(label(QString("Message line %1 with some words to shape").arg(i + 1), 15,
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
    return root;
}

void BM_BusyPhoneScreenFrame(benchmark::State& state) {
    ScopedDevice device(benchPhone());
    foundation::ScopedVirtualClock clock;
    auto root = busyScreen();
    OffscreenHost host(root, benchPhone().screenSize(), 3);
    QImage frame = host.render();  // first frame: layout and font caches
    double total = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        frame = host.render();
        benchmark::DoNotOptimize(frame.constBits());
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        total += seconds;
        state.SetIterationTime(seconds);
        state.PauseTiming();
        clock.advance(frameInterval);
        state.ResumeTiming();
    }
    if (state.iterations() > 0) state.counters["budget_ratio"] = total / double(state.iterations()) / frameBudgetSeconds;
    state.counters["width_px"] = frame.width();
    state.counters["height_px"] = frame.height();
}
BENCHMARK(BM_BusyPhoneScreenFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // One core: the renderer and the blur's worker rows all share CPU 0.
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(0, &one);
    sched_setaffinity(0, sizeof(one), &one);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
