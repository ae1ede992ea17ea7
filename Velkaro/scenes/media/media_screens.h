#pragma once

namespace velkaro {

// Registers every screen of the media family: full-screen, scrolling, written-on and paged pictures.
void registerMediaScreens();

}  // namespace velkaro
