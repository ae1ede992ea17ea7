#pragma once

#include "scenefile/zip.h"

#include <QFile>
#include <QIODevice>

namespace scenefile {

// The zip archive at a location, as a random-access device of its own: positions count from the archive's first
// byte and scrambled bytes come out plain. It lets the zip reader work on a scene file in place, without an
// unscrambled copy.
class ArchiveDevice : public QIODevice {
public:
    explicit ArchiveDevice(const ArchiveLocation& location);

    bool open(OpenMode mode) override;
    void close() override;
    bool isSequential() const override { return false; }
    qint64 size() const override;
    bool seek(qint64 position) override;

    // Unscrambles bytes read from the location in place.
    static void unscramble(const ArchiveLocation& location, char* bytes, qint64 length);

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    ArchiveLocation location_;
    QFile file_;
};

}  // namespace scenefile
