/*
 * Runs a writer and a reader on the same file inside one process and checks what crosses between
 * them: pixels, damage, sequence numbers and the raw header bytes. Further tests patch single
 * header fields, limit the space for the file, or put links and short files where a buffer is
 * expected, and look for a refusal. The last test covers the private runtime folder. File paths
 * lie in temporary folders that go with the test.
 */
#include "platform/foundation/inline_frame_buffer.h"
#include "platform/foundation/private_folder.h"
#include "testsupport/file_size_limit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace foundation {
namespace {

QImage filled(int width, int height, QRgb colour) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return image;
}

TEST(InlineFrameBufferTest, WrittenFrameReadsBackWithHeaderAndGrowingSequence) {
    QTemporaryDir dir;
    // The largest 32-bit context shows that the name is built from an unsigned number.
    const QString path = dir.filePath(InlineFrameBuffer::fileName(4294967295u));
    EXPECT_TRUE(path.endsWith(QStringLiteral("inline-4294967295.frame")));
    auto writer = InlineFrameBuffer::create(path, 6, 4);
    ASSERT_TRUE(writer) << writer.error().message.toStdString();
    auto reader = InlineFrameBuffer::open(path);
    ASSERT_TRUE(reader);
    // The file is complete but its sequence is still 0, equal to the value passed as already seen.
    EXPECT_FALSE((*reader)->readFrame(0)) << "no frame before the first write";

    (*writer)->writeFrame(filled(6, 4, qRgb(255, 0, 0)), QRect(1, 1, 2, 2));
    auto first = (*reader)->readFrame(0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->second.sequence, 2u);
    // Six pixels of four bytes each, with no padding.
    EXPECT_EQ(first->second.stride, 24u);
    EXPECT_EQ(first->second.damage, QRect(1, 1, 2, 2));
    EXPECT_EQ(first->first.pixel(5, 3), qRgb(255, 0, 0));
    EXPECT_FALSE((*reader)->readFrame(2)) << "an unchanged sequence gives no new frame";

    (*writer)->writeFrame(filled(6, 4, qRgb(0, 0, 255)), QRect(0, 0, 99, 99));
    auto second = (*reader)->readFrame(2);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->second.sequence, 4u);
    EXPECT_EQ(second->second.damage, QRect(0, 0, 6, 4)) << "damage is clipped to the frame";
    EXPECT_EQ(second->first.pixel(0, 0), qRgb(0, 0, 255));

    // The header bytes as a reader in another program sees them.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_EQ(bytes.left(4), QByteArray("VKFB"));
    // The header page of 4096 bytes plus four rows of 24.
    EXPECT_EQ(bytes.size(), 4096 + 24 * 4);
    EXPECT_EQ(quint8(bytes[8]), 6);
    EXPECT_EQ(quint8(bytes[20]), 1) << "premultiplied BGRA";
}

// Only rows that differ from the frame in the buffer are written; an unchanged frame is none.
TEST(InlineFrameBufferTest, ChangesWriteOnlyTheRowsThatDiffer) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("f.frame"));
    auto writer = InlineFrameBuffer::create(path, 6, 4);
    ASSERT_TRUE(writer);
    auto reader = InlineFrameBuffer::open(path);
    ASSERT_TRUE(reader);
    QImage frame = filled(6, 4, qRgb(255, 0, 0));
    (*writer)->writeFrame(frame, frame.rect());
    // The same image again must leave the sequence at 2, as the next check confirms through the
    // header.
    EXPECT_EQ((*writer)->writeChanges(frame, frame.rect()), QRect());
    EXPECT_EQ((*reader)->header()->sequence, 2u);

    // One pixel in row 1 and one in row 2, in different columns: the damage is trimmed by rows
    // while its width stays that of the repainted area.
    frame.setPixel(4, 1, qRgb(0, 0, 255));
    frame.setPixel(0, 2, qRgb(0, 255, 0));
    // The area is taller than the frame, so this also covers the clipping to four rows.
    EXPECT_EQ((*writer)->writeChanges(frame, QRect(0, 0, 6, 99)), QRect(0, 1, 6, 2));
    auto changed = (*reader)->readFrame(2);
    ASSERT_TRUE(changed);
    EXPECT_EQ(changed->second.sequence, 4u);
    EXPECT_EQ(changed->second.damage, QRect(0, 1, 6, 2));
    EXPECT_TRUE(changed->first == frame);

    // Outside what was repainted nothing is looked at.
    frame.setPixel(0, 3, qRgb(0, 0, 255));
    // The changed pixel is in row 3, while the area ends with row 2.
    EXPECT_EQ((*writer)->writeChanges(frame, QRect(0, 0, 6, 3)), QRect());
    EXPECT_FALSE((*reader)->readFrame(4));
}

