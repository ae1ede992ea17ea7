#pragma once

#include "Velkaro/cues/notification_cues.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace velkaro {

// The rows of a lock screen's notification list and the ones on their way, without views. A step's
// arrival waits until the screen shows; of its records some stand there at once and the rest come in; a
// clearing step empties the list when the first row of the next arrival comes (at once while the screen
// is off show); a row that comes in past the list's room waits until a scroll makes room or it is let
// through. The screen inserts, reloads and animates the rows the flow names.
class NotificationListFlow {
public:
    using Record = std::shared_ptr<NotificationData>;

    // One step's arrival, kept until the screen shows.
    struct Arrival {
        // What the step read of its cue: the vibration, the sound, the animation switch.
        NotificationScreenStepSettings settings{};
        // The cue's records in order, and the first that comes in with animation; none from a cue of
        // another kind.
        std::vector<Record> records{};
        std::int64_t startIndex = 0;
        // A cue of one notification per data line: its records come one by one, this many seconds apart
        // when it says.
        bool oneByOne = false;
        std::optional<double> secondsBetween{};
        bool willAdd = true;
        // Set up while the player prepared or preloaded the scene: its rows would show again when the cue
        // plays, so that pass adds none.
        bool duringPreparation = false;
    };
    // The arrival of a step with those settings and that cue (either may be none).
    static Arrival arrivalOf(const NotificationScreenStepSettings& settings, const NotificationScreenCue* cue,
                             const MultipleNotificationScreenCue* oneByOne, bool willAdd, bool duringPreparation);

    // How many of an arrival's first records stand there at once, the rest coming in: those before the
    // start index, or all of them without animation.
    static std::size_t standingCount(std::size_t count, std::int64_t startIndex, bool animated);
    // The classic lists count from the other end: the first records up to the start index pop in and
    // the rest stand.
    static std::size_t classicPoppingCount(std::size_t count, std::int64_t startIndex, bool animated);

    const std::vector<Record>& rows() const { return rows_; }
    // The last row showing the record; none when the list no longer holds it.
    std::optional<int> lastRowOf(const Record& record) const;

    // The step's arrival waits for the screen; one that never began goes.
    void expect(Arrival arrival) { arrival_ = std::move(arrival); }
    bool expectsArrival() const { return arrival_.has_value(); }
    // The arrival, now beginning; none when there is none.
    std::optional<Arrival> takeArrival();
    void dropArrival() { arrival_.reset(); }

    // Whether the list empties before the next row comes, as the step asks.
    void clearBeforeNextRow(bool asked) { clearAsked_ = asked; }
    // Before a row comes: empties the list when asked to; true when it did (the screen reloads).
    bool clearIfAsked();
    // No row and none waiting; nothing more to clear.
    void clear();

    // The record at the list's end, the newest last; its row.
    int append(const Record& record);
    // The records on top of the list, the last of them topmost.
    void prepend(std::span<const Record> records);
    // A row's "Clear"; false when there is no such row.
    bool removeRow(int row);

    // A record shown in the list whose arrival waits for room.
    void waitForRoom(const Record& record) { waiting_.push_back(record); }
    bool waitsForRoom(const Record& record) const;
    const std::vector<Record>& waitingForRoom() const { return waiting_; }
    // Lets through the waiting records that may come in now, in the order they began to wait: every one
    // when forced, else those whose row fits; with `only`, that record alone. play(row) runs for each let
    // through; a record the list no longer holds stops waiting. Records that begin to wait during the plays
    // wait after the ones still waiting.
    void releaseWaiting(bool force, const NotificationData* only, const std::function<bool(int row)>& fits,
                        const std::function<void(int row)>& play);

private:
    std::vector<Record> rows_;
    std::vector<Record> waiting_;
    std::optional<Arrival> arrival_;
    bool clearAsked_ = false;
};

}  // namespace velkaro
