/*
 * Runs Zip::createArchive and Zip::extractArchive on real files in temporary folders, reading
 * bytes back and using the unzip and zip programs as independent judges. Archives with chosen
 * names, modes, sizes or checksums are built through QuaZip instead: craftArchive compresses
 * honest data, craftRawArchive stores ready-made deflate data under a declared size and CRC.
 * Parameterised suites push tables of cases through one body each, covering entries to be skipped,
 * archives refused up front and archives that fail while being read. Failures are judged by the
 * error value and by what is left on disk. Both programs and a POSIX system are needed.
 */
#include "scenefile/zip.h"

#include "testsupport/temp_folder.h"

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>

#include "testsupport/file_size_limit.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zlib.h>

namespace scenefile {
namespace {

const QString password = QStringLiteral("Test-Pass_123!x");
// The number zip gives to Unix as the host system. It makes a reader take the upper 16 bits of an
// entry's external attributes as a Unix mode, which craftArchive relies on.
constexpr uint unixOsCode = 3;

// Equal seeds give equal bytes, so a failing test can be repeated. The bytes hardly compress,
// which several tests use to force an archive to be about as large as its source.
QByteArray randomBytes(int size, quint32 seed)
{
    QRandomGenerator generator(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& byte : bytes)
        byte = char(generator.bounded(256));
    return bytes;
}

// Gives an empty array both for an empty file and for one that cannot be opened, so a test that
// expects an empty file also has to check that the file exists.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct ProcessResult {
    // Stays at -1, which no program returns through a normal exit, so a crash cannot pass for
    // success.
    int exitCode = -1;
    QByteArray output;
};

// Waits without a time limit, so a program that hangs also hangs the test. Standard output alone
// is returned; messages on standard error do not appear in the result.
ProcessResult run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LC_ALL overrides the other locale settings of the machine. With a UTF-8 locale unzip can
    // print names such as the one with "ä" in the form listedEntries decodes.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    process.waitForFinished(-1);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput()};
}

// unzip prints one name per line here. Sorting makes the comparison independent of the order in
// the archive; it goes by character code, so capitals come first and "output.json" lands behind
// "Texts/0.txt".
QStringList listedEntries(const QString& archive)
{
    QStringList names = QString::fromUtf8(run(QStringLiteral("unzip"), {QStringLiteral("-Z1"), archive}).output)
                            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    names.sort();
    return names;
}

// Archive written by hand, entry by entry, so names and modes can be anything an attacker picks.
struct CraftedEntry {
    QString name;
    QByteArray data;
    // A regular file, readable by all and writable by its owner. A case that wants a symbolic link
    // puts S_IFLNK in the type bits instead.
    quint32 unixMode = S_IFREG | 0644;
};

// Must return void because of the ASSERT macros. A failed ASSERT leaves this helper but not the
// test that called it.
void craftArchive(const QString& path, const std::vector<CraftedEntry>& entries)
{
    QuaZip archive(path);
    // Puts the CRC and sizes in the local header instead of in a descriptor behind the data.
    archive.setDataDescriptorWritingEnabled(false);
    archive.setOsCode(unixOsCode);
    ASSERT_TRUE(archive.open(QuaZip::mdCreate));
    for (const CraftedEntry& crafted : entries) {
        QuaZipNewInfo info(crafted.name);
        // The mode goes in the upper half of the attributes: S_IFREG | 0644 is 0x81A4 and becomes
        // 0x81A40000. The field is unsigned, so setting the top bit is well defined.
        info.externalAttr = crafted.unixMode << 16;
        QuaZipFile entry(&archive);
        ASSERT_TRUE(entry.open(QIODevice::WriteOnly, info));
        entry.write(crafted.data);
        entry.close();
    }
    archive.close();
}

