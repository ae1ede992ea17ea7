/*
 * Turns the text of a data file into inbox messages and works out how many rows they fill.
 * readEmailList passes each line to parseEmailListLine and drops the lines that give nothing, so
 * one bad line does not cost the rest.
 */
#include "Velkaro/scenes/media/mail/email_list_data.h"

#include "Velkaro/cues/data_file_text.h"

#include <limits>

namespace velkaro {

namespace {

constexpr qsizetype cellCount = 7;
const QString trueText = QStringLiteral("true");

}  // namespace

std::optional<EmailListMessage> parseEmailListLine(const QString& line) {
    const QStringList cells = line.split(QChar(u'\t'));
    if (cells.size() < cellCount) return std::nullopt;
    return EmailListMessage{cells[0], cells[1], cells[2], cells[3], cells[4] == trueText, cells[5] == trueText,
                            cells[6] == trueText};
}

std::vector<EmailListMessage> readEmailList(const QString& path) {
    QString text = readDataFileText(path);
    // This has to go before the split, or the mark would stay in the first sender's name.
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    std::vector<EmailListMessage> messages;
    for (const QString& line : dataFileLines(text, path)) {
        if (auto message = parseEmailListLine(line)) messages.push_back(std::move(*message));
    }
    return messages;
}

int emailListRowCount(bool loop, std::size_t messages) {
    // Checked before looping, so an empty inbox has no rows and no row number is ever taken modulo
    // zero.
    if (messages == 0) return 0;
    if (loop) return loopedEmailRows;
    return static_cast<int>(std::min<std::size_t>(messages, std::numeric_limits<int>::max()));
}

}  // namespace velkaro
