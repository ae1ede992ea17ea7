#include "Velkaro/scenes/phone/voicemail/voicemail_duration.h"

#include <QStringList>

#include <algorithm>

namespace velkaro {

namespace {

std::int64_t partValue(const QString& part) {
    bool ok = false;
    const qlonglong value = part.toLongLong(&ok);
    return ok ? value : 0;
}

}  // namespace

std::int64_t parseVoicemailDuration(const QString& text) {
    const QStringList parts = text.split(u':');
    std::int64_t result = partValue(parts.front());
    if (parts.size() == 2) {
        std::int64_t minutesInSeconds = 0;
        if (__builtin_mul_overflow(result, std::int64_t{60}, &minutesInSeconds) ||
            __builtin_add_overflow(minutesInSeconds, partValue(parts[1]), &result))
            return 0;
    }
    return std::max<std::int64_t>(result, 0);
}

QString voicemailTimeText(std::int64_t seconds, bool padded) {
    const std::int64_t shown = std::max<std::int64_t>(seconds, 0);
    return QStringLiteral("%1:%2")
        .arg(shown / 60, padded ? 2 : 1, 10, QLatin1Char('0'))
        .arg(shown % 60, 2, 10, QLatin1Char('0'));
}

QString voicemailRemainingText(std::int64_t seconds, bool padded) { return u'-' + voicemailTimeText(seconds, padded); }

}  // namespace velkaro
