#pragma once

namespace velkaro {

// Makes the news app's own pictures findable by name; once is enough, more do nothing.
void registerNewsPictures();

}  // namespace velkaro
