/*
 * Checks the data file reader from three sides: lines split from raw bytes, lines split from text
 * already read, and files read from disk. Each test walks a table of cases and compares both the
 * result and the exact text on standard error, so a cut that is silent, wrongly worded or said
 * twice fails. Standard error is captured before the reader is called, and the expected line is
 * built through failureLine, so it carries whatever name the program runs under.
 */
#include "Velkaro/model/data_file_reader.h"

#include "Velkaro/model/diagnostics.h"
#include "Velkaro/model/shown_text.h"
#include "testsupport/temp_folder.h"

#include <QFile>

#include <gtest/gtest.h>

namespace velkaro {
namespace {

// What the reader says for a file, behind the program's name, or nothing.
std::string said(const QString& cuts) { return cuts.isEmpty() ? std::string() : (failureLine(cuts) + u'\n').toStdString(); }

// The count is of whole strings, not bytes: "x\n" repeated 100004 times is 100004 lines in 200008
// bytes.
QByteArray repeated(const char* line, qsizetype count) { return QByteArray(line).repeated(count); }

// Sizes far past every bound, made here: the bounds hold, the lines kept are the first ones, and each
// file's cuts are said in one line, once.
TEST(DataFileReader, LinesKeepTheBoundsAndSayWhatTheyCut) {
    // The numbers follow from the input. many.txt holds 100004 ended lines and an unended "tail",
    // so 5 of 100005 are left out, while full.txt stops exactly at the bound and its last LF
    // starts no further line. In all.txt two long or broken lines precede 100000 short ones, so 2
    // are left out and a single line reports all three kinds of cut. pair.txt puts a character of
    // two UTF-16 units at the limit of 10000, so 9999 letters remain.
    const struct {
        QString name;
        // forms.txt breaks UTF-8 in four ways: an overlong form, an encoded surrogate, a stray
        // continuation byte and a sequence cut short by the end of the input.
        QByteArray bytes;
        LineEnds ends;
        qsizetype count;
        QStringList first;
        QString cuts;
    } cases[] = {
        {"many.txt", repeated("x\n", maximumDataFileLines + 4) + "tail", LineEnds::platform, maximumDataFileLines, {"x"},
         "many.txt: only its first 100000 lines read, the other 5 left out"},
        {"full.txt", repeated("x\n", maximumDataFileLines), LineEnds::platform, maximumDataFileLines, {"x"}, ""},
        {"routes.txt", repeated("Car\tcar\n", 300'000), LineEnds::table, maximumDataFileLines, {"Car\tcar"},
         "routes.txt: only its first 100000 lines read, the other 200000 left out"},
        {"wide.txt", QByteArray(1 << 20, 'w') + "\nshort\n" + QByteArray(1 << 20, 'v'), LineEnds::platform, 3,
         {QString(maximumShownTextLength, u'w'), "short", QString(maximumShownTextLength, u'v')},
         "wide.txt: 2 of its lines longer than 10000 characters cut to their first 10000"},
        {"comment.txt", "Ann\t" + QByteArray(10 << 20, 'c'), LineEnds::table, 1, {"Ann\t" + QString(maximumShownTextLength - 4, u'c')},
         "comment.txt: 1 of its lines longer than 10000 characters cut to their first 10000"},
        // A pair is never split: the cut falls before it.
        {"pair.txt", QByteArray(maximumShownTextLength - 1, 'a') + "\xf0\x9f\x98\x80" + "b", LineEnds::platform, 1,
         {QString(maximumShownTextLength - 1, u'a')}, "pair.txt: 1 of its lines longer than 10000 characters cut to their first 10000"},
        {"latin1.txt", "Gr\xfc\xdf" "e\t1\nok\t2\n", LineEnds::table, 2, {"Gr", "ok\t2"},
         "latin1.txt: 1 of its lines cut before a byte that is not UTF-8"},
        {"forms.txt", "over\xc0\xaflong\nhalf\xed\xa0\x80pair\nstray\x80\nend\xe2\x82", LineEnds::platform, 4,
         {"over", "half", "stray", "end"}, "forms.txt: 4 of its lines cut before a byte that is not UTF-8"},
        {"all.txt", "\xff\n" + QByteArray(20'000, 'z') + "\n" + repeated("x\n", maximumDataFileLines), LineEnds::platform,
         maximumDataFileLines, {"", QString(maximumShownTextLength, u'z'), "x"},
         "all.txt: 1 of its lines cut before a byte that is not UTF-8; 1 of its lines longer than 10000 characters cut to "
         "their first 10000; only its first 100000 lines read, the other 2 left out"},
        {"ends.txt", "x\ry\r\nz\xe2\x80\xa8w\xe2\x80\xa9v\xc2\x85u\n", LineEnds::platform, 5, {"x", "y", "z", "w", "v\u0085u"}, ""},
        {"table ends.txt", "x\ry\r\nz\xe2\x80\xa8w\xe2\x80\xa9v\xc2\x85u\n\n", LineEnds::table, 7, {"x", "y", "z", "w", "v", "u", ""}, ""},
        {"caf\xc3\xa9.txt", "caf\xc3\xa9\n", LineEnds::platform, 1, {"caf\u00e9"}, ""},
        {"empty.txt", "", LineEnds::platform, 0, {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        ::testing::internal::CaptureStderr();
        // The folder is given here but absent from the expected text: the message names the file
        // alone.
        const QStringList lines = dataFileLines(QByteArrayView(c.bytes), "/scene/" + c.name, c.ends);
        // The same bytes read a second time must add nothing to standard error.
        dataFileLines(QByteArrayView(c.bytes), "/scene/" + c.name, c.ends);
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), said(c.cuts));
        EXPECT_EQ(lines.size(), c.count);
        // Compares as many leading lines as the case lists; for empty.txt that is none, and the
        // size above is the whole check.
        EXPECT_EQ(lines.first(c.first.size()), c.first);
    }
}

// Text read already keeps the same bounds.
TEST(DataFileReader, TextLinesKeepTheSameBounds) {
    const struct {
        QString name;
        QString text;
        qsizetype count;
        QString last;
        QString cuts;
    } cases[] = {
        {"long script.txt", QString("x\n").repeated(maximumDataFileLines + 4) + "tail", maximumDataFileLines, "x",
         "long script.txt: only its first 100000 lines read, the other 5 left out"},
        {"full script.txt", QString("x\n").repeated(maximumDataFileLines - 1) + "last", maximumDataFileLines, "last", ""},
        {"wide script.txt", "short\r\n" + QString(1 << 20, u'v'), 2, QString(maximumShownTextLength, u'v'),
         "wide script.txt: 1 of its lines longer than 10000 characters cut to their first 10000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        ::testing::internal::CaptureStderr();
        const QStringList lines = dataFileLines(c.text, c.name);
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), said(c.cuts));
        EXPECT_EQ(lines.size(), c.count);
        EXPECT_EQ(lines.back(), c.last);
    }
}

// A file is read whole up to the byte bound; past it, or when it is no file, nothing is read.
TEST(DataFileReader, ReadsAFileWholeUpToTheByteBound) {
    const testsupport::TempFolder folder;
    // Writes the bytes, then sets the length, so a file of 64 MB needs only one byte written here.
    // The file is closed when the lambda returns, before the reader opens it.
    const auto write = [&](const QString& name, const QByteArray& bytes, qint64 size) {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.resize(size));
        return file.fileName();
    };
    // The text form turns CR LF into LF, cuts the second line before the FF byte but keeps the
    // space ahead of it, and ends that line with LF too.
    const QByteArray text = QByteArrayLiteral("caf\xc3\xa9\r\nbad \xff end");
    // bound.txt is exactly at the byte bound and is read whole; as text it is one line, since a
    // null character ends none, cut to "a" and 9999 nulls. One byte more in past.txt yields
    // nothing.
    const struct {
        QString path;
        QByteArray bytes;
        QString text;
    } cases[] = {
        {write("text.txt", text, text.size()), text, QStringLiteral("caf\u00e9\nbad \n")},
        {write("empty.txt", {}, 0), {}, {}},
        {write("bound.txt", "a", maximumDataFileBytes), "a" + QByteArray(maximumDataFileBytes - 1, '\0'),
         "a" + QString(maximumShownTextLength - 1, QChar(0)) + u'\n'},
        {write("past.txt", "a", maximumDataFileBytes + 1), {}, {}},
        {folder.path(), {}, {}},
        {folder.filePath("missing.txt"), {}, {}},
        {QString(), {}, {}},
    };
    ::testing::internal::CaptureStderr();
    // Each path is read twice, as bytes and as text, so past.txt is refused twice and may still be
    // reported only once.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        EXPECT_EQ(readDataFileBytes(c.path), c.bytes);
        EXPECT_EQ(readDataFileText(c.path), c.text);
    }
    // The lines come in the order of the cases. The empty file, the folder, the missing file and
    // the empty path add none.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              said("text.txt: 1 of its lines cut before a byte that is not UTF-8") +
                  said("bound.txt: 1 of its lines longer than 10000 characters cut to their first 10000") +
                  said("past.txt: larger than 64 MB, the most a data file may hold; left out"));
}

}  // namespace
}  // namespace velkaro
