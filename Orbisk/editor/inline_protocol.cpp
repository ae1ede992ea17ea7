/*
 * Translates between the preview and its player child, which talk in lines of space-separated
 * words. Bytes from the child pass through takeLines and then parseChildLine, which yields a
 * context number, a size or nothing. For the other direction mouseLine and keyDownLine build lines
 * without a line feed, while fit and childPoint turn view positions into the child's coordinates.
 * The functions share no state; the unfinished tail of the child's output stays in the caller's
 * buffer.
 */
#include "Orbisk/editor/inline_protocol.h"

#include <QStringDecoder>

#include <charconv>
#include <cmath>
#include <limits>

namespace orbisk::editor::inline_protocol {

namespace {

constexpr QLatin1String marker{"VK_INLINE_"};

// The whole word must be a number: from_chars stops at the first foreign character, so "12px"
// fails the end test. It also reads "inf" and "nan", which the isfinite test drops.
std::optional<double> readDouble(const QString& word) {
    const QByteArray bytes = word.toLatin1();
    double value = 0;
    const auto [end, error] = std::from_chars(bytes.data(), bytes.data() + bytes.size(), value);
    if (error != std::errc() || end != bytes.data() + bytes.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<std::uint32_t> readUnsigned32(const QString& word) {
    // Refuses an empty word or a leading sign. A value such as 4294967296 fails below, where
    // from_chars reports the overflow.
    if (word.isEmpty() || !word.front().isDigit()) return std::nullopt;
    const QByteArray bytes = word.toLatin1();
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(bytes.data(), bytes.data() + bytes.size(), value);
    if (error != std::errc() || end != bytes.data() + bytes.size()) return std::nullopt;
    return value;
}

}  // namespace

ChildLine parseChildLine(const QString& line) {
    const qsizetype start = line.indexOf(marker);
    if (start < 0) return {};
    // The cut text starts with the marker, so the list has at least one word and first() is valid.
    const QStringList words = line.mid(start).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.first() == QLatin1String("VK_INLINE_CONTEXT") && words.size() == 2) {
        if (auto context = readUnsigned32(words[1])) return ContextLine{*context};
    } else if (words.first() == QLatin1String("VK_INLINE_SIZE") && words.size() == 4) {
        auto width = readDouble(words[1]);
        auto height = readDouble(words[2]);
        auto radius = readDouble(words[3]);
        if (width && height && radius) return SizeLine{*width, *height, *radius};
    }
    return {};
}

std::vector<QString> takeLines(QByteArray& buffer) {
    std::vector<QString> lines;
    qsizetype start = 0;
    for (qsizetype end = buffer.indexOf('\n'); end >= 0; end = buffer.indexOf('\n', start)) {
        // A new decoder for each line keeps an incomplete sequence from spilling into the next
        // one.
        QStringDecoder decoder(QStringDecoder::Utf8);
        lines.push_back(decoder.decode(QByteArrayView(buffer).sliced(start, end - start)));
        start = end + 1;
    }
    // With "ab", a line feed and "cd" in the buffer, start is 3 here, so "cd" waits for the next
    // call.
    buffer.remove(0, start);
    return lines;
}

QString formatNumber(double value) {
    char text[64];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    QString number = QString::fromLatin1(text, error == std::errc() ? end - text : 0);
    // 800 becomes "800.0", while 0.5 and 1e+30 already show that they are floating-point and stay
    // as they are.
    if (!number.contains(QLatin1Char('.')) && !number.contains(QLatin1Char('e')) && std::isfinite(value))
        number += QStringLiteral(".0");
    return number;
}

QString base64Field(const QString& text) {
    const QByteArray encoded = text.toUtf8().toBase64();
    // An empty field would vanish between two spaces and shift the words after it; "-" is not in
    // the standard Base64 alphabet.
    return encoded.isEmpty() ? QStringLiteral("-") : QString::fromLatin1(encoded);
}

QString mouseLine(const QString& kind, QPointF point) {
    return QStringLiteral("mouse %1 %2 %3").arg(kind, formatNumber(point.x()), formatNumber(point.y()));
}

QString keyDownLine(std::uint16_t code, std::uint32_t flags, bool isRepeat, const QString& characters,
                    const QString& plainCharacters) {
    // Key code 0 with the command flag, no repeat and "a" twice gives "key down 0 1048576 0 YQ==
    // YQ==".
    return QStringLiteral("key down %1 %2 %3 %4 %5")
        .arg(code)
        .arg(flags)
        .arg(isRepeat ? 1 : 0)
        .arg(base64Field(characters), base64Field(plainCharacters));
}

Fit fit(QSizeF view, QSizeF content) {
    Fit result;
    // The smaller ratio keeps the whole content visible: 800 by 600 in a 400 by 400 view gives
    // scale 0.5 and origin (0, 50). Empty content keeps scale 1, with the origin at the view's
    // centre.
    if (content.width() > 0 && content.height() > 0)
        result.scale = std::min(view.width() / content.width(), view.height() / content.height());
    const double width = std::max(0.0, content.width());
    const double height = std::max(0.0, content.height());
    result.origin = QPointF((view.width() - width * result.scale) / 2, (view.height() - height * result.scale) / 2);
    return result;
}

QPointF childPoint(QPointF viewPoint, QSizeF view, QSizeF content) {
    const Fit fitted = fit(view, content);
    // Undoes fit: with the same sizes, view point (200, 200) becomes (400, 300). Points in the
    // margins are not clamped and fall outside the content.
    return (viewPoint - fitted.origin) / fitted.scale;
}

std::uint16_t macKeyCode(int qtKey) {
    switch (qtKey) {
    case Qt::Key_Left: return 123;
    case Qt::Key_Right: return 124;
    case Qt::Key_Down: return 125;
    case Qt::Key_Up: return 126;
    case Qt::Key_Escape: return 53;
    case Qt::Key_Return: return 36;
    case Qt::Key_Enter: return 76;
    case Qt::Key_Tab: return 48;
    case Qt::Key_Space: return 49;
    case Qt::Key_Backspace: return 51;
    default: break;
    }
    // The ANSI layout's codes of letters a to z and digits 0 to 9.
    static constexpr std::uint16_t letterCodes[26] = {0,  11, 8,  2,  14, 3,  5,  4,  34, 38, 40, 37, 46,
                                                      45, 31, 35, 12, 15, 1,  17, 32, 9,  13, 7,  16, 6};
    static constexpr std::uint16_t digitCodes[10] = {29, 18, 19, 20, 21, 23, 22, 26, 28, 25};
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return letterCodes[qtKey - Qt::Key_A];
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return digitCodes[qtKey - Qt::Key_0];
    return 0;
}

std::uint32_t macModifierFlags(Qt::KeyboardModifiers modifiers) {
    std::uint32_t flags = 0;
    if (modifiers & Qt::MetaModifier) flags |= commandFlag;
    if (modifiers & Qt::ControlModifier) flags |= controlFlag;
    if (modifiers & Qt::AltModifier) flags |= optionFlag;
    if (modifiers & Qt::ShiftModifier) flags |= shiftFlag;
    return flags;
}

QProcessEnvironment childEnvironment(const QProcessEnvironment& own) {
    QProcessEnvironment environment;
    for (const QString& name : own.keys())
        if (!name.startsWith(QLatin1String("DYLD_")) && !name.startsWith(QLatin1String("LD_")))
            environment.insert(name, own.value(name));
    // Inserted after the copied variables, so it replaces an inherited value of the same name.
    environment.insert(QStringLiteral("VK_INLINE_HOST"), QStringLiteral("1"));
    return environment;
}

}  // namespace orbisk::editor::inline_protocol
