// The message-thread script parse of a 10,000-line conversation (target: at least 50 MB/s on one core,
// counter bytes_per_second), the preparation of a reaction's frames (flattening mirrored frames) and the
// filling of a scene's reaction caches.

#include "Velkaro/cues/message_thread_parser.h"
#include "Velkaro/cues/reaction_frames.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

namespace {

class BenchHost : public velkaro::MessageThreadHost {
public:
    std::optional<QString> assetFileNamed(const QString& name) const override {
        return name == QStringLiteral("photo") ? std::optional(QStringLiteral("/photo.png")) : std::nullopt;
    }
    std::optional<ui::Image> loadPicture(const QString&) override { return picture; }
    std::optional<ui::Image> reactionPicture(const QString&) override { return picture; }
    void loadAvatar(const velkaro::MessageRecord&) override {}
    ui::Color calibratedColor(const ui::Color& color) const override { return color; }
    ui::Image picture{QImage(1, 1, QImage::Format_ARGB32)};
};

// A conversation as authors write them: mostly text lines of two senders, some headers, pictures,
// reactions and link spans.
QString conversation(int lines) {
    QString text;
    for (int i = 0; i < lines; ++i) {
        switch (i % 20) {
            case 0: text += QStringLiteral("<time>\tToday %1:00\n").arg(i % 24); break;
            case 7: text += QStringLiteral("Ann\t<photo> look at this one from the weekend\n"); break;
            case 11: text += QStringLiteral("Me\t<heart>\n"); break;
            case 15: text += QStringLiteral("Ann\tsee [link]the page[/link] when you can\n"); break;
            default:
                text += (i % 3 ? QStringLiteral("Ann\t") : QStringLiteral("Me\t")) +
                        QStringLiteral("Message number %1, which says a few words like a real one would.\n").arg(i);
        }
    }
    return text;
}

void BM_ParseTenThousandLineScript(benchmark::State& state) {
    const QString script = conversation(10000);
    BenchHost host;
    for (auto _ : state) {
        velkaro::MessageThreadParser parser(host, {.userName = QStringLiteral("Me")});
        parser.parseScript(script, QStringLiteral("script.txt"));
        benchmark::DoNotOptimize(parser.messages().data());
    }
    state.SetBytesProcessed(state.iterations() * script.toUtf8().size());
}
BENCHMARK(BM_ParseTenThousandLineScript)->Unit(benchmark::kMillisecond);

// Edits and reactions reaching back across the whole script: the time must grow with the lines, not their square.
void BM_ParseDistantEditsAndReactions(benchmark::State& state) {
    const int lines = int(state.range(0));
    QString script;
    for (int i = 0; i < lines; ++i) script += QStringLiteral("Ann\tmessage %1\n").arg(i);
    for (int i = 0; i < lines; ++i) script += i % 2 ? QStringLiteral("<edit%1>\tagain\n").arg(lines) : QStringLiteral("Me\t<heart %1>\n").arg(lines);
    BenchHost host;
    for (auto _ : state) {
        velkaro::MessageThreadParser parser(host, {.userName = QStringLiteral("Me")});
        parser.parseScript(script, QStringLiteral("script.txt"));
        benchmark::DoNotOptimize(parser.messages().data());
    }
    state.SetComplexityN(lines);
}
BENCHMARK(BM_ParseDistantEditsAndReactions)->Arg(5000)->Arg(50000)->Complexity()->Unit(benchmark::kMillisecond);

// A reaction's bubble frames at the phone's scale: mirrored frames flattened concurrently.
void BM_PrepareReactionFrames(benchmark::State& state) {
    QImage bubble(120, 120, QImage::Format_ARGB32_Premultiplied);
    bubble.fill(Qt::transparent);
    QPainter painter(&bubble);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(60, 130, 250));
    painter.drawEllipse(4, 4, 100, 100);
    painter.end();
    const velkaro::FrameList frames(static_cast<size_t>(state.range(0)),
                                    ui::Image(bubble, 3).withOrientation(ui::ImageOrientation::UpMirrored));
    for (auto _ : state) benchmark::DoNotOptimize(velkaro::ReactionFrames::unmirrorReactionFrames(frames).data());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PrepareReactionFrames)->Arg(30)->Unit(benchmark::kMillisecond)->UseRealTime();

// A scene's reaction caches filled from the app's pictures in the OS 18 look: every word's bubble, plain
// and menu sequences (30 frames each) for both appearances, the menu's opening and tail frames, then
// the calibrated opening frames a Messages cue renews.
void BM_PreloadReactionCaches(benchmark::State& state) {
    QImage frame(120, 120, QImage::Format_ARGB32_Premultiplied);
    frame.fill(QColor(60, 130, 250));
    const ui::Image picture(frame, 3);
    const velkaro::ReactionFrames::PictureSource source = [&](const QString& name) -> std::optional<ui::Image> {
        const qsizetype digits = name.size() - name.lastIndexOf(u'_') - 1;
        if (name.right(digits).toInt() >= 30 && !name.contains(QStringLiteral("begin"))) return std::nullopt;
        return picture;
    };
    for (auto _ : state) {
        velkaro::ReactionFrames::clear();
        velkaro::ReactionFrames::preload(true, source);
        velkaro::ReactionFrames::calibrateMenuBeginFrames([](const ui::Image& image) { return std::optional(image); });
        benchmark::DoNotOptimize(velkaro::ReactionFrames::isFilled());
    }
    velkaro::ReactionFrames::clear();
}
BENCHMARK(BM_PreloadReactionCaches)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