// The negative window size asks zlib for bare deflate data without its own header and trailer,
// which is the form a zip entry stores. The result can therefore be written unchanged by
// craftRawArchive.
QByteArray rawDeflated(const QByteArray& bytes)
{
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    // deflateBound gives the worst-case size for this stream, so the single deflate call with
    // Z_FINISH has room to finish. The array is then cut to the bytes really produced.
    QByteArray out(qsizetype(deflateBound(&stream, uLong(bytes.size()))), Qt::Uninitialized);
    // zlib declares the input pointer without const but only reads through it.
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.constData()));
    stream.avail_in = uInt(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    deflate(&stream, Z_FINISH);
    out.truncate(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return out;
}

// CRC-32 of the uncompressed bytes, starting from 0, as zip records it. RawEntry carries it
// separately because nothing computes it while raw data is written.
quint32 crcOf(const QByteArray& bytes)
{
    return quint32(crc32_z(0, reinterpret_cast<const Bytef*>(bytes.constData()), size_t(bytes.size())));
}

// An entry whose stored bytes and declared size and CRC are given separately, so they can disagree.
struct RawEntry {
    QString name;
    QByteArray deflated;
    quint64 declaredSize = 0;
    quint32 crc = 0;
};

// Writes the deflated bytes as they are. In raw mode QuaZip does not compress and takes the
// uncompressed size and CRC from the caller, so an entry can claim 1000 bytes and inflate to far
// more.
void craftRawArchive(const QString& path, const std::vector<RawEntry>& entries)
{
    QuaZip archive(path);
    archive.setDataDescriptorWritingEnabled(false);
    // A declared size above 32 bits, such as the 2^52 bytes of one refused case, needs the zip64
    // fields.
    archive.setZip64Enabled(true);
    ASSERT_TRUE(archive.open(QuaZip::mdCreate));
    for (const RawEntry& crafted : entries) {
        QuaZipNewInfo info(crafted.name);
        info.uncompressedSize = crafted.declaredSize;
        QuaZipFile entry(&archive);
        // The last argument switches on raw mode. Without it the data would be deflated a second
        // time and the given CRC would not be used.
        ASSERT_TRUE(entry.open(QIODevice::WriteOnly, info, nullptr, crafted.crc, Z_DEFLATED, Z_DEFAULT_COMPRESSION, true));
        entry.write(crafted.deflated);
        entry.close();
    }
    archive.close();
}

// Lists direct children only, hidden ones included. A folder that does not exist gives an empty
// list too, so callers need not care whether the destination was created.
QStringList entriesBelow(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

// The parameter is the password for both writing and reading; std::nullopt stands for an archive
// without encryption.
class ZipRoundTrip : public ::testing::TestWithParam<std::optional<QString>> {};

TEST_P(ZipRoundTrip, WritesExactlyTheMapKeysAndExtractsTheSameBytes)
{
    testsupport::TempFolder folder;
    const QByteArray image = randomBytes(70000, 1);
    // 12 bytes repeated 5000 times make 60000 bytes that compress well, beside the image, which
    // hardly compresses at all.
    const QByteArray text = QByteArray("line\tcolumn\n").repeated(5000);
    const QString imagePath = folder.write(QStringLiteral("src/photo.png"), image);
    const QString textPath = folder.write(QStringLiteral("src/deep/rows.txt"), text);
    // A folder as a source is left out of the archive without failing the call, unlike a missing
    // source, which makes createArchive fail.
    QDir().mkpath(folder.filePath(QStringLiteral("src/folder")));
    // Keys are names in the archive and values are source paths. Two keys may share one source,
    // and each must still become an entry of its own.
    const EntryMap entries{{QStringLiteral("Images/photo.png"), imagePath},
                           {QStringLiteral("Images/copy.png"), imagePath},
                           {QStringLiteral("Assets/Pack/sub/rows.txt"), textPath},
                           {QStringLiteral("Ignored"), folder.filePath(QStringLiteral("src/folder"))},
                           {QStringLiteral("Zeichen ä.txt"), textPath}};
    const QString archive = folder.filePath(QStringLiteral("out.zip"));
    std::vector<double> fractions;

    ASSERT_TRUE(Zip::createArchive(entries, archive, GetParam(), [&](double value) { fractions.push_back(value); }));

    EXPECT_EQ(listedEntries(archive), (QStringList{QStringLiteral("Assets/Pack/sub/rows.txt"),
                                                   QStringLiteral("Images/copy.png"), QStringLiteral("Images/photo.png"),
                                                   QStringLiteral("Zeichen ä.txt")}));
    // Has to be an ASSERT, since calling back() on an empty vector below would be undefined.
    ASSERT_FALSE(fractions.empty());
    // Progress may repeat a value but must not go back, and it must end at exactly 1.0.
    EXPECT_TRUE(std::is_sorted(fractions.begin(), fractions.end()));
    EXPECT_EQ(fractions.back(), 1.0);

    const QString out = folder.filePath(QStringLiteral("extracted"));
    std::vector<double> extractionFractions;
    ASSERT_TRUE(Zip::extractArchive(archive, out, false, GetParam(), [&](double value) { extractionFractions.push_back(value); }));
    EXPECT_TRUE(std::is_sorted(extractionFractions.begin(), extractionFractions.end()));
    EXPECT_EQ(extractionFractions.back(), 1.0);
    EXPECT_EQ(readAll(out + QStringLiteral("/Images/photo.png")), image);
    EXPECT_EQ(readAll(out + QStringLiteral("/Images/copy.png")), image);
    EXPECT_EQ(readAll(out + QStringLiteral("/Assets/Pack/sub/rows.txt")), text);
    EXPECT_EQ(readAll(out + QStringLiteral("/Zeichen ä.txt")), text);
    EXPECT_FALSE(QFileInfo::exists(out + QStringLiteral("/Ignored")));
}

INSTANTIATE_TEST_SUITE_P(Passwords, ZipRoundTrip, ::testing::Values(std::nullopt, std::optional<QString>(password)));

// The lengths sit around multiples of 8 and the starts 1 and 3 shift the address, so code that
// works in whole words is tested at its edges. The furthest range ends at 3 + 1030 = 1033 of 1040
// bytes, which leaves bytes on its far side to prove nothing beyond it is touched.
TEST(Zip, ScramblingXorsEveryByteWithTheKeyAtAnyLengthAndAlignment)
{
    QByteArray source(1040, Qt::Uninitialized);
    for (qsizetype i = 0; i < source.size(); ++i)
        source[i] = char(QRandomGenerator::global()->bounded(256));
    for (const quint8 key : {quint8(0), quint8(0x5a), quint8(0xff)}) {
        for (const qint64 length : {0, 1, 7, 8, 9, 15, 16, 17, 1024, 1030}) {
            for (const qint64 start : {0, 1, 3}) {
                QByteArray out = source;
                // The array shares its bytes with source until data() is called, which gives it a
                // copy of its own. That keeps source intact for the comparisons.
                scramble(out.data() + start, length, key);
                bool each = true;
                for (qsizetype i = 0; i < out.size(); ++i) {
                    const bool inside = i >= start && i < start + length;
                    // The casts keep both sides in the range 0 to 255 even where char is signed.
                    // Inside the range 0x0f with key 0x5a must give 0x55; outside it the byte must
                    // be unchanged. One flag per combination keeps a failure down to a single
                    // message.
                    each = each && quint8(out[i]) == quint8(inside ? quint8(source[i]) ^ key : quint8(source[i]));
                }
                EXPECT_TRUE(each) << "key " << int(key) << " length " << length << " from " << start;
                // XOR with the same key undoes itself, so a second pass must restore the source,
                // including when the key is 0 or the length is 0.
                scramble(out.data() + start, length, key);
                EXPECT_EQ(out, source) << "key " << int(key) << " length " << length;
            }
        }
    }
}

TEST(Zip, PasswordArchiveOpensWithInfoZipAndOnlyWithThePassword)
{
    testsupport::TempFolder folder;
    const QByteArray data = randomBytes(3000, 2) + QByteArray("text").repeated(3000);
    const QString source = folder.write(QStringLiteral("a.bin"), data);
    // Zip's basic time field counts in steps of two seconds, so an even second survives exactly.
    const QDateTime modified(QDate(2021, 3, 4), QTime(5, 6, 8));
    {
        // ReadWrite keeps the content, whereas WriteOnly alone would empty the file. The block
        // closes the file before createArchive reads it.
        QFile file(source);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
    }
    const QString archive = folder.filePath(QStringLiteral("out.zip"));
    ASSERT_TRUE(Zip::createArchive({{QStringLiteral("Images/a.bin"), source}}, archive, password));

    // Testing makes unzip decrypt and inflate the entries and compare their CRCs; exit code 0
    // means it found no error.
    EXPECT_EQ(run(QStringLiteral("unzip"), {QStringLiteral("-P"), password, QStringLiteral("-tq"), archive}).exitCode, 0);
    const ProcessResult extracted =
        run(QStringLiteral("unzip"), {QStringLiteral("-P"), password, QStringLiteral("-p"), archive, QStringLiteral("Images/a.bin")});
    EXPECT_EQ(extracted.output, data);
    EXPECT_NE(run(QStringLiteral("unzip"), {QStringLiteral("-P"), QStringLiteral("wrong password"), QStringLiteral("-tq"), archive}).exitCode, 0);
    EXPECT_TRUE(run(QStringLiteral("unzip"), {QStringLiteral("-Z"), QStringLiteral("-T"), archive}).output.contains("20210304.050608"));
}

// Texts an export makes go in from memory beside the files; the bytes win over a file of the same entry name.
TEST(Zip, EntriesInMemoryArePackedBesideFilesAndOpenWithInfoZip)
{
    testsupport::TempFolder folder;
    const QByteArray picture = randomBytes(5000, 3);
    const QString file = folder.write(QStringLiteral("photo.png"), picture);
    const QString stale = folder.write(QStringLiteral("old.txt"), "stale table");
    const QByteArray description = QByteArray("{\"Cues\": []}\n").repeated(200);
    const QString archive = folder.filePath(QStringLiteral("out.zip"));
    // "Texts/0.txt" is given both as a file and as bytes. Exactly one entry of that name may
    // result, holding the bytes and not the stale table.
    ASSERT_TRUE(Zip::createArchive({{QStringLiteral("Images/photo.png"), file}, {QStringLiteral("Texts/0.txt"), stale}},
                                   {{QStringLiteral("output.json"), description}, {QStringLiteral("Texts/0.txt"), "Ann\tBob"},
                                    {QStringLiteral("Texts/empty.txt"), {}}},
                                   ArchiveTarget{archive, {}, std::nullopt}, password));

    EXPECT_EQ(run(QStringLiteral("unzip"), {QStringLiteral("-P"), password, QStringLiteral("-tq"), archive}).exitCode, 0);
    const auto entry = [&](const char* name) {
        return run(QStringLiteral("unzip"), {QStringLiteral("-P"), password, QStringLiteral("-p"), archive, QString::fromLatin1(name)}).output;
    };
    EXPECT_EQ(entry("Images/photo.png"), picture);
    EXPECT_EQ(entry("output.json"), description);
    EXPECT_EQ(entry("Texts/0.txt"), "Ann\tBob");
    // A failed unzip would also print nothing, so this line alone does not prove that the entry
    // exists; the list of names below does.
    EXPECT_EQ(entry("Texts/empty.txt"), "");
    EXPECT_EQ(listedEntries(archive), (QStringList{"Images/photo.png", "Texts/0.txt", "Texts/empty.txt", "output.json"}));
}

TEST(Zip, FilesTooLargeForMemoryAreStreamed)
{
    testsupport::TempFolder folder;
    // 33 bytes repeated 1,100,000 times plus 5000 make 36,305,000 bytes, above the 33,554,432
    // asserted next. The assertion stops the test from quietly losing its purpose if the data is
    // made smaller.
    const QByteArray data = QByteArray("a long line of text that repeats\n").repeated(1100000) + randomBytes(5000, 5);
    ASSERT_GT(data.size(), 32 * 1024 * 1024);
    const QString archive = folder.filePath(QStringLiteral("large.zip"));
    ASSERT_TRUE(Zip::createArchive({{QStringLiteral("Videos/large.mov"), folder.write(QStringLiteral("large.mov"), data)},
                                    {QStringLiteral("small.txt"), folder.write(QStringLiteral("small.txt"), "small")}},
                                   archive, password));

    EXPECT_EQ(run(QStringLiteral("unzip"), {QStringLiteral("-P"), password, QStringLiteral("-tq"), archive}).exitCode, 0);
    ASSERT_TRUE(Zip::extractArchive(archive, folder.filePath(QStringLiteral("out")), false, password));
    EXPECT_EQ(readAll(folder.filePath(QStringLiteral("out/Videos/large.mov"))), data);
    EXPECT_EQ(readAll(folder.filePath(QStringLiteral("out/small.txt"))), "small");
}

TEST(Zip, EmptySmallAndBlockDeflatedEntriesPassInfoZipsPasswordTest)
{
    testsupport::TempFolder folder;
    // Random runs repeated at a distance, so blocks only compress when primed with what came before them.
    const QByteArray randomRun = randomBytes(20000, 7);
    // One period is 20000 random bytes plus 400 times 23 bytes of words, 29200 in all, and twelve
    // of them make 350400. A period is shorter than deflate's window of 32768 bytes, so each run
    // can be coded as a copy of the one before, provided the compressor still knows those bytes.
    const QByteArray large = (randomRun + QByteArray("words between the runs ").repeated(400)).repeated(12);
    // Noise, which is stored rather than deflated.
    const QByteArray noise = randomBytes(300000, 9);
    // Lowers the limits so that 350400 and 300000 bytes already exceed the in-memory limit,
    // without the tens of megabytes the streaming test needs.
    const ZipWriteLimits limits{64 * 1024, 64 * 1024};
    ASSERT_GT(large.size(), limits.inMemoryLimit);
    const EntryMap entries{{QStringLiteral("Texts/empty.txt"), folder.write(QStringLiteral("empty.txt"), QByteArray())},
                           {QStringLiteral("Texts/small.txt"), folder.write(QStringLiteral("small.txt"), "small")},
                           {QStringLiteral("Videos/large.mov"), folder.write(QStringLiteral("large.mov"), large)},
                           {QStringLiteral("Videos/noise.mov"), folder.write(QStringLiteral("noise.mov"), noise)}};
    const QString blocked = folder.filePath(QStringLiteral("blocked.zip"));
    const QString whole = folder.filePath(QStringLiteral("whole.zip"));
    // The same entries are written twice, with the lowered limits and with the default ones, so
    // the two sizes can be compared below.
    ASSERT_TRUE(Zip::createArchive(entries, blocked, password, {}, limits));
    ASSERT_TRUE(Zip::createArchive(entries, whole, password));

    for (const QString& archive : {blocked, whole}) {
        const ProcessResult tested = run(QStringLiteral("unzip"), {QStringLiteral("-t"), QStringLiteral("-P"), password, archive});
        EXPECT_EQ(tested.exitCode, 0) << tested.output.constData();
        EXPECT_EQ(run(QStringLiteral("unzip"), {QStringLiteral("-p"), QStringLiteral("-P"), password, archive,
                                                QStringLiteral("Videos/large.mov")}).output, large);
        EXPECT_EQ(run(QStringLiteral("unzip"), {QStringLiteral("-p"), QStringLiteral("-P"), password, archive,
                                                QStringLiteral("Videos/noise.mov")}).output, noise);
    }
    // Guards the compression across block borders. A block that could not refer to the bytes
    // before it would have to carry the 20000 random bytes again, so even one such block would
    // break the allowance of 4096.
    EXPECT_LT(QFileInfo(blocked).size(), QFileInfo(whole).size() + 4096);
    const QString out = folder.filePath(QStringLiteral("out"));
    ASSERT_TRUE(Zip::extractArchive(blocked, out, false, password));
    EXPECT_EQ(readAll(out + QStringLiteral("/Videos/large.mov")), large);
    EXPECT_EQ(readAll(out + QStringLiteral("/Videos/noise.mov")), noise);
    // Checks for a file because readAll gives the same empty result when nothing was extracted.
    EXPECT_TRUE(QFileInfo(out + QStringLiteral("/Texts/empty.txt")).isFile());
}

// A password that is present but empty differs from std::nullopt: the entry is encrypted, reading
// it without a password fails, and reading it with the empty one works.
TEST(Zip, EmptyPasswordStillEncrypts)
{
    testsupport::TempFolder folder;
    const QString source = folder.write(QStringLiteral("a.txt"), "plain words");
    const QString archive = folder.filePath(QStringLiteral("out.zip"));
    ASSERT_TRUE(Zip::createArchive({{QStringLiteral("a.txt"), source}}, archive, QString()));

    const QByteArray bytes = readAll(archive);
    ASSERT_TRUE(bytes.startsWith("PK\x03\x04"));
    // The local header starts with a signature of 4 bytes and a version of 2, so the flags begin
    // at offset 6, low byte first.
    EXPECT_EQ(bytes.at(6) & 1, 1);  // general purpose flag: encrypted
    EXPECT_FALSE(Zip::extractArchive(archive, folder.filePath(QStringLiteral("out")), false, std::nullopt));
    ASSERT_TRUE(Zip::extractArchive(archive, folder.filePath(QStringLiteral("again")), false, QString()));
    EXPECT_EQ(readAll(folder.filePath(QStringLiteral("again/a.txt"))), "plain words");
}

TEST(Zip, EmptyMapWritesAnArchiveWithoutEntries)
{
    testsupport::TempFolder folder;
    const QString archive = folder.filePath(QStringLiteral("empty.zip"));
    std::vector<double> fractions;

    ASSERT_TRUE(Zip::createArchive({}, archive, password, [&](double value) { fractions.push_back(value); }));

    // With nothing to pack, progress is still reported once, as finished.
    EXPECT_EQ(fractions, std::vector<double>{1.0});
    const QByteArray bytes = readAll(archive);
    // 22 bytes is the length of the end record without a comment, the smallest form a zip archive
    // can have. Its signature is checked next.
    EXPECT_EQ(bytes.size(), 22);
    EXPECT_TRUE(bytes.startsWith("PK\x05\x06"));
}

TEST(Zip, WritingFailsWithZipFailAndLeavesNoArchive)
{
    testsupport::TempFolder folder;
    const QString good = folder.write(QStringLiteral("a.txt"), "a");
    const QString archive = folder.filePath(QStringLiteral("out.zip"));

    // One good source does not save the call: a single missing one fails it, and no partly written
    // archive may remain.
    const auto missingSource = Zip::createArchive(
        {{QStringLiteral("a.txt"), good}, {QStringLiteral("b.txt"), folder.filePath(QStringLiteral("missing"))}}, archive, password);
    ASSERT_FALSE(missingSource);
    EXPECT_EQ(missingSource.error(), ZipError::zipFail);
    EXPECT_FALSE(QFileInfo::exists(archive));

    // Folders missing from the destination path are not created for the archive.
    const auto badDestination =
        Zip::createArchive({{QStringLiteral("a.txt"), good}}, folder.filePath(QStringLiteral("no/such/out.zip")), std::nullopt);
    ASSERT_FALSE(badDestination);
    EXPECT_EQ(badDestination.error(), ZipError::zipFail);
}

TEST(Zip, DevicesAndPipesAreRefusedUnread)
{
    testsupport::TempFolder folder;
    const QString pipe = folder.filePath(QStringLiteral("pipe"));
    // Opening a pipe to read normally waits until someone writes, and /dev/zero never ends. Source
    // types must therefore be checked before reading, or this test would hang instead of failing.
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    for (const QString& source : {pipe, QStringLiteral("/dev/zero")}) {
        const QString archive = folder.filePath(QStringLiteral("out.zip"));
        const auto result = Zip::createArchive({{QStringLiteral("a.txt"), folder.write(QStringLiteral("a.txt"), "a")},
                                                {QStringLiteral("b.bin"), source}},
                                               archive, password);
        ASSERT_FALSE(result) << qPrintable(source);
        EXPECT_EQ(result.error(), ZipError::zipFail);
        EXPECT_FALSE(QFileInfo::exists(archive));
    }
}

TEST(Zip, AFullDiskFailsTheArchiveAndLeavesNoneBehind)
{
    testsupport::TempFolder folder;
    // Random data hardly shrinks, so 600000 bytes cannot fit in an archive held to 262144. The
    // source must be written before the limit is set, because it is larger than the limit itself.
    const QString source = folder.write(QStringLiteral("clip.mov"), randomBytes(600000, 10));
    const QString archive = folder.filePath(QStringLiteral("out.zip"));
    // Stands in for a full disk by making writes past this size fail.
    testsupport::ScopedFileSizeLimit limit(256 * 1024);

    const auto result = Zip::createArchive({{QStringLiteral("Videos/clip.mov"), source}}, archive, password, {},
                                           ZipWriteLimits{64 * 1024, 64 * 1024});

    ASSERT_FALSE(result);
    EXPECT_EQ(result.error(), ZipError::zipFail);
    EXPECT_FALSE(QFileInfo::exists(archive));
}

TEST(Zip, AFileTooLargeForTheArchiveFormatIsRefusedUnread)
{
    testsupport::TempFolder folder;
    // Sparse: four gibibytes that take no room on the disk.
    const QString huge = folder.filePath(QStringLiteral("huge.mov"));
    // 4 << 30 is 4294967296, one more than a 32-bit size field can hold. The shift is done in
    // qint64 because it would overflow an int.
    ASSERT_TRUE(QFile::resize(folder.write(QStringLiteral("huge.mov"), QByteArray()), qint64(4) << 30));
    const QString archive = folder.filePath(QStringLiteral("out.zip"));

    const auto result = Zip::createArchive({{QStringLiteral("Videos/huge.mov"), huge}}, archive, password);

    ASSERT_FALSE(result);
    EXPECT_EQ(result.error(), ZipError::zipFail);
    EXPECT_FALSE(QFileInfo::exists(archive));
}

// Pins the exact wording, so a changed text has to be changed here as well.
TEST(Zip, ErrorTexts)
{
    EXPECT_EQ(zipErrorText(ZipError::fileNotFound), QStringLiteral("File not found."));
    EXPECT_EQ(zipErrorText(ZipError::unzipFail), QStringLiteral("Failed to unzip file."));
    EXPECT_EQ(zipErrorText(ZipError::zipFail), QStringLiteral("Failed to zip file."));
}

TEST(Zip, ExtractsInfoZipArchivesWithDirectoryEntries)
{
    testsupport::TempFolder folder;
    folder.write(QStringLiteral("tree/Assets/Pack/one.txt"), "one");
    folder.write(QStringLiteral("tree/output.json"), "{}");
    folder.write(QStringLiteral("tree/Texts/empty.txt"), QByteArray());
    const QByteArray video = randomBytes(300000, 6);
    folder.write(QStringLiteral("tree/Videos/clip.mov"), video);
    // Holds no files, so it can appear after extraction only through a directory entry of its own.
    QDir().mkpath(folder.filePath(QStringLiteral("tree/Empty")));
    // Started by hand instead of through run, because zip must work inside the tree to store names
    // relative to it.
    QProcess zip;
    zip.setWorkingDirectory(folder.filePath(QStringLiteral("tree")));
    zip.start(QStringLiteral("zip"), {QStringLiteral("-q"), QStringLiteral("-r"), QStringLiteral("-P"), password,
                                      folder.filePath(QStringLiteral("info.zip")), QStringLiteral(".")});
    ASSERT_TRUE(zip.waitForFinished(-1));
    ASSERT_EQ(zip.exitCode(), 0);

    const QString out = folder.filePath(QStringLiteral("out"));
    ASSERT_TRUE(Zip::extractArchive(folder.filePath(QStringLiteral("info.zip")), out, true, password));
    EXPECT_EQ(readAll(out + QStringLiteral("/Assets/Pack/one.txt")), "one");
    EXPECT_EQ(readAll(out + QStringLiteral("/output.json")), "{}");
    EXPECT_EQ(readAll(out + QStringLiteral("/Videos/clip.mov")), video);
    EXPECT_TRUE(QFileInfo(out + QStringLiteral("/Texts/empty.txt")).isFile());
    EXPECT_TRUE(readAll(out + QStringLiteral("/Texts/empty.txt")).isEmpty());
    EXPECT_TRUE(QFileInfo(out + QStringLiteral("/Empty")).isDir());
}

TEST(Zip, PlainEntriesExtractAlsoWhenAPasswordIsGiven)
{
    // The player always passes the archive password; its own exports are not encrypted.
    testsupport::TempFolder folder;
    const QString source = folder.write(QStringLiteral("a.txt"), "plain bytes");
    const QString archive = folder.filePath(QStringLiteral("plain.zip"));
    ASSERT_TRUE(Zip::createArchive({{QStringLiteral("Texts/a.txt"), source}}, archive, std::nullopt));

    const QString out = folder.filePath(QStringLiteral("out"));
    ASSERT_TRUE(Zip::extractArchive(archive, out, true, password));
    EXPECT_EQ(readAll(out + QStringLiteral("/Texts/a.txt")), "plain bytes");
}

TEST(Zip, AnEntryInflatingPastItsLastInputExtractsWhole)
{
    // A 10 MB comment of one letter deflates to a few kilobytes: once the inflater has taken the last of them it
    // still holds megabytes to give.
    testsupport::TempFolder folder;
    const QByteArray text = QByteArray("avatar.png\tann\t") + QByteArray(10 * 1024 * 1024, 'w') + "\n";
    const QString archive = folder.filePath(QStringLiteral("scene.zip"));
    // The tag and the key given here must be matched by the location used for reading.
    ASSERT_TRUE(Zip::createArchive({}, {{QStringLiteral("Texts/0.txt"), text}}, ArchiveTarget{archive, "TAG!", quint8(0x5a)},
                                   password));
    const QString out = folder.filePath(QStringLiteral("out"));
    // The 4 is the length of "TAG!", and the key is the one used for writing. If either changes on
    // one side only, the archive can no longer be found or decoded.
    const auto extracted = Zip::extractArchive(ArchiveLocation{archive, 4, quint8(0x5a)}, out, false, password);
    ASSERT_TRUE(extracted) << qPrintable(extracted.error().message());
    EXPECT_EQ(readAll(out + QStringLiteral("/Texts/0.txt")), text);
}

// An existing file is no error when overwriting is off: it keeps its content and the call still
// succeeds.
TEST(Zip, OverwriteFlagDecidesAboutExistingFiles)
{
    for (const bool overwrite : {false, true}) {
        // Made anew for each turn, so the second turn does not find files left by the first.
        testsupport::TempFolder folder;
        const QString archive = folder.filePath(QStringLiteral("a.zip"));
        ASSERT_TRUE(Zip::createArchive({{QStringLiteral("a.txt"), folder.write(QStringLiteral("src/a.txt"), "new")}}, archive, password));
        const QString existing = folder.write(QStringLiteral("out/a.txt"), "old");

        ASSERT_TRUE(Zip::extractArchive(archive, folder.filePath(QStringLiteral("out")), overwrite, password));
        EXPECT_EQ(readAll(existing), overwrite ? QByteArray("new") : QByteArray("old")) << "overwrite " << overwrite;
    }
}

struct HostileCase {
    const char* label;
    QString entryName;           // %1 stands for the test's root folder
    quint32 unixMode;
    // Null when no link is wanted; linkTarget is then not used.
    const char* linkName;        // a symbolic link made in the destination beforehand ...
    const char* linkTarget;      // ... pointing here, relative to the root
    const char* forbiddenPath;   // relative to the root; must not exist afterwards
};

// GoogleTest finds this overload through the parameter's namespace and prints the label. Without
// it a failure would show the struct as raw bytes. The other PrintTo overloads serve their own
// case types in the same way.
void PrintTo(const HostileCase& hostile, std::ostream* out)
{
    *out << hostile.label;
}

class HostileArchive : public ::testing::TestWithParam<HostileCase> {};

// An entry that would land outside the destination is skipped, not treated as a failure: the call
// succeeds and "good.txt", stored after it, is still extracted.
TEST_P(HostileArchive, WritesNothingOutsideTheDestination)
{
    const HostileCase& hostile = GetParam();
    testsupport::TempFolder folder;
    const QString destination = folder.filePath(QStringLiteral("outside/dest"));
    QDir().mkpath(destination);
    const QString victim = folder.write(QStringLiteral("outside/victim"), "victim");
    if (hostile.linkName) {
        ASSERT_TRUE(QFile::link(folder.filePath(QLatin1String(hostile.linkTarget)),
                                destination + QLatin1Char('/') + QLatin1String(hostile.linkName)));
    }
    const QString archive = folder.filePath(QStringLiteral("hostile.zip"));
    craftArchive(archive, {{QString(hostile.entryName).replace(QStringLiteral("%1"), folder.path()), "payload", hostile.unixMode}, {QStringLiteral("good.txt"), "good"}});

    // Overwriting is on, so a link already at the entry's path is not left alone merely because
    // something exists there.
    ASSERT_TRUE(Zip::extractArchive(archive, destination, true, std::nullopt));

    EXPECT_EQ(readAll(destination + QStringLiteral("/good.txt")), "good");
    // The deciding check for "ontoLinkedFile", where writing through the link would replace this
    // text with "payload".
    EXPECT_EQ(readAll(victim), "victim");
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(QLatin1String(hostile.forbiddenPath))));
}

