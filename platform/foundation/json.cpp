/*
 * Holds JSON values in memory, reads them from UTF-8 text and writes them back. A value carries a
 * kind plus storage for each kind, and objects keep their entries in insertion order with unique
 * keys. The parser descends recursively over one position in the text and stops at the first
 * error, while the writer walks the tree and appends to one byte array. Both reach into the
 * private storage of the value types, so a change to that storage concerns them too. Integers and
 * reals stay distinct kinds through parsing, comparison and writing.
 */
#include "platform/foundation/json.h"

#include <QHash>

#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>

namespace foundation {

namespace {

const JsonValue& nullValue() {
    static const JsonValue value;
    return value;
}

const JsonArray& emptyArray() {
    static const JsonArray value;
    return value;
}

const JsonObject& emptyObject() {
    static const JsonObject value;
    return value;
}

}  // namespace

// ---- JsonObject ----

JsonObject::JsonObject(std::initializer_list<std::pair<QString, JsonValue>> entries) {
    // Goes through insert(), so a key listed twice keeps its first place and takes its last value.
    for (const auto& [key, value] : entries) insert(key, value);
}

// Replacing keeps the entry's place in the order. Each call searches all entries, so filling an
// object of n keys this way takes time quadratic in n.
void JsonObject::insert(const QString& key, JsonValue value) {
    if (JsonValue* existing = find(key)) {
        *existing = std::move(value);
        return;
    }
    entries_.emplace_back(key, std::move(value));
}

bool JsonObject::remove(const QString& key) {
    // Keys are unique, so the search can stop at the first match. Later entries move up and the
    // order is kept.
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (it->first == key) {
            entries_.erase(it);
            return true;
        }
    }
    return false;
}

bool JsonObject::contains(const QString& key) const { return find(key) != nullptr; }

// The pointer leads into the entry list: an insert() or remove() on this object may leave it
// dangling.
const JsonValue* JsonObject::find(const QString& key) const {
    for (const auto& entry : entries_) {
        if (entry.first == key) return &entry.second;
    }
    return nullptr;
}

JsonValue* JsonObject::find(const QString& key) {
    // The object is not const here, so the cast merely takes back the const that as_const added to
    // reach the other overload.
    return const_cast<JsonValue*>(std::as_const(*this).find(key));
}

// A missing key and a stored null look the same through this method; contains() or find() tells
// them apart.
const JsonValue& JsonObject::value(const QString& key) const {
    const JsonValue* found = find(key);
    return found ? *found : nullValue();
}

QStringList JsonObject::keys() const {
    QStringList keys;
    keys.reserve(size());
    for (const auto& entry : entries_) keys.append(entry.first);
    return keys;
}

// Like the typed getters after it, this gives the same empty answer for a missing key and for a
// value of the wrong kind, and converts nothing between strings and numbers.
std::optional<QString> JsonObject::string(const QString& key) const {
    const JsonValue* found = find(key);
    if (!found || !found->isString()) return std::nullopt;
    return found->toString();
}

std::optional<bool> JsonObject::boolean(const QString& key) const {
    const JsonValue* found = find(key);
    if (!found || !found->isBool()) return std::nullopt;
    return found->toBool();
}

std::optional<qint64> JsonObject::integer(const QString& key) const {
    const JsonValue* found = find(key);
    if (!found || !found->isInteger()) return std::nullopt;
    return found->toInteger();
}

std::optional<double> JsonObject::number(const QString& key) const {
    const JsonValue* found = find(key);
    if (!found || !found->isNumber()) return std::nullopt;
    return found->toDouble();
}

// Points at the stored array instead of copying it, so the result lasts no longer than the entry
// it came from.
const std::vector<JsonValue>* JsonObject::array(const QString& key) const {
    const JsonValue* found = find(key);
    return found && found->isArray() ? &found->toArray() : nullptr;
}

const JsonObject* JsonObject::object(const QString& key) const {
    const JsonValue* found = find(key);
    return found && found->isObject() ? &found->toObject() : nullptr;
}

// Entries are compared in order, so two objects with the same members in a different order are
// unequal.
bool operator==(const JsonObject& a, const JsonObject& b) { return a.entries_ == b.entries_; }

// ---- JsonValue ----

