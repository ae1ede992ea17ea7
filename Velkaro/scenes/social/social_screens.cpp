#include "Velkaro/scenes/social/social_screens.h"

#include "Velkaro/scenes/social/twitter/twitter_feed_scene_view_controller.h"

namespace velkaro {

void registerSocialScreens() {
    TwitterFeedSceneViewController::registerScreen();
}

}  // namespace velkaro
