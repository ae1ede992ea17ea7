#pragma once

namespace foundation {

// Whether the global queue and every serial queue have finished all the work they were given so far.
// Headless runs wait for it between clock steps, so what a queue sends back lands at the same time on
// the clock in every run, however long the work took.
bool dispatchQueuesIdle();

// Work a thread of its own does for the main queue (a movie's finish on its encoder's thread), counted as a
// queue's unfinished work for as long as this lives: made before the thread starts, dropped once its answer
// is on the main queue.
class UnfinishedWork {
public:
    UnfinishedWork();
    ~UnfinishedWork();
    UnfinishedWork(const UnfinishedWork&) = delete;
    UnfinishedWork& operator=(const UnfinishedWork&) = delete;
};

}  // namespace foundation