JsonValue::JsonValue() = default;
JsonValue::JsonValue(std::nullptr_t) {}
JsonValue::JsonValue(bool value) : kind_(Kind::Bool), boolValue_(value) {}
JsonValue::JsonValue(int value) : kind_(Kind::Integer), integerValue_(value) {}
JsonValue::JsonValue(qint64 value) : kind_(Kind::Integer), integerValue_(value) {}
JsonValue::JsonValue(double value) : kind_(Kind::Real), realValue_(value) {}
JsonValue::JsonValue(float value) : kind_(Kind::Real), singlePrecision_(true), realValue_(value) {}
JsonValue::JsonValue(const QString& value) : kind_(Kind::String), stringValue_(value) {}
JsonValue::JsonValue(const char* utf8) : kind_(Kind::String), stringValue_(QString::fromUtf8(utf8)) {}
// Arrays and objects sit behind pointers because they contain JsonValue themselves. The kind and
// its pointer must agree: the accessors dereference the pointer after testing the kind alone.
JsonValue::JsonValue(JsonArray value) : kind_(Kind::Array), arrayValue_(std::make_unique<JsonArray>(std::move(value))) {}
JsonValue::JsonValue(JsonObject value)
    : kind_(Kind::Object), objectValue_(std::make_unique<JsonObject>(std::move(value))) {}

JsonValue::JsonValue(const QStringList& strings) : kind_(Kind::Array), arrayValue_(std::make_unique<JsonArray>()) {
    arrayValue_->reserve(strings.size());
    for (const QString& string : strings) arrayValue_->emplace_back(string);
}

// A deep copy: arrays and objects are duplicated with everything below them, so the two values
// share no containers.
JsonValue::JsonValue(const JsonValue& other)
    : kind_(other.kind_),
      boolValue_(other.boolValue_),
      singlePrecision_(other.singlePrecision_),
      integerValue_(other.integerValue_),
      realValue_(other.realValue_),
      stringValue_(other.stringValue_),
      arrayValue_(other.arrayValue_ ? std::make_unique<JsonArray>(*other.arrayValue_) : nullptr),
      objectValue_(other.objectValue_ ? std::make_unique<JsonObject>(*other.objectValue_) : nullptr) {}

// Takes over the container pointers without copying elements. Being noexcept, it lets a growing
// vector move its elements where it would otherwise deep-copy them.
JsonValue::JsonValue(JsonValue&& other) noexcept
    : kind_(other.kind_),
      boolValue_(other.boolValue_),
      singlePrecision_(other.singlePrecision_),
      integerValue_(other.integerValue_),
      realValue_(other.realValue_),
      stringValue_(std::move(other.stringValue_)),
      arrayValue_(std::move(other.arrayValue_)),
      objectValue_(std::move(other.objectValue_)) {
    // A moved-from array or object would have no storage; it becomes null instead.
    other.kind_ = Kind::Null;
}

JsonValue& JsonValue::operator=(const JsonValue& other) {
    // The full copy exists before anything here is overwritten, so other may be an element inside
    // this very value, and a copy that throws leaves the target as it was.
    if (this != &other) *this = JsonValue(other);
    return *this;
}

JsonValue& JsonValue::operator=(JsonValue&& other) noexcept {
    if (this == &other) return *this;
    kind_ = other.kind_;
    boolValue_ = other.boolValue_;
    singlePrecision_ = other.singlePrecision_;
    integerValue_ = other.integerValue_;
    realValue_ = other.realValue_;
    // Storage is replaced whatever the new kind is: assigning a string to a value that held an
    // array brings a null array pointer along and so frees the old elements.
    stringValue_ = std::move(other.stringValue_);
    arrayValue_ = std::move(other.arrayValue_);
    objectValue_ = std::move(other.objectValue_);
    other.kind_ = Kind::Null;
    return *this;
}

JsonValue::~JsonValue() = default;

// The to... readers do not convert or fail: a value of another kind gives false, 0 or something
// empty. toInteger() of the real 3.0 is therefore 0.
bool JsonValue::toBool() const { return kind_ == Kind::Bool && boolValue_; }
qint64 JsonValue::toInteger() const { return kind_ == Kind::Integer ? integerValue_ : 0; }

