#pragma once

#include "platform/ui/text/attributed_string.h"

#include <QDateTime>
#include <QLocale>

#include <memory>
#include <optional>

namespace velkaro {

class Language;

// Message timestamps in the current locale's date and time styles; dates of today and yesterday read
// as the scene language's words for them. A missing date gives no text.
class KvtMessagesTimestampFormatter {
public:
    static constexpr double fontSize = 12;

    // The one formatter of the kit, made on first use.
    static KvtMessagesTimestampFormatter& sharedFormatter();

    // Without a language the words are English.
    explicit KvtMessagesTimestampFormatter(std::shared_ptr<const Language> language = nullptr, QLocale locale = QLocale());

    void setLanguage(std::shared_ptr<const Language> language);
    const QLocale& locale() const { return locale_; }

    // Bold, light grey and centred.
    const ui::TextAttributes& dateTextAttributes() const { return dateTextAttributes_; }
    void setDateTextAttributes(const ui::TextAttributes& attributes) { dateTextAttributes_ = attributes; }
    // Light grey and centred.
    const ui::TextAttributes& timeTextAttributes() const { return timeTextAttributes_; }
    void setTimeTextAttributes(const ui::TextAttributes& attributes) { timeTextAttributes_ = attributes; }

    // The relative date and the short time.
    std::optional<QString> timestampForDate(const std::optional<QDateTime>& date) const;
    // The medium date, or the word for today or yesterday on the shared clock.
    std::optional<QString> relativeDateForDate(const std::optional<QDateTime>& date) const;
    // The short time.
    std::optional<QString> timeForDate(const std::optional<QDateTime>& date) const;
    // The relative date in the date attributes, a plain space, the time in the time attributes.
    std::optional<ui::AttributedString> attributedTimestampForDate(const std::optional<QDateTime>& date) const;

private:
    QString mediumDate(const QDateTime& date) const;
    QString shortTime(const QDateTime& date) const;

    std::shared_ptr<const Language> language_;
    QLocale locale_;
    QString mediumDateFormat_;
    ui::TextAttributes dateTextAttributes_;
    ui::TextAttributes timeTextAttributes_;
};

}  // namespace velkaro
