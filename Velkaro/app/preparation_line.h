#pragma once

#include "platform/foundation/notification_center.h"

#include <QElapsedTimer>
#include <QString>

#include <functional>
#include <mutex>
#include <vector>

namespace velkaro {

// While a scene is prepared, one line on a terminal that says how far the preparation got, written again
// in place as it moves on ("Velkaro: preparing 3 of 12 (Setup For Full Screen Video), 4 s"). Nothing shows
// for a preparation done within a second, and nothing ever goes to a file or a pipe: standard error stays
// empty for a clean scene. The line goes when the preparation ends (or this does).
class PreparationLine {
public:
    // Milliseconds since the preparation began; the wall clock's unless a test gives its own.
    using Elapsed = std::function<qint64()>;
    explicit PreparationLine(int fileDescriptor, Elapsed elapsed = {});
    ~PreparationLine();
    PreparationLine(const PreparationLine&) = delete;
    PreparationLine& operator=(const PreparationLine&) = delete;

    // Writes the line when it says something new; from the thread that turns the main queue meanwhile.
    void update();
    // Takes the line away; nothing is written after.
    void finish();
    // The line's text for a step of a range, the step's message and the seconds so far.
    static QString text(qint64 step, qint64 total, const QString& message, qint64 seconds);

    static constexpr qint64 quietMilliseconds = 1000;

private:
    void write(const QByteArray& bytes) const;

    int fileDescriptor_;
    bool terminal_;
    QElapsedTimer wallClock_;
    Elapsed elapsed_;
    foundation::ScopedObserver beginObserver_, stepObserver_, endObserver_;
    // Written by the preparing thread, read by update: the open ranges of steps, innermost last (a pass
    // over the cues inside the whole preparation's), and the last step's message.
    struct Range {
        qint64 step = 0, total = 0;
    };
    std::mutex mutex_;
    std::vector<Range> ranges_;
    QString message_;
    QString shown_;
    bool finished_ = false;
};

}  // namespace velkaro
