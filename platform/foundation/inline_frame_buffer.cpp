/*
 * Passes images between processes through a memory-mapped file made of a header page and rows of
 * pixels. create() makes, locks, reserves and maps the file for a writer, while open() maps an
 * existing one read-only; the object then owns descriptor and mapping. writeFrame() and
 * writeChanges() fit the image to the size in the header and hand it to publish(), which brackets
 * its copying with an odd and then an even sequence number. readFrame() checks the header, copies
 * the pixels and compares the sequence again, so a reader takes no lock.
 */
#include "platform/foundation/inline_frame_buffer.h"

#include "platform/foundation/private_folder.h"

#include <QFile>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace foundation {

namespace {

// Byte offsets of the header fields.
constexpr std::size_t versionOffset = 4;
constexpr std::size_t widthOffset = 8;
constexpr std::size_t heightOffset = 12;
constexpr std::size_t strideOffset = 16;
constexpr std::size_t formatOffset = 20;
constexpr std::size_t sequenceOffset = 24;
constexpr std::size_t damageOffset = 32;

// Assembles the value byte by byte from the highest down, so it needs no alignment and gives the
// same number on any machine: bytes 06 00 00 00 read as 6.
std::uint32_t readU32(const unsigned char* base, std::size_t offset) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = (value << 8) | base[offset + i];
    return value;
}

void writeU32(unsigned char* base, std::size_t offset, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) base[offset + i] = static_cast<unsigned char>(value >> (8 * i));
}

// The sequence is the only field both sides touch while the other runs; it is 8-aligned.
std::atomic_ref<std::uint64_t> sequenceOf(unsigned char* base) {
    // mmap returns page-aligned memory, so offset 24 keeps the 8-byte alignment that atomic_ref
    // requires; moving the field must preserve that.
    return std::atomic_ref<std::uint64_t>(*reinterpret_cast<std::uint64_t*>(base + sequenceOffset));
}

QString errnoText() { return QString::fromLocal8Bit(std::strerror(errno)); }

}  // namespace

InlineFrameBuffer::InlineFrameBuffer(int fd, bool writable) : fd_(fd), writable_(writable) {}

// Closing the descriptor also gives up the writer's flock, after which removeIfAbandoned() may
// take the file.
InlineFrameBuffer::~InlineFrameBuffer() {
    if (map_) ::munmap(map_, mapSize_);
    if (fd_ >= 0) ::close(fd_);
}

std::expected<QString, FrameBufferError> InlineFrameBuffer::folder() {
    auto found = privateRuntimeFolder(QStringLiteral("velkaro"));
    if (!found) return std::unexpected(FrameBufferError{found.error().message});
    return *found;
}

QString InlineFrameBuffer::fileName(std::uint32_t context) {
    return QStringLiteral("inline-%1.frame").arg(context);
}

std::optional<std::uint32_t> InlineFrameBuffer::contextOfFileName(const QString& name) {
    static const QString prefix = QStringLiteral("inline-"), suffix = QStringLiteral(".frame");
    // The prefix holds no '.', so prefix and suffix cannot overlap in a short name and the length
    // sliced out below is never negative.
    if (!name.startsWith(prefix) || !name.endsWith(suffix)) return std::nullopt;
    const QStringView digits = QStringView(name).sliced(prefix.size(), name.size() - prefix.size() - suffix.size());
    bool ok = false;
    const uint context = digits.toUInt(&ok);
    // Formatting the number again accepts one spelling per context: "inline-007.frame" parses as 7
    // but gives back "inline-7.frame", so it is refused.
    if (!ok || fileName(context) != name) return std::nullopt;
    return context;
}

