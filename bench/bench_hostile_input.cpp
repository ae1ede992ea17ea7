// Hostile scenes that name the same thing many times or list far more rows than a screen shows: each is
// prepared within a bound of memory. The figures are the heap the prepared cue holds (counter "held MB")
// and the preparation time.

#include "Velkaro/cues/contact_picture_drawer.h"
#include "Velkaro/cues/cue_test_support.h"
#include "Velkaro/cues/messages_cue.h"
#include "Velkaro/cues/recents_cue.h"
#include "Velkaro/model/asset_folder_setting.h"
#include "Velkaro/model/decoded_image_cache.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/model/setting.h"
#include "Velkaro/uikit/audio_output_list.h"
#include "testsupport/allocated_bytes.h"
#include "testsupport/test_images.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace velkaro;

// Reports nothing when the open fails, and the scene then lacks that file. The destructor closes
// the file on return, so the bytes can be read back straight after the call.
void write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(bytes);
}

// Binary megabytes: 209,715,200 bytes give 200. The cast comes before the division, so fractions
// survive.
double megabytes(std::size_t bytes) { return double(bytes) / (1 << 20); }

// 3,000 script lines naming one phone-sized picture: decoded once and shared (target: under 200 MB).
void BM_ScriptOfThousandsOfLinesNamingOnePicture(benchmark::State& state) {
    QTemporaryDir scene;
    QDir(scene.path()).mkpath("assets");
    // At four bytes a pixel this picture decodes to 15,143,040 bytes, about 14.4 MB. A copy for
    // each of the 3,000 lines would come to some 43,000 MB, so the 200 MB target holds only if the
    // lines share one.
    write(scene.filePath("assets/photo.png"), testsupport::solidPng(1320, 2868, qRgb(20, 90, 160)));
    QByteArray script;
    for (int line = 0; line < 3000; ++line) script += "Ann\t<photo> look\n";
    write(scene.filePath("thread.txt"), script);
    testing::RecordingPlayer player;
    double held = 0;
    for (auto _ : state) {
        // Read before the scope and the cue exist, so whatever either of them still holds at the
        // second reading is counted.
        const std::size_t before = testsupport::allocatedBytes();
        // Declared ahead of the cue, so it spans the whole preparation and is destroyed after the
        // cue at the end of the iteration.
        const DecodedImageCache::Scope preparing;
        auto cue = std::dynamic_pointer_cast<MessagesCue>(testing::makeCue(
            "Messages", {},
            {testing::setting("Message Thread Data", R"({"TypeID": "TextFileSetting", "FileName": "thread.txt"})"),
             testing::setting("Asset Files", R"({"TypeID": "AssetFolderSetting", "FileName": "assets"})")}));
        // The JSON gives bare file names; the full paths into the temporary folder must be in
        // place before calibrateSettings runs.
        settingValue<TextFileSetting>(cue->settings, "Message Thread Data")->path = scene.filePath("thread.txt");
        settingValue<AssetFolderSetting>(cue->settings, "Asset Files")->path = scene.filePath("assets");
        cue->calibrateSettings(player);
        held = megabytes(testsupport::allocatedBytes() - before);
        benchmark::DoNotOptimize(cue->messages.size());
    }
    // Each iteration overwrites the figure, so the counter shows the last one.
    state.counters["held MB"] = held;
}
BENCHMARK(BM_ScriptOfThousandsOfLinesNamingOnePicture)->Unit(benchmark::kMillisecond)->Iterations(3);

