#include "Velkaro/remote/inline_command.h"

#include "platform/ui/views/event.h"

#include <QByteArrayList>
#include <QStringDecoder>
#include <QStringList>

#include <charconv>
#include <cmath>
#include <optional>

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

QByteArrayList fields(const QByteArray& line) {
    QByteArrayList result = line.split(' ');
    result.removeAll(QByteArray());
    return result;
}

// Qt accepts a missing padding; the protocol does not.
std::optional<QByteArray> strictBase64(const QByteArray& text) {
    if (text.size() % 4 != 0) return std::nullopt;
    auto decoded = QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) return std::nullopt;
    return std::move(decoded.decoded);
}

// The whole field must be the number.
template <class Number>
std::optional<Number> fieldNumber(const QByteArray& field) {
    Number value{};
    const char* end = field.constData() + field.size();
    const auto [stop, error] = std::from_chars(field.constData(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

std::optional<double> decimalNumber(const QByteArray& field) {
    // from_chars takes no leading '+', which the line may carry.
    const QByteArray text = field.startsWith('+') ? field.mid(1) : field;
    if (text.isEmpty() || (text.size() < field.size() && text.startsWith('-'))) return std::nullopt;
    const auto value = fieldNumber<double>(text);
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

Command mouse(const QByteArrayList& words) {
    const auto x = decimalNumber(words[2]);
    const auto y = decimalNumber(words[3]);
    if (!x || !y) return Ignored{};
    const MousePhase phase = words[1] == "down" ? MousePhase::Down : words[1] == "up" ? MousePhase::Up : MousePhase::Drag;
    return Mouse{phase, *x, *y};
}

Command keyDown(const QByteArrayList& words) {
    const auto code = fieldNumber<std::uint16_t>(words[2]);
    const auto flags = fieldNumber<std::uint64_t>(words[3]);
    if (!code || !flags) return Ignored{};
    QString plain;
    if (const auto bytes = strictBase64(words[6]); bytes && !bytes->isEmpty()) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString text = utf8.decode(*bytes);
        if (!utf8.hasError()) plain = text;
    }
    return KeyDown{*code, *flags, plain};
}

}  // namespace

Command parse(const QByteArray& line) {
    const QByteArrayList words = fields(line);
    if (words.size() == 2 && words[0] == "scene") {
        if (auto bytes = strictBase64(words[1])) return SceneData{std::move(*bytes)};
        return Ignored{};
    }
    if (words.size() >= 4 && words[0] == "mouse") return mouse(words);
    if (words.size() >= 7 && words[0] == "key" && words[1] == "down") return keyDown(words);
    return Ignored{};
}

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
        const QChar first = key.plain.front().toUpper();
        input.key = first.unicode() < 0x80 ? first.unicode() : 0;
    }
    return input;
}

}  // namespace velkaro::inline_command
