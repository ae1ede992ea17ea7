#pragma once

#include "Velkaro/remote/message_buffer.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace velkaro {

// One scene sent over the local network: a keyed archive (binary plist) whose root is a
// dictionary with "Name" (text) and "Data" (the scene file's bytes).
struct SceneMessage {
    std::optional<QString> name;
    std::optional<QByteArray> data;

    // The archive's bytes as a message; none when they are no complete archive of plist values.
    static std::optional<SceneMessage> decode(const QByteArray& bytes);
    static std::optional<SceneMessage> decode(const MessageBuffer& bytes) { return decode(bytes.view()); }
    static QByteArray encode(const QString& name, const QByteArray& data);

    // The name to store the scene under: the last path component of "Name", or "Untitled" when that
    // is missing, empty, "." or ".."; cut to 100 characters.
    QString sceneName() const;
};

// Cuts one connection's byte stream into messages. A message has no length or terminator: it ends
// where the bytes so far form a whole binary plist, which the plist's trailer tells without decoding.
// Messages come out undecoded, each once however many chunks it came in, so decoding can run elsewhere
// (SceneMessage::decode says whether a plist is a message at all). Bytes that cannot start a plist
// are dropped; a newer message that begins while an older one is incomplete replaces it.
class SceneMessageAssembler {
public:
    // The largest scene file we accept, with room for its archive.
    static constexpr qint64 defaultMaximumBytes = qint64(2) << 30;
    explicit SceneMessageAssembler(qint64 maximumBytes = defaultMaximumBytes) : buffer_(maximumBytes) {}

    struct Result {
        // Each the bytes of one whole plist.
        std::vector<MessageBuffer> messages;
        // The pending message grew past the maximum, or past the memory left for it: close the connection.
        bool overflow = false;
    };
    Result append(const QByteArray& chunk);
    // The peer closed: whatever is pending, whole or not; the buffer is empty afterwards.
    std::optional<MessageBuffer> finish();

    qint64 pendingBytes() const { return buffer_.size(); }

    // True when bytes have the length their binary plist trailer gives.
    static bool isWholeBinaryPlist(const char* bytes, qint64 size);

private:
    void takeMessage(qint64 end, Result& result);
    void dropPending();

    MessageBuffer buffer_;
    // Where further plist headers start inside the buffer: a message may begin at any of them.
    std::vector<qint64> starts_;
    qint64 scanned_ = 0;
};

}  // namespace velkaro