double JsonValue::toDouble() const {
    // Integers beyond 2^53 may lose their last digits here: 9007199254740993 becomes
    // 9007199254740992.
    if (kind_ == Kind::Integer) return static_cast<double>(integerValue_);
    return kind_ == Kind::Real ? realValue_ : 0;
}

QString JsonValue::toString() const { return kind_ == Kind::String ? stringValue_ : QString(); }
// The reference is to the stored array or to the shared empty one, so it is valid for every kind.
const JsonArray& JsonValue::toArray() const { return kind_ == Kind::Array ? *arrayValue_ : emptyArray(); }
const JsonObject& JsonValue::toObject() const { return kind_ == Kind::Object ? *objectValue_ : emptyObject(); }

// Turns the value into an empty array if it is anything else, discarding what it held. Reading
// code that must not change the value uses toArray().
JsonArray& JsonValue::array() {
    if (kind_ != Kind::Array) *this = JsonValue(JsonArray());
    return *arrayValue_;
}

JsonObject& JsonValue::object() {
    if (kind_ != Kind::Object) *this = JsonValue(JsonObject());
    return *objectValue_;
}

// All or nothing: one element that is not a string makes the whole result empty. An empty array
// gives an empty list, which is a different answer.
std::optional<QStringList> JsonValue::toStringList() const {
    if (kind_ != Kind::Array) return std::nullopt;
    QStringList strings;
    strings.reserve(static_cast<qsizetype>(arrayValue_->size()));
    for (const JsonValue& element : *arrayValue_) {
        if (!element.isString()) return std::nullopt;
        strings.append(element.stringValue_);
    }
    return strings;
}

// Kinds are compared first, so the integer 1 and the real 1.0 are unequal. The single-precision
// flag is not compared, although it affects the written text.
bool operator==(const JsonValue& a, const JsonValue& b) {
    if (a.kind_ != b.kind_) return false;
    switch (a.kind_) {
        case JsonValue::Kind::Null: return true;
        case JsonValue::Kind::Bool: return a.boolValue_ == b.boolValue_;
        case JsonValue::Kind::Integer: return a.integerValue_ == b.integerValue_;
        case JsonValue::Kind::Real: return a.realValue_ == b.realValue_;
        case JsonValue::Kind::String: return a.stringValue_ == b.stringValue_;
        case JsonValue::Kind::Array: return *a.arrayValue_ == *b.arrayValue_;
        case JsonValue::Kind::Object: return *a.objectValue_ == *b.objectValue_;
    }
    return false;
}

// ---- Parser ----

namespace {
// Bounds the recursion, and with it the stack that a text can make the parser use. The outermost
// container has depth 1, so 512 nested arrays are read and the 513th fails.
constexpr int maximumDepth = 512;
}  // namespace

// Each parse method starts with position_ on the first character of its item and, on success,
// leaves it just behind the last. On failure it returns false with error_ set, and callers pass
// that straight up, so position_ is not restored.
class JsonParser {
public:
    JsonParser(const QByteArray& text, qint64 maximumValues) : text_(text), valuesLeft_(maximumValues) {}

    std::expected<JsonValue, JsonError> parseDocument() {
        // The mark is skipped but still counted: error offsets are byte positions in the text as
        // given, three higher than without it.
        static const QByteArray byteOrderMark("\xEF\xBB\xBF");
        if (text_.startsWith(byteOrderMark)) position_ = byteOrderMark.size();
        skipWhitespace();
        JsonValue value;
        if (!parseValue(value, 0)) return std::unexpected(error_);
        skipWhitespace();
        // One document holds one value, so "1 2" fails here although its start is valid.
        if (position_ != text_.size()) {
            fail("unexpected text after the value");
            return std::unexpected(error_);
        }
        return value;
    }

private:
    // A reference, not a copy: the text has to outlive the parser.
    const QByteArray& text_;
    qsizetype position_ = 0;
    qint64 valuesLeft_;
    JsonError error_;

    // Returns false so that a caller can report and leave in one statement.
    bool fail(const char* message) { return failAt(position_, message); }

    bool failAt(qsizetype offset, const char* message) {
        error_.offset = offset;
        error_.message = QStringLiteral("JSON error at offset %1: %2").arg(offset).arg(QLatin1String(message));
        return false;
    }

