#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace velkaro {

// One message of the inbox, as its line of the "Emails" table gives it. The date is shown as written.
struct EmailListMessage {
    QString sender, title, excerpt, date;
    bool read = false;
    bool attachment = false;
    bool selectable = false;

    friend bool operator==(const EmailListMessage&, const EmailListMessage&) = default;
};

// A line of seven TAB-separated cells or more; a switch cell is on only for the exact text "true".
// Shorter lines give none.
std::optional<EmailListMessage> parseEmailListLine(const QString& line);
// The messages of a data file in file order; none when it cannot be read. A leading byte-order mark
// is no part of the first sender.
std::vector<EmailListMessage> readEmailList(const QString& path);

// A looping inbox scrolls through this many rows, its messages over and over.
inline constexpr int loopedEmailRows = 0x100000;
int emailListRowCount(bool loop, std::size_t messages);

}  // namespace velkaro
