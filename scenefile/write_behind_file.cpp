#include "scenefile/write_behind_file.h"

#include <QFileDevice>

namespace scenefile {

namespace {
// Enough to keep the system busy while the caller makes the next bytes; little beside what it holds anyway.
constexpr qint64 mostQueuedBytes = 4 * 1024 * 1024;
}  // namespace

WriteBehindFile::WriteBehindFile(QFileDevice& file, std::function<void(QByteArray&)> prepare,
                                 std::function<void(qint64)> written)
    : file_(file), prepare_(std::move(prepare)), written_(std::move(written)),
      thread_([this](const std::stop_token& stop) { run(stop); })
{
}

WriteBehindFile::~WriteBehindFile() = default;  // the thread is asked to stop and joined

bool WriteBehindFile::write(QByteArray bytes)
{
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return failed_ || queuedBytes_ < mostQueuedBytes; });
    if (failed_)
        return false;
    // Nothing to write: queued, it would keep finish() from telling an empty queue by its byte count.
    if (bytes.isEmpty())
        return true;
    queuedBytes_ += bytes.size();
    queue_.push_back(std::move(bytes));
    changed_.notify_all();
    return true;
}

bool WriteBehindFile::finish()
{
    std::unique_lock lock(mutex_);
    // The bytes being written count until they are written.
    changed_.wait(lock, [&] { return failed_ || queuedBytes_ == 0; });
    return !failed_;
}

void WriteBehindFile::run(const std::stop_token& stop)
{
    std::unique_lock lock(mutex_);
    for (;;) {
        if (!changed_.wait(lock, stop, [&] { return !queue_.empty(); }) || stop.stop_requested())
            return;
        QByteArray bytes = std::move(queue_.front());
        queue_.pop_front();
        lock.unlock();
        if (prepare_)
            prepare_(bytes);
        const bool whole = file_.write(bytes) == bytes.size();
        if (whole && written_)
            written_(bytes.size());
        lock.lock();
        queuedBytes_ -= bytes.size();
        if (!whole) {
            failed_ = true;
            queue_.clear();
            queuedBytes_ = 0;
        }
        changed_.notify_all();
    }
}

}  // namespace scenefile
