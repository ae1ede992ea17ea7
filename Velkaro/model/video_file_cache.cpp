/*
 * Opens videos and takes their first and last pictures, sharing the work while a scope lives. The
 * shared store holds one entry per path; whoever finds it unstarted does the read, and the others
 * wait on its future. Files asked for ahead go through a queue that detached reader threads empty.
 * One mutex guards the counts, the map and the queue, and is released during each read. Calibrated
 * opens, and opens outside a scope, bypass the store.
 */
#include "Velkaro/model/video_file_cache.h"

#include "Velkaro/model/reads_together.h"

#include <QUrl>

#include <condition_variable>
#include <deque>
#include <future>
#include <map>
#include <mutex>
#include <thread>

namespace velkaro {

namespace {

using Opened = std::shared_ptr<const VideoFileCache>;

Opened openFile(const QString& path, const CalibrationContext& context) {
    auto asset = media::VideoAsset::open(QUrl::fromLocalFile(path));
    if (!asset || !asset->isPlayable()) return nullptr;
    auto video = std::make_shared<VideoFileCache>();
    video->asset = std::move(asset);
    video->loadFrames(context);
    return video;
}

// One file of the scope: opened by whoever comes first, a background read or a caller; the others wait.
struct ScopedFile {
    std::shared_ptr<std::promise<Opened>> promise = std::make_shared<std::promise<Opened>>();
    std::shared_future<Opened> result = promise->get_future().share();
    bool started = false;
};

struct Store {
    std::mutex mutex;
    std::condition_variable readerEnded;
    int scopes = 0;
    std::map<QString, ScopedFile> files;
    // Files asked for ahead and not yet started, in the order asked.
    std::deque<QString> ahead;
    // Reader threads started and not yet finished. They are detached, so this count, not a join,
    // tells when they have ended.
    int readers = 0;
};

Store& store() {
    static Store shared;
    return shared;
}

// Opens the file of a scope entry not yet started; the lock is held on entry and on return.
Opened openAsFirst(std::unique_lock<std::mutex>& lock, ScopedFile& file, const QString& path) {
    file.started = true;
    // The copy keeps the promise alive if the last scope clears the entry during the read; file
    // must not be touched once the lock is released.
    const auto promise = file.promise;
    lock.unlock();
    Opened opened = openFile(path, CalibrationContext{});
    // A failed open is published as null too, so waiters wake and the file is not tried again
    // within the scope.
    promise->set_value(opened);
    lock.lock();
    return opened;
}

void readAhead() {
    auto& shared = store();
    std::unique_lock lock(shared.mutex);
    while (!shared.ahead.empty()) {
        const QString path = shared.ahead.front();
        shared.ahead.pop_front();
        const auto found = shared.files.find(path);
        // A caller may have started this file since it was queued; reading it again would set its
        // promise twice.
        if (found != shared.files.end() && !found->second.started) openAsFirst(lock, found->second, path);
    }
    --shared.readers;
    shared.readerEnded.notify_all();
}

}  // namespace

VideoFileCache::Scope::Scope() {
    const std::lock_guard lock(store().mutex);
    ++store().scopes;
}

VideoFileCache::Scope::~Scope() {
    auto& shared = store();
    std::unique_lock lock(shared.mutex);
    // Scopes may overlap: with two alive, the first to end leaves the entries for the other.
    if (--shared.scopes > 0) return;
    // Files nobody came for are not read any more; the reads under way end on their own time limit.
    shared.ahead.clear();
    // The wait gives up the mutex, which the readers need in order to count themselves out.
    shared.readerEnded.wait(lock, [&] { return shared.readers == 0; });
    shared.files.clear();
}

std::shared_ptr<const VideoFileCache> VideoFileCache::open(const QString& path, const CalibrationContext& context) {
    // A calibrated picture is the caller's own.
    if (context.calibration.enabled) return openFile(path, context);
    auto& shared = store();
    std::unique_lock lock(shared.mutex);
    if (shared.scopes == 0) {
        lock.unlock();
        return openFile(path, context);
    }
    auto& file = shared.files[path];
    // A file still queued by openAhead is read here at once instead of waiting its turn.
    if (!file.started) return openAsFirst(lock, file, path);
    // Copied under the lock, then waited on without it, so other files can be opened meanwhile.
    const auto result = file.result;
    lock.unlock();
    return result.get();
}

std::vector<std::shared_ptr<const VideoFileCache>> VideoFileCache::openEach(const QStringList& paths,
                                                                             const CalibrationContext& context) {
    std::vector<Opened> opened(std::size_t(paths.size()));
    // Each call fills only its own slot, so the order of paths holds whichever read ends first.
    readTogether(opened.size(), [&](std::size_t index) { opened[index] = open(paths[qsizetype(index)], context); });
    // Later videos move up, so an index here need not match the one in paths.
    std::erase(opened, nullptr);
    return opened;
}

void VideoFileCache::openAhead(const QStringList& paths) {
    auto& shared = store();
    const std::lock_guard lock(shared.mutex);
    if (shared.scopes == 0) return;
    for (const QString& path : paths) {
        // A path already known, whether queued, under way or done, is not queued again.
        if (shared.files.try_emplace(path).second) shared.ahead.push_back(path);
    }
    // At most one new reader per queued file, within the limit; readers already running also take
    // from the queue.
    for (auto waiting = qsizetype(shared.ahead.size()); shared.readers < mediaReadsAtOnce && waiting > 0; --waiting) {
        ++shared.readers;
        std::thread(readAhead).detach();
    }
}

void VideoFileCache::loadFrames(const CalibrationContext& context) {
    if (!asset) return;
    const auto calibrationFilter = imaging::makeCalibrationFilter(context.calibration);
    const auto takeFrame = [&](double seconds) -> std::optional<QImage> {
        auto frame = asset->frameAt(seconds);
        if (frame && calibrationFilter) return calibrationFilter->apply(*frame);
        return frame;
    };
    auto first = takeFrame(0);
    if (!first) return;
    firstImage = std::move(first);
    if (auto last = takeFrame(asset->duration())) lastImage = std::move(last);
}

}  // namespace velkaro