bool InlineFrameBuffer::removeIfAbandoned(const QString& path) {
    const QByteArray encoded = QFile::encodeName(path);
    // O_NONBLOCK keeps the open from hanging on a FIFO of that name; the S_ISREG test then turns
    // it away.
    const int fd = ::open(encoded.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    struct stat info {};
    // Only this user's own regular files; a writer holds its file locked for as long as it lives, and a
    // writer that finds its new file locked gives it up, so the lock held here is never a living one's.
    const bool abandoned = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::getuid() &&
                           ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::unlink(encoded.constData()) == 0;
    ::close(fd);
    return abandoned;
}

// Drops the old mapping before making the new one, so pointers into it die here. On failure map_
// stays null and mapSize_ 0, which header() and both write methods take as having no buffer.
bool InlineFrameBuffer::remap(std::size_t size) {
    if (map_) ::munmap(map_, mapSize_);
    map_ = nullptr;
    mapSize_ = 0;
    void* mapped = ::mmap(nullptr, size, writable_ ? PROT_READ | PROT_WRITE : PROT_READ, MAP_SHARED, fd_, 0);
    if (mapped == MAP_FAILED) return false;
    map_ = static_cast<unsigned char*>(mapped);
    mapSize_ = size;
    return true;
}

std::expected<std::unique_ptr<InlineFrameBuffer>, FrameBufferError> InlineFrameBuffer::create(const QString& path,
                                                                                              int width, int height) {
    // The limit also bounds the sums below: 8192 x 8192 pixels need 268435456 bytes plus the
    // header page, and the stride fits 32 bits.
    if (width <= 0 || height <= 0 || width > int(maximumSide) || height > int(maximumSide))
        return std::unexpected(FrameBufferError{QStringLiteral("frame size %1x%2 refused").arg(width).arg(height)});
    // O_EXCL makes creation fail if the name exists at all, so a writer cannot share a file with
    // another one.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return std::unexpected(FrameBufferError{QStringLiteral("cannot create %1: %2").arg(path, errnoText())});
    // From here the object owns fd, so each early return closes it. The constructor is private,
    // which rules out make_unique.
    std::unique_ptr<InlineFrameBuffer> buffer(new InlineFrameBuffer(fd, true));
    // Held until the writer goes: a file nobody holds was left by a writer that died. Taken already, a
    // sweep is removing the file.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
        return std::unexpected(FrameBufferError{QStringLiteral("cannot lock %1: %2").arg(path, errnoText())});
    const std::uint32_t stride = std::uint32_t(width) * 4;
    // For 6x4 pixels the stride is 24 and the size 4096 + 24 * 4 = 4192 bytes.
    const std::size_t size = pixelOffset + std::size_t(stride) * std::size_t(height);
    // The blocks are taken now: a sparse file on a full folder would fault (SIGBUS) at the first frame.
    if (const int failed = ::posix_fallocate(fd, 0, off_t(size)); failed != 0) {
        ::unlink(QFile::encodeName(path).constData());
        // posix_fallocate returns its error number and does not set errno, hence strerror(failed)
        // in place of errnoText().
        return std::unexpected(FrameBufferError{QStringLiteral("cannot reserve %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(failed)))});
    }
    if (!buffer->remap(size)) {
        ::unlink(QFile::encodeName(path).constData());
        return std::unexpected(FrameBufferError{QStringLiteral("cannot map %1: %2").arg(path, errnoText())});
    }
    std::memcpy(buffer->map_, magic, 4);
    writeU32(buffer->map_, versionOffset, version);
    writeU32(buffer->map_, widthOffset, std::uint32_t(width));
    writeU32(buffer->map_, heightOffset, std::uint32_t(height));
    writeU32(buffer->map_, strideOffset, stride);
    writeU32(buffer->map_, formatOffset, premultipliedBGRA);
    // Sequence 0 is even but stands for no frame yet: a reader that starts with after = 0 gets
    // nothing until the first publish() makes it 2.
    sequenceOf(buffer->map_).store(0, std::memory_order_release);
    return buffer;
}

// Takes the target size from the mapped header, so map_ must not be null. Scaling ignores the
// aspect ratio, since the result has to fill the buffer exactly.
QImage InlineFrameBuffer::fitted(const QImage& image) const {
    const int width = int(readU32(map_, widthOffset));
    const int height = int(readU32(map_, heightOffset));
    QImage frame = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (frame.width() != width || frame.height() != height)
        frame = frame.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return frame;
}

// Expects a writable mapping and a frame already passed through fitted(), as whole rows of the
// header's width are copied from it. Rows outside first to last keep what the previous frame left
// there.
void InlineFrameBuffer::publish(const QImage& frame, int first, int last, const QRect& damage) {
    const std::uint32_t width = readU32(map_, widthOffset);
    const std::uint32_t height = readU32(map_, heightOffset);
    const std::uint32_t stride = readU32(map_, strideOffset);
    auto sequence = sequenceOf(map_);
    // A sequence of 2 becomes 3 during the copy and 4 afterwards. One that is already odd keeps
    // its value here, so the final store still ends on an even number.
    const std::uint64_t start = sequence.load(std::memory_order_relaxed) | 1;  // odd: being written
    sequence.store(start, std::memory_order_release);
    for (int row = first; row <= last; ++row)
        std::memcpy(map_ + pixelOffset + std::size_t(row) * stride, frame.constScanLine(row), std::size_t(width) * 4);
    // Damage that misses the frame altogether becomes an empty rectangle, stored as four zeros.
    const QRect clipped = damage.intersected(QRect(0, 0, int(width), int(height)));
    writeU32(map_, damageOffset, std::uint32_t(clipped.x()));
    writeU32(map_, damageOffset + 4, std::uint32_t(clipped.y()));
    writeU32(map_, damageOffset + 8, std::uint32_t(clipped.width()));
    writeU32(map_, damageOffset + 12, std::uint32_t(clipped.height()));
    sequence.store(start + 1, std::memory_order_release);
}

void InlineFrameBuffer::writeFrame(const QImage& image, const QRect& damage) {
    if (!writable_ || !map_) return;
    const QImage frame = fitted(image);
    publish(frame, 0, frame.height() - 1, damage);
}

// Narrows the repainted area from above and below to the first and last differing rows, then
// publishes everything between them, equal rows included.
QRect InlineFrameBuffer::writeChanges(const QImage& image, const QRect& repainted) {
    if (!writable_ || !map_) return {};
    const QImage frame = fitted(image);
    const QRect area = repainted & frame.rect();
    // Returning before publish() leaves the sequence alone, so readers see no new frame.
    if (area.isEmpty()) return {};
    const std::size_t stride = readU32(map_, strideOffset);
    const std::size_t rowBytes = std::size_t(frame.width()) * 4;
    // Compares full rows, padding excluded; publish() copies the same full width.
    const auto differs = [&](int row) {
        return std::memcmp(map_ + pixelOffset + std::size_t(row) * stride, frame.constScanLine(row), rowBytes) != 0;
    };
    // With a 6x4 frame fully repainted and changes in rows 1 and 2, top stops at 1 and bottom at
    // 2, giving damage (0, 1, 6, 2). If no row differs, top runs past bottom.
    int top = area.top();
    int bottom = area.bottom();
    while (top <= bottom && !differs(top)) ++top;
    while (bottom > top && !differs(bottom)) --bottom;
    if (top > bottom) return {};
    const QRect damage(area.left(), top, area.width(), bottom - top + 1);
    publish(frame, top, bottom, damage);
    return damage;
}

std::expected<std::unique_ptr<InlineFrameBuffer>, FrameBufferError> InlineFrameBuffer::open(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return std::unexpected(FrameBufferError{QStringLiteral("cannot open %1: %2").arg(path, errnoText())});
    std::unique_ptr<InlineFrameBuffer> buffer(new InlineFrameBuffer(fd, false));
    struct stat info {};
    // Checked on the open descriptor, not on the path, so the answer concerns the very file that
    // gets mapped.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid())
        return std::unexpected(FrameBufferError{QStringLiteral("%1 is not a frame buffer of this user").arg(path)});
    // A file without a full header page is refused; the header's content is left for header() to
    // judge at each read.
    if (std::size_t(info.st_size) < pixelOffset || !buffer->remap(std::size_t(info.st_size)))
        return std::unexpected(FrameBufferError{QStringLiteral("%1 is too short").arg(path)});
    return buffer;
}

// Nothing in the file is taken on trust: sizes are bounded first, so that the products after them
// cannot overflow, and the last row must end inside the mapping.
std::optional<InlineFrameBuffer::Header> InlineFrameBuffer::header() const {
    if (!map_ || mapSize_ < pixelOffset || std::memcmp(map_, magic, 4) != 0) return std::nullopt;
    if (readU32(map_, versionOffset) != version || readU32(map_, formatOffset) != premultipliedBGRA) return std::nullopt;
    Header header;
    header.width = readU32(map_, widthOffset);
    header.height = readU32(map_, heightOffset);
    header.stride = readU32(map_, strideOffset);
    header.pixelFormat = premultipliedBGRA;
    header.sequence = sequenceOf(map_).load(std::memory_order_acquire);
    if (header.width == 0 || header.height == 0 || header.width > maximumSide || header.height > maximumSide ||
        header.stride < header.width * 4 || header.stride > maximumSide * 8)
        return std::nullopt;
    if (pixelOffset + std::size_t(header.stride) * header.height > mapSize_) return std::nullopt;
    // Clearing the top bit keeps each number within a non-negative int, whatever the file holds.
    header.damage = QRect(int(readU32(map_, damageOffset) & 0x7fffffff), int(readU32(map_, damageOffset + 4) & 0x7fffffff),
                          int(readU32(map_, damageOffset + 8) & 0x7fffffff),
                          int(readU32(map_, damageOffset + 12) & 0x7fffffff));
    return header;
}

std::optional<std::pair<QImage, InlineFrameBuffer::Header>> InlineFrameBuffer::readFrame(std::uint64_t after) {
    // The writer may have grown the file for a larger frame since it was mapped.
    struct stat info {};
    if (::fstat(fd_, &info) == 0 && std::size_t(info.st_size) != mapSize_ && std::size_t(info.st_size) >= pixelOffset)
        remap(std::size_t(info.st_size));
    auto before = header();
    // An odd sequence means a write is under way. Equality, not order, is tested against after, so
    // any other even number counts as new.
    if (!before || (before->sequence & 1) != 0 || before->sequence == after) return std::nullopt;
    QImage image(int(before->width), int(before->height), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return std::nullopt;
    // Copies row by row because the file's stride and the image's own line length may differ.
    for (std::uint32_t row = 0; row < before->height; ++row)
        std::memcpy(image.scanLine(int(row)), map_ + pixelOffset + std::size_t(row) * before->stride,
                    std::size_t(before->width) * 4);
    // A frame started while copying leaves a torn copy: drop it, the next poll gets it whole.
    if (sequenceOf(map_).load(std::memory_order_acquire) != before->sequence) return std::nullopt;
    return std::make_pair(std::move(image), *before);
}

}  // namespace foundation