// Tables far past the data files' bounds: 300,000 route rows and one 10 MB comment, read to 100,000 rows
// of at most 10,000 characters (target: well under a second).
void BM_TablesPastTheDataFileBounds(benchmark::State& state) {
    QTemporaryDir scene;
    write(scene.filePath("routes.txt"), QByteArray("Car\tcar\tcar\tcar\tCar\n").repeated(300'000));
    // 10,485,760 characters in one row, over a thousand times the 10,000 that are kept.
    write(scene.filePath("comments.txt"), "Ann\t" + QByteArray(10 << 20, 'c') + "\n");
    TextFileSetting routes{foundation::JsonObject{}};
    routes.path = scene.filePath("routes.txt");
    TextFileSetting comments{foundation::JsonObject{}};
    comments.path = scene.filePath("comments.txt");
    for (auto _ : state) {
        benchmark::DoNotOptimize(routes.lines().size());
        benchmark::DoNotOptimize(comments.lines().size());
    }
}
BENCHMARK(BM_TablesPastTheDataFileBounds)->Unit(benchmark::kMillisecond)->Iterations(3);

// 100,000 audio routes over three pictures (target: under 300 MB).
void BM_RouteListOfAHundredThousandRows(benchmark::State& state) {
    QImage icon(120, 120, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::white);
    // A plain QImage copy would share its pixels and hide repeated lookups. copy() allocates 120 ×
    // 120 × 4 = 57,600 bytes per call, so even one lookup kept per row would hold about 5,493 MB.
    const AudioOutputPictureLookup lookup = [&icon](const QString&) { return ui::Image(icon.copy()); };
    // Built before the first reading, so the text's own 9.4 million bytes stay out of the held
    // figure.
    const QString text = QStringLiteral("AirPods Pro\tairpods\tspeaker\tspeaker_on\tAirPods\n").repeated(100'000);
    double held = 0;
    for (auto _ : state) {
        const std::size_t before = testsupport::allocatedBytes();
        const auto routes = audioOutputItemsFromText(text, QStringLiteral("routes.txt"), lookup);
        held = megabytes(testsupport::allocatedBytes() - before);
        benchmark::DoNotOptimize(routes->size());
    }
    state.counters["held MB"] = held;
}
BENCHMARK(BM_RouteListOfAHundredThousandRows)->Unit(benchmark::kMillisecond)->Iterations(3);

// 100,000 contacts without pictures, each row given its initials picture (target: under 300 MB).
void BM_ContactListOfAHundredThousandNames(benchmark::State& state) {
    QTemporaryDir scene;
    // Left empty, so no contact finds a picture here.
    QDir(scene.path()).mkpath("assets");
    QByteArray data;
    const char* first[] = {"Ann", "Bob", "Cleo", "Dan", "Eve", "Finn", "Gus", "Hal"};
    const char* last[] = {"Lee", "Moss", "Nash", "Ortiz", "Price", "Quinn", "Reyes", "Shaw"};
    // The first name changes with every row and the last name every eight: row 10 is "Cleo Moss".
    // The 64 names, each with its own pair of initials, repeat every 64 rows.
    for (int i = 0; i < 100'000; ++i) data += QByteArray(first[i % 8]) + ' ' + last[(i / 8) % 8] + "\tmobile\tincoming\tToday\n";
    write(scene.filePath("contacts.txt"), data);
    // Draws a new 57,600-byte disc on every call, so the held figure shows how many were kept: 64
    // take about 3.5 MB, 100,000 about 5,493 MB.
    ContactPictureDrawer::install([](const QString&, Appearance, bool) {
        QImage disc(120, 120, QImage::Format_ARGB32_Premultiplied);
        disc.fill(Qt::gray);
        return ui::Image(disc, 3);
    });
    testing::RecordingPlayer player;
    double held = 0;
    for (auto _ : state) {
        const std::size_t before = testsupport::allocatedBytes();
        auto cue = std::dynamic_pointer_cast<RecentsCue>(testing::makeCue(
            "Recents", {},
            {testing::setting("Asset Files", R"({"TypeID": "AssetFolderSetting", "FileName": "assets"})"),
             testing::setting("Data", R"({"TypeID": "TextFileSetting", "FileName": "contacts.txt"})")}));
        settingValue<TextFileSetting>(cue->settings, "Data")->path = scene.filePath("contacts.txt");
        settingValue<AssetFolderSetting>(cue->settings, "Asset Files")->path = scene.filePath("assets");
        cue->calibrateSettings(player);
        held = megabytes(testsupport::allocatedBytes() - before);
        benchmark::DoNotOptimize(cue->preparedData.size());
    }
    // The installed drawer outlives this function unless removed, and benchmarks run later in the
    // process would still get it.
    ContactPictureDrawer::install(nullptr);
    state.counters["held MB"] = held;
}
BENCHMARK(BM_ContactListOfAHundredThousandNames)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    // Must precede the application object, which picks its platform plugin when constructed. A
    // value already set in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Runs after Qt has taken its own options out of argc and argv.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
