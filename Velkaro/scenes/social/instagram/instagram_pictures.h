#pragma once

namespace velkaro {

// Adds the Instagram feed's pictures to the asset catalogue, once.
void registerInstagramPictures();

}  // namespace velkaro
