/*
 * Finds links, postal addresses, dates, phone numbers and flight numbers in plain text with
 * regular expressions. DataDetector::make checks the requested types, and matches runs one finder
 * for each of them, all appending to the same list. The finders know nothing of each other, so
 * their ranges may overlap. matches then sorts the list and sweeps it once, returning results in
 * text order without overlaps.
 */
#include "Velkaro/uikit/data_detector.h"

#include <QRegularExpression>

#include <algorithm>

namespace velkaro {

namespace {

// Trailing punctuation closes the sentence, not the address.
qsizetype trimmedLength(const QString& text, qsizetype start, qsizetype length) {
    // Strips from the end until another character is met: a 14 character match ending in ")."
    // comes back as 12 when a letter precedes them. Can return 0 if nothing else is left.
    static const QString closing = QStringLiteral(".,;:!?)]}'\"");
    while (length > 0 && closing.contains(text.at(start + length - 1))) --length;
    return length;
}

void findLinks(const QString& text, std::vector<TextCheckingResult>& out) {
    static const QRegularExpression pattern(
        QStringLiteral(R"((?<![\w@.])(?:(?:https?|ftp)://[^\s<>"]+|www\.[^\s<>"]+|[A-Za-z0-9.+_-]+@[A-Za-z0-9-]+(?:\.[A-Za-z0-9-]+)+|)"
                       R"([A-Za-z0-9-]+(?:\.[A-Za-z0-9-]+)*\.(?:com|org|net|edu|gov|io|de|uk|fr|app|dev|co|me|info)(?:/[^\s<>"]*)?\b/?))"),
        QRegularExpression::CaseInsensitiveOption);
    for (auto it = pattern.globalMatch(text); it.hasNext();) {
        const auto match = it.next();
        const qsizetype start = match.capturedStart();
        const qsizetype length = trimmedLength(text, start, match.capturedLength());
        if (length <= 0) continue;
        const QString found = text.mid(start, length);
        QString address = found;
        // An @ means mail only when there is no slash, so a web address with an @ in its path
        // stays a web address. The added scheme goes into the URL alone; the range still covers
        // the text as written.
        if (found.contains(u'@') && !found.contains(u'/')) address = QStringLiteral("mailto:") + found;
        else if (!found.contains(QStringLiteral("://"))) address = QStringLiteral("http://") + found;
        QUrl url(address, QUrl::StrictMode);
        if (url.isValid()) out.push_back(TextCheckingResult::link({start, length}, url));
    }
}

void findPhoneNumbers(const QString& text, std::vector<TextCheckingResult>& out) {
    static const QRegularExpression pattern(QStringLiteral(R"((?<![\w+.])\+?\(?\d[\d ()\-]{4,}\d(?![\w.]))"));
    for (auto it = pattern.globalMatch(text); it.hasNext();) {
        const auto match = it.next();
        const QString found = match.captured(0);
        const auto digits = std::count_if(found.begin(), found.end(), [](QChar c) { return c.isDigit(); });
        // The pattern counts characters, separators included, so digits are counted here: "12 34
        // 56" matches but has just 6 and is dropped. The number is kept as written, with its
        // spaces and brackets.
        if (digits < 7 || digits > 15) continue;
        TextCheckingResult result;
        result.resultType = TextCheckingTypePhoneNumber;
        result.range = {match.capturedStart(), match.capturedLength()};
        result.phoneNumber = found;
        out.push_back(result);
    }
}

void findAddresses(const QString& text, std::vector<TextCheckingResult>& out) {
    // "12 Main Street, Springfield 12345" gives the street "12 Main Street", the city
    // "Springfield" and the zip "12345". City and zip are optional, and a missing one gets no
    // entry in the map.
    static const QRegularExpression pattern(QStringLiteral(
        R"(\b(\d{1,5}(?: [A-Z][a-z]+){1,3} (?:Street|St|Avenue|Ave|Road|Rd|Boulevard|Blvd|Lane|Ln|Drive|Dr|Way|Court|Ct|Place|Pl)\b\.?))"
        R"((?:, ([A-Z][a-z]+(?: [A-Z][a-z]+)*))?(?:,? (\d{5}))?)"));
    for (auto it = pattern.globalMatch(text); it.hasNext();) {
        const auto match = it.next();
        TextCheckingResult result;
        result.resultType = TextCheckingTypeAddress;
        result.range = {match.capturedStart(), match.capturedLength()};
        QMap<QString, QString> components{{text_checking_key::street, match.captured(1)}};
        if (!match.captured(2).isEmpty()) components.insert(text_checking_key::city, match.captured(2));
        if (!match.captured(3).isEmpty()) components.insert(text_checking_key::zip, match.captured(3));
        result.addressComponents = components;
        out.push_back(result);
    }
}

