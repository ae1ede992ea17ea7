/*
 * Registers the media family's screens by calling the static registerScreen of one class after
 * another. No data passes between the calls, and each class supplies its own registration. A
 * screen added to the family needs both its include and its call here to be covered by this
 * function.
 */
#include "Velkaro/scenes/media/media_screens.h"

#include "Velkaro/scenes/media/camera/custom_camera_scene_view_controller.h"
#include "Velkaro/scenes/media/camera/video_camera_scene_view_controller.h"
#include "Velkaro/scenes/media/camera/video_record_scene_view_controller.h"
#include "Velkaro/scenes/media/images/animated_scrolling_image_scene_view_controller.h"
#include "Velkaro/scenes/media/images/fullscreen_image_scene_view_controller.h"
#include "Velkaro/scenes/media/images/paged_images_view_controller.h"
#include "Velkaro/scenes/media/images/scrolling_image_scene_view_controller.h"
#include "Velkaro/scenes/media/images/write_on_image_scene_view_controller.h"
#include "Velkaro/scenes/media/photos/photos_scene_view_controller.h"
#include "Velkaro/scenes/media/mail/email_list_scene_view_controller.h"
#include "Velkaro/scenes/media/mail/email_scene_view_controller.h"
#include "Velkaro/scenes/media/lists/editable_list_scene_view_controller.h"
#include "Velkaro/scenes/media/series/scrolling_image_series_scene_view_controller.h"
#include "Velkaro/scenes/media/series/scrolling_video_series_scene_view_controller.h"
#include "Velkaro/scenes/media/video/fullscreen_video_scene_view_controller.h"
#include "Velkaro/scenes/media/video/image_stack_scene_view_controller.h"
#include "Velkaro/scenes/media/web/scrolling_web_page26_scene_view_controller.h"
#include "Velkaro/scenes/media/web/scrolling_web_page_scene_view_controller.h"

namespace velkaro {

// Besides pictures and web pages this covers mail, photos, lists, video and camera screens.
// Nothing is returned, so a caller learns nothing about single registrations.
void registerMediaScreens() {
    FullscreenImageSceneViewController::registerScreen();
    ScrollingImageSceneViewController::registerScreen();
    AnimatedScrollingImageSceneViewController::registerScreen();
    WriteOnImageSceneViewController::registerScreen();
    PagedImagesViewController::registerScreen();
    ScrollingWebPageSceneViewController::registerScreen();
    ScrollingWebPage26SceneViewController::registerScreen();
    PhotosSceneViewController::registerScreen();
    // This call also makes the mail pictures findable by name. It stores a factory that makes a
    // new screen on request, so no e-mail screen is built at this point.
    EmailSceneViewController::registerScreen();
    // The e-mail list is a class of its own and is not covered by the call above.
    EmailListSceneViewController::registerScreen();
    FullscreenVideoSceneViewController::registerScreen();
    ScrollingImageSeriesSceneViewController::registerScreen();
    ScrollingVideoSeriesSceneViewController::registerScreen();
    ImageStackSceneViewController::registerScreen();
    EditableListSceneViewController::registerScreen();
    CustomCameraSceneViewController::registerScreen();
    VideoRecordSceneViewController::registerScreen();
    VideoCameraSceneViewController::registerScreen();
}

}  // namespace velkaro
