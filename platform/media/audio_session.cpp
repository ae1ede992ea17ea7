/*
 * Keeps the process-wide audio category and its option bits. setCategory checks both before
 * storing either, so a refused call leaves the earlier pair whole.
 */
#include "platform/media/audio_session.h"

#include <QStringList>

namespace media {

AudioSession& AudioSession::shared() {
    static AudioSession session;
    return session;
}

std::expected<void, QString> AudioSession::setCategory(const QString& category, unsigned options) {
    static const QStringList known = {categoryAmbient, categorySoloAmbient, categoryPlayback,
                                      categoryRecord,  categoryPlayAndRecord, categoryMultiRoute};
    if (!known.contains(category)) return std::unexpected(QStringLiteral("unknown audio session category \"%1\"").arg(category));
    // Any bit outside 0xff is refused: 0x100 leaves 0x100 after the mask.
    if (options & ~knownOptions) return std::unexpected(QStringLiteral("unknown audio session options 0x%1").arg(options, 0, 16));
    category_ = category;
    options_ = options;
    return {};
}

}  // namespace media
