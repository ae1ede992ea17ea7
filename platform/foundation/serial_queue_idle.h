#pragma once

namespace foundation {

// Whether every serial queue has finished all the work it was given so far. Headless runs wait for it
// between clock steps, so what a queue sends back lands at the same time on the clock in every run.
bool serialQueuesIdle();

}  // namespace foundation
