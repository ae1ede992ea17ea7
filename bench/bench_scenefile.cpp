// Scene-file export and extraction against Info-ZIP's zip and unzip on the same media: ~200 MB of a scene's usual
// mix, and 210 MB in three files too large to be deflated in memory (one of them 100 MB, incompressible). Export
// is also set against `tar | pigz -6 -p 8`, the parallel compressor, on the same files.
#include "scenefile/scene_file_container.h"
#include "scenefile/zip.h"
#include "bench/bench_memory.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <random>

namespace {

// Writes a folder of generated media, then times the scene-file code and the command-line
// archivers over those same files. MediaFolder fills a temporary directory in its constructor and
// keeps a map of archive names to paths: the in-process export reads the map, while zip and tar
// walk the directory itself. compareWithInfoZip runs each export before the extraction that needs
// its archive, and turns the seconds into ratios. This one password serves the zip and unzip
// commands and is also put in the environment before the scene-file code asks for its own.
const QString benchPassword = QStringLiteral("Bench-Pass_123!");
// 64-bit, so sizes such as 100 * megabyte and their running total are computed without int
// arithmetic.
constexpr qint64 megabyte = 1024 * 1024;

// Media as a scene holds it: large incompressible pictures and videos, text-like data files.
class MediaFolder {
public:
    enum class Kind { usualMix, threeLargeFiles };

    explicit MediaFolder(Kind kind)
    {
        // A fixed seed, with one generator passed through all the writes, gives the same bytes on
        // every run of the same build. Adding or reordering a file changes the content of those
        // written after it.
        std::mt19937_64 generator(20261226);
        if (kind == Kind::threeLargeFiles) {
            writeRandom(QStringLiteral("Videos/long.mov"), 100 * megabyte, generator);
            writeRandom(QStringLiteral("Videos/short.mov"), 60 * megabyte, generator);
            writeText(QStringLiteral("Texts/rows.txt"), 50 * megabyte, generator);
            return;
        }
        // In units of megabyte: these add up to 120, the text sizes below to 64 and the 80 small
        // files to about 7.8, so 120 of roughly 192, or 63 %, is random.
        const qint64 randomSizes[] = {20, 18, 15, 15, 12, 15, 10, 15};  // ~60 % of the bytes
        int index = 0;
        for (const qint64 size : randomSizes)
            writeRandom(QStringLiteral("Videos/clip%1.mov").arg(index++), size * megabyte, generator);
        const qint64 textSizes[] = {12, 10, 10, 8, 8, 6, 6, 4};  // plus the small files below, ~40 %
        index = 0;
        for (const qint64 size : textSizes)
            writeText(QStringLiteral("Texts/rows%1.txt").arg(index++), size * megabyte, generator);
        // The remainder by 4 spreads the files over four subdirectories, 20 in each, so the
        // archivers also meet many small entries in nested folders.
        for (index = 0; index < 80; ++index)
            writeText(QStringLiteral("Assets/Pack/sub%1/page%2.txt").arg(index % 4).arg(index), 100 * 1024, generator);
    }

    QString root() const { return media_.path(); }
    const scenefile::EntryMap& entries() const { return entries_; }
    qint64 totalSize() const { return totalSize_; }

private:
    void writeRandom(const QString& name, qint64 size, std::mt19937_64& generator)
    {
        QByteArray chunk(megabyte, Qt::Uninitialized);
        // The lambda refills one buffer for every chunk. The copy it returns shares that buffer
        // and is gone before the next call, so data() has nothing to detach from.
        write(name, size, [&] {
            auto* words = reinterpret_cast<quint64*>(chunk.data());
            // Eight bytes per generated word: 131,072 words fill the chunk exactly.
            for (qint64 word = 0; word < megabyte / 8; ++word)
                words[word] = generator();
            return chunk;
        });
    }

    void writeText(const QString& name, qint64 size, std::mt19937_64& generator)
    {
        static const char* words[] = {"message", "\t", "Alice", "Bob", "hello", "see you", "tomorrow", "2024-05-01",
                                      "\n", "image.png", "ok", "the", "and", "scene", "cue", "12:45", "delivered"};
        // Both bounds are inclusive, hence the - 1 to stay inside the array.
        std::uniform_int_distribution<int> pick(0, int(std::size(words)) - 1);
        QByteArray chunk;
        write(name, size, [&] {
            chunk.clear();
            // The last word may carry the chunk a few bytes past a megabyte; write() cuts whatever
            // exceeds the file's size.
            while (chunk.size() < megabyte)
                chunk.append(words[pick(generator)]).append(' ');
            return chunk;
        });
    }

    // Calls nextChunk until size bytes are written. A chunk must not be empty, or the loop would
    // not advance.
    template <typename NextChunk>
    void write(const QString& name, qint64 size, NextChunk nextChunk)
    {
        const QString path = media_.filePath(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(path));
        for (qint64 written = 0; written < size;) {
            const QByteArray chunk = nextChunk();
            // Trims the last chunk: a 100 KiB page takes 102,400 bytes of its first megabyte of
            // text and drops the rest.
            const qint64 count = std::min<qint64>(chunk.size(), size - written);
            file.write(chunk.constData(), count);
            written += count;
        }
        entries_[name] = path;
        totalSize_ += size;
    }

