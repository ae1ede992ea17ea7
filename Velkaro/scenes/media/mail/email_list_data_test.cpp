/*
 * Checks the parsing of single lines, the reading of a whole file from a temporary folder, and the
 * row count with and without looping.
 */
#include "Velkaro/scenes/media/mail/email_list_data.h"

#include "testsupport/temp_folder.h"

#include <QFile>

#include <gtest/gtest.h>

namespace velkaro {
namespace {

TEST(EmailListData, SwitchCellsAreOnOnlyForTheExactTextTrue) {
    // "True", "yes" and "TRUE" all count as off, and an eighth cell is ignored. Six cells or an
    // empty line give no message.
    const struct {
        const char* line;
        std::optional<EmailListMessage> message;
    } cases[] = {
        {"Ann\tHi\tSee you\tMonday\ttrue\tfalse\ttrue", EmailListMessage{"Ann", "Hi", "See you", "Monday", true, false, true}},
        {"Ann\tHi\tSee you\t9:41\tTrue\tyes\tTRUE\textra", EmailListMessage{"Ann", "Hi", "See you", "9:41", false, false, false}},
        {"Ann\tHi\tSee you\tMonday\ttrue\tfalse", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(parseEmailListLine(QString::fromUtf8(c.line)), c.message);
    }
}

TEST(EmailListData, FileLinesInOrderWithoutTheByteOrderMark) {
    testsupport::TempFolder folder;
    const QString path = folder.filePath("emails.txt");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Of the four lines two survive: the blank one and "short\tline" have fewer than seven cells.
    // The first line ends in CR LF and the others in LF, and the name holds a two-byte UTF-8
    // letter.
    file.write("\xEF\xBB\xBF" "Zo\xC3\xAB\tA\tB\tC\tfalse\tfalse\tfalse\r\n\nshort\tline\nMax\tD\tE\tF\ttrue\ttrue\ttrue\n");
    file.close();
    const auto messages = readEmailList(path);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].sender, QString::fromUtf8("Zo\xC3\xAB"));
    EXPECT_EQ(messages[1].sender, "Max");
    // A missing file reads as an empty list, not as an error.
    EXPECT_TRUE(readEmailList(folder.filePath("missing.txt")).empty());
}

TEST(EmailListData, ALoopingInboxHasTwoToTheTwentiethRowsUnlessItIsEmpty) {
    // 1 << 20 is 1,048,576, the same number as loopedEmailRows, whatever the number of messages.
    EXPECT_EQ(emailListRowCount(true, 3), 1 << 20);
    EXPECT_EQ(emailListRowCount(true, 0), 0);
    EXPECT_EQ(emailListRowCount(false, 3), 3);
    EXPECT_EQ(emailListRowCount(false, 0), 0);
}

}  // namespace
}  // namespace velkaro
