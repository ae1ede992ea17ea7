#pragma once

#include <cstddef>
#include <functional>

namespace foundation {

// body(i) for every i in [0, count), spread over up to one thread a core, the caller among them; each
// index goes to whichever thread takes it next. Returns once every call has. For a few coarse pieces of
// work (pictures to decode), not rows.
void forEachConcurrently(std::size_t count, const std::function<void(std::size_t)>& body);

}  // namespace foundation