// From "outside/dest" the name "a/../../x" goes into "a", back to "dest", up to "outside" and ends
// at "outside/x". A backslash must count as a separator as well. The lambda turns labels into test
// names, so a label may hold only letters, digits and underscores and must be unique in its suite.
INSTANTIATE_TEST_SUITE_P(
    Cases, HostileArchive,
    ::testing::Values(
        HostileCase{"parent", QStringLiteral("../x"), S_IFREG | 0644, nullptr, nullptr, "outside/x"},
        HostileCase{"parentBackslash", QStringLiteral("..\\x"), S_IFREG | 0644, nullptr, nullptr, "outside/x"},
        HostileCase{"nestedParent", QStringLiteral("a/../../x"), S_IFREG | 0644, nullptr, nullptr, "outside/x"},
        HostileCase{"absolute", QStringLiteral("%1/outside/x"), S_IFREG | 0644, nullptr, nullptr, "outside/x"},
        HostileCase{"symlinkEntry", QStringLiteral("x"), S_IFLNK | 0777, nullptr, nullptr, "outside/dest/x"},
        HostileCase{"throughLinkedFolder", QStringLiteral("link/x"), S_IFREG | 0644, "link", "outside", "outside/x"},
        HostileCase{"ontoLinkedFile", QStringLiteral("x"), S_IFREG | 0644, "x", "outside/victim", "outside/x"}),
    [](const auto& info) { return std::string(info.param.label); });

