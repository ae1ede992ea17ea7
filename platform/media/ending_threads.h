#pragma once

#include <QObject>
#include <QThread>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>

namespace media {

// Threads told to end, kept until they have, so that whoever let one go need not wait for it: each is
// joined on the main loop's turn after it finishes, and those still winding down when the application
// goes are joined then. Only so many may wind down at once: one more waits for the oldest first. A
// thread that does not end within the patience is caught, and is left behind to go on its own should it
// ever come free. Main thread only.
class EndingThreads {
public:
    // A player's thread lets its player go in milliseconds; a long feed parks rows by the dozen.
    static constexpr std::size_t defaultBound = 8;
    static constexpr std::chrono::milliseconds defaultPatience{2000};

    explicit EndingThreads(std::size_t bound = defaultBound, std::chrono::milliseconds patience = defaultPatience);
    ~EndingThreads();
    EndingThreads(const EndingThreads&) = delete;
    EndingThreads& operator=(const EndingThreads&) = delete;

    // Takes a thread that has been told to end (or never started).
    void adopt(std::unique_ptr<QThread> thread);
    // Waits for every thread taken, each up to the patience.
    void joinAll();
    // Threads taken that have not been joined yet.
    std::size_t count() const { return threads_.size(); }

    // The players' own, joined when the application goes.
    static EndingThreads& shared();
    // Deletes the thread once it has ended, at once when it has already.
    static void leaveBehind(QThread* thread, std::chrono::milliseconds patience = defaultPatience);

private:
    struct Ending {
        // Numbers, unlike addresses, are never taken again by a later thread.
        std::uint64_t number;
        std::unique_ptr<QThread> thread;
    };

    void joinFinished();
    void join(std::unique_ptr<QThread> thread);

    const std::size_t bound_;
    const std::chrono::milliseconds patience_;
    std::uint64_t adopted_ = 0;
    std::deque<Ending> threads_;
    // The turns that join finished threads arrive through it, and end with it.
    QObject context_;
};

}  // namespace media
