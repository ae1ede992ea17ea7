// Feeds arbitrary bytes to the network receiver as several peers at once: each chunk goes to the
// connection the input picks, in the length it picks, interleaved as connections deliver them. No
// connection holds more than the bound, the connections together no more than theirs, a connection that
// overflows holds nothing, and every message's scene name is one plain file name.

#include "Velkaro/remote/scene_message.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void check(bool holds) {
    if (!holds) std::abort();
}

constexpr qint64 maximumBytes = 1 << 20;
constexpr std::size_t connections = 4;

void checkMessage(const velkaro::SceneMessage& message) {
    const QString name = message.sceneName();
    check(!name.isEmpty() && name.size() <= 100 && !name.contains(u'/') && name != QStringLiteral(".") && name != QStringLiteral(".."));
}

// A plist that is no message gives none.
void checkMessage(const velkaro::MessageBuffer& bytes) {
    if (const auto message = velkaro::SceneMessage::decode(bytes)) checkMessage(*message);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::array<velkaro::SceneMessageAssembler, connections> peers{
        velkaro::SceneMessageAssembler(maximumBytes), velkaro::SceneMessageAssembler(maximumBytes),
        velkaro::SceneMessageAssembler(maximumBytes), velkaro::SceneMessageAssembler(maximumBytes)};
    // Each chunk: one byte naming the connection (low bits) and the length (high bits), then its bytes.
    std::size_t at = 0;
    while (at < size) {
        const std::uint8_t head = data[at++];
        auto& peer = peers[head % connections];
        const std::size_t length = std::min<std::size_t>(size - at, 1 + (head / connections) * 8);
        const auto result = peer.append(QByteArray(reinterpret_cast<const char*>(data + at), qsizetype(length)));
        at += length;
        for (const auto& message : result.messages) checkMessage(message);
        check(peer.pendingBytes() <= maximumBytes);
        if (result.overflow) check(peer.pendingBytes() == 0);
        qint64 pending = 0;
        for (const auto& each : peers) pending += each.pendingBytes();
        check(pending <= qint64(connections) * maximumBytes);
    }
    for (auto& peer : peers) {
        if (const auto last = peer.finish()) checkMessage(*last);
        check(peer.pendingBytes() == 0);
    }
    return 0;
}