struct BrokenCase {
    const char* label;
    // Runs after a good archive has been written and may alter, replace or remove it. Leaving it
    // alone is fine when the password is what is wrong.
    std::function<void(const testsupport::TempFolder&, const QString& archive)> spoil;
    // Used for reading only; the archive itself is written with the shared password.
    std::optional<QString> password;
    ZipError expected;
};

void PrintTo(const BrokenCase& broken, std::ostream* out)
{
    *out << broken.label;
}

class BrokenArchive : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenArchive, FailsWithTheError)
{
    const BrokenCase& broken = GetParam();
    testsupport::TempFolder folder;
    const QString archive = folder.filePath(QStringLiteral("a.zip"));
    // The 520000 repeating bytes shrink to little, so the 200000 random ones make up most of the
    // archive. A third of the way in therefore lies within the data of "b.bin", where
    // flipMiddleBytes strikes.
    const QByteArray large = QByteArray("compressible ").repeated(40000) + randomBytes(200000, 3);
    ASSERT_TRUE(Zip::createArchive({{QStringLiteral("a.txt"), folder.write(QStringLiteral("src/a.txt"), "first")},
                                    {QStringLiteral("b.bin"), folder.write(QStringLiteral("src/b.bin"), large)}},
                                   archive, password));
    broken.spoil(folder, archive);
    const QString out = folder.filePath(QStringLiteral("out"));

