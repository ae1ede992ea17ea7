#pragma once

#include "platform/foundation/json.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace velkaro {

// Scene descriptions are read tolerantly: a key counts only when it has the expected JSON kind.

// The key's value when it is a whole number: an integral number, or a real one without a fraction that fits 64 bits.
std::optional<qint64> wholeNumber(const foundation::JsonObject& record, const QString& key);

// The key's value as a 32-bit float when it is a number (integral or real).
std::optional<float> floatValue(const foundation::JsonObject& record, const QString& key);

// The key's texts when it is an array of strings only; an array holding anything else counts as absent.
std::optional<QStringList> stringList(const foundation::JsonObject& record, const QString& key);

// The key's objects when it is an array of objects only; an array holding anything else counts as absent.
std::optional<std::vector<const foundation::JsonObject*>> objectList(const foundation::JsonObject& record,
                                                                     const QString& key);

// The record as read with the written keys put over it: a written key replaces the read value in its place,
// a new one is appended, and every key the writer does not know, or names in keptAsRead, stays exactly as it
// was read (or absent).
foundation::JsonObject overlaid(foundation::JsonObject read, const foundation::JsonObject& written,
                                const QStringList& keptAsRead = {});

// A field as write-back sees it: whether the read record held its key in the kind the player reads, and
// whether the field still holds the default it takes otherwise.
struct ReadField {
    QString key;
    bool wasRead;
    bool isDefault;
};
// The keys to keep as read: fields that were not read and still hold their default, so that a value of
// another kind (or a missing key) survives write-back unchanged.
QStringList unreadDefaults(std::initializer_list<ReadField> fields);

// A decimal integer: an optional leading "+" or "-", then digits only, within the signed 64-bit range.
std::optional<qint64> parseDecimalInteger(const QString& text);

}  // namespace velkaro
