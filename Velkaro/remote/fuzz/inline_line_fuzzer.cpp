// Feeds arbitrary bytes to the inline player's line reader, in chunks of a size the first byte picks, as
// the child reads its standard input: the lines are the input's, and every command it accepts must hold
// what the child relies on: finite mouse points, a scene of every byte its field encodes, and key presses
// the screens' key commands can match.

#include "Velkaro/remote/inline_command.h"
#include "Velkaro/remote/inline_line_reader.h"

#include <QByteArrayList>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <cstdint>
#include <cstdlib>

namespace {

void check(bool holds) {
    if (!holds) std::abort();
}

void readLine(const QByteArray& line) {
    using namespace velkaro::inline_command;
    const Command command = parse(line);
    if (const auto* scene = std::get_if<SceneData>(&command)) {
        // Every base64 quartet is decoded, none dropped: three bytes each, less the padding.
        QByteArray field = line.trimmed();
        field = field.mid(field.lastIndexOf(' ') + 1);
        check(scene->bytes.size() == field.size() / 4 * 3 - (field.size() - QByteArray(field).replace('=', "").size()));
    } else if (const auto* mouse = std::get_if<Mouse>(&command)) {
        check(std::isfinite(mouse->x) && std::isfinite(mouse->y));
    } else if (const auto* key = std::get_if<KeyDown>(&command)) {
        // The screens' key commands match on ASCII letters or Qt's named keys only.
        const auto input = keyInput(*key);
        check(input.text == key->plain);
        check(input.key < 0x80 || input.key >= Qt::Key_Escape);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const qsizetype chunk = input.isEmpty() ? 1 : qsizetype(std::uint8_t(input[0])) + 1;
    qsizetype offset = 0;
    velkaro::inline_command::LineReader reader([&](char* into, qsizetype capacity) {
        const qsizetype count = std::min({chunk, capacity, input.size() - offset});
        std::memcpy(into, input.constData() + offset, std::size_t(count));
        offset += count;
        return count;
    }, velkaro::inline_command::maximumLineLength);
    QByteArrayList expected = input.split('\n');
    if (expected.last().isEmpty()) expected.removeLast();
    for (QByteArray& line : expected)
        if (line.endsWith('\r')) line.chop(1);
    qsizetype index = 0;
    while (const auto line = reader.next()) {
        check(index < expected.size() && *line == expected[index++]);
        readLine(*line);
    }
    check(index == expected.size());
    return 0;
}
