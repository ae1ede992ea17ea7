/*
 * Turns one text line from the host into a typed command, and a key press into either the remote
 * key text or the player's own keyboard input. parse() splits the line into views, picks a reader
 * by the leading words and falls back to Ignored when a field does not read. A scene is decoded
 * inside the line's own buffer, while mouse and key fields are read through the views. keyText()
 * and keyInput() both look in the special key table first and use the plain characters only for
 * codes that are not in it.
 */
#include "Velkaro/remote/inline_command.h"

#include "platform/ui/views/event.h"

#include <QStringDecoder>
#include <QStringList>

#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

namespace velkaro::inline_command {

namespace {

// Mac hardware key codes with a fixed key text.
struct SpecialKey {
    std::uint16_t code;
    const QString& text;
    Qt::Key qtKey;
};
const SpecialKey specialKeys[] = {
    {123, ui::keyInputLeftArrow, Qt::Key_Left}, {124, ui::keyInputRightArrow, Qt::Key_Right},
    {125, ui::keyInputDownArrow, Qt::Key_Down}, {126, ui::keyInputUpArrow, Qt::Key_Up},
    {53, ui::keyInputEscape, Qt::Key_Escape},   {36, ui::keyInputReturn, Qt::Key_Return},
    {76, ui::keyInputReturn, Qt::Key_Enter},
};

const SpecialKey* specialKey(std::uint16_t code) {
    for (const auto& key : specialKeys)
        if (key.code == code) return &key;
    return nullptr;
}

struct Modifier {
    std::uint64_t bit;
    const char* word;
};
const Modifier commandModifier{0x100000, "CMD"};
const Modifier controlModifier{0x40000, "CTRL"};
const Modifier optionModifier{0x80000, "OPT"};
const Modifier shiftModifier{0x20000, "SHIFT"};

Qt::KeyboardModifiers qtModifiers(std::uint64_t flags) {
    Qt::KeyboardModifiers modifiers;
    if (flags & commandModifier.bit) modifiers |= Qt::ControlModifier;  // Qt's name for Command
    if (flags & controlModifier.bit) modifiers |= Qt::MetaModifier;
    if (flags & optionModifier.bit) modifiers |= Qt::AltModifier;
    if (flags & shiftModifier.bit) modifiers |= Qt::ShiftModifier;
    return modifiers;
}

// The line's fields as views into it, split at spaces only; empty fields are dropped.
std::vector<QByteArrayView> fields(QByteArrayView line) {
    // The views point into the line's bytes and are good only while that buffer is neither moved
    // nor overwritten.
    std::vector<QByteArrayView> result;
    qsizetype start = 0;
    while (start < line.size()) {
        qsizetype stop = line.indexOf(' ', start);
        if (stop < 0) stop = line.size();
        // At a second space in a row stop equals start, so runs of spaces and spaces at either end
        // add no field.
        if (stop > start) result.push_back(line.sliced(start, stop - start));
        start = stop + 1;
    }
    return result;
}

constexpr std::uint8_t notInAlphabet = 0xff;
// Has an entry for each of the 256 byte values, so the decoder can index it with any byte without
// a range check.
constexpr std::array<std::uint8_t, 256> base64Values = [] {
    std::array<std::uint8_t, 256> values{};
    values.fill(notInAlphabet);
    const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (std::uint8_t value = 0; value < 64; ++value) values[std::uint8_t(alphabet[value])] = value;
    return values;
}();

// Strict standard base64 (the alphabet only, the length a multiple of four, at most two '=' and only at the
// end) of text[from, end), decoded over the start of text itself: every three bytes written trail the four
// read. Qt's decoder is bit-serial and allocates; a scene line of tens of megabytes notices both.
bool decodeBase64InPlace(QByteArray& text, qsizetype from) {
    const qsizetype length = text.size() - from;
    if (length % 4 != 0) return false;
    // data() detaches a shared buffer first, and the read pointer is derived from the result, so
    // both point into the same bytes and other holders of the text keep theirs.
    char* out = text.data();
    const auto* in = reinterpret_cast<const unsigned char*>(out + from);
    // Looks at the last two bytes only. A third '=', or one further forward, is decoded as data
    // and refused through the table: "Q===" counts as padding 2, and its second character is then
    // outside the alphabet.
    const qsizetype padding = length == 0 || in[length - 1] != '=' ? 0 : in[length - 2] == '=' ? 2 : 1;
    // A padded last quartet is kept out of the loop, which writes three bytes for each quartet.
    const qsizetype whole = padding ? length - 4 : length;
    qsizetype written = 0;
    std::uint32_t seen = 0;  // every value or-ed: a byte outside the alphabet sets its high bit
    for (qsizetype index = 0; index < whole; index += 4) {
        const std::uint32_t a = base64Values[in[index]], b = base64Values[in[index + 1]];
        const std::uint32_t c = base64Values[in[index + 2]], d = base64Values[in[index + 3]];
        seen |= a | b | c | d;
        // Four 6-bit values make 24 bits: "QUJD" is 16, 20, 9, 3, which gives 0x414243, the bytes
        // "ABC".
        const std::uint32_t bits = (a << 18) | (b << 12) | (c << 6) | d;
        out[written] = char(bits >> 16);
        out[written + 1] = char(bits >> 8);
        out[written + 2] = char(bits);
        written += 3;
    }
    if (padding) {
        const unsigned char* last = in + whole;
        const std::uint32_t a = base64Values[last[0]], b = base64Values[last[1]];
        const std::uint32_t c = padding == 1 ? base64Values[last[2]] : 0;
        seen |= a | b | c;
        const std::uint32_t bits = (a << 18) | (b << 12) | (c << 6);
        out[written++] = char(bits >> 16);
        if (padding == 1) out[written++] = char(bits >> 8);
    }
    // Alphabet values are below 64 and leave this bit clear; only the 0xff marker sets it. Testing
    // once at the end keeps the loop free of branches, but a refused text has already been partly
    // overwritten and must not be used.
    if (seen & 0x80) return false;
    text.truncate(written);
    return true;
}

std::optional<QByteArray> strictBase64(QByteArrayView text) {
    QByteArray bytes = text.toByteArray();
    if (!decodeBase64InPlace(bytes, 0)) return std::nullopt;
    return bytes;
}

// The whole field must be the number.
template <class Number>
std::optional<Number> fieldNumber(QByteArrayView field) {
    Number value{};
    const char* end = field.constData() + field.size();
    // For the unsigned types from_chars refuses a minus sign, and a value too large is an error
    // rather than wrapped: 70000 is no 16-bit code.
    const auto [stop, error] = std::from_chars(field.constData(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

std::optional<double> decimalNumber(QByteArrayView field) {
    // from_chars takes no leading '+', which the line may carry.
    const QByteArrayView text = field.startsWith('+') ? field.sliced(1) : field;
    // Once a '+' has been removed no second sign may follow, so "+2" reads as 2 and "+-1" is
    // refused.
    if (text.isEmpty() || (text.size() < field.size() && text.startsWith('-'))) return std::nullopt;
    const auto value = fieldNumber<double>(text);
    // from_chars also accepts "inf" and "nan", which are no points on a screen.
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

// Needs at least four words, which parse() checks; further ones are not read.
Command mouse(const std::vector<QByteArrayView>& words) {
    const auto x = decimalNumber(words[2]);
    const auto y = decimalNumber(words[3]);
    if (!x || !y) return Ignored{};
    // Any word other than "down" or "up" counts as a drag.
    const MousePhase phase = words[1] == "down" ? MousePhase::Down : words[1] == "up" ? MousePhase::Up : MousePhase::Drag;
    return Mouse{phase, *x, *y};
}

Command keyDown(const std::vector<QByteArrayView>& words) {
    const auto code = fieldNumber<std::uint16_t>(words[2]);
    const auto flags = fieldNumber<std::uint64_t>(words[3]);
    if (!code || !flags) return Ignored{};
    QString plain;
    // A "-" is one character long and so no base64: plain stays empty. A text that does not decode
    // leaves it empty too, and the press itself still counts.
    if (const auto bytes = strictBase64(words[6]); bytes && !bytes->isEmpty()) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString text = utf8.decode(*bytes);
        if (!utf8.hasError()) plain = text;
    }
    return KeyDown{*code, *flags, plain};
}

}  // namespace

Command parse(QByteArray line) {
    const std::vector<QByteArrayView> words = fields(line);
    if (words.size() == 2 && words[0] == "scene") {
        // The field is decoded where it lies, so a scene of many megabytes is never copied.
        const qsizetype start = words[1].data() - line.constData();
        // The start offset was taken beforehand, because truncating and decoding may move or
        // overwrite the bytes that the views in words point to. Cutting at the field's end drops
        // trailing spaces, which would otherwise count as base64.
        line.truncate(start + words[1].size());
        if (!decodeBase64InPlace(line, start)) return Ignored{};
        return SceneData{std::move(line)};
    }
    if (words.size() >= 4 && words[0] == "mouse") return mouse(words);
    if (words.size() >= 7 && words[0] == "key" && words[1] == "down") return keyDown(words);
    return Ignored{};
}

// Joins the modifiers in a fixed order with the key last. Flags 0x120000 with plain "A" give
// "CMD,SHIFT,a": the letter is lowered and Shift is named instead. For characters that are not
// letters Shift is left out, so plain "1" with Shift stays "1".
QString keyText(std::uint16_t code, std::uint64_t flags, const QString& plain) {
    const SpecialKey* special = specialKey(code);
    const QString key = special ? special->text : plain.toLower();
    QStringList words;
    for (const auto& modifier : {commandModifier, controlModifier, optionModifier})
        if (flags & modifier.bit) words << QString::fromLatin1(modifier.word);
    if ((flags & shiftModifier.bit) && (special || (!key.isEmpty() && key.front().isLetter())))
        words << QString::fromLatin1(shiftModifier.word);
    words << key;
    return words.join(u',');
}

ui::KeyInput keyInput(const KeyDown& key) {
    ui::KeyInput input;
    input.modifiers = qtModifiers(key.flags);
    input.text = key.plain;
    if (const SpecialKey* special = specialKey(key.code)) {
        input.key = special->qtKey;
    } else if (!key.plain.isEmpty()) {
        // Qt's letter keys have the codes of the ASCII capitals, so "a" becomes 0x41, Qt::Key_A. A
        // character past ASCII gets key 0 and is carried by the text alone.
        const QChar first = key.plain.front().toUpper();
        input.key = first.unicode() < 0x80 ? first.unicode() : 0;
    }
    return input;
}

}  // namespace velkaro::inline_command