    const auto result = Zip::extractArchive(archive, out, true, broken.password);

    ASSERT_FALSE(result);
    EXPECT_EQ(result.error(), broken.expected);
}

// Inverts 64 bytes starting at a third of the file and keeps the length, so the central directory
// at the end stays readable and the damage shows only when the entry is read. An archive of 300000
// bytes is changed from 100000 to 100063. It must have at least 96 bytes for the range to fit.
void flipMiddleBytes(const testsupport::TempFolder&, const QString& archive)
{
    QFile file(archive);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    for (qsizetype index = bytes.size() / 3; index < bytes.size() / 3 + 64; ++index)
        bytes[index] = char(~bytes[index]);
    // Reading left the position at the end, where writing would append a second copy instead of
    // replacing the first.
    file.seek(0);
    file.write(bytes);
}

// Renames the entry "b.bin" to bytes that are not UTF-8, in the local and the central header alike.
void breakSecondName(const testsupport::TempFolder&, const QString& archive)
{
    QFile file(archive);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    // Both names are five bytes long, so the length fields and offsets in the archive stay right.
    // The byte 0xff cannot occur in UTF-8.
    bytes.replace("b.bin", "\xff.bin");
    file.seek(0);
    file.write(bytes);
}

void replaceWith(const QByteArray& content, const QString& archive)
{
    QFile file(archive);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

// "missing" is the one case that reports fileNotFound; an archive that exists but cannot be read
// gives unzipFail. Three bytes are fewer than the 22 of the smallest zip archive, so a reader must
// cope with a file shorter than the end record.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenArchive,
    ::testing::Values(
        BrokenCase{"damagedData", flipMiddleBytes, password, ZipError::unzipFail},
        BrokenCase{"nameNotUtf8", breakSecondName, password, ZipError::unzipFail},
        BrokenCase{"wrongPassword", [](const auto&, const QString&) {}, QStringLiteral("Wrong-Pass_123!"), ZipError::unzipFail},
        BrokenCase{"noPassword", [](const auto&, const QString&) {}, std::nullopt, ZipError::unzipFail},
        BrokenCase{"notAZip", [](const auto&, const QString& archive) { replaceWith("just some text\n", archive); }, password,
                   ZipError::unzipFail},
        BrokenCase{"threeBytes", [](const auto&, const QString& archive) { replaceWith("QRV", archive); }, password,
                   ZipError::unzipFail},
        BrokenCase{"missing", [](const auto&, const QString& archive) { QFile::remove(archive); }, password,
                   ZipError::fileNotFound}),
    [](const auto& info) { return std::string(info.param.label); });

