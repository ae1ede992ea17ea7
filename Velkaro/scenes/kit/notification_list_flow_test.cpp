/*
 * Checks the flow's bookkeeping without a screen: how an arrival splits into standing and incoming
 * records, when a clearing takes effect, the order of rows and the release of waiting records.
 * Records are told apart by sender name, and lists of names are compared in place of the records.
 * The lambdas given to releaseWaiting stand in for the screen's measuring and animating.
 */
#include "Velkaro/scenes/kit/notification_list_flow.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <vector>

namespace velkaro::testing {
namespace {

using Record = NotificationListFlow::Record;

// Each call makes a new object, and the list compares pointers, so two records with the same
// sender would still count as different.
Record record(const QString& sender) {
    auto made = std::make_shared<NotificationData>();
    made->senderName = sender;
    return made;
}

QStringList senders(const std::vector<Record>& records) {
    QStringList names;
    for (const auto& shown : records) names << shown->senderName;
    return names;
}

TEST(NotificationListFlowTest, AnArrivalsFirstRecordsStandAndTheRestComeIn) {
    struct Case {
        std::size_t count;
        std::int64_t start;
        bool animated;
        std::size_t standing, classicPopping;
    };
    // The two counts are not complements of each other: both modern and classic lists read the
    // same start index, but the classic one includes the record at that index. With 4 records from
    // 2, two stand in the one and three pop in the other.
    const std::vector<Case> cases{
        {4, 0, true, 0, 1},   // from the first on every record comes in; the classic list pops the first
        {4, 2, true, 2, 3},   // two stand; the classic list pops up to the third
        {4, 3, true, 3, 4},
        {4, 4, true, 4, 4},   // a start at the end: all stand, or all pop
        {4, 9, true, 4, 4},
        {4, -1, true, 0, 0},  // before the first: all come in, the classic list pops none
        {4, -7, true, 0, 0},
        {4, 2, false, 4, 0},  // without animation every record stands
        {0, 0, true, 0, 0},
        {0, 3, false, 0, 0},
    };
    for (const Case& c : cases) {
        // Names the failing case by its inputs, as the cases carry no names of their own.
        SCOPED_TRACE(QStringLiteral("%1 records from %2, %3").arg(c.count).arg(c.start).arg(c.animated).toStdString());
        EXPECT_EQ(NotificationListFlow::standingCount(c.count, c.start, c.animated), c.standing);
        EXPECT_EQ(NotificationListFlow::classicPoppingCount(c.count, c.start, c.animated), c.classicPopping);
    }
}

TEST(NotificationListFlowTest, AClearingStepEmptiesTheListWhenItsFirstRowComes) {
    struct Case {
        const char* name;
        bool clearAsked;
        QStringList arriving;
        QStringList before, after;  // the rows before the first arrival and after all of it
    };
    const std::vector<Case> cases{
        {"no clearing adds to the rows", false, {"C", "D"}, {"A", "B"}, {"A", "B", "C", "D"}},
        {"clearing keeps the old rows until a row comes", true, {"C", "D"}, {"A", "B"}, {"C", "D"}},
        {"clearing with nothing arriving keeps them", true, {}, {"A", "B"}, {"A", "B"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NotificationListFlow list;
        list.append(record("A"));
        list.append(record("B"));
        // B waits in each case, so the end of the test can tell whether the clearing emptied the
        // waiting list along with the rows.
        list.waitForRoom(list.rows().back());
        list.clearBeforeNextRow(c.clearAsked);
        EXPECT_EQ(senders(list.rows()), c.before);
        int reloads = 0;
        for (const QString& sender : c.arriving) {
            // Asked before each row, as a screen would, yet only the first call may empty the
            // list: it also takes the request back. Otherwise D's coming would remove C.
            if (list.clearIfAsked()) ++reloads;
            // The returned row counts from the list as it is after any clearing: C lands in row 0
            // when the list was emptied and in row 2 when A and B stayed.
            const int row = list.append(record(sender));
            EXPECT_EQ(list.rows().at(std::size_t(row))->senderName, sender);
        }
        EXPECT_EQ(senders(list.rows()), c.after);
        // One emptying at most, and the rows it took stop waiting with it.
        EXPECT_EQ(reloads, c.clearAsked && !c.arriving.isEmpty() ? 1 : 0);
        EXPECT_EQ(list.waitingForRoom().size(), reloads ? 0u : 1u);
    }
}

TEST(NotificationListFlowTest, TheClassicListTakesEachArrivalOnTopAndAClearedRowGoes) {
    NotificationListFlow list;
    const std::vector<Record> first{record("A"), record("B")}, second{record("C"), record("D"), record("E")};
    list.prepend(first);
    list.prepend(second);
    EXPECT_EQ(senders(list.rows()), (QStringList{"E", "D", "C", "B", "A"}));
    // Takes out D, leaving four rows, so 4 in the next check is the first index past the end.
    EXPECT_TRUE(list.removeRow(1));
    EXPECT_FALSE(list.removeRow(4));
    EXPECT_FALSE(list.removeRow(-1));
    EXPECT_EQ(senders(list.rows()), (QStringList{"E", "C", "B", "A"}));
    // C stood in row 2 and moved up to 1 when D went; D itself, no longer listed, has no row.
    EXPECT_EQ(list.lastRowOf(second[0]), 1);
    EXPECT_EQ(list.lastRowOf(second[1]), std::nullopt);
}

TEST(NotificationListFlowTest, AStepsArrivalWaitsForTheScreenOnceAndGoesWithItsStep) {
    NotificationListFlow list;
    EXPECT_FALSE(list.takeArrival());
    list.expect({.startIndex = 1, .willAdd = true, .duringPreparation = false});
    // The next step's arrival takes the place of one that never began.
    list.expect({.startIndex = 2, .willAdd = false, .duringPreparation = true});
    ASSERT_TRUE(list.expectsArrival());
    const auto taken = list.takeArrival();
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->startIndex, 2);
    EXPECT_FALSE(taken->willAdd);
    EXPECT_TRUE(taken->duringPreparation);
    // Taking the arrival used it up, so a second take finds nothing.
    EXPECT_FALSE(list.takeArrival());
    // Even an arrival with default values counts as expected, until it is dropped.
    list.expect({});
    list.dropArrival();
    EXPECT_FALSE(list.expectsArrival());
}

TEST(NotificationListFlowTest, RowsWaitingForRoomComeInWhenTheirRowFitsOrTheyAreLetThrough) {
    // Six rows; B, D, E and F wait, in that order. The list has room for rows up to `room`.
    struct Case {
        const char* name;
        bool force;
        const char* only;
        int room;
        QStringList played, stillWaiting;
    };
    // With room up to row 3, B in row 1 and D in row 3 fit, while E in row 4 and F in row 5 do
    // not. Force skips that measure but not the choice of one record: A is not among the waiting,
    // so naming it plays nothing and leaves the four as they were.
    const std::vector<Case> cases{
        {"rows that fit come in, the others wait on", false, nullptr, 3, {"B", "D"}, {"E", "F"}},
        {"nothing fits", false, nullptr, 0, {}, {"B", "D", "E", "F"}},
        {"forced, all come in", true, nullptr, 0, {"B", "D", "E", "F"}, {}},
        {"one alone, forced", true, "E", 0, {"E"}, {"B", "D", "F"}},
        {"one alone that does not fit", false, "E", 3, {}, {"B", "D", "E", "F"}},
        {"one that is not waiting", true, "A", 5, {}, {"B", "D", "E", "F"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NotificationListFlow list;
        std::vector<Record> made;
        for (const char* sender : {"A", "B", "C", "D", "E", "F"}) list.append(made.emplace_back(record(sender)));
        // Rows 1, 3, 4 and 5 are B, D, E and F; A and C are shown without waiting.
        for (const int row : {1, 3, 4, 5}) list.waitForRoom(made[std::size_t(row)]);
        const NotificationData* only = nullptr;
        for (const auto& shown : made) {
            // Stays null for a case that names no one, which lets releaseWaiting consider the
            // whole waiting list.
            if (c.only && shown->senderName == c.only) only = shown.get();
        }
        QStringList played;
        list.releaseWaiting(
            c.force, only, [&c](int row) { return row <= c.room; },
            [&](int row) { played << list.rows()[std::size_t(row)]->senderName; });
        EXPECT_EQ(played, c.played);
        EXPECT_EQ(senders(list.waitingForRoom()), c.stillWaiting);
        // Asks about all six records, so A and C must also be reported as not waiting.
        for (const auto& shown : made) EXPECT_EQ(list.waitsForRoom(shown), c.stillWaiting.contains(shown->senderName));
    }
}

TEST(NotificationListFlowTest, ARowClearedWhileWaitingStopsWaitingAndOneThatBeginsDuringAPlayWaitsLast) {
    NotificationListFlow list;
    const Record a = record("A"), b = record("B"), c = record("C"), late = record("L");
    for (const auto& shown : {a, b, c}) list.append(shown);
    list.waitForRoom(a);
    list.waitForRoom(b);
    list.waitForRoom(c);
    // Removes A's row but not its place among the waiting. B moves to row 0, C to row 1, and L is
    // then appended as row 2.
    ASSERT_TRUE(list.removeRow(0));
    list.append(late);
    QStringList played;
    // A has no row any more and drops out unplayed, B fits in row 0, and C in row 1 waits on. L
    // began to wait during B's play, before C was even looked at, yet ends up behind it.
    list.releaseWaiting(
        false, nullptr, [](int row) { return row == 0; },
        [&](int row) {
            played << list.rows()[std::size_t(row)]->senderName;
            // Playing a row lays the list out, and a row shown then may begin to wait.
            list.waitForRoom(late);
        });
    EXPECT_EQ(played, QStringList{"B"});
    EXPECT_EQ(senders(list.waitingForRoom()), (QStringList{"C", "L"}));
}

}  // namespace
}  // namespace velkaro::testing
