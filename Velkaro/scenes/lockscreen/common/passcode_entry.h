#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace velkaro {

// How one lock-screen class runs its passcode entry where the classes differ.
struct PasscodeEntryRules {
    // Each keypad show adds the code's digits to those still queued (OS16) instead of starting afresh.
    bool extendsQueue = false;
    // A new touch first lets go of the keys still held from earlier touches (classic).
    bool releasesHeldKeysFirst = false;
    // A complete code typed on the keys plays the island's unlock frames and ends the step a little
    // later on an island phone (OS16); otherwise it ends the step at once.
    bool keyPathUnlockPlaysIsland = false;

    static PasscodeEntryRules os16() { return {.extendsQueue = true, .keyPathUnlockPlaysIsland = true}; }
    static PasscodeEntryRules classic() { return {.releasesHeldKeysFirst = true}; }
};

// The imitated passcode entry of a lock screen, without its views: the queue of the code's digits that
// touches anywhere type one by one (the touch path), the digits pressed on the keypad (the key path),
// the filled dots, the failed-code shake and the retry. The screen shows what the entry tells it.
class PasscodeEntry : public std::enable_shared_from_this<PasscodeEntry> {
public:
    static constexpr double moveToNextDelay = 0.1;
    static constexpr double resetDelay = 0.5;
    static constexpr double islandEndDelay = 0.2;

    // What the screen does for the entry. Delayed work goes through afterDelay, which drops it when the
    // step ends; playIslandUnlock is empty on a phone without an island.
    struct Host {
        std::function<void(int digit)> lightKey;
        std::function<void(int digit)> releaseKey;
        std::function<void(int filled)> showFilledDots;
        std::function<void()> shake;
        std::function<void()> endStep;
        std::function<void()> playIslandUnlock;
        std::function<void(double seconds, std::function<void()> work)> afterDelay;
    };

    struct Code {
        long long passcode = 0;
        int keyDigits = 6;
        bool anyPasscode = true;    // the keys enter digits; touches elsewhere do not
        bool alwaysFail = false;    // a code that is not the passcode shakes
        bool forceAdvance = false;  // after a shake the step ends instead of a retry
        // How long after the island's unlock frames start a complete code ends the step; 0 ends it at once.
        double islandUnlockEnd = islandEndDelay;
    };

    static std::shared_ptr<PasscodeEntry> make(PasscodeEntryRules rules, Host host);
    PasscodeEntry(PasscodeEntryRules rules, Host host) : rules_(rules), host_(std::move(host)) {}

    // The last `count` decimal digits of the passcode's absolute value, least significant first; a
    // shorter number gives leading zeros.
    static std::vector<int> lowestDigits(long long passcode, int count);

    // Set-up: nothing queued, entered or held, no pending end.
    void clear();
    // The keypad comes up for the code: the queue filled in typing order, the copy for a retry taken.
    void begin(const Code& code);

    // The touch path, while the keypad is up.
    void touchBegan();
    void touchEnded();
    // The key path: a digit key of the keypad was pressed.
    void pressKey(int digit);

    // The digit the performer's finger types next: the code's next digit on the keys, or the queue's
    // next on the touch path; none once the code is in, while a shake runs, and after a code that shook
    // (the performer tries once).
    std::optional<int> awaitedDigit() const;
    // True from a shake until its reset: touches and taps are ignored.
    bool isSuspended() const { return suspended_; }
    const std::vector<int>& queuedDigits() const { return queue_; }
    const std::vector<int>& enteredDigits() const { return entered_; }
    int keyDigits() const { return code_.keyDigits; }

private:
    void shake();
    void reset();
    void scheduleEnd(double seconds);
    void endNow();
    void releaseHeldKeys();
    void showTypedDots();
    std::function<void()> bound(void (PasscodeEntry::*method)());

    PasscodeEntryRules rules_;
    Host host_;
    Code code_;
    std::vector<int> queue_;   // typing order, consumed from the front
    std::vector<int> stored_;  // the queue as begin left it, for a retry
    std::vector<int> held_;    // touched down, not yet lifted, oldest first
    std::vector<int> entered_;
    bool suspended_ = false;
    bool shaken_ = false;
    int pendingEnd_ = 0;  // a scheduled end runs only while this is unchanged
};

}  // namespace velkaro
