// The message list kit on a 500-row conversation: sizing every bubble cold (target 20 ms; also without
// its emoji rows, whose glyphs the font engine decodes on every measurement) and from the
// cache (target 1 ms), a scroll frame of the list at 1179 × 2556 (target 4 ms), and dequeuing,
// configuring and laying out one cell (target 0.2 ms). Counter target_ratio = time / target.
#include "Velkaro/engine/scene_player.h"
#include "Velkaro/scenes/messages/kit/kvt_messages_bubble_image.h"
#include "Velkaro/scenes/messages/kit/kvt_messages_kit.h"
#include "Velkaro/scenes/messages/kit/kvt_messages_test_fixture.h"
#include "Velkaro/scenes/messages/kit/kvt_messages_view_controller.h"
#include "bench/bench_frame_times.h"
#include "bench/bench_main.h"
#include "platform/foundation/clock.h"
#include "platform/ui/hosts/offscreen_host.h"
#include "platform/ui/values/device.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <chrono>

using namespace velkaro;

namespace {

// Besides setting the conversation's length, this is the cache capacity given to the size
// calculators and the wrap point of the cell benchmark, so the three change together. The sizing
// targets below are meant for 500 rows.
constexpr int rowCount = 500;

// Every fifth row starts with an emoji, unless told otherwise.
std::vector<std::shared_ptr<KvtMessage>> conversation(bool withEmoji = true) {
    // Without emoji, "ha" takes the same place, so both variants keep the five-row cycle and
    // differ in rows 3, 8, 13 and so on.
    const QStringList words{QStringLiteral("See you at seven"), QStringLiteral("ok"),
                            QStringLiteral("I was thinking we could try the new place by the river, if it isn't raining"),
                            withEmoji ? QString::fromUcs4(U"\U0001F602") : QStringLiteral("ha"), QStringLiteral("Running ten minutes late, sorry!")};
    std::vector<std::shared_ptr<KvtMessage>> rows;
    // The row number at the end keeps every text distinct. Row 7 takes the third phrase (7 % 5 =
    // 2) with "7" added and, as 7 % 3 is 1, is sent by me.
    for (int i = 0; i < rowCount; ++i)
        rows.push_back(kvt_testing::text(i % 3 ? kvt_testing::me : kvt_testing::them, words[i % words.size()] + QString::number(i), i % 60));
    return rows;
}

// Takes the summed seconds of all iterations and a target in seconds for one. For example, 0.3 s
// over 10 iterations against 0.020 gives 1.5, so a value above 1 misses the target. With no
// iterations the counter is left out rather than divided by zero.
void report(benchmark::State& state, double total, double target) {
    if (state.iterations() > 0) state.counters["target_ratio"] = total / double(state.iterations()) / target;
}

// Times body in each iteration; the times, for a frame benchmark to report.
template <typename Body>
bench::FrameTimes timed(benchmark::State& state, double target, Body body) {
    bench::FrameTimes times;
    // The time set here counts only for benchmarks registered with UseManualTime.
    for (auto _ : state) state.SetIterationTime(times.time(body));
    if (state.iterations() > 0) state.counters["target_ratio"] = times.meanSeconds() / target;
    return times;
}

// Asks for the sizes in row order. DoNotOptimize keeps the compiler from dropping results that
// nobody reads.
void sizeAll(const kvt_testing::Stage& stage) {
    for (int item = 0; item < rowCount; ++item) benchmark::DoNotOptimize(stage.itemSize(item));
}

void sizeCold(benchmark::State& state, bool withEmoji) {
    kvt_testing::Stage stage;
    stage.conversation->messages = conversation(withEmoji);
    // The cache keeps 200 sizes; a larger one makes every size of the 500 rows a hit when warm.
    stage.layout->setBubbleSizeCalculator(std::make_shared<KvtMessagesBubblesSizeCalculator>(rowCount, 42, false));
    double total = 0;
    for (auto _ : state) {
        // Emptying the cache comes before the clock starts, so its cost is left out. Without it,
        // every pass after the first would find the sizes of the pass before.
        stage.layout->invalidateLayoutWithContext({.invalidateFlowLayoutMessagesCache = true});
        const auto start = std::chrono::steady_clock::now();
        sizeAll(stage);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        total += seconds;
        state.SetIterationTime(seconds);
    }
    report(state, total, 0.020);
}

void BM_SizeConversationCold(benchmark::State& state) { sizeCold(state, true); }
BENCHMARK(BM_SizeConversationCold)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_SizeConversationColdWithoutEmoji(benchmark::State& state) { sizeCold(state, false); }
BENCHMARK(BM_SizeConversationColdWithoutEmoji)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_SizeConversationWarm(benchmark::State& state) {
    kvt_testing::Stage stage;
    stage.conversation->messages = conversation();
    stage.layout->setBubbleSizeCalculator(std::make_shared<KvtMessagesBubblesSizeCalculator>(rowCount, 42, false));
    // Fills the cache untimed, so that the first timed pass is already warm.
    sizeAll(stage);
    timed(state, 0.001, [&] { sizeAll(stage); });
}
BENCHMARK(BM_SizeConversationWarm)->UseManualTime()->Unit(benchmark::kMillisecond);

// A list controller over the conversation, bubbles from one factory.
class BenchList : public KvtMessagesViewController {
public:
    using KvtMessagesViewController::KvtMessagesViewController;
    std::vector<std::shared_ptr<KvtMessage>> rows = conversation();
    const KvtMessagesBubbleImageFactory factory{kvt_testing::kitPictures()};
    // Both bubbles are built from factory while the object is constructed, so factory must stay
    // declared above them.
    std::shared_ptr<KvtMessagesBubbleImage> sent = factory.outgoingMessagesBubbleImageWithColor(ui::Color(0, 0.48, 1, 1));
    std::shared_ptr<KvtMessagesBubbleImage> received = factory.incomingMessagesBubbleImageWithColor(ui::Color(0.91, 0.91, 0.92, 1));
    int numberOfItemsInSection(ui::CollectionView&, int) override { return int(rows.size()); }
    std::shared_ptr<KvtMessageData> messageDataForItem(KvtMessagesCollectionView&, const ui::IndexPath& path) override {
        return rows.at(path.item);
    }
    std::shared_ptr<KvtMessageBubbleImageDataSource> messageBubbleImageDataForItem(KvtMessagesCollectionView&,
                                                                                 const ui::IndexPath& path) override {
        return isOutgoingMessage(*rows.at(path.item)) ? sent : received;
    }
};

// The order matters: the device profile is set before the view takes its frame from the screen
// size, and the rows are loaded and laid out before callers read the content size or ask for
// cells.
std::shared_ptr<BenchList> laidOutList() {
    ui::Device::current().setProfile(ui::Device::profileFor(QStringLiteral("iPhone16,1")));
    registerMessagesKit();
    auto list = ui::make<BenchList>(Appearance::os18, kvt_testing::kitPictures());
    list->localSenderId = kvt_testing::me;
    list->view()->setFrame(ui::Rect({0, 0}, ui::Device::current().screenSize()));
    list->collectionViewLayout()->setSenderId(kvt_testing::me);
    list->collectionView()->reloadData();
    list->view()->layoutIfNeeded();
    return list;
}

void BM_ScrollFrame(benchmark::State& state) {
    // Declared first so that it is destroyed last, after the list and the host.
    foundation::ScopedVirtualClock clock;
    const auto list = laidOutList();
    ui::OffscreenHost host(list->view());
    // The first frame is drawn outside the timing, so one-time drawing work does not count as
    // scrolling.
    host.renderFrame();
    const double range = list->collectionView()->contentSize().height - list->collectionView()->bounds().height();
    double y = 0;
    timed(state, 0.004, [&] {
        // Moves 7 points a frame and returns to the top before passing the end: with a range of
        // 100, y runs 7, 14 and so on to 98, then 0.
        y = y + 7 > range ? 0 : y + 7;
        list->collectionView()->setContentOffset({0, y});
        benchmark::DoNotOptimize(host.renderFrame().constBits());
    }).report(state);
    state.counters["width_px"] = host.renderFrame().width();
    state.counters["height_px"] = host.renderFrame().height();
}
BENCHMARK(BM_ScrollFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_DequeueConfigureAndLayOutCell(benchmark::State& state) {
    const auto list = laidOutList();
    auto& view = *list->collectionView();
    int item = 0;
    timed(state, 0.0002, [&] {
        // Each pass takes the next row, going from 499 back to 0, so the cell is configured with
        // different content each time.
        const ui::IndexPath path{0, item++ % rowCount};
        const auto cell = list->cellForItem(view, path);
        // A row without attributes skips this step and is still laid out.
        if (const auto attributes = view.layoutAttributesForItem(path)) cell->applyLayoutAttributes(*attributes);
        cell->layoutIfNeeded();
        // Back to the queue, as a row that scrolled away.
        cell->prepareForReuse();
    });
}
BENCHMARK(BM_DequeueConfigureAndLayOutCell)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

// Fonts and pictures in Qt need a QGuiApplication, so the benchmarks run inside one.
int main(int argc, char** argv) { return bench::runInApplication<QGuiApplication>(argc, argv, 1); }
