/*
 * Posts scene preparation progress through the default notification center: a begin with a total,
 * steps with a message, and an end without user information. No count is kept between posts, so
 * matching begins with ends is up to the caller.
 */
#include "Velkaro/engine/setup_progress.h"

#include "platform/foundation/notification_center.h"

namespace velkaro {

const QString SetupProgress::beginStack = QStringLiteral("ScenePlayerSetupProgressBeginStack");
const QString SetupProgress::progress = QStringLiteral("ScenePlayerSetupProgress");
const QString SetupProgress::endStack = QStringLiteral("ScenePlayerSetupProgressEndStack");
const QString SetupProgress::totalKey = QStringLiteral("Total");
const QString SetupProgress::messageKey = QStringLiteral("Message");
const QString SetupProgress::progressKey = QStringLiteral("Progress");

void SetupProgress::postBegin(qsizetype total) {
    // The cast gives the variant a fixed 64-bit type, whatever width qsizetype has on the
    // platform.
    foundation::NotificationCenter::defaultCenter().post(beginStack, nullptr, {{totalKey, qlonglong(total)}});
}

void SetupProgress::postStep(const QString& message) {
    foundation::NotificationCenter::defaultCenter().post(progress, nullptr, {{messageKey, message}});
}

void SetupProgress::postScreenshotStep(const QString& message) {
    // Goes out under the same name as a plain step, so an observer can tell the two apart only by
    // the Progress entry.
    foundation::NotificationCenter::defaultCenter().post(progress, nullptr, {{messageKey, message}, {progressKey, 0}});
}

void SetupProgress::postEnd() { foundation::NotificationCenter::defaultCenter().post(endStack); }

}  // namespace velkaro