// Damaged or hostile files: a reader answers no frame, never reads past the file.
TEST(InlineFrameBufferTest, DamagedHeadersAndTornFramesGiveNoFrame) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("f.frame"));
    auto writer = InlineFrameBuffer::create(path, 4, 4);
    ASSERT_TRUE(writer);
    (*writer)->writeFrame(filled(4, 4, qRgb(1, 2, 3)), QRect(0, 0, 4, 4));

    // One patch: bytes written at an offset of an otherwise valid file.
    struct Case {
        const char* name;
        qint64 offset;
        QByteArray bytes;
    };
    // Numbers are little-endian. The height 00 10 00 00 is 4096, within the limit of 8192, so it
    // is the size check that refuses it: 4096 + 16 * 4096 = 69632 bytes against a file of 4160.
    const Case cases[] = {
        {"odd sequence (frame being written)", 24, QByteArray::fromHex("0300000000000000")},
        {"height beyond the file", 12, QByteArray::fromHex("00100000")},
        {"width beyond the limit", 8, QByteArray::fromHex("ffffffff")},
        {"stride shorter than a row", 16, QByteArray::fromHex("04000000")},
        {"wrong magic", 0, QByteArray("VKFX")},
        {"unknown pixel format", 20, QByteArray::fromHex("02000000")},
    };
    for (const Case& c : cases) {
        // create() refuses an existing name, so the file goes first. Each case starts from a fresh
        // valid frame and carries no damage over from the one before.
        QFile::remove(path);
        writer = InlineFrameBuffer::create(path, 4, 4);
        ASSERT_TRUE(writer);
        (*writer)->writeFrame(filled(4, 4, qRgb(1, 2, 3)), QRect(0, 0, 4, 4));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.seek(c.offset);
        file.write(c.bytes);
        file.close();
        // Opening succeeds even for damaged headers, because open() checks type, owner and length;
        // the refusal comes from readFrame().
        auto reader = InlineFrameBuffer::open(path);
        ASSERT_TRUE(reader);
        EXPECT_FALSE((*reader)->readFrame(0)) << c.name;
    }
}

// A folder too full for the frames: the writer says so and leaves no file behind, instead of a sparse
// file whose first frame faults.
TEST(InlineFrameBufferTest, AFrameFileThatDoesNotFitIsAnErrorAndLeavesNothing) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("full.frame"));
    {
        // The frame needs 4096 + 4000 * 1000 = 4004096 bytes, far above this limit of 65536. The
        // limit must end with the block, since the same size is created again below.
        const testsupport::ScopedFileSizeLimit full(64 * 1024);
        const auto writer = InlineFrameBuffer::create(path, 1000, 1000);
        ASSERT_FALSE(writer);
        EXPECT_TRUE(writer.error().message.startsWith(QStringLiteral("cannot reserve"))) << writer.error().message.toStdString();
    }
    EXPECT_FALSE(QFile::exists(path));
    const auto fits = InlineFrameBuffer::create(path, 1000, 1000);
    ASSERT_TRUE(fits);
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
    // st_blocks counts units of 512 bytes actually allocated, so a sparse file of the right length
    // would fail here.
    EXPECT_GE(qint64(info.st_blocks) * 512, qint64(InlineFrameBuffer::pixelOffset) + 4000 * 1000);
}

TEST(InlineFrameBufferTest, LinksShortFilesAndExistingFilesAreRefused) {
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("target"));
    const QString link = dir.filePath(QStringLiteral("link.frame"));
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Longer than the header page, so the reader's refusal of the link cannot come from the length
    // check.
    file.write(QByteArray(8192, 0));
    file.close();
    ASSERT_TRUE(QFile::link(target, link));
    EXPECT_FALSE(InlineFrameBuffer::open(link)) << "a reader never follows a link";
    EXPECT_FALSE(InlineFrameBuffer::create(link, 2, 2)) << "a writer never writes through a link";
    EXPECT_FALSE(InlineFrameBuffer::create(target, 2, 2)) << "a writer never reuses a file";
    // A side above 8192 is refused before any file is created.
    EXPECT_FALSE(InlineFrameBuffer::create(dir.filePath(QStringLiteral("big")), 100000, 2));

    const QString shortFile = dir.filePath(QStringLiteral("short.frame"));
    QFile small(shortFile);
    ASSERT_TRUE(small.open(QIODevice::WriteOnly));
    // The magic is right, but four bytes are less than the header page.
    small.write("VKFB");
    small.close();
    EXPECT_FALSE(InlineFrameBuffer::open(shortFile));
}

TEST(PrivateFolderTest, FolderIsPrivateAndALinkInItsPlaceIsRefused) {
    QTemporaryDir runtime;
    // The variable belongs to the whole process, so it is set before the folder is asked for and
    // removed at the end.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    auto folder = privateRuntimeFolder(QStringLiteral("velkaro"));
    ASSERT_TRUE(folder) << folder.error().message.toStdString();
    EXPECT_EQ(*folder, runtime.filePath(QStringLiteral("velkaro")));
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(*folder).constData(), &info), 0);
    // The mask leaves the permission bits: full access for the owner, none for group and others.
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    QTemporaryDir elsewhere;
    ASSERT_TRUE(QFile::link(elsewhere.path(), runtime.filePath(QStringLiteral("linked"))));
    // The link leads to a real, usable folder, so the refusal is due to the link itself.
    EXPECT_FALSE(privateRuntimeFolder(QStringLiteral("linked")));
    qunsetenv("XDG_RUNTIME_DIR");
}

}  // namespace
}  // namespace foundation
