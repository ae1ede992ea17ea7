#pragma once

namespace velkaro {

// Makes the mail screens' own pictures and the kit's back chevron findable by name; once.
void registerMailPictures();

}  // namespace velkaro
