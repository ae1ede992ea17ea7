/*
 * Registers the social scenes in one call: the Twitter and BlueSky feeds and the swipe cards, and
 * also news, Instagram, Snapchat, the live screens and TikTok. Each controller does its own
 * registration; Snapchat's, for one, adds its picture folder to the asset catalog and hands the
 * screen registry a factory under its scene key.
 */
#include "Velkaro/scenes/social/social_screens.h"

#include "Velkaro/scenes/social/news/apple_news_scene_view_controller.h"
#include "Velkaro/scenes/social/instagram/instagram_post_scene_view_controller.h"
#include "Velkaro/scenes/social/instagram/instagram_scene_view_controller.h"
#include "Velkaro/scenes/social/live/live_camera_scene_view_controller.h"
#include "Velkaro/scenes/social/live/live_play_scene_view_controller.h"
#include "Velkaro/scenes/social/snapchat/snapchat_record_scene_view_controller.h"
#include "Velkaro/scenes/social/swipe/swipe_right_scene_view_controller.h"
#include "Velkaro/scenes/social/tiktok/tiktok_scene_view_controller.h"
#include "Velkaro/scenes/social/twitter/blue_sky_feed_scene_view_controller.h"
#include "Velkaro/scenes/social/twitter/twitter_feed_scene_view_controller.h"
#include "Velkaro/scenes/social/twitter/twitter_scene_view_controller.h"

namespace velkaro {

// A new social screen needs its line here to be registered along with the others.
void registerSocialScreens() {
    TwitterSceneViewController::registerScreen();
    TwitterFeedSceneViewController::registerScreen();
    BlueSkyFeedSceneViewController::registerScreen();
    SwipeRightSceneViewController::registerScreen();
    AppleNewsSceneViewController::registerScreen();
    InstagramSceneViewController::registerScreen();
    InstagramPostSceneViewController::registerScreen();
    SnapchatRecordSceneViewController::registerScreen();
    // The two live controllers register through registerScreens, while the others use
    // registerScreen.
    LiveCameraSceneViewController::registerScreens();
    LivePlaySceneViewController::registerScreens();
    TiktokSceneViewController::registerScreen();
}

}  // namespace velkaro
