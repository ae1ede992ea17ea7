#pragma once

#include "platform/foundation/keyed_archive.h"
#include "platform/ui/text/attributed_string.h"

#include <QDateTime>

#include <memory>

namespace velkaro {

// A date in a keyed archive: seconds since 2001-01-01 UTC under "NS.time", as the phone writes it.
class ArchivedDate : public foundation::Coding {
public:
    static inline const QString className = QStringLiteral("NSDate");
    explicit ArchivedDate(QDateTime date) : date_(std::move(date)) {}
    const QDateTime& date() const { return date_; }
    QString archiveClassName() const override { return className; }
    void encodeWithCoder(foundation::KeyedArchiver& coder) const override;
    static foundation::CodingPtr decode(foundation::KeyedUnarchiver& coder);

private:
    QDateTime date_;
};

// Attributed text in a keyed archive: the characters under "NSString" and one record per run with
// its length, font, colours, kern, lines, link and paragraph alignment and spacing. Attachments and
// the screens' own keys stay out: no message text carries them.
class ArchivedAttributedString : public foundation::Coding {
public:
    static inline const QString className = QStringLiteral("NSAttributedString");
    static inline const QString runClassName = QStringLiteral("KvtArchivedTextRun");
    explicit ArchivedAttributedString(ui::AttributedString text) : text_(std::move(text)) {}
    const ui::AttributedString& text() const { return text_; }
    QString archiveClassName() const override { return className; }
    void encodeWithCoder(foundation::KeyedArchiver& coder) const override;
    static foundation::CodingPtr decode(foundation::KeyedUnarchiver& coder);

private:
    ui::AttributedString text_;
};

// Both classes, and the run records, on an allow-list.
void registerArchivedValueClasses(foundation::ClassRegistry& registry);

}  // namespace velkaro
