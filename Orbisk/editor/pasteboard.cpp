/*
 * Packs the values of the editor's drags into keyed archives and reads them back. Writers go
 * through encodeRoot and readers through decodeRoot, with the same root key on both sides. A
 * reader answers nullopt instead of a half-filled value.
 */
#include "Orbisk/editor/pasteboard.h"

#include "platform/foundation/keyed_archive.h"

#include <QUrl>

#include <utility>

namespace orbisk::editor {

namespace {

const QString rootKey = QStringLiteral("root");
const QString indexKey = QStringLiteral("Index");
const QString windowKey = QStringLiteral("WindowController");

// One value under the root key of a fresh archive.
template <typename Encode>
QByteArray encodeRoot(Encode&& encode) {
    foundation::KeyedArchiver archiver;
    encode(archiver);
    return archiver.encodedData();
}

// Decodes the root value from an archive opened with no classes allowed, so only plist values
// decode; nullopt when the data is no archive, the value is missing or decoding failed.
template <typename Decode>
auto decodeRoot(const QByteArray& data, Decode&& decode) -> decltype(decode(std::declval<foundation::KeyedUnarchiver&>())) {
    static const foundation::ClassRegistry noClasses;
    auto opened = foundation::KeyedUnarchiver::open(data, noClasses);
    if (!opened) return std::nullopt;
    auto& archive = **opened;
    auto value = decode(archive);
    // A decode call can leave its failure in the archive, so the error is looked at after decoding
    // and before the value is handed out.
    if (archive.error()) return std::nullopt;
    return value;
}

}  // namespace

QByteArray movePayload(qsizetype index, qsizetype windowIndex) {
    return encodeRoot([&](foundation::KeyedArchiver& archiver) {
        // The two numbers differ in form: row 3 of window 0 is stored as the string "3" and the
        // integer 0. The reader insists on these types, so change both together.
        archiver.encodeValueMap(rootKey, {{indexKey, QString::number(index)}, {windowKey, qint64(windowIndex)}});
    });
}

std::optional<MovePayload> readMovePayload(const QByteArray& data) {
    auto map = decodeRoot(data, [](foundation::KeyedUnarchiver& archive) { return archive.decodeValueMap(rootKey); });
    if (!map) return std::nullopt;
    MovePayload payload;
    bool haveIndex = false;
    bool haveWindow = false;
    // An entry with another key or the wrong type is passed over, which leaves its flag false and
    // rejects the payload below.
    for (const auto& [key, value] : *map) {
        if (key == windowKey && std::holds_alternative<qint64>(value)) {
            payload.windowIndex = std::get<qint64>(value);
            haveWindow = true;
        } else if (key == indexKey && std::holds_alternative<QString>(value)) {
            bool ok = false;
            // Text that is not wholly a number, such as "3x", clears ok. The range is not checked
            // here, so "-1" reads as -1.
            payload.index = std::get<QString>(value).toLongLong(&ok);
            haveIndex = ok;
        }
    }
    if (!haveIndex || !haveWindow) return std::nullopt;
    return payload;
}

QByteArray recipePayload(const QStringList& typeTags) {
    return encodeRoot([&](foundation::KeyedArchiver& archiver) { archiver.encodeStringList(rootKey, typeTags); });
}

std::optional<QStringList> readRecipePayload(const QByteArray& data) {
    return decodeRoot(data, [](foundation::KeyedUnarchiver& archive) { return archive.decodeStringList(rootKey); });
}

QByteArray urlPayload(const QUrl& url) {
    return encodeRoot([&](foundation::KeyedArchiver& archiver) { archiver.encodeUrl(rootKey, url); });
}

std::optional<QUrl> readUrlPayload(const QByteArray& data) {
    auto url = decodeRoot(data, [](foundation::KeyedUnarchiver& archive) { return archive.decodeUrl(rootKey); });
    // An empty URL counts as invalid in Qt, so it is refused too.
    if (!url || !url->isValid()) return std::nullopt;
    return url;
}

}  // namespace orbisk::editor