// The depth counts all components, the file's own included: depth 3 with length 2 gives
// "dd/dd/dd".
QString nestedName(int depth, int componentLength)
{
    QStringList components;
    for (int level = 0; level < depth; ++level)
        components << QString(componentLength, QLatin1Char('d'));
    return components.join(QLatin1Char('/'));
}

// Archives refused as a whole before anything is written; `because` is a word the refusal's detail holds.
struct RefusedCase {
    const char* label;
    // A function, so the entries and their large buffers are made when the case runs and not when
    // the suite is registered.
    std::function<std::vector<RawEntry>()> entries;
    const char* because;
};

void PrintTo(const RefusedCase& refused, std::ostream* out)
{
    *out << refused.label;
}

class RefusedArchive : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedArchive, IsRefusedBeforeAnythingIsWritten)
{
    const RefusedCase& refused = GetParam();
    testsupport::TempFolder folder;
    const QString archive = folder.filePath(QStringLiteral("refused.zip"));
    // A good entry stands first. If files were written before all entries had been checked,
    // "first.txt" would turn up in the destination.
    std::vector<RawEntry> entries{{QStringLiteral("first.txt"), rawDeflated("first"), 5, crcOf("first")}};
    for (RawEntry& entry : refused.entries())
        entries.push_back(std::move(entry));
    craftRawArchive(archive, entries);
    const QString out = folder.filePath(QStringLiteral("out"));

