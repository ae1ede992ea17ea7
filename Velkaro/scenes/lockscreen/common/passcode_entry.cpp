/*
 * Plays the typing of a passcode and decides when the step ends, along two paths with separate
 * state. Touches move digits from queue_ to held_ and release them on lifting, while pressKey
 * collects entered_ and compares the finished number. begin must load the code before either path
 * runs. Both finish in shake or in endNow, directly or through scheduleEnd. Effects and timers
 * belong to the host, and a callback left unset is skipped.
 */
#include "Velkaro/scenes/lockscreen/common/passcode_entry.h"

#include "platform/foundation/lifetime.h"

#include <algorithm>

namespace velkaro {

std::shared_ptr<PasscodeEntry> PasscodeEntry::make(PasscodeEntryRules rules, Host host) {
    return std::make_shared<PasscodeEntry>(rules, std::move(host));
}

namespace {

// Negated in unsigned arithmetic, so even the lowest value has an absolute value.
unsigned long long magnitude(long long value) {
    return value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
}

}  // namespace

std::vector<int> PasscodeEntry::lowestDigits(long long passcode, int count) {
    unsigned long long rest = magnitude(passcode);
    std::vector<int> digits;
    for (int i = 0; i < count; ++i) {
        digits.push_back(static_cast<int>(rest % 10));
        rest /= 10;
    }
    return digits;
}

// The weak reference is empty unless a shared_ptr owns the entry, which make provides.
std::function<void()> PasscodeEntry::bound(void (PasscodeEntry::*method)()) {
    return foundation::guard(weak_from_this(), [method](PasscodeEntry& entry) { (entry.*method)(); });
}

void PasscodeEntry::clear() {
    queue_.clear();
    stored_.clear();
    held_.clear();
    entered_.clear();
    suspended_ = false;
    shaken_ = false;
    // Moving the counter on makes an end that is already scheduled do nothing when its timer
    // fires.
    ++pendingEnd_;
}

void PasscodeEntry::begin(const Code& code) {
    code_ = code;
    code_.keyDigits = std::max(code.keyDigits, 1);
    if (!rules_.extendsQueue) queue_.clear();
    const std::vector<int> digits = lowestDigits(code.passcode, code_.keyDigits);
    queue_.insert(queue_.end(), digits.begin(), digits.end());
    // Digits arrive lowest first: 1234 with six keys gives 4,3,2,1,0,0, which an empty queue turns
    // into 0,0,1,2,3,4.
    std::reverse(queue_.begin(), queue_.end());
    // Taken in typing order, so a retry types the code forwards again.
    stored_ = queue_;
    entered_.clear();
    shaken_ = false;
}

void PasscodeEntry::releaseHeldKeys() {
    for (const int digit : held_) {
        if (host_.releaseKey) host_.releaseKey(digit);
    }
    held_.clear();
    showTypedDots();
}

void PasscodeEntry::showTypedDots() {
    const int typed = code_.keyDigits - static_cast<int>(queue_.size());
    // A queue extended past one code would count below zero: 6 keys with 8 digits queued gives -2,
    // shown as 0.
    if (host_.showFilledDots) host_.showFilledDots(std::clamp(typed, 0, code_.keyDigits));
}

void PasscodeEntry::touchBegan() {
    if (suspended_ || code_.anyPasscode) return;
    if (rules_.releasesHeldKeysFirst) releaseHeldKeys();
    if (queue_.empty()) {
        // A touch after the last digit does not wait for the pending end.
        endNow();
        return;
    }
    const int digit = queue_.front();
    queue_.erase(queue_.begin());
    held_.push_back(digit);
    if (host_.lightKey) host_.lightKey(digit);
}

void PasscodeEntry::touchEnded() {
    if (suspended_ || held_.empty()) return;
    const int digit = held_.front();
    // The oldest held key goes first, so with two fingers down the keys are released in the order
    // they were lit.
    held_.erase(held_.begin());
    if (host_.releaseKey) host_.releaseKey(digit);
    showTypedDots();
    if (!queue_.empty()) return;
    if (code_.alwaysFail) {
        shake();
    } else {
        scheduleEnd(moveToNextDelay);
    }
}

void PasscodeEntry::pressKey(int digit) {
    if (suspended_ || static_cast<int>(entered_.size()) >= code_.keyDigits) return;
    entered_.push_back(digit);
    if (host_.showFilledDots) host_.showFilledDots(static_cast<int>(entered_.size()));
    if (static_cast<int>(entered_.size()) < code_.keyDigits) return;
    unsigned long long typed = 0;
    for (const int each : entered_) typed = typed * 10 + static_cast<unsigned long long>(each);
    // Compared as numbers, so leading zeros drop out: 0,0,0,0,4,2 matches passcode 42 or -42.
    // Without alwaysFail a wrong but complete code ends the step too.
    if (typed != magnitude(code_.passcode) && code_.alwaysFail) {
        shake();
        return;
    }
    if (rules_.keyPathUnlockPlaysIsland && host_.playIslandUnlock) {
        host_.playIslandUnlock();
        if (code_.islandUnlockEnd > 0) {
            scheduleEnd(code_.islandUnlockEnd);
        } else {
            endNow();
        }
        return;
    }
    endNow();
}

std::optional<int> PasscodeEntry::awaitedDigit() const {
    if (suspended_ || shaken_) return std::nullopt;
    if (code_.anyPasscode) {
        const std::size_t typed = entered_.size();
        // Read from stored_ because pressKey leaves queue_ untouched; the count of keys pressed is
        // the index of the next digit.
        return typed < stored_.size() && int(typed) < code_.keyDigits ? std::optional(stored_[typed]) : std::nullopt;
    }
    return queue_.empty() ? std::nullopt : std::optional(queue_.front());
}

void PasscodeEntry::shake() {
    if (host_.shake) host_.shake();
    // Lifted by reset or clear, whereas shaken_ outlasts reset so that awaitedDigit offers no
    // second try.
    suspended_ = true;
    shaken_ = true;
    if (host_.afterDelay) host_.afterDelay(resetDelay, bound(&PasscodeEntry::reset));
}

void PasscodeEntry::reset() {
    if (code_.forceAdvance) {
        endNow();
    } else {
        entered_.clear();
        if (host_.showFilledDots) host_.showFilledDots(0);
    }
    queue_ = stored_;
    suspended_ = false;
}

void PasscodeEntry::scheduleEnd(double seconds) {
    // Each scheduled end remembers its own number. If a further touch ends the step within the 0.1
    // seconds, endNow moves the counter and the older timer finds a mismatch.
    const int generation = ++pendingEnd_;
    if (!host_.afterDelay) return;
    host_.afterDelay(seconds, foundation::guard(weak_from_this(), [generation](PasscodeEntry& entry) {
                         if (entry.pendingEnd_ == generation) entry.endNow();
                     }));
}

void PasscodeEntry::endNow() {
    ++pendingEnd_;
    if (host_.endStep) host_.endStep();
}

}  // namespace velkaro