    bool atEnd() const { return position_ >= text_.size(); }
    // At the end this gives a NUL, which matches no token, so the callers' comparisons fail
    // without a separate end test and reading stays inside the text.
    char peek() const { return atEnd() ? '\0' : text_[position_]; }

    void skipWhitespace() {
        while (!atEnd()) {
            const char c = text_[position_];
            if (c != ' ' && c != '\t' && c != '\n' && c != '\r') return;
            ++position_;
        }
    }

    // Moves position_ only on a full match. What follows the literal is not looked at: in "truex"
    // the x is left for the caller, which refuses it.
    bool consumeLiteral(const char* literal) {
        const qsizetype length = static_cast<qsizetype>(std::char_traits<char>::length(literal));
        if (text_.size() - position_ < length || text_.mid(position_, length) != literal) return false;
        position_ += length;
        return true;
    }

    bool parseValue(JsonValue& value, int depth) {
        if (atEnd()) return fail("unexpected end of text");
        // Containers count as well as their elements, while keys do not. With a limit of 2, [1,2]
        // fails: the array leaves 1, the first number 0, and the second brings it to -1.
        if (--valuesLeft_ < 0) return fail("more values than allowed");
        switch (peek()) {
            case '{': return parseObject(value, depth + 1);
            case '[': return parseArray(value, depth + 1);
            case '"': {
                QString string;
                if (!parseString(string)) return false;
                value = JsonValue(string);
                return true;
            }
            case 't':
                if (!consumeLiteral("true")) return fail("invalid literal");
                value = JsonValue(true);
                return true;
            case 'f':
                if (!consumeLiteral("false")) return fail("invalid literal");
                value = JsonValue(false);
                return true;
            case 'n':
                if (!consumeLiteral("null")) return fail("invalid literal");
                value = JsonValue();
                return true;
            default:
                if (peek() == '-' || (peek() >= '0' && peek() <= '9')) return parseNumber(value);
                return fail("unexpected character");
        }
    }

    bool parseObject(JsonValue& value, int depth) {
        if (depth > maximumDepth) return fail("nesting too deep");
        ++position_;  // '{'
        JsonObject object;
        // Keys seen so far, so that a long object with repeated keys stays linear.
        QHash<QString, qsizetype> seen;
        // Collected apart from the object so that seen can refer to entries by index; an index
        // stays valid when the vector grows, where a pointer would not.
        std::vector<std::pair<QString, JsonValue>> entries;
        skipWhitespace();
        // The empty object is settled before the loop. Inside it a key is required after each
        // comma, so {"a":1,} is refused.
        if (peek() == '}') {
            ++position_;
            value = JsonValue(std::move(object));
            return true;
        }
        while (true) {
            skipWhitespace();
            if (peek() != '"') return fail("expected a string key");
            QString key;
            if (!parseString(key)) return false;
            skipWhitespace();
            if (peek() != ':') return fail("expected ':'");
            ++position_;
            skipWhitespace();
            JsonValue member;
            if (!parseValue(member, depth)) return false;
            // {"a":1,"b":2,"a":3} ends as a = 3, b = 2: the second a overwrites index 0 and adds
            // no entry.
            const auto existing = seen.constFind(key);
            if (existing != seen.constEnd()) {
                entries[static_cast<size_t>(*existing)].second = std::move(member);  // the last one wins, in the first place
            } else {
                // The key is copied into the index before the next line moves it away, and the
                // size taken here is the place the new entry is about to get.
                seen.insert(key, static_cast<qsizetype>(entries.size()));
                entries.emplace_back(std::move(key), std::move(member));
            }
            skipWhitespace();
            if (peek() == ',') {
                ++position_;
                continue;
            }
            if (peek() == '}') {
                ++position_;
                break;
            }
            return fail("expected ',' or '}'");
        }
        // Fills the object directly, bypassing insert() and its search. The unique keys that
        // insert() would guarantee are ensured by seen.
        object.entries_ = std::move(entries);
        value = JsonValue(std::move(object));
        return true;
    }

