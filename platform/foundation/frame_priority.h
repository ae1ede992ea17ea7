#pragma once

namespace foundation {

// How many steps of the scheduler's niceness a program that draws frames on stage takes ahead of the
// priority it was started with.
constexpr int framePriorityLead = 10;

// Puts the calling thread framePriorityLead steps ahead of the priority the program had when this was
// first asked (never past the system's highest), so that on a machine busy with other programs its frames
// and the threads it starts after, which inherit it, are not left waiting behind them. Asking again, from
// any thread, leaves a thread there. False where the system does not allow it; the thread then keeps its
// priority.
bool raiseFramePriority();

}  // namespace foundation
