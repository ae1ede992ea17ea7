#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace orbisk::editor {

// The keyed-archive payloads of the editor's drags. Readers take plist values only (no
// object classes), so pasteboard data from anywhere can make nothing but strings and numbers.

struct MovePayload {
    qsizetype index = -1;        // the row's position (table row minus one)
    qsizetype windowIndex = -1;  // the source window in the window list
};
QByteArray movePayload(qsizetype index, qsizetype windowIndex);
// "Index" must be a decimal string and "WindowController" an integer.
std::optional<MovePayload> readMovePayload(const QByteArray& data);

QByteArray recipePayload(const QStringList& typeTags);
std::optional<QStringList> readRecipePayload(const QByteArray& data);

QByteArray urlPayload(const QUrl& url);
std::optional<QUrl> readUrlPayload(const QByteArray& data);

}  // namespace orbisk::editor
