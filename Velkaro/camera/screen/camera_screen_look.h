#pragma once

#include "Velkaro/cues/player_look.h"

#include <QSize>
#include <QString>
#include <QStringList>

namespace velkaro {

// What decides the camera app screen's look.
struct CameraLookInput {
    Appearance look = Appearance::os18;
    bool notched = true;           // a phone with a notch or an island
    bool iPad = false;
    bool systemAtLeast26 = true;   // the running system, not the imitated look
    bool iPhone17 = false;
    bool iPhone15ProMax = false;
    bool dynamicIsland = false;
    bool videoMode = false;
    bool messagesMode = false;
    bool frontCamera = false;
    bool rotated = false;
    QString zoomListMode = QStringLiteral("Default");
};

// The arrangement the screen takes.
enum class CameraLayout { olderHeader, homeButton, notched, os26, os27Photo, os27Video, iPad };

// Every picture name and number the arrangement needs, as data: built by cameraScreenLook, drawn by the screen.
struct CameraScreenLook {
    CameraLayout layout = CameraLayout::olderHeader;
    // Items of the older header strip (looks before os15, home-button phones).
    QStringList headerItems;
    QStringList leftHeader, centerHeader, rightHeader;
    // The tappable flash icon of the notched header from os17 on; empty without one.
    QString flashIcon;
    QString zoomIcon;
    bool showsZoomLabel = true;
    QString shutterNormal, shutterHighlighted;
    // The shutter tints the home-button phone's picture with the calibration.
    bool shutterCalibrated = false;
    QString flipIcon;
    QString modeToggle;
    QStringList modes;
    // The mode the wheel stands at: VIDEO while recording video, PHOTO otherwise.
    int selectedMode = 2;
    QString lastPhotoPlaceholder;
    double lastPhotoSide = 48;
    double flipSide = 40;
    double shutterSide = 99;
    double bottomBarHeight = 68;
    // The viewfinder's height over its width: 4:3 for photos, 16:9 for video.
    double viewfinderAspect = 4.0 / 3.0;
    bool cameraInViewfinder = false;
    bool recordShape = false;
    // A white ring round the red video shutter where no plate lies under it.
    bool shutterRing = false;
    // Dark capsules under the os26 video header's icons at the left and right: each stack's distance from
    // the screen's side, its top in the header strip, the gap between its icons and how far its plate
    // reaches past them.
    struct HeaderPlate {
        double edge = 12, top = 8, spacing = 12;
        double left = 0, right = 0, above = 0, below = 0;
    };
    bool headerPlates = false;
    HeaderPlate leftPlate, rightPlate;
    // With the front camera the right plate is a circle of this side round its one icon; 0 hugs the icons.
    double rightPlateCircle = 0;
    bool fitsFrontPicture = false;

    // What lies under the shutter: nothing, a blurred plate, a picture, or glass under a dimming disc
    // and a ring picture.
    enum class ShutterPlate { none, blur, picture, glass };
    ShutterPlate shutterPlate = ShutterPlate::none;
    QString shutterPlatePicture;
    // Buttons left and right of the os27 shutter; empty for none.
    QString shutterLeftIcon, shutterRightIcon;
    // The os26 layouts' pause and photo buttons, shown while recording.
    bool recordingControls = false;
    QString recordingPhotoNormal, recordingPhotoHighlighted;
    double recordingPlateSide = 52;
};

CameraScreenLook cameraScreenLook(const CameraLookInput& input);

// The os26 Messages preview's pictures.
inline const QString previewEditPicture = QStringLiteral("icon_camera_preview_edit_os26");
inline const QString previewMarkupPicture = QStringLiteral("icon_camera_preview_markup_os26");

// Every picture name the camera app screen can ask for, in every look, mode and orientation.
QStringList cameraScreenPictureNames();
// The folder of the screen's own pictures, registered with the asset catalogue once.
void registerCameraScreenPictures();

// The pinch: the level after a pinch of the given scale from the previous level (1 to 5), and its label.
struct PinchZoom {
    double level;
    QString label;
};
PinchZoom pinchZoom(double previousLevel, double scale);

// "01:02:05" for 1 h 2 min 5.7 s; negative times read as zero.
QString recordingClockText(double seconds);

// The photo's frame: the width kept, the height four thirds of it.
QSize photoFrameSize(QSize photo);

}  // namespace velkaro
