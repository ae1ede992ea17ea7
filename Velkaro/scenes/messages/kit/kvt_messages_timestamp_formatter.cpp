/*
 * Turns message dates into the text shown above messages. The public methods turn away a missing
 * or invalid date first, then read the date in local time. The day becomes a word when it matches
 * today or yesterday on the shared clock, and otherwise follows a format worked out once from the
 * locale in the constructor. The full timestamps, plain and attributed, are put together from the
 * same day and time pieces, so they agree with the single ones.
 */
#include "Velkaro/scenes/messages/kit/kvt_messages_timestamp_formatter.h"

#include "Velkaro/model/language.h"
#include "platform/foundation/clock.h"

#include <QRegularExpression>

namespace velkaro {

namespace {
// The 3.0 makes this a floating-point division; 2 / 3 would give 0, which is black.
const ui::Color lightGray = ui::Color::white(2 / 3.0);

ui::ParagraphStyle centred() {
    ui::ParagraphStyle style;
    style.alignment = ui::TextAlignment::Center;
    return style;
}

// The locale's long date without its weekday and with short month names: "MMM d, yyyy" in English.
QString mediumDateFormat(const QLocale& locale) {
    QString format = locale.dateFormat(QLocale::LongFormat);
    // The first alternative takes a leading weekday with what follows it: "dddd, MMMM d, yyyy"
    // becomes "MMMM d, yyyy", then "MMM d, yyyy". The second takes a closing weekday with the
    // separator before it. A single "d" stays, as four are needed.
    static const QRegularExpression weekday(QStringLiteral("d{4}[,.]?\\s*|[,.]?\\s*d{4}"));
    format.remove(weekday);
    format.replace(QStringLiteral("MMMM"), QStringLiteral("MMM"));
    return format.trimmed();
}
}  // namespace

// Callers share this object, so setting its language or attributes changes the text for all of
// them.
KvtMessagesTimestampFormatter& KvtMessagesTimestampFormatter::sharedFormatter() {
    static KvtMessagesTimestampFormatter formatter;
    return formatter;
}

// The format is read from locale_, not from the moved-from parameter, so locale_ must stay
// declared before mediumDateFormat_.
KvtMessagesTimestampFormatter::KvtMessagesTimestampFormatter(std::shared_ptr<const Language> language, QLocale locale)
    : locale_(std::move(locale)), mediumDateFormat_(mediumDateFormat(locale_)) {
    setLanguage(std::move(language));
    dateTextAttributes_.font = ui::Font::boldSystemFont(fontSize);
    dateTextAttributes_.foregroundColor = lightGray;
    dateTextAttributes_.paragraphStyle = centred();
    timeTextAttributes_.font = ui::Font::systemFont(fontSize);
    timeTextAttributes_.foregroundColor = lightGray;
    timeTextAttributes_.paragraphStyle = centred();
}

void KvtMessagesTimestampFormatter::setLanguage(std::shared_ptr<const Language> language) {
    // Null becomes English here, so relativeDateForDate can use language_ without a check.
    language_ = language ? std::move(language) : std::make_shared<EnglishLanguage>();
}

QString KvtMessagesTimestampFormatter::mediumDate(const QDateTime& date) const {
    return locale_.toString(date.toLocalTime().date(), mediumDateFormat_);
}

QString KvtMessagesTimestampFormatter::shortTime(const QDateTime& date) const {
    return locale_.toString(date.toLocalTime().time(), QLocale::ShortFormat);
}

std::optional<QString> KvtMessagesTimestampFormatter::timestampForDate(const std::optional<QDateTime>& date) const {
    if (!date || !date->isValid()) return std::nullopt;
    return *relativeDateForDate(date) + QStringLiteral(", ") + shortTime(*date);
}

std::optional<QString> KvtMessagesTimestampFormatter::relativeDateForDate(const std::optional<QDateTime>& date) const {
    if (!date || !date->isValid()) return std::nullopt;
    // Calendar days are compared, not hours passed: 23:59 reads as yesterday one minute after
    // midnight. A later day than today gets the medium date.
    const QDate day = date->toLocalTime().date();
    const QDate today = foundation::Clock::shared().currentDateTime().toLocalTime().date();
    if (day == today) return language_->today();
    if (day == today.addDays(-1)) return language_->yesterday();
    return mediumDate(*date);
}

std::optional<QString> KvtMessagesTimestampFormatter::timeForDate(const std::optional<QDateTime>& date) const {
    if (!date || !date->isValid()) return std::nullopt;
    return shortTime(*date);
}

std::optional<ui::AttributedString> KvtMessagesTimestampFormatter::attributedTimestampForDate(const std::optional<QDateTime>& date) const {
    const auto relative = relativeDateForDate(date);
    // This check covers the time as well, since timeForDate refuses the same dates.
    if (!relative) return std::nullopt;
    ui::AttributedString timestamp(*relative, dateTextAttributes_);
    timestamp.append(QStringLiteral(" "));
    timestamp.append(*timeForDate(date), timeTextAttributes_);
    return timestamp;
}

}  // namespace velkaro
