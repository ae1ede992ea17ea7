#pragma once

#include <QByteArray>
#include <QString>

#include "Velkaro/remote/scene_message.h"
#include "platform/ui/views/host_input.h"

#include <cstdint>
#include <variant>

namespace velkaro::inline_command {

// The authoring program's lines to an inline player child; anything malformed reads as Ignored.
struct Ignored {};
struct SceneData {
    QByteArray bytes;  // the scene file, decoded
};
enum class MousePhase { Down, Drag, Up };
struct Mouse {
    MousePhase phase = MousePhase::Drag;
    double x = 0;  // points, origin top-left, y down
    double y = 0;
};
struct KeyDown {
    std::uint16_t code = 0;
    std::uint64_t flags = 0;
    QString plain;  // the characters without modifiers; empty when absent or undecodable
};
using Command = std::variant<Ignored, SceneData, Mouse, KeyDown>;

// The longest line the child reads: the "scene" line of the largest scene file accepted.
constexpr qsizetype maximumLineLength = 6 + (SceneMessageAssembler::defaultMaximumBytes + 2) / 3 * 4;

// One line without its line end; fields are split at spaces only (runs count as one). Takes the line
// so that a scene's bytes are decoded in its own buffer.
Command parse(QByteArray line);

// The remote key text of a host key press: "CMD,SHIFT,a", "\r", "UIKeyInputRightArrow".
QString keyText(std::uint16_t code, std::uint64_t flags, const QString& plain);

// The same press as the player's own keyboard input, so it reaches the screens' key commands.
ui::KeyInput keyInput(const KeyDown& key);

}  // namespace velkaro::inline_command
