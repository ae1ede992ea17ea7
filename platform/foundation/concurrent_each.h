#pragma once

#include <cstddef>
#include <functional>

namespace foundation {

// body(i) for every i in [0, count), spread over up to one thread a core, the caller among them; each
// index goes to whichever thread takes it next. Returns once every call has. The other threads are kept
// from call to call and take on the caller's priority; a body may call this again. For pieces of work
// of a tenth of a millisecond or more (pictures to decode, bands of rows), not single rows.
void forEachConcurrently(std::size_t count, const std::function<void(std::size_t)>& body);

}  // namespace foundation