    const auto result = Zip::extractArchive(archive, out, true, std::nullopt);

    ASSERT_FALSE(result);
    EXPECT_EQ(result.error(), ZipError::unzipFail);
    // The error value is the same for all these cases, so the detail has to show that the intended
    // check refused the archive and not another one.
    EXPECT_TRUE(result.error().detail.contains(QLatin1String(refused.because))) << qPrintable(result.error().detail);
    EXPECT_EQ(entriesBelow(out), QStringList());
}

// The CRC belongs to the bytes really stored, so an entry with a false declared size is wrong in
// that size alone. Zeros deflate by roughly a thousand to one, which gives the extreme ratio these
// cases need.
RawEntry zeros(const QString& name, qint64 size, quint64 declaredSize)
{
    const QByteArray bytes(size, '\0');
    return {name, rawDeflated(bytes), declaredSize, crcOf(bytes)};
}

// Twenty components of 230 characters and 19 separators make 4619 characters, past Linux's limit
// of 4096 for a path, though each component alone is short enough. The 2^52 bytes declared for
// 1000 stored ones also form an extreme ratio, yet the detail must speak of free space.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedArchive,
    ::testing::Values(
        RefusedCase{"deeperThanTheBound",
                    [] { return std::vector{zeros(nestedName(Zip::maximumEntryDepth + 1, 1), 10, 10)}; }, "deeper"},
        RefusedCase{"pathBeyondPathMax", [] { return std::vector{zeros(nestedName(20, 230), 10, 10)}; }, "too long"},
        RefusedCase{"hugeRatio",
                    [] { return std::vector{zeros(QStringLiteral("bomb.bin"), Zip::ratioCheckedAbove + 1024, Zip::ratioCheckedAbove + 1024)}; },
                    "inflate"},
        RefusedCase{"hugeRatioOverManyEntries",
                    [] {
                        // Each entry has a quarter of the size from which the ratio is checked, so
                        // none reaches it alone. The five together come to one and a quarter times
                        // that size, so the check has to add up the whole archive.
                        std::vector<RawEntry> bombs;
                        for (int index = 0; index < 5; ++index)
                            bombs.push_back(zeros(QStringLiteral("bomb%1.bin").arg(index), Zip::ratioCheckedAbove / 4, Zip::ratioCheckedAbove / 4));
                        return bombs;
                    },
                    "inflate"},
        RefusedCase{"moreThanTheFreeSpace", [] { return std::vector{zeros(QStringLiteral("huge.bin"), 1000, quint64(1) << 52)}; }, "free"}),
    [](const auto& info) { return std::string(info.param.label); });

