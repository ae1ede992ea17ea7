/*
 * Keeps a stack of open step ranges from the preparation's begin, step and end notifications, and
 * rewrites one terminal line from it whenever update is called. The handlers touch only ranges_
 * and message_, under mutex_; update composes the text under that lock but writes after releasing
 * it. shown_ and finished_ have no lock, so update and finish belong on one thread. Once finish
 * has run, update does nothing more.
 */
#include "Velkaro/app/preparation_line.h"

#include "Velkaro/engine/setup_progress.h"

#include <unistd.h>

#include <algorithm>

namespace velkaro {

PreparationLine::PreparationLine(int fileDescriptor, Elapsed elapsed)
    : fileDescriptor_(fileDescriptor), terminal_(isatty(fileDescriptor) == 1), elapsed_(std::move(elapsed)) {
    // Without a terminal no clock starts and nothing is observed. update returns on the same flag,
    // so shown_ stays empty and finish writes nothing either.
    if (!terminal_) return;
    wallClock_.start();
    auto& center = foundation::NotificationCenter::defaultCenter();
    beginObserver_ = {center, center.addObserver(SetupProgress::beginStack, [this](const foundation::Notification& note) {
                          const std::lock_guard lock(mutex_);
                          // A negative total becomes 0, for which text leaves out the count.
                          ranges_.push_back({0, std::max(0LL, note.userInfo.value(SetupProgress::totalKey).toLongLong())});
                      })};
    stepObserver_ = {center, center.addObserver(SetupProgress::progress, [this](const foundation::Notification& note) {
                         const QString message = note.userInfo.value(SetupProgress::messageKey).toString();
                         const std::lock_guard lock(mutex_);
                         // A step without a message is not counted and leaves the last message
                         // standing.
                         if (message.isEmpty()) return;
                         if (!ranges_.empty()) ++ranges_.back().step;
                         message_ = message;
                     })};
    endObserver_ = {center, center.addObserver(SetupProgress::endStack, [this](const foundation::Notification&) {
                        const std::lock_guard lock(mutex_);
                        if (!ranges_.empty()) ranges_.pop_back();
                    })};
}

PreparationLine::~PreparationLine() { finish(); }

QString PreparationLine::text(qint64 step, qint64 total, const QString& message, qint64 seconds) {
    QString line = QStringLiteral("Velkaro: preparing");
    // The step is capped, so a fifth step in a range of 3 reads "3 of 3".
    if (total > 0) line += QStringLiteral(" %1 of %2").arg(std::min(step, total)).arg(total);
    if (!message.isEmpty()) line += QStringLiteral(" (") + message.trimmed() + u')';
    return line + QStringLiteral(", %1 s").arg(seconds);
}

void PreparationLine::update() {
    if (!terminal_ || finished_) return;
    const qint64 passed = elapsed_ ? elapsed_() : wallClock_.elapsed();
    if (passed < quietMilliseconds) return;
    QString line;
    {
        const std::lock_guard lock(mutex_);
        // The innermost range that has begun its steps says how far it is.
        const auto counting = std::find_if(ranges_.rbegin(), ranges_.rend(), [](const Range& range) { return range.step > 0; });
        // With ranges {1 of 2} and, inside it, {0 of 3}, this shows "1 of 2". If none has begun,
        // the zeros drop the count and leave only message and time.
        line = counting == ranges_.rend() ? text(0, 0, message_, passed / 1000)
                                          : text(counting->step, counting->total, message_, passed / 1000);
    }
    if (line == shown_) return;
    shown_ = line;
    // Back to the line's start, the new text, and the rest of the old one cleared.
    write("\r" + line.toUtf8() + "\x1b[K");
}

void PreparationLine::finish() {
    if (finished_) return;
    finished_ = true;
    // The handlers use mutex_, ranges_ and message_, which are declared after the observers and so
    // destroyed before them. Letting the observers go here, also on the destructor's path, comes
    // ahead of that.
    beginObserver_.reset();
    stepObserver_.reset();
    endObserver_.reset();
    if (!shown_.isEmpty()) write("\r\x1b[K");
}

void PreparationLine::write(const QByteArray& bytes) const {
    // The system may take only part of the bytes, so the rest is offered again; an error or a zero
    // count drops what remains.
    for (qsizetype written = 0; written < bytes.size();) {
        const auto count = ::write(fileDescriptor_, bytes.constData() + written, std::size_t(bytes.size() - written));
        if (count <= 0) return;
        written += count;
    }
}

}  // namespace velkaro
