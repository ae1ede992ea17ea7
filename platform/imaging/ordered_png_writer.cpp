/*
 * Encodes pictures on worker threads while their files come out in queue order. A job moves from
 * queue_ to a worker, which encodes it without the lock and stores the bytes in encoded_ by index;
 * whichever worker has set writing_ then writes the files whose turn has come. One condition
 * variable serves callers waiting for room, finish() and idle workers, so changes are announced
 * with notify_all.
 */
#include "platform/imaging/ordered_png_writer.h"

#include "platform/imaging/png_encoding.h"

#include <QFile>

#include <algorithm>

namespace imaging {

// 8 hardware threads give 2 and 32 give 4; an unknown count, reported as 0, gives 1.
std::size_t OrderedPngWriter::defaultThreadCount() {
    // A frame encodes in well under a tenth of a second: a few threads keep up with any renderer, and each
    // picture waiting holds a whole frame.
    return std::clamp<std::size_t>(std::thread::hardware_concurrency() / 4, 1, 4);
}

OrderedPngWriter::OrderedPngWriter(std::size_t threadCount, std::size_t window)
    : window_(window > 0 ? window : std::max<std::size_t>(threadCount, 1) + 1) {
    for (std::size_t i = 0; i < std::max<std::size_t>(threadCount, 1); ++i) threads_.emplace_back([this] { runWorker(); });
}

OrderedPngWriter::~OrderedPngWriter() {
    (void)finish();
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    threads_.clear();
}

std::expected<void, QString> OrderedPngWriter::write(const QString& path, QImage image) {
    std::unique_lock lock(mutex_);
    // The difference also counts pictures being encoded or awaiting their turn, so one slow
    // picture can hold the caller back.
    changed_.wait(lock, [this] { return queued_ - written_ < window_ || !error_.isEmpty(); });
    if (!error_.isEmpty()) return std::unexpected(error_);
    queue_.push_back({queued_++, path, std::move(image)});
    lock.unlock();
    changed_.notify_all();
    return {};
}

std::expected<void, QString> OrderedPngWriter::finish() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return written_ == queued_; });
    if (!error_.isEmpty()) return std::unexpected(error_);
    return {};
}

void OrderedPngWriter::runWorker() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) return;
        Job job = std::move(queue_.front());
        queue_.pop_front();
        // After an error jobs still pass through, without bytes, so that written_ reaches queued_
        // and finish() can return.
        const bool skip = !error_.isEmpty();
        lock.unlock();
        QByteArray bytes = skip ? QByteArray() : encodePng(job.image, compressionLevel);
        job.image = QImage();
        lock.lock();
        if (!skip && bytes.isEmpty() && error_.isEmpty()) error_ = QStringLiteral("cannot encode ") + job.path;
        encoded_[job.index] = {std::move(job.path), std::move(bytes)};
        writeReady(lock);
    }
}

void OrderedPngWriter::writeReady(std::unique_lock<std::mutex>& lock) {
    if (writing_) return;  // the thread writing now takes this one in turn
    writing_ = true;
    // Stops at the first gap: with 0 written and 2 encoded, 2 stays until 1 arrives. The lookup is
    // repeated because other workers insert while the lock is released.
    for (auto next = encoded_.find(written_); next != encoded_.end(); next = encoded_.find(written_)) {
        Encoded file = std::move(next->second);
        encoded_.erase(next);
        const bool skip = !error_.isEmpty();
        lock.unlock();
        QString failure;
        if (!skip) {
            QFile out(file.path);
            if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(file.bytes) != file.bytes.size() || !out.flush()) {
                failure = QStringLiteral("cannot write ") + file.path + QStringLiteral(": ") + out.errorString();
            }
        }
        lock.lock();
        if (!failure.isEmpty() && error_.isEmpty()) error_ = failure;
        ++written_;
        changed_.notify_all();
    }
    // Cleared under the same hold of the lock as the failed lookup, so whoever stores the next
    // picture sees that nobody is writing.
    writing_ = false;
}

}  // namespace imaging
