#include "scenefile/write_behind_file.h"

#include "testsupport/file_size_limit.h"
#include "testsupport/temp_folder.h"

#include <gtest/gtest.h>

#include <QFile>

#include <thread>

namespace scenefile {
namespace {

QByteArray chunk(int number, qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype index = 0; index < size; ++index)
        bytes[index] = char(number * 31 + index);
    return bytes;
}

// Chunks past what may be queued at once, each prepared on the writing thread, land in order; the file is the
// caller's again after finish(), to seek and write over.
TEST(WriteBehindFile, ChunksLandInOrderPreparedOnTheWritingThreadAndTheFileIsTheCallersAfterFinish)
{
    testsupport::TempFolder folder;
    QFile file(folder.filePath(QStringLiteral("out.bin")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    QByteArray expected;
    std::thread::id preparedOn;
    qint64 reported = 0;
    {
        WriteBehindFile writer(
            file,
            [&](QByteArray& bytes) {
                preparedOn = std::this_thread::get_id();
                bytes[0] = 'P';
            },
            [&](qint64 bytes) { reported += bytes; });
        for (int number = 0; number < 40; ++number) {
            QByteArray bytes = chunk(number, 256 * 1024 + number);
            ASSERT_TRUE(writer.write(bytes));
            bytes[0] = 'P';
            expected += bytes;
        }
        ASSERT_TRUE(writer.finish());
        EXPECT_EQ(file.size(), expected.size());
        ASSERT_TRUE(file.seek(1));
        ASSERT_EQ(file.write("over"), 4);
        expected.replace(1, 4, "over");
        ASSERT_TRUE(writer.write(QByteArray("tail")));
        expected.replace(5, 4, "Pail");
        ASSERT_TRUE(writer.finish());
    }
    file.close();
    EXPECT_NE(preparedOn, std::this_thread::get_id());
    EXPECT_EQ(reported, expected.size() + 4) << "every chunk the writer wrote, the tail too";
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), expected);
}

// A write the system refuses fails finish() and every write after it, and nothing more reaches the file.
TEST(WriteBehindFile, AFailedWriteFailsWhatFollowsAndWritesNothingMore)
{
    testsupport::TempFolder folder;
    QFile file(folder.filePath(QStringLiteral("out.bin")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    testsupport::ScopedFileSizeLimit limit(100 * 1024);
    WriteBehindFile writer(file);
    bool refused = false;
    for (int number = 0; number < 64 && !refused; ++number)
        refused = !writer.write(chunk(number, 64 * 1024));
    EXPECT_FALSE(writer.finish());
    EXPECT_FALSE(writer.write(chunk(0, 10)));
    EXPECT_LE(file.size(), 100 * 1024);
}

}  // namespace
}  // namespace scenefile
