/*
 * Shifts positions by the location's offset on their way to the file, and unscrambles each block
 * read before handing it on.
 */
#include "scenefile/archive_device.h"

namespace scenefile {

ArchiveDevice::ArchiveDevice(const ArchiveLocation& location) : location_(location), file_(location.path) {}

bool ArchiveDevice::open(OpenMode mode)
{
    // ReadWrite contains the WriteOnly bit, so it is refused too.
    if ((mode & WriteOnly) || !file_.open(QIODevice::ReadOnly) || !file_.seek(location_.offset)) {
        file_.close();
        return false;
    }
    // Unbuffered: minizip seeks about and reads in blocks of its own.
    return QIODevice::open(ReadOnly | Unbuffered);
}

void ArchiveDevice::close()
{
    QIODevice::close();
    file_.close();
}

qint64 ArchiveDevice::size() const
{
    // An offset past the file's end gives 0, not a negative size.
    return std::max<qint64>(file_.size() - location_.offset, 0);
}

bool ArchiveDevice::seek(qint64 position)
{
    return position >= 0 && QIODevice::seek(position) && file_.seek(location_.offset + position);
}

qint64 ArchiveDevice::readData(char* data, qint64 maxSize)
{
    const qint64 count = file_.read(data, maxSize);
    if (count > 0)
        unscramble(location_, data, count);
    return count;
}

void ArchiveDevice::unscramble(const ArchiveLocation& location, char* bytes, qint64 length)
{
    if (!location.scramble)
        return;
    // No position is passed, so a read may start at any byte.
    scramble(bytes, length, *location.scramble);
}

}  // namespace scenefile
