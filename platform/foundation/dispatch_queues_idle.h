#pragma once

namespace foundation {

// Whether the global queue and every serial queue have finished all the work they were given so far.
// Headless runs wait for it between clock steps, so what a queue sends back lands at the same time on
// the clock in every run, however long the work took.
bool dispatchQueuesIdle();

}  // namespace foundation
