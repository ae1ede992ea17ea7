#pragma once

#include <QByteArray>
#include <QPointF>
#include <QProcessEnvironment>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

namespace orbisk::editor::inline_protocol {

// The player child's lines the preview acts on; everything else is ignored.
struct ContextLine {
    std::uint32_t context = 0;
};
struct SizeLine {
    double width = 0;
    double height = 0;
    double cornerRadius = 0;
};
using ChildLine = std::variant<std::monostate, ContextLine, SizeLine>;

// Finds "VK_INLINE_" anywhere in the line (text before it is noise) and reads the words after it.
ChildLine parseChildLine(const QString& line);

// Splits complete lines off the front of buffer (bytes after the last line feed stay);
// invalid UTF-8 becomes replacement characters.
std::vector<QString> takeLines(QByteArray& buffer);

// The shortest text that reads back as the same double, with ".0" on whole values.
QString formatNumber(double value);
// Base64 of the UTF-8 text; "-" for an empty field.
QString base64Field(const QString& text);

QString mouseLine(const QString& kind, QPointF childPoint);
QString keyDownLine(std::uint16_t code, std::uint32_t flags, bool isRepeat, const QString& characters,
                    const QString& plainCharacters);

// The child's screen fitted into the view, centred: its scale and rectangle.
struct Fit {
    double scale = 1;
    QPointF origin;
};
Fit fit(QSizeF view, QSizeF content);
// A view point in the child's window points.
QPointF childPoint(QPointF viewPoint, QSizeF view, QSizeF content);

// The hardware key code and modifier bits the child reads for a Qt key event.
std::uint16_t macKeyCode(int qtKey);
std::uint32_t macModifierFlags(Qt::KeyboardModifiers modifiers);
inline constexpr std::uint32_t commandFlag = 0x100000;
inline constexpr std::uint32_t controlFlag = 0x40000;
inline constexpr std::uint32_t optionFlag = 0x80000;
inline constexpr std::uint32_t shiftFlag = 0x20000;

// The authoring program's environment for the child: without the loader's variables
// (DYLD_*, LD_*), with VK_INLINE_HOST=1.
QProcessEnvironment childEnvironment(const QProcessEnvironment& own);

}  // namespace orbisk::editor::inline_protocol
