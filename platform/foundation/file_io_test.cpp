/*
 * Exercises file reading, atomic replacement and folder creation against real paths. Failures are
 * provoked through the system itself: a missing parent, a place in /proc that takes no new files,
 * and a file size limit. The checks look at both the message and what is left on disk.
 */
#include "platform/foundation/file_io.h"

#include "testsupport/file_size_limit.h"
#include "testsupport/temp_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace foundation;

TEST(FileIo, WritesAndReadsBackReplacingTheOldFile) {
    testsupport::TempFolder folder;
    const QString path = folder.filePath("doc.bin");
    ASSERT_TRUE(writeFileAtomically(path, "first").has_value());
    // The length is given because the text holds a zero byte, where a plain C string would end: 3
    // + 1 + 3 = 7.
    ASSERT_TRUE(writeFileAtomically(path, QByteArray("sec\0ond", 7)).has_value());
    const auto bytes = readFile(path);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(*bytes, QByteArray("sec\0ond", 7));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"doc.bin"});  // nothing left aside
}

TEST(FileIo, FailedWriteNamesPathAndReasonOnOneLine) {
    testsupport::TempFolder folder;
    // The parent folder is absent and writeFileAtomically does not make it, so the open already
    // fails.
    const QString missingFolder = folder.filePath("missing/doc.bin");
    const auto failed = writeFileAtomically(missingFolder, "x");
    ASSERT_FALSE(failed.has_value());
    EXPECT_TRUE(failed.error().message.contains(missingFolder));
    EXPECT_FALSE(failed.error().message.contains('\n'));
    EXPECT_FALSE(QFile::exists(missingFolder));
}

TEST(FileIo, FailedReplacementLeavesTheOldFile) {
    // No one, not even root, can put a file beside one in /proc.
    const QString path = "/proc/version";
    const QByteArray before = readFile(path).value_or(QByteArray());
    // A failed read also becomes empty here, so this guards the comparison at the end from passing
    // on two empty values.
    ASSERT_FALSE(before.isEmpty());
    const auto failed = writeFileAtomically(path, "replaced");
    ASSERT_FALSE(failed.has_value());
    EXPECT_TRUE(failed.error().message.startsWith("Cannot write \"/proc/version\": "));
    EXPECT_EQ(readFile(path).value_or(QByteArray()), before);
}

TEST(FileIo, ReadErrorsNameThePath) {
    testsupport::TempFolder folder;
    // Two separate paths through readFile: the first fails on opening, the second is turned away
    // as a folder before that.
    for (const QString& path : {folder.filePath("absent.txt"), folder.path()}) {
        const auto result = readFile(path);
        ASSERT_FALSE(result.has_value()) << path.toStdString();
        EXPECT_TRUE(result.error().message.startsWith("Cannot read \"" + path + "\": ")) << result.error().message.toStdString();
        // Longer than the prefix alone means that some reason follows it.
        EXPECT_GT(result.error().message.size(), QString("Cannot read \"" + path + "\": ").size());
    }
}

TEST(FileIo, ShortWriteOnAFullDiskKeepsTheOldFile) {
    testsupport::TempFolder folder;
    const QString path = folder.filePath("doc.bin");
    ASSERT_TRUE(writeFileAtomically(path, "previous").has_value());
    {
        // Stands in for a full disk: at most 64 bytes fit, so the 5000 byte write comes up short.
        // The limit ends with the block, before the old file is read back.
        testsupport::ScopedFileSizeLimit fullDisk(64);
        EXPECT_FALSE(writeFileAtomically(path, QByteArray(5000, 'x')).has_value());
    }
    EXPECT_EQ(readFile(path).value_or(QByteArray()), "previous");
}

TEST(FileIo, MakeFolderMakesParentsAndSaysWhyItCannot) {
    testsupport::TempFolder folder;
    const QString nested = folder.filePath("a/b/c");
    ASSERT_TRUE(makeFolder(nested).has_value());
    EXPECT_TRUE(QFileInfo(nested).isDir());
    EXPECT_TRUE(makeFolder(nested).has_value()) << "an existing folder is fine";

    const QString file = folder.filePath("plain");
    ASSERT_TRUE(writeFileAtomically(file, "x").has_value());
    // One path is the file itself, the other needs it as a parent. Both end in the same text, as
    // makeFolder's own wording equals the system's message for a path that runs through a file.
    for (const QString& path : {file, file + "/below"}) {
        const auto made = makeFolder(path);
        ASSERT_FALSE(made.has_value()) << path.toStdString();
        EXPECT_EQ(made.error().message, QStringLiteral("Cannot make \"%1\": Not a directory").arg(path));
    }
}

