#pragma once

#include <QByteArray>

#include <functional>
#include <optional>

namespace velkaro::inline_command {

// Splits the host's byte stream into lines at LF. A line that fills the buffer (a scene of many
// megabytes) is handed over without being copied; only the bytes read after it are. A line longer than
// the maximum is dropped as it arrives, so memory stays bounded whatever comes.
class LineReader {
public:
    // Reads up to capacity bytes into `into`; 0 at the end of input, negative on an error (also the end).
    using Source = std::function<qsizetype(char* into, qsizetype capacity)>;
    // A blocking file descriptor, read with interrupted reads retried.
    static Source fileDescriptor(int fd);

    // maximumLength: the bytes a line may have before its LF (a CR among them).
    LineReader(Source source, qsizetype maximumLength);

    // The next line without its line end (LF, or CR LF); none at the end of input. Bytes after the last
    // LF still make a line.
    std::optional<QByteArray> next();

private:
    void fill();
    QByteArray take(qsizetype end, qsizetype next);

    Source source_;
    qsizetype maximumLength_;
    QByteArray buffer_;
    qsizetype start_ = 0;    // where the next line begins
    qsizetype scanned_ = 0;  // no LF before this
    bool ended_ = false;
    bool dropping_ = false;  // the buffer holds the rest of a line too long to keep
};

}  // namespace velkaro::inline_command
