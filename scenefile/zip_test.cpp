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

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace scenefile {
namespace {

const QString password = QStringLiteral("Test-Pass_123!x");
constexpr uint unixOsCode = 3;

QByteArray randomBytes(int size, quint32 seed)
{
    QRandomGenerator generator(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& byte : bytes)
        byte = char(generator.bounded(256));
    return bytes;
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct ProcessResult {
    int exitCode = -1;
    QByteArray output;
};

ProcessResult run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    process.waitForFinished(-1);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput()};
}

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
    quint32 unixMode = S_IFREG | 0644;
};

void craftArchive(const QString& path, const std::vector<CraftedEntry>& entries)
{
    QuaZip archive(path);
    archive.setDataDescriptorWritingEnabled(false);
    archive.setOsCode(unixOsCode);
    ASSERT_TRUE(archive.open(QuaZip::mdCreate));
    for (const CraftedEntry& crafted : entries) {
        QuaZipNewInfo info(crafted.name);
        info.externalAttr = crafted.unixMode << 16;
        QuaZipFile entry(&archive);
        ASSERT_TRUE(entry.open(QIODevice::WriteOnly, info));
        entry.write(crafted.data);
        entry.close();
    }
    archive.close();
}

class ZipRoundTrip : public ::testing::TestWithParam<std::optional<QString>> {};

TEST_P(ZipRoundTrip, WritesExactlyTheMapKeysAndExtractsTheSameBytes)
{
    testsupport::TempFolder folder;
    const QByteArray image = randomBytes(70000, 1);
    const QByteArray text = QByteArray("line\tcolumn\n").repeated(5000);
    const QString imagePath = folder.write(QStringLiteral("src/photo.png"), image);
    const QString textPath = folder.write(QStringLiteral("src/deep/rows.txt"), text);
    QDir().mkpath(folder.filePath(QStringLiteral("src/folder")));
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
    ASSERT_FALSE(fractions.empty());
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

TEST(Zip, PasswordArchiveOpensWithInfoZipAndOnlyWithThePassword)
{
    testsupport::TempFolder folder;
    const QByteArray data = randomBytes(3000, 2) + QByteArray("text").repeated(3000);
    const QString source = folder.write(QStringLiteral("a.bin"), data);
    const QDateTime modified(QDate(2021, 3, 4), QTime(5, 6, 8));
    {
        QFile file(source);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
    }
    const QString archive = folder.filePath(QStringLiteral("out.zip"));
    ASSERT_TRUE(Zip::createArchive({{QStringLiteral("Images/a.bin"), source}}, archive, password));

    EXPECT_EQ(run(QStringLiteral("unzip"), {QStringLiteral("-P"), password, QStringLiteral("-tq"), archive}).exitCode, 0);
    const ProcessResult extracted =
        run(QStringLiteral("unzip"), {QStringLiteral("-P"), password, QStringLiteral("-p"), archive, QStringLiteral("Images/a.bin")});
    EXPECT_EQ(extracted.output, data);
    EXPECT_NE(run(QStringLiteral("unzip"), {QStringLiteral("-P"), QStringLiteral("wrong password"), QStringLiteral("-tq"), archive}).exitCode, 0);
    EXPECT_TRUE(run(QStringLiteral("unzip"), {QStringLiteral("-Z"), QStringLiteral("-T"), archive}).output.contains("20210304.050608"));
}

TEST(Zip, FilesTooLargeForMemoryAreStreamed)
{
    testsupport::TempFolder folder;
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

TEST(Zip, EmptyPasswordStillEncrypts)
{
    testsupport::TempFolder folder;
    const QString source = folder.write(QStringLiteral("a.txt"), "plain words");
    const QString archive = folder.filePath(QStringLiteral("out.zip"));
    ASSERT_TRUE(Zip::createArchive({{QStringLiteral("a.txt"), source}}, archive, QString()));

    const QByteArray bytes = readAll(archive);
    ASSERT_TRUE(bytes.startsWith("PK\x03\x04"));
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

    EXPECT_EQ(fractions, std::vector<double>{1.0});
    const QByteArray bytes = readAll(archive);
    EXPECT_EQ(bytes.size(), 22);
    EXPECT_TRUE(bytes.startsWith("PK\x05\x06"));
}

TEST(Zip, WritingFailsWithZipFailAndLeavesNoArchive)
{
    testsupport::TempFolder folder;
    const QString good = folder.write(QStringLiteral("a.txt"), "a");
    const QString archive = folder.filePath(QStringLiteral("out.zip"));

    const auto missingSource = Zip::createArchive(
        {{QStringLiteral("a.txt"), good}, {QStringLiteral("b.txt"), folder.filePath(QStringLiteral("missing"))}}, archive, password);
    ASSERT_FALSE(missingSource);
    EXPECT_EQ(missingSource.error(), ZipError::zipFail);
    EXPECT_FALSE(QFileInfo::exists(archive));

    const auto badDestination =
        Zip::createArchive({{QStringLiteral("a.txt"), good}}, folder.filePath(QStringLiteral("no/such/out.zip")), std::nullopt);
    ASSERT_FALSE(badDestination);
    EXPECT_EQ(badDestination.error(), ZipError::zipFail);
}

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
    QDir().mkpath(folder.filePath(QStringLiteral("tree/Empty")));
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

TEST(Zip, OverwriteFlagDecidesAboutExistingFiles)
{
    for (const bool overwrite : {false, true}) {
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
    const char* linkName;        // a symbolic link made in the destination beforehand ...
    const char* linkTarget;      // ... pointing here, relative to the root
    const char* forbiddenPath;   // relative to the root; must not exist afterwards
};

void PrintTo(const HostileCase& hostile, std::ostream* out)
{
    *out << hostile.label;
}

class HostileArchive : public ::testing::TestWithParam<HostileCase> {};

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

    ASSERT_TRUE(Zip::extractArchive(archive, destination, true, std::nullopt));

    EXPECT_EQ(readAll(destination + QStringLiteral("/good.txt")), "good");
    EXPECT_EQ(readAll(victim), "victim");
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(QLatin1String(hostile.forbiddenPath))));
}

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
    std::function<void(const testsupport::TempFolder&, const QString& archive)> spoil;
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

void flipMiddleBytes(const testsupport::TempFolder&, const QString& archive)
{
    QFile file(archive);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    for (qsizetype index = bytes.size() / 3; index < bytes.size() / 3 + 64; ++index)
        bytes[index] = char(~bytes[index]);
    file.seek(0);
    file.write(bytes);
}

// Renames the entry "b.bin" to bytes that are not UTF-8, in the local and the central header alike.
void breakSecondName(const testsupport::TempFolder&, const QString& archive)
{
    QFile file(archive);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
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

TEST(Zip, DamagedEntryKeepsTheEntriesExtractedBefore)
{
    testsupport::TempFolder folder;
    const QString archive = folder.filePath(QStringLiteral("a.zip"));
    ASSERT_TRUE(Zip::createArchive({{QStringLiteral("a.txt"), folder.write(QStringLiteral("src/a.txt"), "first")},
                                    {QStringLiteral("b.bin"), folder.write(QStringLiteral("src/b.bin"), randomBytes(300000, 4))}},
                                   archive, password));
    flipMiddleBytes(folder, archive);

    const auto result = Zip::extractArchive(archive, folder.filePath(QStringLiteral("out")), true, password);

    ASSERT_FALSE(result);
    EXPECT_EQ(result.error(), ZipError::unzipFail);
    EXPECT_EQ(readAll(folder.filePath(QStringLiteral("out/a.txt"))), "first");
}

}  // namespace
}  // namespace scenefile