    bool parseArray(JsonValue& value, int depth) {
        if (depth > maximumDepth) return fail("nesting too deep");
        ++position_;  // '['
        JsonArray array;
        skipWhitespace();
        // As with objects, the empty case stands outside the loop, so in [1,] the bracket after
        // the comma reaches parseValue() and is an unexpected character.
        if (peek() == ']') {
            ++position_;
            value = JsonValue(std::move(array));
            return true;
        }
        while (true) {
            skipWhitespace();
            JsonValue element;
            if (!parseValue(element, depth)) return false;
            array.push_back(std::move(element));
            skipWhitespace();
            if (peek() == ',') {
                ++position_;
                continue;
            }
            if (peek() == ']') {
                ++position_;
                break;
            }
            return fail("expected ',' or ']'");
        }
        value = JsonValue(std::move(array));
        return true;
    }

    static bool isDigit(char c) { return c >= '0' && c <= '9'; }

    // Walks the JSON grammar first and converts afterwards, because from_chars alone also takes
    // forms that JSON forbids, such as leading zeros or "inf".
    bool parseNumber(JsonValue& value) {
        const qsizetype start = position_;
        bool integral = true;
        if (peek() == '-') ++position_;
        // A leading zero ends the integer part. For "01" the number is 0, and the 1 left over is
        // refused by whoever called.
        if (peek() == '0') {
            ++position_;
        } else if (isDigit(peek())) {
            while (isDigit(peek())) ++position_;
        } else {
            return fail("invalid number");
        }
        if (peek() == '.') {
            integral = false;
            ++position_;
            if (!isDigit(peek())) return fail("invalid number");
            while (isDigit(peek())) ++position_;
        }
        if (peek() == 'e' || peek() == 'E') {
            integral = false;
            ++position_;
            if (peek() == '+' || peek() == '-') ++position_;
            if (!isDigit(peek())) return fail("invalid number");
            while (isDigit(peek())) ++position_;
        }
        const char* first = text_.constData() + start;
        const char* last = text_.constData() + position_;
        // Without fraction or exponent the text becomes an Integer if it fits 64 bits.
        // 9223372036854775807 does; 9223372036854775808 does not and falls through to be read as a
        // real.
        if (integral) {
            qint64 integer = 0;
            const auto [end, error] = std::from_chars(first, last, integer);
            if (error == std::errc() && end == last) {
                value = JsonValue(integer);
                return true;
            }
        }
        double real = 0;
        const auto [end, error] = std::from_chars(first, last, real);
        // 1e999 ends up here. The offset reported is the number's start, since position_ is
        // already behind it.
        if (error != std::errc() || end != last || !std::isfinite(real)) return failAt(start, "number out of range");
        value = JsonValue(real);
        return true;
    }

    // Reads four hex digits, shifting the earlier ones up by four bits each time: 00e9 goes 0, 0,
    // 0xe, 0xe9. position_ moves after all four are accepted, so an error points at the first of
    // them.
    bool parseHexQuad(char32_t& unit) {
        if (text_.size() - position_ < 4) return fail("truncated \\u escape");
        unit = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = text_[position_ + i];
            unit <<= 4;
            if (c >= '0' && c <= '9') unit |= char32_t(c - '0');
            else if (c >= 'a' && c <= 'f') unit |= char32_t(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F') unit |= char32_t(c - 'A' + 10);
            else return fail("invalid \\u escape");
        }
        position_ += 4;
        return true;
    }

