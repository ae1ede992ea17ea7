#pragma once

namespace velkaro {

// Makes the Twitter and BlueSky feeds' own pictures findable by name; once is enough, more do nothing.
void registerSocialFeedPictures();

}  // namespace velkaro
