#pragma once

namespace velkaro {

// Adds the TikTok feed's pictures to the asset catalogue, once.
void registerTiktokPictures();

}  // namespace velkaro