    bool parseEscape(QString& out) {
        // Kept because position_ has moved on by the time an escape proves wrong, while the error
        // should point at the backslash.
        const qsizetype escapeStart = position_;
        ++position_;  // backslash
        if (atEnd()) return fail("unterminated string");
        const char c = text_[position_++];
        switch (c) {
            case '"': out.append(QLatin1Char('"')); return true;
            case '\\': out.append(QLatin1Char('\\')); return true;
            case '/': out.append(QLatin1Char('/')); return true;
            case 'b': out.append(QLatin1Char('\b')); return true;
            case 'f': out.append(QLatin1Char('\f')); return true;
            case 'n': out.append(QLatin1Char('\n')); return true;
            case 'r': out.append(QLatin1Char('\r')); return true;
            case 't': out.append(QLatin1Char('\t')); return true;
            case 'u': break;
            default: return failAt(escapeStart, "invalid escape");
        }
        char32_t unit = 0;
        if (!parseHexQuad(unit)) return false;
        // A low surrogate is valid only as the second half of a pair, which the branch below
        // consumes itself; met here, it has no first half.
        if (unit >= 0xDC00 && unit <= 0xDFFF) return failAt(escapeStart, "unpaired surrogate");
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            if (!consumeLiteral("\\u")) return failAt(escapeStart, "unpaired surrogate");
            char32_t low = 0;
            if (!parseHexQuad(low)) return false;
            if (low < 0xDC00 || low > 0xDFFF) return failAt(escapeStart, "unpaired surrogate");
            out.append(QChar(char16_t(unit)));
            out.append(QChar(char16_t(low)));
            return true;
        }
        out.append(QChar(char16_t(unit)));
        return true;
    }

    // Length of the valid UTF-8 sequence at position_, or 0 when it is malformed
    // (overlong forms, surrogates and code points beyond U+10FFFF are malformed).
    qsizetype utf8SequenceLength() const {
        const auto byte = [this](qsizetype i) { return static_cast<unsigned char>(text_[position_ + i]); };
        const unsigned char lead = byte(0);
        qsizetype length = 0;
        // The second byte's range depends on the lead: E0 needs at least A0 and F0 at least 90 to
        // exclude overlong forms, ED stops at 9F before the surrogates, and F4 at 8F to stay
        // within U+10FFFF. Later bytes have the full range 80 to BF.
        unsigned char secondLow = 0x80, secondHigh = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) length = 2;
        else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0) secondLow = 0xA0;
            if (lead == 0xED) secondHigh = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) secondLow = 0x90;
            if (lead == 0xF4) secondHigh = 0x8F;
        } else {
            return 0;
        }
        // Must precede the reads of the following bytes, since the text may end in the middle of a
        // sequence.
        if (text_.size() - position_ < length) return 0;
        if (byte(1) < secondLow || byte(1) > secondHigh) return 0;
        for (qsizetype i = 2; i < length; ++i) {
            if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
        }
        return length;
    }

    bool parseString(QString& out) {
        ++position_;  // opening quote
        // Ordinary characters are not appended singly; runStart marks where the unconverted
        // stretch begins, and it is converted in one go at an escape or at the closing quote.
        qsizetype runStart = position_;
        // A run ends at a quote or backslash, both ASCII, and its multi-byte sequences have been
        // checked by then, so the conversion never sees a divided character.
        const auto flushRun = [&] {
            if (position_ > runStart) out.append(QString::fromUtf8(text_.constData() + runStart, position_ - runStart));
        };
        while (true) {
            if (atEnd()) return fail("unterminated string");
            const auto c = static_cast<unsigned char>(text_[position_]);
            if (c == '"') {
                flushRun();
                ++position_;
                return true;
            }
            if (c == '\\') {
                flushRun();
                if (!parseEscape(out)) return false;
                runStart = position_;
                continue;
            }
            // JSON allows these characters in a string only as escapes, so a raw line break or tab
            // is an error.
            if (c < 0x20) return fail("control character in string");
            if (c < 0x80) {
                ++position_;
                continue;
            }
            // Checked here because fromUtf8 does not fail on malformed bytes but puts replacement
            // characters in their place, and the damage would go unnoticed.
            const qsizetype length = utf8SequenceLength();
            if (length == 0) return fail("invalid UTF-8");
            position_ += length;
        }
    }
};

std::expected<JsonValue, JsonError> parseJson(const QByteArray& utf8, qint64 maximumValues) {
    return JsonParser(utf8, maximumValues).parseDocument();
}

// ---- Writer ----

class JsonWriter {
public:
    // Serves a single write(): the output collects in out_, which is not cleared in between.
    explicit JsonWriter(JsonFormat format) : pretty_(format == JsonFormat::Pretty) {}

    QByteArray write(const JsonValue& value) {
        writeValue(value, 0);
        if (pretty_) out_.append('\n');
        return out_;
    }

private:
    bool pretty_;
    QByteArray out_;

    // Does nothing in the compact form, so the array and object code serves both. In the pretty
    // form depth 2 gives a line break and four spaces.
    void newline(int depth) {
        if (!pretty_) return;
        out_.append('\n');
        out_.append(qsizetype(depth) * 2, ' ');
    }

