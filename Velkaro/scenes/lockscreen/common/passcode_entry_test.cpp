/*
 * Runs PasscodeEntry against a host that records its callbacks on a virtual clock, so timed ends
 * and resets can be checked without waiting. The tests build a stage from a rule set and an island
 * flag, start an attempt with begin, type by touches or keys, then compare what was recorded,
 * mostly after moving the clock on. Delayed work is bound to the lifetime of the step that
 * scheduled it, and endStep replaces that lifetime, so leftovers of an ended step cannot count in
 * the next.
 */
#include "Velkaro/scenes/lockscreen/common/passcode_entry.h"

#include "platform/foundation/clock.h"
#include "platform/foundation/lifetime.h"

#include <gtest/gtest.h>

#include <QString>

namespace velkaro {
namespace {

// A screen's side of the entry on the virtual clock: what lit, how many dots, shakes and step ends,
// with delayed work bound to the step as the screens bind it.
struct EntryStage {
    // The callbacks capture this, so a stage has to stay at the address where it was built.
    EntryStage(PasscodeEntryRules rules, bool island) {
        PasscodeEntry::Host host;
        host.lightKey = [this](int digit) { lit += QString::number(digit); };
        host.releaseKey = [this](int) { ++released; };
        host.showFilledDots = [this](int filled) { dots = filled; };
        host.shake = [this] { ++shakes; };
        // Notes the time, then swaps the lifetime, which drops delayed work still bound to the
        // step that just ended.
        host.endStep = [this] {
            ends.push_back(now());
            step = std::make_unique<foundation::Lifetime>();
        };
        // Left unset without an island; the key rows below then expect the end at 0 s instead of
        // 0.2 s.
        if (island) host.playIslandUnlock = [this] { ++islandRuns; };
        host.afterDelay = [this](double seconds, std::function<void()> work) {
            // The token is taken when the work is scheduled, so the work belongs to the step
            // current at that moment, not to the one current when it falls due.
            clock.clock().schedule(seconds, std::move(work), step->token());
        };
        entry = PasscodeEntry::make(rules, std::move(host));
    }
    double now() { return clock.clock().now(); }
    // Down and up with no time in between, which lights one key and releases it.
    void touch() {
        entry->touchBegan();
        entry->touchEnded();
    }
    void touches(int count) {
        for (int i = 0; i < count; ++i) touch();
    }
    void press(const QString& digits) {
        for (const QChar digit : digits) entry->pressKey(digit.digitValue());
    }
    // Seconds from t0 to each step end.
    std::vector<double> endsAfter(double t0) const {
        std::vector<double> after;
        for (const double end : ends) after.push_back(end - t0);
        return after;
    }

