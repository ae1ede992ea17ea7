#pragma once

#include <cstddef>
#include <functional>

namespace velkaro {

// Media reads at once: each waits seconds on a decoder thread of its own and uses little processor.
inline constexpr int mediaReadsAtOnce = 4;

// read(i) for every i in [0, count), up to mediaReadsAtOnce at a time, the caller among the threads; returns
// once every call has. For reads that mostly wait, which a spread over the cores would serialise on one.
void readTogether(std::size_t count, const std::function<void(std::size_t)>& read);

}  // namespace velkaro
