#pragma once

namespace velkaro {

// Makes the web page screens' own pictures findable by name; once.
void registerWebPictures();

}  // namespace velkaro