    // Owns the files on disk and deletes them when destroyed, so the paths in entries_ are valid
    // only as long as this object lives.
    QTemporaryDir media_;
    scenefile::EntryMap entries_;
    qint64 totalSize_ = 0;
};

template <typename Work>
double secondsOf(Work work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e9;
}

void runTool(const QString& program, const QStringList& arguments, const QString& workingDirectory)
{
    QProcess process;
    process.setWorkingDirectory(workingDirectory);
    process.start(program, arguments);
    // -1 waits without limit; the default limit of 30 seconds could end a long compression as a
    // failure. A program that cannot be started also ends up here, since the wait then returns
    // false.
    if (!process.waitForFinished(-1) || process.exitCode() != 0)
        qFatal("%s failed", qPrintable(program));
}

void compareWithInfoZip(benchmark::State& state, const MediaFolder& media)
{
    QTemporaryDir work;
    const QString sceneFile = work.filePath(QStringLiteral("scene.vkoscene"));
    qputenv("VELKARO_SCENE_PASSWORD", benchPassword.toLatin1());
    // Assigned, not summed, in the loop: with more than one iteration the counters would show the
    // last one.
    double ourExport = 0;
    double ourExtract = 0;
    double zipExport = 0;
    double pigzExport = 0;
    double unzipExtract = 0;
    double exportMemory = 0;
    double extractMemory = 0;

    for (auto _ : state) {
        // Clears the earlier iteration's results. Above all, zip would update an existing
        // theirs.zip instead of building it afresh.
        QFile::remove(sceneFile);
        QDir(work.filePath(QStringLiteral("ours"))).removeRecursively();
        QDir(work.filePath(QStringLiteral("theirs"))).removeRecursively();
        QFile::remove(work.filePath(QStringLiteral("theirs.zip")));

        // The timer sits inside the memory measurement, so the work megabytesAboveBaseline does
        // around the call is not counted in the seconds.
        exportMemory = bench::megabytesAboveBaseline([&] {
            ourExport = secondsOf([&] {
                if (!scenefile::Zip::createArchive(media.entries(),
                                                   scenefile::sceneFileTarget(sceneFile, scenefile::SceneFileForm::current),
                                                   scenefile::archivePassword()))
                    qFatal("export failed");
            });
        });
        // The tools' times include starting their process. Their output goes to the work
        // directory, outside the media root, so archiving "." does not pick up the archive being
        // written.
        zipExport = secondsOf([&] {
            runTool(QStringLiteral("zip"), {QStringLiteral("-q"), QStringLiteral("-r"), QStringLiteral("-P"), benchPassword,
                                            work.filePath(QStringLiteral("theirs.zip")), QStringLiteral(".")},
                    media.root());
        });
        // The pipe and the redirection need a shell, hence bash.
        pigzExport = secondsOf([&] {
            runTool(QStringLiteral("bash"),
                    {QStringLiteral("-c"), QStringLiteral("tar -cf - . | pigz -6 -p 8 > '%1'").arg(work.filePath(QStringLiteral("theirs.tgz")))},
                    media.root());
        });
        QFile::remove(work.filePath(QStringLiteral("theirs.tgz")));
        extractMemory = bench::megabytesAboveBaseline([&] {
            ourExtract = secondsOf([&] {
                if (!scenefile::extractSceneFile(sceneFile, work.filePath(QStringLiteral("ours")), true,
                                                 scenefile::archivePassword()))
                    qFatal("extraction failed");
            });
        });
        unzipExtract = secondsOf([&] {
            // -o overwrites without asking, so unzip cannot stop at a prompt.
            runTool(QStringLiteral("unzip"), {QStringLiteral("-q"), QStringLiteral("-o"), QStringLiteral("-P"), benchPassword,
                                              work.filePath(QStringLiteral("theirs.zip")), QStringLiteral("-d"),
                                              work.filePath(QStringLiteral("theirs"))},
                    work.path());
        });
    }
    const qint64 sceneFileSize = QFileInfo(sceneFile).size();
    state.counters["zip_s"] = zipExport;
    state.counters["unzip_s"] = unzipExtract;
    state.counters["export_s"] = ourExport;
    state.counters["extract_s"] = ourExtract;
    state.counters["pigz_s"] = pigzExport;
    // Below 1 means the export here was faster: 2 s against zip's 5 s gives 0.4.
    state.counters["export_ratio"] = ourExport / zipExport;
    state.counters["pigz_ratio"] = ourExport / pigzExport;
    state.counters["extract_ratio"] = ourExtract / unzipExtract;
    state.counters["media_mb"] = double(media.totalSize()) / megabyte;
    state.counters["archive_mb"] = double(sceneFileSize) / megabyte;
    state.counters["export_memory_mb"] = exportMemory;
    state.counters["extract_memory_mb"] = extractMemory;
}

void BM_SceneFileAgainstInfoZip(benchmark::State& state)
{
    // Static, so the media is written on the first call, before the timed loop, and only if this
    // benchmark is selected to run.
    static const MediaFolder media(MediaFolder::Kind::usualMix);
    compareWithInfoZip(state, media);
}
// A fixed count keeps the library from repeating these long passes to reach its minimum time.
BENCHMARK(BM_SceneFileAgainstInfoZip)->Iterations(1)->Unit(benchmark::kSecond);

// Targets on 8 cores: export_ratio and extract_ratio at most 0.5, pigz_ratio at most 1.0, both memory counters at
// most 64 MB.
void BM_LargeFilesAgainstInfoZip(benchmark::State& state)
{
    static const MediaFolder media(MediaFolder::Kind::threeLargeFiles);
    compareWithInfoZip(state, media);
}
BENCHMARK(BM_LargeFilesAgainstInfoZip)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv)
{
    // Created before the benchmarks and alive until they end, since they run QProcess; no GUI
    // application is needed here.
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
