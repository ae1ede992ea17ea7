/*
 * Runs the line reader over in-memory sources and a real pipe, and compares all the lines it gives
 * with the expected list. The same input is read in several chunk sizes, since where a read ends
 * must not change the lines. The sizes reach both ways the reader hands out a line: short ones
 * copied out of its buffer, long ones taken with it.
 */
#include "Velkaro/remote/inline_line_reader.h"

#include <gtest/gtest.h>

#include <QByteArrayList>

#include <algorithm>
#include <cstring>
#include <unistd.h>

namespace velkaro::inline_command {
namespace {

// The input handed out in chunks of at most `chunk` bytes, as a pipe does.
LineReader::Source chunks(QByteArray input, qsizetype chunk) {
    // The lambda owns the input and its own offset, so it is mutable. Once the input is used up
    // count is 0, which the reader takes as the end.
    return [input = std::move(input), chunk, offset = qsizetype(0)](char* into, qsizetype capacity) mutable {
        const qsizetype count = std::min({chunk, capacity, input.size() - offset});
        std::memcpy(into, input.constData() + offset, std::size_t(count));
        offset += count;
        return count;
    };
}

// Larger than any input used with it, so no line is dropped for its length.
constexpr qsizetype noLimit = 64 * 1024 * 1024;

QByteArrayList allLines(LineReader& reader) {
    QByteArrayList lines;
    while (auto line = reader.next()) lines << *line;
    return lines;
}

TEST(InlineLineReaderTest, SplitsAtLineFeedsHoweverTheBytesArrive) {
    // Longer than several of the reader's 1 MiB reads, and the odd 17 bytes keep its end off a
    // read boundary.
    const QByteArray big(3 * 1024 * 1024 + 17, 'Q');
    const struct {
        const char* name;
        QByteArray input;
        QByteArrayList lines;
    } cases[] = {
        {"nothing", "", {}},
        {"one line", "mouse down 1 2\n", {"mouse down 1 2"}},
        {"CR LF and empty lines", "a\r\n\n\r\nb\n", {"a", "", "", "b"}},
        {"a CR inside a line stays", "a\rb\n", {"a\rb"}},
        {"unterminated last line", "a\nb", {"a", "b"}},
        {"a long line between short ones", "a\nscene " + big + "\r\nb\nc", {"a", "scene " + big, "b", "c"}},
        {"a long line at the end", "scene " + big, {"scene " + big}},
    };
    for (const auto& c : cases) {
        // The largest chunk is more than the reader asks for at once, so there the capacity sets
        // the size of each read.
        for (const qsizetype chunk : {qsizetype(1), qsizetype(5), qsizetype(64 * 1024), qsizetype(16 * 1024 * 1024)}) {
            // Byte by byte the big inputs would need over three million reads each.
            if (chunk == 1 && c.input.size() > 100000) continue;
            SCOPED_TRACE(testing::Message() << c.name << ", chunks of " << chunk);
            LineReader reader(chunks(c.input, chunk), noLimit);
            EXPECT_EQ(allLines(reader), c.lines);
            EXPECT_FALSE(reader.next());  // the end stays the end
        }
    }
}

// Memory stays bounded: a line past the maximum goes, however it arrives, and the next one is read.
TEST(InlineLineReaderTest, LinesLongerThanTheMaximumAreDropped) {
    // The maximum counts a CR but not the LF: "1234567" with its CR is exactly 8 bytes and is
    // kept, while "123456789" has 9 and is dropped. In the second case the long line has no LF, so
    // the input ends without another line.
    const struct {
        const char* name;
        QByteArray input;
        qsizetype maximum;
        QByteArrayList lines;
    } cases[] = {
        {"at and past the maximum", "12345678\n123456789\nab\r\n1234567\r\n", 8, {"12345678", "ab", "1234567"}},
        {"too long at the end", "ab\n123456789", 8, {"ab"}},
        {"many reads long", "a\n" + QByteArray(3 * 1024 * 1024, 'Q') + "\nb\n", 1024 * 1024, {"a", "b"}},
    };
    for (const auto& c : cases) {
        for (const qsizetype chunk : {qsizetype(1), qsizetype(3), qsizetype(64 * 1024)}) {
            if (chunk < 64 && c.input.size() > 100000) continue;
            SCOPED_TRACE(testing::Message() << c.name << ", chunks of " << chunk);
            LineReader reader(chunks(c.input, chunk), c.maximum);
            EXPECT_EQ(allLines(reader), c.lines);
        }
    }
}

// The unterminated "b" is still given as a line, just as at an ordinary end of input.
TEST(InlineLineReaderTest, AReadErrorEndsTheInputAfterWhatCameBefore) {
    int calls = 0;
    LineReader reader(
        [&calls](char* into, qsizetype) -> qsizetype {
            // The first call delivers three bytes and later ones fail.
            if (calls++ > 0) return -1;
            std::memcpy(into, "a\nb", 3);
            return 3;
        },
        noLimit);
    EXPECT_EQ(allLines(reader), (QByteArrayList{"a", "b"}));
}

TEST(InlineLineReaderTest, ReadsAPipe) {
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    const QByteArray input = "scene QUJD\nkey down 36 0 0 - -\n";
    // The few bytes fit into the pipe, so the write finishes although nobody reads yet. The write
    // end is closed before reading, or the reader would block waiting for more instead of seeing
    // the end.
    ASSERT_EQ(::write(ends[1], input.constData(), std::size_t(input.size())), input.size());
    ::close(ends[1]);
    LineReader reader(LineReader::fileDescriptor(ends[0]), noLimit);
    EXPECT_EQ(allLines(reader), (QByteArrayList{"scene QUJD", "key down 36 0 0 - -"}));
    ::close(ends[0]);
}

}  // namespace
}  // namespace velkaro::inline_command
