#include "Velkaro/model/record_reading.h"

#include <cmath>
#include <limits>

namespace velkaro {

using foundation::JsonObject;

std::optional<qint64> wholeNumber(const JsonObject& record, const QString& key) {
    if (const auto integer = record.integer(key)) return integer;
    const auto number = record.number(key);
    // 2^63 is the first real beyond the signed 64-bit range; -2^63 itself fits.
    constexpr double limit = 9223372036854775808.0;
    if (!number || std::trunc(*number) != *number || *number >= limit || *number < -limit) return std::nullopt;
    return static_cast<qint64>(*number);
}

std::optional<float> floatValue(const JsonObject& record, const QString& key) {
    const auto number = record.number(key);
    if (!number) return std::nullopt;
    return static_cast<float>(*number);
}

std::optional<QStringList> stringList(const JsonObject& record, const QString& key) {
    const foundation::JsonValue* value = record.find(key);
    if (!value) return std::nullopt;
    return value->toStringList();
}

std::optional<std::vector<const JsonObject*>> objectList(const JsonObject& record, const QString& key) {
    const auto* array = record.array(key);
    if (!array) return std::nullopt;
    std::vector<const JsonObject*> objects;
    objects.reserve(array->size());
    for (const auto& element : *array) {
        if (!element.isObject()) return std::nullopt;
        objects.push_back(&element.toObject());
    }
    return objects;
}

JsonObject overlaid(JsonObject read, const JsonObject& written, const QStringList& keptAsRead) {
    for (const auto& [key, value] : written.entries()) {
        if (!keptAsRead.contains(key)) read.insert(key, value);
    }
    return read;
}

QStringList unreadDefaults(std::initializer_list<ReadField> fields) {
    QStringList kept;
    for (const ReadField& field : fields) {
        if (!field.wasRead && field.isDefault) kept.append(field.key);
    }
    return kept;
}

std::optional<qint64> parseDecimalInteger(const QString& text) {
    qsizetype index = 0;
    bool negative = false;
    if (index < text.size() && (text[index] == u'+' || text[index] == u'-')) {
        negative = text[index] == u'-';
        ++index;
    }
    if (index == text.size()) return std::nullopt;
    // Accumulate as a negative number so that the minimum fits.
    qint64 value = 0;
    constexpr qint64 minimum = std::numeric_limits<qint64>::min();
    for (; index < text.size(); ++index) {
        const QChar c = text[index];
        if (c < u'0' || c > u'9') return std::nullopt;
        const int digit = c.unicode() - u'0';
        if (value < (minimum + digit) / 10) return std::nullopt;
        value = value * 10 - digit;
    }
    if (!negative) {
        if (value == minimum) return std::nullopt;
        return -value;
    }
    return value;
}

}  // namespace velkaro
