#include "Velkaro/remote/inline_line_reader.h"

#include <cerrno>
#include <unistd.h>

namespace velkaro::inline_command {

namespace {

// As much as a large pipe holds; a scene line arrives in few reads.
constexpr qsizetype readSize = 1024 * 1024;
// Lines at least this long leave the buffer whole instead of being copied out of it.
constexpr qsizetype movedLineSize = 64 * 1024;

}  // namespace

LineReader::Source LineReader::fileDescriptor(int fd) {
    return [fd](char* into, qsizetype capacity) -> qsizetype {
        for (;;) {
            const ssize_t got = ::read(fd, into, std::size_t(capacity));
            if (got >= 0 || errno != EINTR) return got;
        }
    };
}

LineReader::LineReader(Source source, qsizetype maximumLength)
    : source_(std::move(source)), maximumLength_(maximumLength) {}

std::optional<QByteArray> LineReader::next() {
    for (;;) {
        if (const qsizetype end = buffer_.indexOf('\n', scanned_); end >= 0) {
            if (!dropping_ && end - start_ <= maximumLength_) return take(end, end + 1);
            dropping_ = false;
            start_ = scanned_ = end + 1;
            continue;
        }
        scanned_ = buffer_.size();
        if (buffer_.size() - start_ > maximumLength_) {
            // Too long already: what came of it goes, and so does the rest up to its LF.
            dropping_ = true;
            buffer_.clear();
            start_ = scanned_ = 0;
        }
        if (ended_) {
            if (dropping_ || start_ == buffer_.size()) return std::nullopt;
            return take(buffer_.size(), buffer_.size());
        }
        fill();
    }
}

void LineReader::fill() {
    if (start_ > 0) {
        buffer_.remove(0, start_);
        scanned_ -= start_;
        start_ = 0;
    }
    const qsizetype size = buffer_.size();
    // Grows by doubling, so a long line is moved a few times at most, and never far past the maximum.
    if (buffer_.capacity() - size < readSize)
        buffer_.reserve(std::max(std::min(2 * buffer_.capacity(), maximumLength_ + 1), size + readSize));
    buffer_.resize(size + readSize);
    const qsizetype got = source_(buffer_.data() + size, readSize);
    buffer_.resize(size + std::max<qsizetype>(got, 0));
    if (got <= 0) ended_ = true;
}

QByteArray LineReader::take(qsizetype end, qsizetype next) {
    qsizetype stop = end;
    if (stop > start_ && buffer_.at(stop - 1) == '\r') --stop;
    const qsizetype length = stop - start_;
    QByteArray line;
    if (length >= movedLineSize) {
        QByteArray rest = buffer_.sliced(next);
        line = std::move(buffer_);
        line.truncate(stop);
        if (start_ > 0) line.remove(0, start_);
        buffer_ = std::move(rest);
        start_ = 0;
        scanned_ = 0;
    } else {
        line = buffer_.sliced(start_, length);
        start_ = next;
        scanned_ = next;
    }
    return line;
}

}  // namespace velkaro::inline_command
