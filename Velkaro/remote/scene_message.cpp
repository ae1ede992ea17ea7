#include "Velkaro/remote/scene_message.h"

#include "platform/foundation/keyed_archive.h"

#include <QByteArrayView>
#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <string_view>

namespace velkaro {

namespace {

const QString nameKey = QStringLiteral("Name");
const QString dataKey = QStringLiteral("Data");
const QString rootKey = QStringLiteral("root");
const QString untitledName = QStringLiteral("Untitled");
// Longer names are cut: a name becomes a file name and a diagnostic line, and a peer may send megabytes of it.
constexpr qsizetype maximumNameLength = 100;
constexpr QByteArrayView plistMagic("bplist00");
constexpr qint64 trailerSize = 32;
constexpr quint64 decodingSlackBytes = 64 * 1024;
// A buffer holds few headers unless someone sends junk made of them: the oldest are forgotten.
constexpr std::size_t maximumStarts = 64;

quint64 bigEndian(const char* bytes, int size) {
    quint64 value = 0;
    for (int i = 0; i < size; ++i) value = (value << 8) | quint8(bytes[i]);
    return value;
}

}  // namespace

std::optional<SceneMessage> SceneMessage::decode(const QByteArray& bytes) {
    // Plist values only: no class is registered, so any archived object fails the decoding.
    static const foundation::ClassRegistry plistValuesOnly;
    // Any peer may send a message: its values may unfold into twice its size (texts stored as UTF-16
    // grow when read) and no further, however often it names one stored value.
    const quint64 allowance = 2 * quint64(bytes.size()) + decodingSlackBytes;
    auto coder = foundation::KeyedUnarchiver::open(bytes, plistValuesOnly, allowance);
    if (!coder) return std::nullopt;
    const auto entries = (*coder)->decodeValueMap(rootKey);
    if (!entries || (*coder)->error()) return std::nullopt;
    SceneMessage message;
    for (const auto& [key, value] : *entries) {
        if (key == nameKey && !message.name) {
            if (const auto* text = std::get_if<QString>(&value)) message.name = *text;
        } else if (key == dataKey && !message.data) {
            if (const auto* data = std::get_if<QByteArray>(&value)) message.data = *data;
        }
    }
    return message;
}

QByteArray SceneMessage::encode(const QString& name, const QByteArray& data) {
    foundation::KeyedArchiver archiver;
    archiver.encodeValueMap(rootKey, {{nameKey, name}, {dataKey, data}});
    return archiver.encodedData();
}

QString SceneMessage::sceneName() const {
    if (!name) return untitledName;
    const QString last = name->mid(name->lastIndexOf(u'/') + 1);
    if (last.isEmpty() || last == QStringLiteral(".") || last == QStringLiteral("..")) return untitledName;
    if (last.size() <= maximumNameLength) return last;
    // Never half a surrogate pair.
    return last.left(last[maximumNameLength - 1].isHighSurrogate() ? maximumNameLength - 1 : maximumNameLength);
}

bool SceneMessageAssembler::isWholeBinaryPlist(const char* bytes, qint64 size) {
    if (size < qint64(plistMagic.size()) + trailerSize) return false;
    if (std::memcmp(bytes, plistMagic.data(), plistMagic.size()) != 0) return false;
    const char* trailer = bytes + size - trailerSize;
    const int offsetSize = quint8(trailer[6]);
    const quint64 objects = bigEndian(trailer + 8, 8);
    const quint64 tableOffset = bigEndian(trailer + 24, 8);
    if (offsetSize < 1 || offsetSize > 8 || objects == 0) return false;
    const quint64 tableEnd = quint64(size - trailerSize);
    if (tableOffset < quint64(plistMagic.size()) || tableOffset > tableEnd) return false;
    return (tableEnd - tableOffset) / quint64(offsetSize) == objects && (tableEnd - tableOffset) % quint64(offsetSize) == 0;
}

SceneMessageAssembler::Result SceneMessageAssembler::append(const QByteArray& chunk) {
    Result result;
    QByteArrayView bytes(chunk);
    if (buffer_.isEmpty()) {
        // Only a plist header starts a message; text and other junk that starts none is dropped.
        const qint64 start = bytes.indexOf(plistMagic);
        if (start < 0) {
            // Keep a header cut at the chunk's end.
            for (qint64 keep = std::min<qint64>(plistMagic.size() - 1, bytes.size()); keep > 0; --keep) {
                if (plistMagic.startsWith(bytes.last(keep))) {
                    buffer_.append(bytes.last(keep));
                    break;
                }
            }
            return result;
        }
        bytes = bytes.sliced(start);
        scanned_ = 1;
    }
    if (!buffer_.append(bytes)) {
        dropPending();
        result.overflow = true;
        return result;
    }
    // Headers among the new bytes (one cut across the chunk boundary included). A scene's megabytes pass
    // through here once: the search runs on the library's vectorised scan for the header's first byte.
    const std::string_view pending(buffer_.data(), std::size_t(buffer_.size()));
    const std::string_view magic(plistMagic.data(), std::size_t(plistMagic.size()));
    for (std::size_t at = pending.find(magic, std::size_t(std::max<qint64>(scanned_, 1))); at != std::string_view::npos;
         at = pending.find(magic, at + 1)) {
        starts_.push_back(qint64(at));
        if (starts_.size() > maximumStarts) starts_.erase(starts_.begin());
    }
    scanned_ = std::max<qint64>(1, buffer_.size() - plistMagic.size() + 1);

    // A message that ends where the next header begins, then the whole buffer, then a newer message
    // that began inside it.
    bool progressed = true;
    while (progressed && !buffer_.isEmpty()) {
        progressed = false;
        for (const qint64 start : starts_) {
            if (isWholeBinaryPlist(buffer_.data(), start)) {
                takeMessage(start, result);
                progressed = true;
                break;
            }
        }
        if (progressed) continue;
        if (isWholeBinaryPlist(buffer_.data(), buffer_.size())) {
            takeMessage(buffer_.size(), result);
            continue;
        }
        for (auto start = starts_.rbegin(); start != starts_.rend(); ++start) {
            if (isWholeBinaryPlist(buffer_.data() + *start, buffer_.size() - *start)) {
                buffer_.removeFront(*start);
                starts_.clear();
                takeMessage(buffer_.size(), result);
                break;
            }
        }
    }
    return result;
}

void SceneMessageAssembler::takeMessage(qint64 end, Result& result) {
    result.messages.push_back(buffer_.takeFront(end));
    std::vector<qint64> rest;
    for (const qint64 start : starts_)
        if (start > end) rest.push_back(start - end);
    starts_ = std::move(rest);
    scanned_ = std::max<qint64>(1, buffer_.size() - plistMagic.size() + 1);
}

void SceneMessageAssembler::dropPending() {
    buffer_.clear();
    starts_.clear();
    scanned_ = 0;
}

std::optional<MessageBuffer> SceneMessageAssembler::finish() {
    std::optional<MessageBuffer> pending;
    if (!buffer_.isEmpty()) pending = buffer_.takeFront(buffer_.size());
    dropPending();
    return pending;
}

}  // namespace velkaro
