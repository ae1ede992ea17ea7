/*
 * Turns a description of the device, look and mode into plain data: picture names, sizes and flags
 * for the camera screen to draw. cameraScreenLook tries the arrangements in a fixed order (looks
 * before os15, iPad, home button, notched) and the first match returns, so an earlier test
 * overrides the later ones. Fields a branch does not set keep the defaults of CameraScreenLook,
 * and an empty name means no such picture. cameraScreenPictureNames runs the same function over
 * its inputs to list the pictures, so the choices are written down once. The remaining functions
 * are small calculations without state.
 */
#include "Velkaro/camera/screen/camera_screen_look.h"

#include "platform/ui/images/asset_catalog.h"

#include <QSize>

#include <algorithm>
#include <cmath>

namespace velkaro {

namespace {

constexpr double photoHeightPerWidth = 1.3333333333333333;
constexpr double videoHeightPerWidth = 1.7777777777777777;
constexpr double highestZoom = 5;

// selectedMode is an index into these lists, so both must keep VIDEO at 1 and PHOTO at 2.
const QStringList fullModes = {"CINEMATIC", "VIDEO", "PHOTO", "PORTRAIT", "PANO"};
const QStringList slowMotionModes = {"SLO-MO", "VIDEO", "PHOTO", "PORTRAIT", "PANO"};

QString withRotation(const QString& name, bool rotated) { return rotated ? name + QStringLiteral("_rotate") : name; }

// The front camera is tested first, so zoomListMode matters only for the rear one; a value other
// than the three named takes the normal set.
QString os26ZoomIcon(const CameraLookInput& in) {
    if (in.frontCamera) return in.videoMode ? "camera_zoom_set_video_front_os26" : "camera_zoom_set_front_os26";
    if (in.zoomListMode == "Pro") return "camera_zoom_pro_os26";
    if (in.zoomListMode == "Pro Max") return "camera_zoom_pro_max_os26";
    if (in.zoomListMode == "Air") return "camera_zoom_air_os26";
    return "camera_zoom_normal_os26";
}

// Fills in the notched layout for looks below os26. The shutter and zoom pictures are chosen first
// and hold for Messages too; after that Messages and the plain camera part ways over header, modes
// and side buttons.
void olderNotched(const CameraLookInput& in, CameraScreenLook& out) {
    out.layout = CameraLayout::notched;
    if (in.frontCamera) {
        out.zoomIcon = "camera_zoom_set_front_os16";
        out.showsZoomLabel = true;
    } else {
        // The look outranks the device: a Pro Max gets its own set at os17 but the common os18 set
        // at os18.
        out.zoomIcon = lookAtLeast(in.look, Appearance::os18)         ? "camera_zoom_set_os18"
                       : in.zoomListMode == "Pro"     ? "camera_zoom_set_os16_pro"
                       : in.zoomListMode == "Pro Max" ? "camera_zoom_set_os16_15max"
                                                      : "camera_zoom_set_os15";
        out.showsZoomLabel = false;
    }
    if (lookAtLeast(in.look, Appearance::os16)) {
        out.shutterNormal = "messages_camera_record_off_os16";
        out.shutterHighlighted = "messages_camera_record_on_os16";
    } else {
        out.shutterNormal = "messages_camera_record_off";
        out.shutterHighlighted = "messages_camera_record_on";
    }
    out.flipIcon = "icon_camera_flip_se_os15";
    // Messages returns early, so flashIcon stays empty and the flip icon stays the os15 one even
    // at os17 and later.
    if (in.messagesMode) {
        // Before os18 the list stays empty in Messages, and the header gains the lib item in front
        // of the flash instead.
        if (lookAtLeast(in.look, Appearance::os18)) out.modes = slowMotionModes;
        out.lastPhotoSide = out.flipSide = 48;
        out.lastPhotoPlaceholder = "camera_effect_button_os15";
        if (!lookAtLeast(in.look, Appearance::os18)) out.leftHeader << "camera_header_lib_os15";
        out.leftHeader << "camera_header_flash_off_os15";
        out.centerHeader = {"camera_header_center_os15"};
        out.rightHeader = {"messages_camera_livephoto_off", "camera_icon_done_os15"};
        return;
    }
    out.modes = fullModes;
    if (lookAtLeast(in.look, Appearance::os17)) {
        out.flipIcon = "icon_camera_flip_se_os17";
        // The same name goes into flashIcon and the left header, so the tappable icon can be told
        // from the other header items; change both together.
        out.flashIcon = "camera_header_flash_off_os17";
        out.leftHeader = {out.flashIcon};
        out.centerHeader = {"camera_header_center_os17"};
        out.rightHeader = {"messages_camera_livephoto_off_os17"};
    } else {
        out.leftHeader = {"camera_header_flash_off_os15", "camera_effect_os15"};
        out.centerHeader = {"camera_header_center_os15"};
        out.rightHeader = {"messages_camera_livephoto_off", "messages_camera_header_raw"};
    }
}

// Fills in the os26 and os27 arrangements. What photo and video share comes first, then the video
// branch returns, and the rest is for photos. modes is left empty throughout.
void os26(const CameraLookInput& in, CameraScreenLook& out) {
    // Messages keeps the os26 arrangement even in an os27 look, so the choices below that test
    // this flag also treat it as os26.
    const bool os27 = lookAtLeast(in.look, Appearance::os27) && !in.messagesMode && !in.iPad;
    out.layout = os27 ? (in.videoMode ? CameraLayout::os27Video : CameraLayout::os27Photo) : CameraLayout::os26;
    out.flipIcon = "icon_camera_flip_os26";
    out.lastPhotoSide = out.flipSide = 48;
    out.bottomBarHeight = os27 ? 34 : 32;
    out.showsZoomLabel = false;
    // The suffix goes on last, so each zoom name needs a _rotate twin: camera_zoom_air_os26
    // becomes camera_zoom_air_os26_rotate.
    out.zoomIcon = withRotation(os26ZoomIcon(in), in.rotated);
    out.shutterPlate = os27 ? (in.videoMode ? CameraScreenLook::ShutterPlate::glass : CameraScreenLook::ShutterPlate::picture)
                            : CameraScreenLook::ShutterPlate::blur;
    out.recordingControls = true;
    if (out.layout == CameraLayout::os27Video) {
        out.recordingPhotoNormal = "ios27_videocamera_capturephoto";
        out.recordingPlateSide = 54.666666666666664;
        out.shutterPlatePicture = "ios27_videocamera_recordbutton_bg";
        out.shutterRightIcon = "ios27_videocamera_moreoptions";
    } else {
        out.recordingPhotoNormal = "messages_camera_record_off_os26";
        out.recordingPhotoHighlighted = "messages_camera_record_on_os26";
    }
    // The os27 photo layout alone has a button on both sides of the shutter; the os27 video layout
    // set only the right one above.
    if (out.layout == CameraLayout::os27Photo) {
        out.shutterPlatePicture = "ios27_camera_shutter_button_bg";
        out.shutterLeftIcon = "ios27_camera_portrait_mode_off";
        out.shutterRightIcon = "ios27_camera_moreoptions";
    }
    // Video is settled before Messages is looked at, so filming in Messages gets the video header.
    // shutterNormal stays empty here because recordShape stands in for a shutter picture.
    if (in.videoMode) {
        out.recordShape = true;
        // Only os27 video uses the tall 16:9 viewfinder; video in the os26 layout keeps the 4:3
        // shape of photos.
        out.viewfinderAspect = out.layout == CameraLayout::os27Video ? videoHeightPerWidth : photoHeightPerWidth;
        out.shutterSide = out.layout == CameraLayout::os27Video ? 100 : 99;
        out.modeToggle = os27 ? "ios27_videocamera_videotoggle" : "icon_camera_mode_video_os26";
        if (out.layout == CameraLayout::os27Video) {
            if (!in.frontCamera) out.centerHeader << "ios27_camera_flash_off";
            out.centerHeader << "ios27_videocamera_videoformat";
        } else {
            out.leftHeader = {withRotation("icon_camera_video_4k", in.rotated), withRotation("icon_camera_video_30fps", in.rotated)};
            // The front camera has no flash item, which leaves the menu as the only icon on the
            // right.
            if (!in.frontCamera) out.rightHeader << withRotation("icon_camera_video_flash", in.rotated);
            out.rightHeader << withRotation("icon_camera_video_menu", in.rotated);
            out.headerPlates = true;
            // The stacks sit 12 in from cells that are themselves 12 in from the screen's sides.
            out.leftPlate = {.edge = 24, .top = 12, .spacing = in.rotated ? 20.0 : 12.0, .left = 8, .right = 8,
                             .above = in.rotated ? 5.0 : 10.0, .below = in.rotated ? 5.0 : 12.0};
            out.rightPlate = {.edge = 24, .top = 14, .spacing = 20, .left = 12, .right = 14, .above = in.rotated ? 8.0 : 10.0, .below = in.rotated ? 8.0 : 10.0};
            // Relies on the front camera's right stack holding a single icon; a second one would
            // not suit a circle of side 32.
            if (in.frontCamera) out.rightPlateCircle = 32;
        }
        out.cameraInViewfinder = out.layout == CameraLayout::os27Video;
        return;
    }
    out.modeToggle = os27 ? "ios27_camera_photo_toggle" : "icon_camera_mode_photo_os26";
    out.shutterNormal = os27 ? "ios27_camera_shutter_button" : "messages_camera_record_off_os26";
    out.shutterHighlighted = "messages_camera_record_on_os26";
    // For photos the camera moves into the viewfinder only in the os27 layout with the front
    // camera, whereas os27 video does so with either camera.
    out.cameraInViewfinder = out.layout == CameraLayout::os27Photo && in.frontCamera;
    if (in.messagesMode) {
        out.leftHeader = {"icon_camera_header_close_messages_os26"};
        out.rightHeader = {"icon_camera_header_right_messages_os26"};
    } else if (os27) {
        out.centerHeader = {"ios27_camera_flash_off", "ios27_camera_live_off"};
        if (in.frontCamera) out.centerHeader << "ios27_camera_centerstage_off";
    } else {
        if (in.frontCamera) {
            // The left item appears only with the front camera, and the focus item only when that
            // phone is also an iPhone17; it is appended first so that it stands before the common
            // right item.
            out.leftHeader = {"icon_camera_header_left_os26"};
            if (in.iPhone17) out.rightHeader << "icon_camera_header_right_focus_os26";
        }
        out.rightHeader << "icon_camera_header_right_os26";
    }
}

}  // namespace

CameraScreenLook cameraScreenLook(const CameraLookInput& in) {
    CameraScreenLook out;
    // Set ahead of the branches so that it holds whichever layout is returned, the home-button one
    // included.
    out.fitsFrontPicture = lookAtLeast(in.look, Appearance::os15) && in.frontCamera && !in.videoMode && !in.iPad;
    if (!lookAtLeast(in.look, Appearance::os15)) {
        out.layout = CameraLayout::olderHeader;
        out.headerItems = {"messages_camera_flash_auto", "messages_camera_hdr_auto", "messages_camera_livephoto_off",
                           "messages_camera_timer_auto"};
        // Only a home-button phone takes the legacy picture with calibration, and it has no
        // highlighted picture. A notched phone or an iPad takes the ordinary pair.
        out.shutterCalibrated = !in.notched && !in.iPad;
        out.shutterNormal = out.shutterCalibrated ? "messages_camera_record_off_legacy" : "messages_camera_record_off";
        out.shutterHighlighted = out.shutterCalibrated ? QString() : "messages_camera_record_on";
        out.showsZoomLabel = in.notched;
        return out;
    }
    // Tested before notched, which is true by default, so an iPad is recognised even when the
    // caller leaves that flag alone. Video and Messages modes change nothing in this layout.
    if (in.iPad) {
        out.layout = CameraLayout::iPad;
        out.shutterPlate = CameraScreenLook::ShutterPlate::blur;
        out.zoomIcon = in.frontCamera ? QString() : "camera_zoom_ipad_os26";
        out.shutterNormal = "messages_camera_record_off_os26";
        out.shutterHighlighted = "messages_camera_record_on_os26";
        for (const char* name : {"flash", "live", "timer", "flip"})
            out.rightHeader << QStringLiteral("icon_camera_%1_ipad_os26").arg(QLatin1String(name));
        out.modeToggle = "icon_camera_photo_ipad_os26";
        out.showsZoomLabel = false;
        return out;
    }
    // Stands before the os26 test, so a home-button phone keeps this layout in an os26 look as
    // well.
    if (!in.notched) {
        out.layout = CameraLayout::homeButton;
        out.modes = slowMotionModes;
        out.flipIcon = "icon_camera_flip_se_os15";
        out.showsZoomLabel = false;
        if (in.videoMode) {
            // The same phone's camera in video mode: VIDEO on the wheel, a red shutter in a white ring,
            // and no Live Photo item in the strip.
            out.selectedMode = 1;
            out.headerItems = {"icon_camera_flash_se_os15", "icon_camera_option_se_os15"};
            out.recordShape = true;
            out.shutterRing = true;
            return out;
        }
        out.headerItems = {"icon_camera_flash_se_os15", "icon_camera_option_se_os15", "icon_camera_live_se_os15"};
        out.shutterNormal = "messages_camera_record_off_legacy";
        out.shutterCalibrated = true;
        return out;
    }
    // Both the imitated look and the running system must be at os26 for the newer arrangement.
    if (lookAtLeast(in.look, Appearance::os26) && in.systemAtLeast26) {
        os26(in, out);
    } else {
        // A look from os26 on, on an older running system, takes the os18 choices.
        CameraLookInput older = in;
        if (lookAtLeast(in.look, Appearance::os26)) older.look = Appearance::os18;
        olderNotched(older, out);
    }
    return out;
}

// Collects the names cameraScreenLook yields for the inputs it tells apart. An input it newly
// reads must be varied here, and a new picture field added to the lists below, or its names go
// missing. iPhone15ProMax and dynamicIsland keep their defaults because no choice above reads
// them.
QStringList cameraScreenPictureNames() {
    QStringList names;
    // Drops empty names and repeats, so the result holds each picture once, in the order first
    // met.
    const auto add = [&names](const QStringList& more) {
        for (const auto& name : more)
            if (!name.isEmpty() && !names.contains(name)) names << name;
    };
    // Steps through the enumerators by number, so a look added after quillon1 needs a new upper
    // bound.
    for (int look = int(Appearance::os9); look <= int(Appearance::quillon1); ++look) {
        // One bit for each of the eight flags, 256 combinations; with the four zoom modes that
        // makes 1024 inputs a look, combinations no real device has included.
        for (int flags = 0; flags < 256; ++flags) {
            CameraLookInput in;
            in.look = Appearance(look);
            in.notched = flags & 1;
            in.iPad = flags & 2;
            in.systemAtLeast26 = flags & 4;
            in.videoMode = flags & 8;
            in.messagesMode = flags & 16;
            in.frontCamera = flags & 32;
            in.rotated = flags & 64;
            in.iPhone17 = flags & 128;
            for (const char* mode : {"Default", "Pro", "Pro Max", "Air"}) {
                in.zoomListMode = QString::fromLatin1(mode);
                const CameraScreenLook out = cameraScreenLook(in);
                add(out.headerItems + out.leftHeader + out.centerHeader + out.rightHeader);
                add({out.flashIcon, out.zoomIcon, out.shutterNormal, out.shutterHighlighted, out.flipIcon, out.modeToggle,
                     out.lastPhotoPlaceholder, out.shutterPlatePicture, out.shutterLeftIcon, out.shutterRightIcon,
                     out.recordingPhotoNormal, out.recordingPhotoHighlighted});
            }
        }
    }
    // Pictures the controls switch to.
    add({"camera_header_flash_on2_os17", "camera_zoom_set_front_zoomed_os16", "messages_camera_livephoto_on",
         "camera_zoom_ipad_os26", previewEditPicture, previewMarkupPicture});
    return names;
}

void registerCameraScreenPictures() {
    // A static local is initialised once, even with several threads calling, so later calls add no
    // second folder.
    static const bool registered = [] {
        ui::AssetCatalog::shared().addFolder(QStringLiteral(":/velkaro/camera/screen"));
        return true;
    }();
    (void)registered;
}

PinchZoom pinchZoom(double previousLevel, double scale) {
    // The change in scale counts double: from level 1 a pinch of 1.75 gives 0.75 * 2 + 1 = 2.5,
    // and a scale of 1 leaves the level alone. From 2 a scale of 3 would give 6 and is held at 5.
    const double level = std::clamp((scale - 1) * 2 + previousLevel, 1.0, highestZoom);
    const double whole = std::trunc(level);
    // Less than a tenth above a whole number reads as that number: 2.04 shows as 2×, 2.5 as 2.5×.
    // Only the label is rounded, the level is returned exact.
    const QString number = std::abs(level - whole) < 0.1 ? QString::number(int(whole)) : QString::number(level, 'f', 1);
    return {level, number + QStringLiteral("×")};
}

QString recordingClockText(double seconds) {
    // Fractions are cut, not rounded, so 5.7 s still reads 05.
    const qint64 elapsed = seconds > 0 ? qint64(std::trunc(seconds)) : 0;
    // 3725 s gives 3725 / 3600 = 1, then 125 / 60 = 2, then 5. The width of 2 is a minimum, so a
    // hundred hours take three digits.
    return QStringLiteral("%1:%2:%3")
        .arg(elapsed / 3600, 2, 10, QLatin1Char('0'))
        .arg(elapsed % 3600 / 60, 2, 10, QLatin1Char('0'))
        .arg(elapsed % 60, 2, 10, QLatin1Char('0'));
}

// The photo's own height is not used: 1080 by 1920 gives 1080 by 1440.
QSize photoFrameSize(QSize photo) { return {photo.width(), int(std::lround(photo.width() * photoHeightPerWidth))}; }

}  // namespace velkaro