// The counterpart of "deeperThanTheBound": exactly the maximum number of components still extracts
// and one more is refused, which fixes the bound from both sides.
TEST(Zip, TreesUpToTheDepthBoundExtract)
{
    testsupport::TempFolder folder;
    const QString archive = folder.filePath(QStringLiteral("deep.zip"));
    const QString name = nestedName(Zip::maximumEntryDepth, 1);
    craftArchive(archive, {{name, "deep"}});

    ASSERT_TRUE(Zip::extractArchive(archive, folder.filePath(QStringLiteral("out")), true, std::nullopt));
    EXPECT_EQ(readAll(folder.filePath(QStringLiteral("out/")) + name), "deep");
}

struct SizeLieCase {
    const char* label;
    qint64 actualSize;
    qint64 declaredSize;
};

void PrintTo(const SizeLieCase& lie, std::ostream* out)
{
    *out << lie.label;
}

class SizeLie : public ::testing::TestWithParam<SizeLieCase> {};

// Both kinds of lie must fail: data that goes on after the declared size and data that ends before
// it.
TEST_P(SizeLie, FailsAndNeverWritesPastTheDeclaredSize)
{
    const SizeLieCase& lie = GetParam();
    testsupport::TempFolder folder;
    const QString archive = folder.filePath(QStringLiteral("lie.zip"));
    const QByteArray bytes(lie.actualSize, 'z');
    // The CRC of what was declared, so only the size tells the lie.
    craftRawArchive(archive, {{QStringLiteral("lie.bin"), rawDeflated(bytes), quint64(lie.declaredSize),
                               crcOf(bytes.left(lie.declaredSize))}});
    const QString out = folder.filePath(QStringLiteral("out"));
    // Set once the archive is written. It keeps a faulty extraction from filling the disk with the
    // 64 MiB the entry really holds.
    testsupport::ScopedFileSizeLimit limit(4 * 1024 * 1024);

    const auto result = Zip::extractArchive(archive, out, true, std::nullopt);

    ASSERT_FALSE(result);
    EXPECT_EQ(result.error(), ZipError::unzipFail);
    // The size of a missing file counts as 0, so this holds whether the partial file is removed or
    // kept.
    EXPECT_LE(QFileInfo(out + QStringLiteral("/lie.bin")).size(), lie.declaredSize);
}

INSTANTIATE_TEST_SUITE_P(Cases, SizeLie,
                         ::testing::Values(SizeLieCase{"inflatesPastTheDeclaredSize", 64 * 1024 * 1024, 1000},
                                           SizeLieCase{"endsBeforeTheDeclaredSize", 1000, 2000}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(Zip, AFileOrFolderThatCannotBeCreatedFailsTheExtraction)
{
    // Names longer than a file system allows for one component: opening or creating them fails as a full disk would.
    const QString tooLong(300, QLatin1Char('n'));
    // The first name makes opening the file itself fail; the second makes creating its parent
    // folder fail.
    for (const QString& name : {tooLong, tooLong + QStringLiteral("/inside.txt")}) {
        testsupport::TempFolder folder;
        const QString archive = folder.filePath(QStringLiteral("a.zip"));
        craftArchive(archive, {{QStringLiteral("good.txt"), "good"}, {name, "payload"}});

        const auto result = Zip::extractArchive(archive, folder.filePath(QStringLiteral("out")), true, std::nullopt);

        ASSERT_FALSE(result) << qPrintable(name);
        EXPECT_EQ(result.error(), ZipError::unzipFail);
    }
}

// Damage inside an entry's data is found only when that entry is read, so nothing is taken back:
// "a.txt" stays extracted. This differs from the refused archives, where the destination must stay
// empty.
TEST(Zip, DamagedEntryKeepsTheEntriesExtractedBefore)
{
    testsupport::TempFolder folder;
    const QString archive = folder.filePath(QStringLiteral("a.zip"));
    ASSERT_TRUE(Zip::createArchive({{QStringLiteral("a.txt"), folder.write(QStringLiteral("src/a.txt"), "first")},
                                    {QStringLiteral("b.bin"), folder.write(QStringLiteral("src/b.bin"), randomBytes(300000, 4))}},
                                   archive, password));
    // The 300000 random bytes of "b.bin" fill nearly the whole archive, so the changed bytes fall
    // in its data and leave "a.txt" intact.
    flipMiddleBytes(folder, archive);

    const auto result = Zip::extractArchive(archive, folder.filePath(QStringLiteral("out")), true, password);

    ASSERT_FALSE(result);
    EXPECT_EQ(result.error(), ZipError::unzipFail);
    EXPECT_EQ(readAll(folder.filePath(QStringLiteral("out/a.txt"))), "first");
}

}  // namespace
}  // namespace scenefile