    // Reads the private fields directly, relying on the container pointer being set whenever the
    // kind is Array or Object.
    void writeValue(const JsonValue& value, int depth) {
        switch (value.kind_) {
            case JsonValue::Kind::Null: out_.append("null"); return;
            case JsonValue::Kind::Bool: out_.append(value.boolValue_ ? "true" : "false"); return;
            case JsonValue::Kind::Integer: out_.append(QByteArray::number(value.integerValue_)); return;
            case JsonValue::Kind::Real: writeReal(value); return;
            case JsonValue::Kind::String: writeString(value.stringValue_); return;
            case JsonValue::Kind::Array: writeArray(*value.arrayValue_, depth); return;
            case JsonValue::Kind::Object: writeObject(*value.objectValue_, depth); return;
        }
    }

    void writeReal(const JsonValue& value) {
        // JSON has no text for NaN or infinity.
        if (!std::isfinite(value.realValue_)) {
            out_.append("null");
            return;
        }
        // The shortest text that reads back as the same double takes at most 24 characters, as in
        // -2.2250738585072014e-308, so the conversion cannot run out of room.
        char buffer[64];
        const auto result = value.singlePrecision_
                                ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(value.realValue_))
                                : std::to_chars(buffer, buffer + sizeof buffer, value.realValue_);
        // The real 3.0 arrives as "3" and gets its ".0" below; 1e300 arrives as "1e+300" and is
        // left alone.
        const std::string_view text(buffer, static_cast<size_t>(result.ptr - buffer));
        out_.append(text.data(), static_cast<qsizetype>(text.size()));
        // An integral-valued real keeps a fraction, so that it reads back as a real.
        if (text.find_first_of(".e") == std::string_view::npos) out_.append(".0");
    }

    // Runs of characters that need no escape go out in one append each: most texts are one run.
    void writeString(const QString& string) {
        static const char hexDigits[] = "0123456789abcdef";
        const QByteArray utf8 = string.toUtf8();
        out_.append('"');
        const char* run = utf8.constData();
        const char* const end = run + utf8.size();
        for (const char* at = run; at != end; ++at) {
            const char c = *at;
            const char* escape = nullptr;
            switch (c) {
                case '"': escape = "\\\""; break;
                case '\\': escape = "\\\\"; break;
                // JSON permits a slash with or without the backslash; parseEscape() turns this
                // form back into a plain slash.
                case '/': escape = "\\/"; break;
                case '\b': escape = "\\b"; break;
                case '\f': escape = "\\f"; break;
                case '\n': escape = "\\n"; break;
                case '\r': escape = "\\r"; break;
                case '\t': escape = "\\t"; break;
                default:
                    // This continue belongs to the for loop and extends the run. The cast matters:
                    // bytes of multi-byte characters would be negative as signed char and be taken
                    // for control characters.
                    if (static_cast<unsigned char>(c) >= 0x20) continue;
            }
            // Whatever has piled up before the character goes out first, then its escape, and the
            // next run starts behind it.
            out_.append(run, at - run);
            run = at + 1;
            if (escape) {
                out_.append(escape);
            } else {
                const char control[] = {'\\', 'u', '0', '0', hexDigits[(c >> 4) & 0xF], hexDigits[c & 0xF]};
                out_.append(control, sizeof control);
            }
        }
        // The tail after the last escape, or the whole text if there was none.
        out_.append(run, end - run);
        out_.append('"');
    }

    void writeArray(const JsonArray& array, int depth) {
        out_.append('[');
        bool first = true;
        for (const JsonValue& element : array) {
            if (!first) out_.append(',');
            first = false;
            newline(depth + 1);
            writeValue(element, depth + 1);
        }
        // The closing bracket gets its own line only when elements were written, so an empty array
        // stays [] in both formats.
        if (!array.empty()) newline(depth);
        out_.append(']');
    }

    void writeObject(const JsonObject& object, int depth) {
        out_.append('{');
        bool first = true;
        // Members go out in stored order, so an object that was read and written again keeps the
        // order of its keys.
        for (const auto& [key, member] : object.entries()) {
            if (!first) out_.append(',');
            first = false;
            newline(depth + 1);
            writeString(key);
            out_.append(pretty_ ? " : " : ":");
            writeValue(member, depth + 1);
        }
        if (!object.isEmpty()) newline(depth);
        out_.append('}');
    }
};

QByteArray writeJson(const JsonValue& value, JsonFormat format) { return JsonWriter(format).write(value); }

}  // namespace foundation
