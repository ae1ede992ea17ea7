/*
 * Pins the data cameraScreenLook gives for a spread of devices, looks and modes, then the zoom,
 * clock and photo frame calculations. A table compares layout, zoom icon, shutter and header for
 * one input per arrangement or exception, while the video case checks fields the table leaves out.
 * The picture case ties names to files: it registers the screen's folder and looks up in the
 * catalogue each name the screen can ask for, so a misspelt or absent picture fails here.
 */
#include "Velkaro/camera/screen/camera_screen_look.h"

#include "platform/ui/images/asset_catalog.h"

#include <QSize>

#include <gtest/gtest.h>

namespace velkaro {
namespace {

// The other fields keep their defaults: a notched phone on a system of at least 26, rear camera,
// photo mode, upright, zoom list Default. Each case then changes only what it is about.
CameraLookInput input(Appearance look) {
    CameraLookInput in;
    in.look = look;
    return in;
}

TEST(CameraScreenLookTest, LayoutAndPicturesFollowLookDeviceAndMode) {
    auto older = input(Appearance::os14);
    auto legacy = input(Appearance::os12);
    legacy.notched = false;
    auto home = input(Appearance::os17);
    home.notched = false;
    // An os26 look on purpose: the home-button layout must win over the os26 one.
    auto homeVideo = input(Appearance::os26);
    homeVideo.notched = false;
    homeVideo.videoMode = true;
    auto proMax17 = input(Appearance::os17);
    proMax17.zoomListMode = "Pro Max";
    // Copied after the zoom list is set, so this input differs from proMax17 in the look alone and
    // shows the os18 zoom set replacing the Pro Max one.
    auto proMax18 = proMax17;
    proMax18.look = Appearance::os18;
    auto old26 = input(Appearance::os26);
    // The look asks for os26 but the system is older, so the row expects the same pictures as
    // os18.
    old26.systemAtLeast26 = false;
    auto messages16 = input(Appearance::os16);
    messages16.messagesMode = true;
    auto photo26 = input(Appearance::os26);
    photo26.zoomListMode = "Air";
    auto video26 = input(Appearance::os26);
    video26.videoMode = true;
    video26.rotated = true;
    auto photo27Front = input(Appearance::os27);
    photo27Front.frontCamera = true;
    auto video27 = input(Appearance::os27);
    video27.videoMode = true;
    // Messages in an os27 look must come out in the os26 layout, not in os27Photo.
    auto messages27 = input(Appearance::os27);
    messages27.messagesMode = true;
    auto pad = input(Appearance::os18);
    pad.iPad = true;
    pad.notched = false;

    // An empty zoom or shutter string states that the arrangement has no such picture; in the
    // video rows the red shape takes the shutter's place.
    const struct {
        const char* name;
        CameraLookInput in;
        CameraLayout layout;
        QString zoom;
        QString shutter;
        QStringList header;  // the older strip, else left, centre and right in a row
    } cases[] = {
        {"os14", older, CameraLayout::olderHeader, "", "messages_camera_record_off",
         {"messages_camera_flash_auto", "messages_camera_hdr_auto", "messages_camera_livephoto_off", "messages_camera_timer_auto"}},
        {"legacy", legacy, CameraLayout::olderHeader, "", "messages_camera_record_off_legacy",
         {"messages_camera_flash_auto", "messages_camera_hdr_auto", "messages_camera_livephoto_off", "messages_camera_timer_auto"}},
        {"home button", home, CameraLayout::homeButton, "", "messages_camera_record_off_legacy",
         {"icon_camera_flash_se_os15", "icon_camera_option_se_os15", "icon_camera_live_se_os15"}},
        {"home button video", homeVideo, CameraLayout::homeButton, "", "", {"icon_camera_flash_se_os15", "icon_camera_option_se_os15"}},
        {"os17 Pro Max", proMax17, CameraLayout::notched, "camera_zoom_set_os16_15max", "messages_camera_record_off_os16",
         {"camera_header_flash_off_os17", "camera_header_center_os17", "messages_camera_livephoto_off_os17"}},
        {"os18 Pro Max", proMax18, CameraLayout::notched, "camera_zoom_set_os18", "messages_camera_record_off_os16",
         {"camera_header_flash_off_os17", "camera_header_center_os17", "messages_camera_livephoto_off_os17"}},
        {"os26 on system 25", old26, CameraLayout::notched, "camera_zoom_set_os18", "messages_camera_record_off_os16",
         {"camera_header_flash_off_os17", "camera_header_center_os17", "messages_camera_livephoto_off_os17"}},
        {"os16 Messages", messages16, CameraLayout::notched, "camera_zoom_set_os15", "messages_camera_record_off_os16",
         {"camera_header_lib_os15", "camera_header_flash_off_os15", "camera_header_center_os15",
          "messages_camera_livephoto_off", "camera_icon_done_os15"}},
        {"os26 photo", photo26, CameraLayout::os26, "camera_zoom_air_os26", "messages_camera_record_off_os26",
         {"icon_camera_header_right_os26"}},
        {"os26 video rotated", video26, CameraLayout::os26, "camera_zoom_normal_os26_rotate", "",
         {"icon_camera_video_4k_rotate", "icon_camera_video_30fps_rotate", "icon_camera_video_flash_rotate",
          "icon_camera_video_menu_rotate"}},
        {"os27 photo front", photo27Front, CameraLayout::os27Photo, "camera_zoom_set_front_os26", "ios27_camera_shutter_button",
         {"ios27_camera_flash_off", "ios27_camera_live_off", "ios27_camera_centerstage_off"}},
        {"os27 video", video27, CameraLayout::os27Video, "camera_zoom_normal_os26", "",
         {"ios27_camera_flash_off", "ios27_videocamera_videoformat"}},
        {"os27 Messages", messages27, CameraLayout::os26, "camera_zoom_normal_os26", "messages_camera_record_off_os26",
         {"icon_camera_header_close_messages_os26", "icon_camera_header_right_messages_os26"}},
        {"iPad", pad, CameraLayout::iPad, "camera_zoom_ipad_os26", "messages_camera_record_off_os26",
         {"icon_camera_flash_ipad_os26", "icon_camera_live_ipad_os26", "icon_camera_timer_ipad_os26", "icon_camera_flip_ipad_os26"}},
    };
    for (const auto& c : cases) {
        const CameraScreenLook look = cameraScreenLook(c.in);
        EXPECT_EQ(look.layout, c.layout) << c.name;
        EXPECT_EQ(look.zoomIcon, c.zoom) << c.name;
        EXPECT_EQ(look.shutterNormal, c.shutter) << c.name;
        // Layouts fill either the single strip or the three header parts, so joining the parts in
        // order lets one column cover both kinds.
        const QStringList header = look.headerItems.isEmpty() ? look.leftHeader + look.centerHeader + look.rightHeader
                                                              : look.headerItems;
        // Lists compare in order, so this also catches items that have swapped places.
        EXPECT_EQ(header, c.header) << c.name;
    }
}

TEST(CameraScreenLookTest, VideoLayoutsRecordWithTheRedShapeInTheirViewfinder) {
    auto video27 = input(Appearance::os27);
    video27.videoMode = true;
    const auto look = cameraScreenLook(video27);
    EXPECT_TRUE(look.recordShape);
    EXPECT_TRUE(look.cameraInViewfinder);
    EXPECT_EQ(look.shutterSide, 100);
    // Compared with a tolerance because the code holds the ratio as a written-out decimal.
    EXPECT_NEAR(look.viewfinderAspect, 16.0 / 9.0, 1e-9);
    EXPECT_EQ(cameraScreenLook(input(Appearance::os18)).modes, (QStringList{"CINEMATIC", "VIDEO", "PHOTO", "PORTRAIT", "PANO"}));
    // A home-button phone films with the same red shape, in a ring, with VIDEO on its wheel.
    auto home = input(Appearance::os26);
    // Without a notch the os26 look falls to the home-button layout, whose ring makes up for the
    // plate it lacks.
    home.notched = false;
    home.videoMode = true;
    const auto homeLook = cameraScreenLook(home);
    EXPECT_TRUE(homeLook.recordShape && homeLook.shutterRing);
    // Looks the index up in the list, so the check still fails if the modes are reordered and
    // selectedMode is not. value() gives an empty string for an index out of range instead of
    // crashing.
    EXPECT_EQ(homeLook.modes.value(homeLook.selectedMode), "VIDEO");
    home.videoMode = false;
    const auto photo = cameraScreenLook(home);
    EXPECT_FALSE(photo.recordShape || photo.shutterRing);
    EXPECT_EQ(photo.modes.value(photo.selectedMode), "PHOTO");
}

TEST(CameraScreenLookTest, PinchClampsAndLabelsTheZoom) {
    // The rows cover both ends of the range and the label's rounding. A scale of 0.5 from 1 would
    // give 0 and is held at 1; 1.52 gives 0.52 * 2 + 1 = 2.04, labelled as a whole number; 4.5
    // with 1.5 would give 5.5 and is held at 5.
    const struct {
        double previous, scale, level;
        const char* label;
    } cases[] = {
        {1, 0.5, 1, "1×"}, {1, 1.52, 2.04, "2×"}, {1, 1.75, 2.5, "2.5×"}, {2, 3, 5, "5×"}, {4.5, 1.5, 5, "5×"}, {1, 1.0, 1, "1×"},
    };
    for (const auto& c : cases) {
        const auto zoom = pinchZoom(c.previous, c.scale);
        EXPECT_NEAR(zoom.level, c.level, 1e-9) << c.scale;
        // The label ends in a multiplication sign outside ASCII, so the expected text is read as
        // UTF-8.
        EXPECT_EQ(zoom.label, QString::fromUtf8(c.label)) << c.scale;
    }
}

TEST(CameraScreenLookTest, EveryPictureTheScreenAsksForIsOurs) {
    // Must come before the lookups, since the catalogue finds the pictures through this folder.
    registerCameraScreenPictures();
    const QStringList names = cameraScreenPictureNames();
    // Guards the loop below, which would pass without checking a thing if the list came back
    // empty.
    EXPECT_GT(names.size(), 60);
    for (const auto& name : names) EXPECT_TRUE(ui::AssetCatalog::shared().contains(name)) << name.toStdString();
}

TEST(CameraScreenLookTest, ClockAndPhotoFrame) {
    EXPECT_EQ(recordingClockText(3600 + 2 * 60 + 5.7), "01:02:05");
    EXPECT_EQ(recordingClockText(0), "00:00:00");
    EXPECT_EQ(recordingClockText(-3), "00:00:00");
    // Hours run past two digits and do not wrap at 24 or 100.
    EXPECT_EQ(recordingClockText(100 * 3600 + 59), "100:00:59");
    // A 16:9 photo loses height, 1920 to 1440, while the 4:3 one below is already in shape and
    // keeps its size.
    EXPECT_EQ(photoFrameSize({1080, 1920}), QSize(1080, 1440));
    EXPECT_EQ(photoFrameSize({1200, 1600}), QSize(1200, 1600));
}

}  // namespace
}  // namespace velkaro
