#pragma once

namespace velkaro {

// Registers every screen of the media family: the web pages.
void registerMediaScreens();

}  // namespace velkaro
