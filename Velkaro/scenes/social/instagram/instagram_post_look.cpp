#include "Velkaro/scenes/social/instagram/instagram_post_look.h"

namespace velkaro {

InstagramPostLook InstagramPostLook::forLook(Appearance, const Metrics&, const InstagramPostCue::Settings&) { return {}; }

}  // namespace velkaro
