/*
 * Keeps the list's records in row order, along with a second list of those still waiting for room
 * and at most one arrival not yet begun. A waiting record is held by identity and its row looked
 * up only when it is released, so rows may be added or removed in between without leaving stale
 * indexes.
 */
#include "Velkaro/scenes/kit/notification_list_flow.h"

#include <algorithm>
#include <utility>

namespace velkaro {

std::size_t NotificationListFlow::standingCount(std::size_t count, std::int64_t startIndex, bool animated) {
    if (!animated) return count;
    return std::size_t(std::clamp<std::int64_t>(startIndex, 0, std::int64_t(count)));
}

// The start index itself pops too, hence the + 1: of 4 records from 2, 3 pop. A start at or past
// the count returns early, so the addition cannot overflow; -7 gives -6, raised to 0.
std::size_t NotificationListFlow::classicPoppingCount(std::size_t count, std::int64_t startIndex, bool animated) {
    if (!animated) return 0;
    if (startIndex >= std::int64_t(count)) return count;
    return std::size_t(std::max<std::int64_t>(startIndex + 1, 0));
}

NotificationListFlow::Arrival NotificationListFlow::arrivalOf(const NotificationScreenStepSettings& settings, const NotificationScreenCue* cue,
                                                             const MultipleNotificationScreenCue* oneByOne, bool willAdd, bool duringPreparation) {
    Arrival arrival{.settings = settings, .willAdd = willAdd, .duringPreparation = duringPreparation};
    if (cue) {
        arrival.records = cue->notifications;
        arrival.startIndex = cue->startAnimationIndex;
    }
    if (oneByOne) {
        arrival.oneByOne = true;
        arrival.secondsBetween = oneByOne->notificationInterval;
    }
    return arrival;
}

// Searches from the end, so a record listed twice gives its later row: for A, B, A the distance to
// rend() is 3, hence row 2.
std::optional<int> NotificationListFlow::lastRowOf(const Record& record) const {
    const auto found = std::find(rows_.rbegin(), rows_.rend(), record);
    if (found == rows_.rend()) return std::nullopt;
    return int(std::distance(found, rows_.rend())) - 1;
}

std::optional<NotificationListFlow::Arrival> NotificationListFlow::takeArrival() {
    std::optional<Arrival> taken = std::move(arrival_);
    // A moved-from optional still holds a value, so without this reset expectsArrival() would stay
    // true.
    arrival_.reset();
    return taken;
}

bool NotificationListFlow::clearIfAsked() {
    if (!clearAsked_) return false;
    clear();
    return true;
}

void NotificationListFlow::clear() {
    clearAsked_ = false;
    rows_.clear();
    waiting_.clear();
}

int NotificationListFlow::append(const Record& record) {
    rows_.push_back(record);
    return int(rows_.size()) - 1;
}

// Reverse iterators put the last record first: C, D, E onto B, A gives E, D, C, B, A.
void NotificationListFlow::prepend(std::span<const Record> records) { rows_.insert(rows_.begin(), records.rbegin(), records.rend()); }

bool NotificationListFlow::removeRow(int row) {
    if (row < 0 || row >= int(rows_.size())) return false;
    rows_.erase(rows_.begin() + row);
    return true;
}

bool NotificationListFlow::waitsForRoom(const Record& record) const {
    return std::find(waiting_.begin(), waiting_.end(), record) != waiting_.end();
}

void NotificationListFlow::releaseWaiting(bool force, const NotificationData* only, const std::function<bool(int row)>& fits,
                                          const std::function<void(int row)>& play) {
    std::vector<Record> still;
    // Taken out first, so that a play calling waitForRoom adds to the emptied waiting_ and does
    // not disturb this loop.
    const std::vector<Record> waiting = std::exchange(waiting_, {});
    for (const auto& record : waiting) {
        if (only && record.get() != only) {
            still.push_back(record);
            continue;
        }
        // Looked up for each record in turn, since an earlier play may have moved the rows.
        const auto row = lastRowOf(record);
        if (!row) continue;
        if (force || fits(*row)) play(*row);
        else still.push_back(record);
    }
    still.insert(still.end(), waiting_.begin(), waiting_.end());
    waiting_ = std::move(still);
}

}  // namespace velkaro
