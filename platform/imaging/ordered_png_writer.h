#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <expected>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace imaging {

// Writes a sequence of pictures as PNG files: encoded on worker threads at a fast level, the files written in
// the order the pictures came, so that one seen on disk has all of its predecessors. At most `window`
// pictures wait at a time (by default one more than the threads), which bounds the memory held. After a
// failure no further file is written.
class OrderedPngWriter {
public:
    static constexpr int compressionLevel = 1;

    explicit OrderedPngWriter(std::size_t threadCount = defaultThreadCount(), std::size_t window = 0);
    ~OrderedPngWriter();  // waits for every picture queued
    OrderedPngWriter(const OrderedPngWriter&) = delete;
    OrderedPngWriter& operator=(const OrderedPngWriter&) = delete;

    // Queues the picture for `path`, waiting while the window is full; the error of an earlier picture, if any.
    std::expected<void, QString> write(const QString& path, QImage image);
    // Waits until every picture queued is written; the first error.
    std::expected<void, QString> finish();

    static std::size_t defaultThreadCount();

private:
    struct Job {
        std::size_t index;
        QString path;
        QImage image;
    };
    struct Encoded {
        QString path;
        QByteArray bytes;
    };

    void runWorker();
    // Writes the encoded files that are next in order; called with the lock held, which it gives up meanwhile.
    void writeReady(std::unique_lock<std::mutex>& lock);

    std::size_t window_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> queue_;
    std::map<std::size_t, Encoded> encoded_;
    std::size_t queued_ = 0;
    std::size_t written_ = 0;
    bool writing_ = false;
    bool stopping_ = false;
    QString error_;
    std::vector<std::jthread> threads_;
};

}  // namespace imaging
