/*
 * Checks soundLengthSeconds against WAV and MP4 files built in memory. Small builders nest into
 * each other, from big-endian numbers to boxes to a movie header to a whole file, and the tests
 * then cut or overwrite bytes at known offsets to get damaged input. One test runs a table of
 * files with their expected lengths, the other forges box sizes.
 */
#include "platform/media/sound_length.h"

#include "platform/media/wav_bytes.h"

#include <QtEndian>

#include <gtest/gtest.h>

#include <optional>

namespace media {
namespace {

QByteArray big32(quint32 value) {
    QByteArray bytes(4, 0);
    qToBigEndian(value, bytes.data());
    return bytes;
}

QByteArray big64(quint64 value) {
    QByteArray bytes(8, 0);
    qToBigEndian(value, bytes.data());
    return bytes;
}

// The size counts its own 4 bytes and the tag's 4, so a 40-byte body gives a box of 48.
QByteArray box(const char* tag, const QByteArray& body) { return big32(quint32(8 + body.size())) + tag + body; }

// A movie header: version, flags, the two dates, the time scale and the duration, then the rest left zero.
QByteArray movieHeader(int version, quint32 timeScale, quint64 duration) {
    const QByteArray dates = version == 1 ? big64(0) + big64(0) : big32(0) + big32(0);
    // Version 0 keeps just the low 32 bits of the duration.
    const QByteArray length = version == 1 ? big64(duration) : big32(quint32(duration));
    return box("mvhd", QByteArray(1, char(version)) + QByteArray(3, 0) + dates + big32(timeScale) + length + QByteArray(80, 0));
}

QByteArray mp4(const QByteArray& moovBody) {
    // The "mdat" box comes first, so the walk has to step over it: "moov" starts at 20 + 48 = 68.
    return box("ftyp", QByteArray("M4A ") + big32(0) + "isom") + box("mdat", QByteArray(40, 7)) + box("moov", moovBody);
}

// A WAV whose "data" chunk follows an odd-sized chunk that the reader must step over with its pad byte.
QByteArray wavWithListChunk() {
    QByteArray wav = monoWavBytes(QByteArray(16000, 0), 8000, 16);
    const qsizetype data = wav.indexOf("data");
    QByteArray list = "LIST" + QByteArray(4, 0) + "abc" + QByteArray(1, 0);
    qToLittleEndian<quint32>(3, list.data() + 4);
    // The file's overall RIFF size stays as it was, which the reader never looks at.
    wav.insert(data, list);
    return wav;
}

// An empty `seconds` means that no length is expected.
struct LengthCase {
    const char* name;
    QByteArray bytes;
    std::optional<double> seconds;
};

TEST(SoundLengthTest, ReadsTheLengthFromTheHeaderAlone) {
    const QByteArray wav = monoWavBytes(QByteArray(22050, char(128)), 8000, 8);
    QByteArray noRate = monoWavBytes(QByteArray(100, 0), 8000, 16);
    // Byte 28 is the byte rate: the first chunk starts at 12 and holds it 16 bytes on. For the
    // same reason the 30-byte cut below splits this field, and the chopped MP4 fails because its
    // "moov" claims 116 bytes where 26 are left.
    qToLittleEndian<quint32>(0, noRate.data() + 28);
    const LengthCase cases[] = {
        {"8-bit WAV", wav, 22050.0 / 8000},
        {"16-bit WAV", monoWavBytes(QByteArray(88200, 0), 44100, 16), 1.0},
        {"chunk before the samples", wavWithListChunk(), 1.0},
        {"samples cut short count as held", wav.left(wav.size() - 8050), 14000.0 / 8000},
        {"byte rate of zero", noRate, std::nullopt},
        {"header cut before the samples", wav.left(30), std::nullopt},
        {"MP4, short header", mp4(box("trak", QByteArray(20, 0)) + movieHeader(0, 600, 1800)), 3.0},
        {"MP4, long header", mp4(movieHeader(1, 48000, 48000ull * 75)), 75.0},
        {"MP4 without a movie header", mp4(box("trak", QByteArray(20, 0))), std::nullopt},
        {"MP4 with a time scale of zero", mp4(movieHeader(0, 0, 1800)), std::nullopt},
        {"MP4 box shorter than its own header", QByteArray(big32(0) + "ftyp") + big32(3) + "moov", std::nullopt},
        {"MP4 header cut short", mp4(movieHeader(0, 600, 1800)).chopped(90), std::nullopt},
        {"neither format", QByteArray("ID3\x04 tagged, no sound header"), std::nullopt},
        {"empty", QByteArray(), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto seconds = soundLengthSeconds(c.bytes);
        // A mismatch leaves the test here, so the expected value read below is present whenever
        // the actual one is.
        ASSERT_EQ(seconds.has_value(), c.seconds.has_value());
        if (seconds) {
            EXPECT_DOUBLE_EQ(*seconds, *c.seconds);
        }
    }
}

// A box that claims more than the file holds ends the walk; it never reads past the bytes.
TEST(SoundLengthTest, BoxSizesBeyondTheFileAnswerNothing) {
    QByteArray file = mp4(movieHeader(0, 600, 1800));
    const qsizetype moov = file.indexOf("moov") - 4;
    qToBigEndian<quint32>(0x7fffffff, file.data() + moov);
    EXPECT_FALSE(soundLengthSeconds(file));
    // With a size of 1, the 64-bit size is read from the 8 bytes after the tag. Those are the
    // "mvhd" box's own size, 108, and its tag, which together make a number far beyond the file's
    // 184 bytes.
    QByteArray huge = mp4(movieHeader(0, 600, 1800));
    qToBigEndian<quint32>(1, huge.data() + moov);
    EXPECT_FALSE(soundLengthSeconds(huge));
}

}  // namespace
}  // namespace media
