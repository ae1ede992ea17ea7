#pragma once

namespace velkaro {

// Registers every screen of the media family: full-screen, scrolling, written-on and paged pictures, and the
// web pages.
void registerMediaScreens();

}  // namespace velkaro
