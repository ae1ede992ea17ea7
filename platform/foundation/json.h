#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <expected>
#include <initializer_list>
#include <limits>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace foundation {

class JsonValue;

// An object keeps its keys in insertion order; lookups are by exact key.
class JsonObject {
public:
    JsonObject() = default;
    JsonObject(std::initializer_list<std::pair<QString, JsonValue>> entries);

    // Sets or replaces the value of key (a replaced key keeps its place).
    void insert(const QString& key, JsonValue value);
    bool remove(const QString& key);
    bool contains(const QString& key) const;
    // nullptr when absent.
    const JsonValue* find(const QString& key) const;
    JsonValue* find(const QString& key);
    // The value, or a null value when absent.
    const JsonValue& value(const QString& key) const;

    const std::vector<std::pair<QString, JsonValue>>& entries() const { return entries_; }
    qsizetype size() const { return static_cast<qsizetype>(entries_.size()); }
    bool isEmpty() const { return entries_.empty(); }
    QStringList keys() const;

    // Typed readers: the value only when present and of that kind.
    std::optional<QString> string(const QString& key) const;
    std::optional<bool> boolean(const QString& key) const;
    std::optional<qint64> integer(const QString& key) const;   // integral numbers only
    std::optional<double> number(const QString& key) const;    // integral or real
    const std::vector<JsonValue>* array(const QString& key) const;
    const JsonObject* object(const QString& key) const;

    friend bool operator==(const JsonObject& a, const JsonObject& b);

private:
    std::vector<std::pair<QString, JsonValue>> entries_;
    friend class JsonParser;
};

using JsonArray = std::vector<JsonValue>;

// A JSON value that keeps integral numbers, real numbers and booleans apart,
// because readers take a key only when it has the expected kind.
class JsonValue {
public:
    enum class Kind { Null, Bool, Integer, Real, String, Array, Object };

    JsonValue();                       // null
    JsonValue(std::nullptr_t);         // null
    JsonValue(bool value);
    JsonValue(int value);
    JsonValue(qint64 value);
    // Any other integer type: integral when it fits 64 signed bits, else real.
    template <class T>
        requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, int> &&
                 !std::is_same_v<T, qint64> && !std::is_same_v<T, char> && !std::is_same_v<T, char16_t> &&
                 !std::is_same_v<T, char32_t> && !std::is_same_v<T, wchar_t>)
    JsonValue(T value) {
        if constexpr (std::is_unsigned_v<T>) {
            if (static_cast<quint64>(value) > static_cast<quint64>(std::numeric_limits<qint64>::max())) {
                kind_ = Kind::Real;
                realValue_ = static_cast<double>(value);
                return;
            }
        }
        kind_ = Kind::Integer;
        integerValue_ = static_cast<qint64>(value);
    }
    JsonValue(double value);
    JsonValue(float value);            // written with the shortest text that reads back as that float
    JsonValue(const QString& value);
    JsonValue(const char* utf8);
    JsonValue(JsonArray value);
    JsonValue(JsonObject value);
    JsonValue(const QStringList& strings);  // an array of strings

    JsonValue(const JsonValue& other);
    JsonValue(JsonValue&& other) noexcept;
    JsonValue& operator=(const JsonValue& other);
    JsonValue& operator=(JsonValue&& other) noexcept;
    ~JsonValue();

    Kind kind() const { return kind_; }
    bool isNull() const { return kind_ == Kind::Null; }
    bool isBool() const { return kind_ == Kind::Bool; }
    bool isInteger() const { return kind_ == Kind::Integer; }
    bool isReal() const { return kind_ == Kind::Real; }
    bool isNumber() const { return kind_ == Kind::Integer || kind_ == Kind::Real; }
    bool isString() const { return kind_ == Kind::String; }
    bool isArray() const { return kind_ == Kind::Array; }
    bool isObject() const { return kind_ == Kind::Object; }

    // Each returns the kind's neutral value (false, 0, "", empty) for another kind.
    bool toBool() const;
    qint64 toInteger() const;          // a real is not converted: 0
    double toDouble() const;           // integral or real
    QString toString() const;
    const JsonArray& toArray() const;
    const JsonObject& toObject() const;
    // Mutable access; a value of another kind first becomes an empty array or object.
    JsonArray& array();
    JsonObject& object();

    // Strings of an array of strings; nullopt when this is not an array or holds another kind.
    std::optional<QStringList> toStringList() const;

    friend bool operator==(const JsonValue& a, const JsonValue& b);

private:
    Kind kind_ = Kind::Null;
    bool boolValue_ = false;
    bool singlePrecision_ = false;
    qint64 integerValue_ = 0;
    double realValue_ = 0;
    QString stringValue_;
    std::unique_ptr<JsonArray> arrayValue_;
    std::unique_ptr<JsonObject> objectValue_;

    friend class JsonWriter;
};

struct JsonError {
    QString message;   // one line, with the byte offset of the fault
    qsizetype offset = 0;
};

// Parses UTF-8 JSON text (RFC 8259; a number with a fraction or exponent is real, else integral;
// an integer beyond 64 bits becomes real). Nesting deeper than 512 levels is an error, and so is a text of
// more than maximumValues values (every member, element and scalar counts): the tree takes far more memory
// than the text, so a bound on bytes alone does not bound it.
std::expected<JsonValue, JsonError> parseJson(const QByteArray& utf8, qint64 maximumValues = std::numeric_limits<qint64>::max());

enum class JsonFormat { Pretty, Compact };
// UTF-8 text; pretty form uses two-space indentation; every "/" in a string is written as "\/".
QByteArray writeJson(const JsonValue& value, JsonFormat format = JsonFormat::Pretty);

}  // namespace foundation
