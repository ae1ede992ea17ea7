#include "Orbisk/editor/pasteboard.h"

#include "platform/foundation/keyed_archive.h"

#include <QUrl>

namespace orbisk::editor {

namespace {

const QString rootKey = QStringLiteral("root");
const QString indexKey = QStringLiteral("Index");
const QString windowKey = QStringLiteral("WindowController");

// An archive opened with no classes allowed: only plist values decode.
std::unique_ptr<foundation::KeyedUnarchiver> openPlainArchive(const QByteArray& data) {
    static const foundation::ClassRegistry noClasses;
    auto opened = foundation::KeyedUnarchiver::open(data, noClasses);
    if (!opened) return nullptr;
    return std::move(*opened);
}

}  // namespace

QByteArray movePayload(qsizetype index, qsizetype windowIndex) {
    foundation::KeyedArchiver archiver;
    archiver.encodeValueMap(rootKey, {{indexKey, QString::number(index)}, {windowKey, qint64(windowIndex)}});
    return archiver.encodedData();
}

std::optional<MovePayload> readMovePayload(const QByteArray& data) {
    auto archive = openPlainArchive(data);
    if (!archive) return std::nullopt;
    auto map = archive->decodeValueMap(rootKey);
    if (!map || archive->error()) return std::nullopt;
    MovePayload payload;
    bool haveIndex = false;
    bool haveWindow = false;
    for (const auto& [key, value] : *map) {
        if (key == windowKey && std::holds_alternative<qint64>(value)) {
            payload.windowIndex = std::get<qint64>(value);
            haveWindow = true;
        } else if (key == indexKey && std::holds_alternative<QString>(value)) {
            bool ok = false;
            payload.index = std::get<QString>(value).toLongLong(&ok);
            haveIndex = ok;
        }
    }
    if (!haveIndex || !haveWindow) return std::nullopt;
    return payload;
}

QByteArray recipePayload(const QStringList& typeTags) {
    foundation::KeyedArchiver archiver;
    archiver.encodeStringList(rootKey, typeTags);
    return archiver.encodedData();
}

std::optional<QStringList> readRecipePayload(const QByteArray& data) {
    auto archive = openPlainArchive(data);
    if (!archive) return std::nullopt;
    auto tags = archive->decodeStringList(rootKey);
    if (archive->error()) return std::nullopt;
    return tags;
}

QByteArray urlPayload(const QUrl& url) {
    foundation::KeyedArchiver archiver;
    archiver.encodeUrl(rootKey, url);
    return archiver.encodedData();
}

std::optional<QUrl> readUrlPayload(const QByteArray& data) {
    auto archive = openPlainArchive(data);
    if (!archive) return std::nullopt;
    auto url = archive->decodeUrl(rootKey);
    if (!url || archive->error() || !url->isValid()) return std::nullopt;
    return url;
}

}  // namespace orbisk::editor