    // Declared first so that it is destroyed last, after the entry and the lifetime that use it.
    foundation::ScopedVirtualClock clock;
    std::unique_ptr<foundation::Lifetime> step = std::make_unique<foundation::Lifetime>();
    std::shared_ptr<PasscodeEntry> entry;
    QString lit;
    int released = 0, dots = 0, shakes = 0, islandRuns = 0;
    std::vector<double> ends;
};

struct Row {
    const char* name;
    PasscodeEntryRules rules;
    bool island;
    PasscodeEntry::Code code;
    QString keys;  // pressed on the keypad; empty: one touch anywhere per digit
    QString lit;   // keys lit by the touches, in order
    int dots;      // filled once the code is complete
    int shakes;
    std::vector<double> ends;  // seconds after the last digit, within 1 s
};

TEST(PasscodeEntry, EveryModeTypesLightsAndEndsAsTheClassSays) {
    const auto os16 = PasscodeEntryRules::os16(), classic = PasscodeEntryRules::classic();
    // The third field is anyPasscode: false types the stored code, one digit per touch, while true
    // takes the digits pressed on the keypad.
    const auto touchPath = [](long long passcode, int digits, bool fail = false, bool advance = false) {
        return PasscodeEntry::Code{passcode, digits, false, fail, advance};
    };
    const auto keyPath = [](long long passcode, int digits, bool fail = false, bool advance = false) {
        return PasscodeEntry::Code{passcode, digits, true, fail, advance};
    };
    // Works on its own copy of the code, so the end time stays with the one row that asks for it.
    const auto withIslandEnd = [](PasscodeEntry::Code code, double seconds) {
        code.islandUnlockEnd = seconds;
        return code;
    };
    // The stored number is fitted to the digit count: 42 with 4 digits is 0042, and 1234567 with 6
    // keeps 234567. On the key path the typed digits are compared only when fail is set, so 9999
    // passes for 1234 without it, and a seven-digit code with fail shakes even for its own last
    // six digits. Empty ends mean that the step goes on after the shake.
    const Row rows[] = {
        {"6 digits, touches", os16, true, touchPath(123456, 6), "", "123456", 6, 0, {0.1}},
        {"short code gets leading zeros", classic, false, touchPath(42, 4), "", "0042", 4, 0, {0.1}},
        {"long code types its last digits", classic, false, touchPath(1234567, 6), "", "234567", 6, 0, {0.1}},
        {"negative code types its digits", os16, false, touchPath(-1234, 4), "", "1234", 4, 0, {0.1}},
        {"touches fail and retry", os16, true, touchPath(1234, 4, true), "", "1234", 4, 1, {}},
        {"touches fail and advance", classic, false, touchPath(1234, 4, true, true), "", "1234", 4, 1, {0.5}},
        {"keys unlock through the island", os16, true, keyPath(1234, 4), "1234", "", 4, 0, {0.2}},
        {"keys unlock at once without island", os16, false, keyPath(1234, 4), "1234", "", 4, 0, {0}},
        {"keys end the island unlock when the screen says", os16, true, withIslandEnd(keyPath(1234, 4), 0.5), "1234", "", 4, 0, {0.5}},
        {"keys end the island unlock at once", os16, true, withIslandEnd(keyPath(1234, 4), 0), "1234", "", 4, 0, {0}},
        {"classic keys unlock at once", classic, false, keyPath(123456, 6), "123456", "", 6, 0, {0}},
        {"any code passes without fail", classic, false, keyPath(1234, 4), "9999", "", 4, 0, {0}},
        {"wrong code shakes", classic, false, keyPath(1234, 4, true), "1111", "", 4, 1, {}},
        {"wrong code shakes and advances", os16, true, keyPath(1234, 4, true, true), "1111", "", 4, 1, {0.5}},
        {"leading zeros typed pass", classic, false, keyPath(42, 4, true), "0042", "", 4, 0, {0}},
        {"negative code typed passes", os16, false, keyPath(-1234, 4, true), "1234", "", 4, 0, {0}},
        {"long code can never be typed", os16, false, keyPath(1234567, 6, true), "234567", "", 6, 1, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EntryStage stage(row.rules, row.island);
        stage.entry->clear();
        stage.entry->begin(row.code);
        // For keys this stays the time of the last digit, as nothing advances the clock while they
        // are pressed.
        double last = stage.now();
        if (row.keys.isEmpty()) {
            stage.touches(row.code.keyDigits);
            last = stage.now();
            EXPECT_EQ(stage.released, row.code.keyDigits);
        } else {
            stage.press(row.keys);
            // A press past the last digit changes nothing.
            stage.entry->pressKey(7);
            // The typed digits are still held here even if the step has already ended or the code
            // shook, since the reset comes later.
            EXPECT_EQ(stage.entry->enteredDigits().size(), std::size_t(row.code.keyDigits));
        }
        EXPECT_EQ(stage.lit, row.lit);
        EXPECT_EQ(stage.dots, row.dots);
        EXPECT_EQ(stage.shakes, row.shakes);
        // The island runs only for a keypad unlock, under rules that play it, with no shake. The
        // end time has no part in it, so a row that ends the island unlock at 0 s meets the same
        // condition.
        const bool unlocksOnKeys = row.island && !row.keys.isEmpty() && row.rules.keyPathUnlockPlaysIsland && row.shakes == 0;
        EXPECT_EQ(stage.islandRuns, unlocksOnKeys ? 1 : 0);
        // Stops just short of the earliest delayed end, 0.1 s, so only rows that end at once may
        // have an end by now.
        stage.clock.advance(0.09);
        EXPECT_EQ(stage.ends.size(), std::size_t(row.ends == std::vector<double>{0} ? 1 : 0));
        // Brings the total to 1 s, well past the longest delay of 0.5 s, so a second end would
        // show up as well.
        stage.clock.advance(0.91);
        const auto ends = stage.endsAfter(last);
        // The sizes must agree before the loop, which uses the index of one list on the other.
        ASSERT_EQ(ends.size(), row.ends.size());
        for (std::size_t i = 0; i < ends.size(); ++i) EXPECT_NEAR(ends[i], row.ends[i], 1e-6);
        if (row.shakes && row.ends.empty()) {
            // The reset emptied the dots and lets a new attempt in.
            EXPECT_EQ(stage.dots, 0);
            EXPECT_FALSE(stage.entry->isSuspended());
        }
    }
}

TEST(PasscodeEntry, ShakeIgnoresTouchesForHalfASecondThenRetriesTheCodeForwards) {
    for (const auto& rules : {PasscodeEntryRules::os16(), PasscodeEntryRules::classic()}) {
        EntryStage stage(rules, false);
        stage.entry->begin({4321, 4, false, true, false});
        stage.touches(4);
        ASSERT_EQ(stage.shakes, 1);
        EXPECT_TRUE(stage.entry->isSuspended());
        // The shake came at 0 s. At 0.49 s two touches must leave lit at 4321, and at 0.51 s the
        // reset has emptied the dots, so four more touches type the code again from its first
        // digit.
        stage.clock.advance(0.49);
        stage.touches(2);
        EXPECT_EQ(stage.lit, "4321");
        stage.clock.advance(0.02);
        EXPECT_EQ(stage.dots, 0);
        stage.touches(4);
        EXPECT_EQ(stage.lit, "43214321");
        EXPECT_EQ(stage.shakes, 2);
        // This code fails without advancing, so however often it shakes the step does not end.
        EXPECT_TRUE(stage.ends.empty());
    }
}

// The digit a performer's finger types next, on either path, typed as asked until the code is in; a code
// that shook is tried once only, so a render never taps a failing code for ever.
TEST(PasscodeEntry, TheAwaitedDigitsAreTheCodeInTypingOrderAndStopAfterAShake) {
    struct Case {
        const char* name;
        PasscodeEntry::Code code;
        QString typed;  // the awaited digits, each typed as it is asked for
        int shakes;
    };
    const Case cases[] = {
        {"touch path", {4021, 4, false, false, false}, "4021", 0},
        {"keys", {4021, 4, true, false, false}, "4021", 0},
        {"keys, leading zeros", {21, 4, true, false, false}, "0021", 0},
        {"touch path, always failing", {4021, 4, false, true, false}, "4021", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EntryStage stage(PasscodeEntryRules::classic(), false);
        stage.entry->begin(c.code);
        QString typed;
        // The limit keeps a code that went on asking from looping for ever; ten is more than the
        // four digits expected, so extra ones would show in typed.
        for (int asked = 0; asked < 10; ++asked) {
            const auto digit = stage.entry->awaitedDigit();
            if (!digit) break;
            typed += QString::number(*digit);
            if (c.code.anyPasscode) {
                stage.entry->pressKey(*digit);
            } else {
                stage.touch();
            }
            // Waits out the reset after each digit, so that a missing digit after the shake means
            // the code is not offered again, not just that touches are suspended. The delayed end
            // of a good code also falls in this wait.
            stage.clock.advance(PasscodeEntry::resetDelay + 0.01);
        }
        EXPECT_EQ(typed, c.typed);
        EXPECT_EQ(stage.shakes, c.shakes);
        EXPECT_EQ(stage.ends.size(), c.shakes ? 0u : 1u);
    }
}

TEST(PasscodeEntry, ATouchAfterTheLastDigitEndsTheStepOnceAndAtOnce) {
    EntryStage stage(PasscodeEntryRules::classic(), false);
    stage.entry->begin({1234, 4, false, false, false});
    stage.touches(4);
    stage.clock.advance(0.05);
    const double touchedAt = stage.now();
    // Comes at 0.05 s, before the 0.1 s end is due. The end must carry this time, and the full
    // second that follows shows that the delayed one does not add another.
    stage.entry->touchBegan();
    stage.clock.advance(1);
    ASSERT_EQ(stage.ends.size(), 1u);
    EXPECT_DOUBLE_EQ(stage.ends.front(), touchedAt);
}

TEST(PasscodeEntry, AnEndedStepDropsTheDelayedEndAndReset) {
    // The remote's next ends the step inside each delayed window; nothing of it reaches the next step.
    struct Window {
        const char* name;
        PasscodeEntry::Code code;
        QString keys;
    };
    // One row for each delay; the last types 1111 against 1234 with fail set, so it shakes and
    // would advance after its reset.
    const Window windows[] = {
        {"0.1 s end", {1234, 4, false, false, false}, ""},
        {"0.2 s island end", {1234, 4, true, false, false}, "1234"},
        {"0.5 s reset with advance", {1234, 4, true, true, true}, "1111"},
    };
    for (const Window& window : windows) {
        SCOPED_TRACE(window.name);
        EntryStage stage(PasscodeEntryRules::os16(), true);
        stage.entry->begin(window.code);
        if (window.keys.isEmpty()) stage.touches(4);
        else stage.press(window.keys);
        // Shorter than the shortest window, 0.1 s, so in all three rows the delayed work is still
        // pending when the lifetime is replaced.
        stage.clock.advance(0.05);
        stage.step = std::make_unique<foundation::Lifetime>();  // the remote's next ended the step
        stage.clock.advance(1);
        EXPECT_TRUE(stage.ends.empty());
    }
}

TEST(PasscodeEntry, TheOS16QueueGrowsAtEachShowAndTheClassicOneStartsAfresh) {
    EntryStage os16(PasscodeEntryRules::os16(), false), classic(PasscodeEntryRules::classic(), false);
    // One clear followed by two begins: the os16 queue holds 4 + 4 = 8 digits, while the classic
    // one holds only the second four.
    for (EntryStage* stage : {&os16, &classic}) {
        stage->entry->clear();
        stage->entry->begin({1234, 4, false, false, false});
        stage->entry->begin({1234, 4, false, false, false});
    }
    EXPECT_EQ(os16.entry->queuedDigits().size(), 8u);
    EXPECT_EQ(classic.entry->queuedDigits(), (std::vector<int>{1, 2, 3, 4}));
    // More digits queued than dots: typing them fills no dot beyond the last and never fails.
    os16.touches(8);
    EXPECT_EQ(os16.dots, 4);
    // A full row of dots does not stop the queue: touches five to eight still light their keys.
    EXPECT_EQ(os16.lit.size(), 8);
}

TEST(PasscodeEntry, ClassicTouchReleasesTheKeyStillHeldBeforeLightingTheNext) {
    EntryStage stage(PasscodeEntryRules::classic(), false);
    stage.entry->begin({1234, 4, false, false, false});
    stage.entry->touchBegan();
    stage.entry->touchBegan();  // a second finger before the first lifts
    // Two keys have lit but only the first was released, and one dot is filled, so the second
    // digit does not count while its key is held.
    EXPECT_EQ(stage.released, 1);
    EXPECT_EQ(stage.dots, 1);
    EXPECT_EQ(stage.lit, "12");
}

}  // namespace
}  // namespace velkaro
