/*
 * Keeps one process-wide handler, which a later registration replaces, and passes each hold or
 * release straight to it without remembering the state.
 */
#include "Velkaro/engine/library_portrait_hold.h"

namespace velkaro {

namespace {

LibraryPortraitHold::Handler& handler() {
    static LibraryPortraitHold::Handler registered;
    return registered;
}

}  // namespace

void LibraryPortraitHold::setHandler(Handler value) { handler() = std::move(value); }

void LibraryPortraitHold::set(bool portraitOnly) {
    if (handler()) handler()(portraitOnly);
}

}  // namespace velkaro