void findDates(const QString& text, std::vector<TextCheckingResult>& out) {
    static const QRegularExpression pattern(QStringLiteral(R"(\b(\d{4})-(\d{2})-(\d{2})\b|\b(\d{1,2})\.(\d{1,2})\.(\d{4})\b)"));
    for (auto it = pattern.globalMatch(text); it.hasNext();) {
        const auto match = it.next();
        // Group 1 is filled only by the year-first form. The dotted form uses groups 4 to 6 and is
        // read day first, so 3.4. means 3 April.
        const bool iso = !match.captured(1).isEmpty();
        const QDate date = iso ? QDate(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt())
                               : QDate(match.captured(6).toInt(), match.captured(5).toInt(), match.captured(4).toInt());
        // The pattern checks digits only; this drops impossible days such as 30 February.
        if (!date.isValid()) continue;
        TextCheckingResult result;
        result.resultType = TextCheckingTypeDate;
        result.range = {match.capturedStart(), match.capturedLength()};
        // The text gives no time, so noon local time stands in for it.
        result.date = QDateTime(date, QTime(12, 0));
        out.push_back(result);
    }
}

void findFlights(const QString& text, std::vector<TextCheckingResult>& out) {
    // Goes by shape alone: two capitals, an optional space and two to four digits. "XY 123" gives
    // airline "XY" and flight "123".
    static const QRegularExpression pattern(QStringLiteral(R"(\b([A-Z]{2}) ?(\d{2,4})\b)"));
    for (auto it = pattern.globalMatch(text); it.hasNext();) {
        const auto match = it.next();
        TextCheckingResult result;
        result.resultType = TextCheckingTypeTransitInformation;
        result.range = {match.capturedStart(), match.capturedLength()};
        result.components = QMap<QString, QString>{{text_checking_key::airline, match.captured(1)}, {text_checking_key::flight, match.captured(2)}};
        out.push_back(result);
    }
}

}  // namespace

TextCheckingResult TextCheckingResult::link(ui::TextRange range, QUrl url) {
    TextCheckingResult result;
    result.resultType = TextCheckingTypeLink;
    result.range = range;
    result.url = std::move(url);
    return result;
}

std::expected<std::shared_ptr<const DataDetector>, QString> DataDetector::make(TextCheckingTypes types) {
    // Refuses an empty request as well as one with any unsupported bit, even if other bits in it
    // are supported.
    if (types == 0 || (types & ~supportedTypes) != 0) return std::unexpected(QStringLiteral("unsupported text checking types"));
    return std::shared_ptr<const DataDetector>(new DataDetector(types));
}

std::vector<TextCheckingResult> DataDetector::matches(const QString& text) const {
    std::vector<TextCheckingResult> found;
    // Links first: an address inside a web address is part of the link.
    if (types_ & TextCheckingTypeLink) findLinks(text, found);
    if (types_ & TextCheckingTypeAddress) findAddresses(text, found);
    // Dates before phone numbers: an ISO date is digits and dashes too.
    if (types_ & TextCheckingTypeDate) findDates(text, found);
    if (types_ & TextCheckingTypePhoneNumber) findPhoneNumbers(text, found);
    if (types_ & TextCheckingTypeTransitInformation) findFlights(text, found);
    // Orders by start, the longer match first. The stable sort keeps the finders' order for
    // identical ranges: an ISO date also matches as a phone number of eight digits, and the date
    // wins because it was added earlier.
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        return a.range.location != b.range.location ? a.range.location < b.range.location : a.range.length > b.range.length;
    });
    std::vector<TextCheckingResult> kept;
    qsizetype end = 0;
    for (auto& result : found) {
        // `end` is where the last kept match stops. After one covering 0 to 10, a match starting
        // at 4 is dropped and one starting at 10 is kept, so an earlier start wins even over a
        // longer match.
        if (result.range.location < end) continue;
        end = result.range.end();
        kept.push_back(std::move(result));
    }
    return kept;
}

}  // namespace velkaro
