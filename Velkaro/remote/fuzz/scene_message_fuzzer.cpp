// Feeds arbitrary bytes to the network receiver's message reader, cut into chunks at places the input
// itself chooses, as a peer's connection delivers them: the pending bytes never pass the bound, a
// finished reader holds nothing, and every message's scene name is one plain file name.

#include "Velkaro/remote/scene_message.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void check(bool holds) {
    if (!holds) std::abort();
}

constexpr qint64 maximumBytes = 1 << 20;

void checkMessage(const velkaro::SceneMessage& message) {
    const QString name = message.sceneName();
    check(!name.isEmpty() && !name.contains(u'/') && name != QStringLiteral(".") && name != QStringLiteral(".."));
}

// A plist that is no message gives none.
void checkMessage(const velkaro::MessageBuffer& bytes) {
    if (const auto message = velkaro::SceneMessage::decode(bytes)) checkMessage(*message);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // The first byte picks the chunk length; the rest is the stream.
    const qsizetype chunk = input.isEmpty() ? 1 : 1 + quint8(input[0]) * 4;
    const QByteArray stream = input.mid(1);
    velkaro::SceneMessageAssembler assembler(maximumBytes);
    for (qsizetype at = 0; at < stream.size(); at += chunk) {
        const auto result = assembler.append(stream.mid(at, chunk));
        for (const auto& message : result.messages) checkMessage(message);
        check(assembler.pendingBytes() <= maximumBytes);
        if (result.overflow) check(assembler.pendingBytes() == 0);
    }
    if (const auto last = assembler.finish()) checkMessage(*last);
    check(assembler.pendingBytes() == 0);
    // The whole stream in one piece reads the same way without faults.
    if (const auto whole = velkaro::SceneMessage::decode(stream)) checkMessage(*whole);
    return 0;
}
