#pragma once

#include <QByteArray>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

class QFileDevice;

namespace scenefile {

// Writes to a file on a thread of its own, in the order given, so that the caller goes on with the next bytes
// while the system takes these. The caller leaves the file alone between write() and the next finish(). After a
// failed write nothing more is written, and the caller learns of it at its next write() or finish().
class WriteBehindFile {
public:
    // `prepare` runs on the writing thread on each chunk just before it is written; `written` after each write.
    WriteBehindFile(QFileDevice& file, std::function<void(QByteArray&)> prepare = {},
                    std::function<void(qint64 bytes)> written = {});
    // What is still queued is dropped: a file given up on need not be written to the end.
    ~WriteBehindFile();
    WriteBehindFile(const WriteBehindFile&) = delete;
    WriteBehindFile& operator=(const WriteBehindFile&) = delete;

    // Queues the bytes; waits while much is queued already. False once a write has failed.
    bool write(QByteArray bytes);
    // Waits until everything queued is written; false when a write failed. The file is the caller's again.
    bool finish();

private:
    void run(const std::stop_token& stop);

    QFileDevice& file_;
    std::function<void(QByteArray&)> prepare_;
    std::function<void(qint64)> written_;
    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::deque<QByteArray> queue_;
    qint64 queuedBytes_ = 0;  // queued or being written
    bool failed_ = false;
    std::jthread thread_;
};

}  // namespace scenefile
