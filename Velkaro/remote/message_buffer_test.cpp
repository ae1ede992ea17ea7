#include "Velkaro/remote/message_buffer.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

constexpr qint64 mebibyte = 1 << 20;

// Bytes that differ from their neighbours, so a misplaced or lost chunk shows.
QByteArray pattern(qint64 size, int seed) {
    QByteArray bytes(size, Qt::Uninitialized);
    for (qint64 i = 0; i < size; ++i) bytes[i] = char((i * 131 + seed) % 251);
    return bytes;
}

TEST(MessageBufferTest, GrowsInPlaceAcrossHugePagesKeepingEveryByte) {
    MessageBuffer buffer(16 * mebibyte);
    EXPECT_TRUE(buffer.isEmpty());
    EXPECT_EQ(buffer.committedBytes(), 0);
    const QByteArray expected = pattern(7 * mebibyte + 5, 3);
    const char* start = nullptr;
    for (const qint64 chunk : {qint64(1), qint64(7), qint64(4096), qint64(65536), 3 * mebibyte}) {
        SCOPED_TRACE(chunk);
        buffer.clear();
        for (qint64 at = 0; at < expected.size(); at += chunk)
            ASSERT_TRUE(buffer.append(QByteArrayView(expected).sliced(at, std::min(chunk, expected.size() - at))));
        ASSERT_EQ(buffer.size(), expected.size());
        EXPECT_EQ(buffer.view(buffer.size()), expected);
        EXPECT_GE(buffer.committedBytes(), buffer.size());
        // The range never moves: growing copies nothing.
        if (start) {
            EXPECT_EQ(buffer.data(), start);
        }
        start = buffer.data();
    }
}

TEST(MessageBufferTest, RefusesBytesPastTheMaximumWithoutTakingAny) {
    MessageBuffer buffer(mebibyte + 10);
    ASSERT_TRUE(buffer.append(pattern(mebibyte, 1)));
    EXPECT_FALSE(buffer.append(pattern(11, 2)));
    EXPECT_EQ(buffer.size(), mebibyte);
    EXPECT_TRUE(buffer.append(pattern(10, 2)));
    EXPECT_EQ(buffer.size(), buffer.maximumBytes());
    EXPECT_FALSE(buffer.append("x"));
    EXPECT_TRUE(buffer.append(QByteArrayView()));

    MessageBuffer none(0);
    EXPECT_FALSE(none.append("x"));
    EXPECT_TRUE(none.isEmpty());
}

// Idle connections of one byte each must not hold the address space of whole scenes.
TEST(MessageBufferTest, ReservesAddressSpaceAsTheMessageGrows) {
    MessageBuffer buffer(qint64(2) << 30);
    ASSERT_TRUE(buffer.append("b"));
    EXPECT_LE(buffer.reservedBytes(), 64 * 1024);
    const QByteArray body = pattern(5 * mebibyte, 7);
    for (qint64 at = 0; at < body.size(); at += 100'000)
        ASSERT_TRUE(buffer.append(QByteArrayView(body).sliced(at, std::min<qint64>(100'000, body.size() - at))));
    EXPECT_EQ(buffer.view(buffer.size()), "b" + body);
    EXPECT_GE(buffer.reservedBytes(), buffer.size());
    EXPECT_LE(buffer.reservedBytes(), 16 * mebibyte);
}

TEST(MessageBufferTest, RemovedBytesLeaveTheRestAtTheFrontAndTheirMemoryGoes) {
    MessageBuffer buffer(64 * mebibyte);
    const QByteArray first = pattern(20 * mebibyte, 5);
    const QByteArray second = pattern(3000, 9);
    ASSERT_TRUE(buffer.append(first));
    ASSERT_TRUE(buffer.append(second));
    const qint64 committed = buffer.committedBytes();

    buffer.removeFront(first.size());
    EXPECT_EQ(buffer.view(buffer.size()), second);
    EXPECT_LT(buffer.committedBytes(), committed / 4);

    // Reused after a message: the next one follows the rest and the freed range is committed again.
    ASSERT_TRUE(buffer.append(first));
    EXPECT_EQ(buffer.view(buffer.size()), second + first);
    buffer.removeFront(buffer.size() + 1);
    EXPECT_TRUE(buffer.isEmpty());
    EXPECT_EQ(buffer.committedBytes(), 0);
    ASSERT_TRUE(buffer.append(second));
    EXPECT_EQ(buffer.view(buffer.size()), second);
}

TEST(MessageBufferTest, TakenBytesLeaveWithTheirPagesWhenTheyAreAll) {
    const QByteArray message = pattern(5 * mebibyte, 3);
    const QByteArray next = pattern(1000, 7);
    MessageBuffer buffer(64 * mebibyte);
    ASSERT_TRUE(buffer.append(message + next));

    // A part is copied out and the rest moves to the front.
    const MessageBuffer part = buffer.takeFront(message.size());
    EXPECT_EQ(part.view(), message);
    EXPECT_EQ(buffer.view(), next);

    // All of it takes the range along: the first buffer holds nothing and starts afresh.
    const char* const pages = buffer.data();
    const MessageBuffer all = buffer.takeFront(buffer.size() + 5);
    EXPECT_EQ(all.data(), pages);
    EXPECT_EQ(all.view(), next);
    EXPECT_TRUE(buffer.isEmpty());
    EXPECT_EQ(buffer.committedBytes(), 0);
    EXPECT_EQ(buffer.reservedBytes(), 0);
    ASSERT_TRUE(buffer.append(message));
    EXPECT_EQ(buffer.view(), message);
}

}  // namespace
}  // namespace velkaro
