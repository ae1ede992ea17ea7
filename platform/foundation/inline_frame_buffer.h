#pragma once

#include <QImage>
#include <QRect>
#include <QString>

#include <cstdint>
#include <expected>
#include <memory>
#include <optional>

namespace foundation {

struct FrameBufferError {
    QString message;  // one line
};

// The shared frame buffer through which an inline player child shows its screen to the
// authoring program: the file "inline-<context>.frame" in the player's private runtime folder.
// Layout (little-endian): "VKFB", version, width, height, stride, pixel format, sequence
// (odd while a frame is written, even when whole), damaged x, y, w, h; pixels from byte 4096.
// The writer is the child; the reader maps the file read-only and copies whole frames only.
class InlineFrameBuffer {
public:
    static constexpr char magic[4] = {'V', 'K', 'F', 'B'};
    static constexpr std::uint32_t version = 1;
    static constexpr std::uint32_t premultipliedBGRA = 1;
    static constexpr std::size_t headerSize = 64;
    static constexpr std::size_t pixelOffset = 4096;
    // Larger frames are refused as damaged input (a phone screen is far below this).
    static constexpr std::uint32_t maximumSide = 8192;

    struct Header {
        std::uint32_t width = 0;
        std::uint32_t height = 0;
        std::uint32_t stride = 0;
        std::uint32_t pixelFormat = 0;
        std::uint64_t sequence = 0;
        QRect damage;
    };

    ~InlineFrameBuffer();
    InlineFrameBuffer(const InlineFrameBuffer&) = delete;
    InlineFrameBuffer& operator=(const InlineFrameBuffer&) = delete;

    // The player's folder ("velkaro") and the file name a context number gives.
    static std::expected<QString, FrameBufferError> folder();
    static QString fileName(std::uint32_t context);
    // The context a frame file's name gives; none for any other name.
    static std::optional<std::uint32_t> contextOfFileName(const QString& name);
    // Removes a frame file of this user that no living writer holds (what a child that crashed or was
    // killed left behind); true when it did.
    static bool removeIfAbandoned(const QString& path);

    // Writer: a new file (never an existing one or a link) for frames of that pixel size, its space
    // reserved, held locked while the writer lives.
    static std::expected<std::unique_ptr<InlineFrameBuffer>, FrameBufferError> create(const QString& path, int width,
                                                                                      int height);
    // Copies the image (converted to premultiplied ARGB32 of the buffer's size) and the damage.
    void writeFrame(const QImage& image, const QRect& damage);
    // For a writer whose buffer holds its own last frame: of the repainted area, the rows that differ
    // from the buffer become the new frame's damage and only they are copied. The damage written; empty,
    // and no new frame, when nothing differs.
    QRect writeChanges(const QImage& image, const QRect& repainted);

    // Reader: maps an existing regular file of this user, without following links.
    static std::expected<std::unique_ptr<InlineFrameBuffer>, FrameBufferError> open(const QString& path);
    // The header as it reads now; none when it is not a valid header or does not fit the file.
    std::optional<Header> header() const;
    // A copy of the last whole frame when its sequence differs from `after`; none while a
    // frame is being written, when nothing changed, or when the header is not valid.
    std::optional<std::pair<QImage, Header>> readFrame(std::uint64_t after);

private:
    InlineFrameBuffer(int fd, bool writable);
    bool remap(std::size_t size);
    // The image as the buffer holds frames: premultiplied ARGB32 of its size.
    QImage fitted(const QImage& image) const;
    // Copies rows first to last of the fitted frame and publishes it with the damage.
    void publish(const QImage& frame, int first, int last, const QRect& damage);

    int fd_ = -1;
    bool writable_ = false;
    unsigned char* map_ = nullptr;
    std::size_t mapSize_ = 0;
};

}  // namespace foundation
