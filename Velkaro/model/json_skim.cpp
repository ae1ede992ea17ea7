/*
 * Splits a JSON object or array into its direct members without building a tree. One walker finds
 * where each key and value ends, and the two entry points collect the pieces. Values are views
 * into the caller's bytes, so those bytes must outlive the result.
 */
#include "Velkaro/model/json_skim.h"

#include "platform/foundation/json.h"

#include <QByteArray>
#include <QVarLengthArray>

namespace velkaro {

namespace {

// Counts the brackets open within one value; the container being walked is not included.
constexpr int maximumDepth = 512;

bool isWhitespace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

qsizetype skipWhitespace(QByteArrayView text, qsizetype position) {
    while (position < text.size() && isWhitespace(text[position])) ++position;
    return position;
}

// The position after the string starting at position (a '"'), or -1.
qsizetype skipString(QByteArrayView text, qsizetype position) {
    for (++position; position < text.size(); ++position) {
        const char c = text[position];
        if (c == '"') return position + 1;
        // Steps over the escaped character, so \" does not end the string. A backslash as the last
        // byte moves past the end and gives -1.
        if (c == '\\') ++position;
        else if (static_cast<unsigned char>(c) < 0x20) return -1;
    }
    return -1;
}

// The position after the value starting at position, or -1.
qsizetype skipValue(QByteArrayView text, qsizetype position) {
    if (position >= text.size()) return -1;
    const char first = text[position];
    if (first == '"') return skipString(text, position);
    if (first != '{' && first != '[') {
        const qsizetype start = position;
        // A bare token runs up to whitespace or a delimiter and its spelling is not checked, so
        // nul passes as a value. An empty token, as in {"a":}, fails.
        while (position < text.size() && !isWhitespace(text[position]) && text[position] != ',' &&
               text[position] != ']' && text[position] != '}' && text[position] != ':') {
            ++position;
        }
        return position > start ? position : -1;
    }
    // A stack of expected closing brackets replaces recursion. Inside a nested value only strings
    // and bracket pairs are checked, not commas or colons; strings are skipped whole so that
    // brackets in them do not count.
    QVarLengthArray<char, 64> closers;
    while (position < text.size()) {
        const char c = text[position];
        if (c == '"') {
            position = skipString(text, position);
            if (position < 0) return -1;
            continue;
        }
        if (c == '{' || c == '[') {
            if (closers.size() >= maximumDepth) return -1;
            closers.append(c == '{' ? '}' : ']');
        } else if (c == '}' || c == ']') {
            // Rejects crossed pairs: in [{] the stack expects } when ] arrives.
            if (closers.isEmpty() || closers.back() != c) return -1;
            closers.removeLast();
            if (closers.isEmpty()) return position + 1;
        }
        ++position;
    }
    return -1;
}

// Walks the entries of the object or array at the start of text (after a byte order mark and whitespace) up
// to its closing bracket, which must end the text; visit gets each key (objects only) and value.
template <typename Visit>
bool walkContainer(QByteArrayView text, char opener, Visit visit) {
    static const QByteArrayView byteOrderMark("\xEF\xBB\xBF");
    qsizetype position = text.startsWith(byteOrderMark) ? byteOrderMark.size() : 0;
    position = skipWhitespace(text, position);
    if (position >= text.size() || text[position] != opener) return false;
    const char closer = opener == '{' ? '}' : ']';
    position = skipWhitespace(text, position + 1);
    bool first = true;
    while (true) {
        if (position >= text.size()) return false;
        // An immediate closer is accepted only before the first entry. In [1,] the walk is past
        // the first entry, so ] is taken as the start of a value, which skipValue refuses.
        if (first && text[position] == closer) break;
        QByteArrayView key;
        if (opener == '{') {
            if (text[position] != '"') return false;
            const qsizetype keyEnd = skipString(text, position);
            if (keyEnd < 0) return false;
            key = text.sliced(position, keyEnd - position);
            position = skipWhitespace(text, keyEnd);
            if (position >= text.size() || text[position] != ':') return false;
            position = skipWhitespace(text, position + 1);
        }
        const qsizetype valueEnd = skipValue(text, position);
        if (valueEnd < 0 || !visit(key, text.sliced(position, valueEnd - position))) return false;
        position = skipWhitespace(text, valueEnd);
        if (position >= text.size()) return false;
        first = false;
        if (text[position] == ',') {
            position = skipWhitespace(text, position + 1);
            continue;
        }
        if (text[position] == closer) break;
        return false;
    }
    // Only whitespace may follow the closing bracket.
    return skipWhitespace(text, position + 1) == text.size();
}

}  // namespace

std::optional<JsonSkim> JsonSkim::ofObject(QByteArrayView text) {
    JsonSkim skim;
    const bool wellFormed = walkContainer(text, '{', [&skim](QByteArrayView key, QByteArrayView value) {
        const auto decoded = foundation::parseJson(key.toByteArray());
        if (!decoded || !decoded->isString()) return false;
        skim.members_.emplace_back(decoded->toString(), value);
        return true;
    });
    if (!wellFormed) return std::nullopt;
    return skim;
}

std::optional<QByteArrayView> JsonSkim::member(const QString& key) const {
    // Searching backwards makes the last duplicate win: {"a":1,"a":2} gives 2 for a.
    for (auto entry = members_.rbegin(); entry != members_.rend(); ++entry) {
        if (entry->first == key) return entry->second;
    }
    return std::nullopt;
}

std::optional<std::vector<QByteArrayView>> JsonSkim::arrayElements(QByteArrayView text) {
    std::vector<QByteArrayView> elements;
    const bool wellFormed = walkContainer(text, '[', [&elements](QByteArrayView, QByteArrayView value) {
        elements.push_back(value);
        return true;
    });
    if (!wellFormed) return std::nullopt;
    return elements;
}

}  // namespace velkaro
