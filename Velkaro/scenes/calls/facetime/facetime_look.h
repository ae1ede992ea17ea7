#pragma once

#include "Velkaro/cues/player_look.h"
#include "Velkaro/cues/video_call_settings.h"
#include "platform/ui/values/device.h"
#include "platform/ui/values/geometry.h"

#include <QString>

#include <optional>

namespace velkaro {

// The three forms of FaceTime's controls; the one a screen builds is fixed when its view loads.
enum class FaceTimeForm {
    // os9 to os15: a blurred panel at the top (a bottom panel before os15).
    blurredPanel,
    // os16 on without glass: a bar of round buttons.
    roundButtons,
    // A look of os26 on, on a system with glass.
    glass,
};

// What of the phone FaceTime depends on beside the look.
struct FaceTimeMetrics {
    bool isPad = false;
    // The notched geometry: the camera picture sits lower under the status bar.
    bool notched = false;
    bool hasDynamicIsland = false;
    // The running system has glass (26 or later).
    bool glassSystem = false;

    static FaceTimeMetrics forDevice(const ui::Device& device);
};

// Where the local camera picture goes, from the step's state.
struct CameraPlacement {
    ui::Size bounds;
    double widthPercent = 33;
    double heightPercent = 33;
    std::optional<CameraViewLocation> location{};
    bool inProgress = false;
    bool endScreen = false;
    // The top bar is shown, and its height.
    bool topBarShown = false;
    double topBarHeight = 0;
    // Outside the glass form an iPad's corner picture at the bottom left stays above this panel.
    double bottomPanelHeight = 0;
    // The top of the glass form's column of call buttons on a phone, once laid out.
    std::optional<double> buttonColumnTop{};
};

// Everything FaceTime draws differently by look, running system and phone.
struct FaceTimeLook {
    using Metrics = FaceTimeMetrics;

    static FaceTimeLook forLook(Appearance look, const Metrics& metrics, const VideoCallSettings& settings = {});

    Appearance look = Appearance::os9;
    Metrics metrics;
    FaceTimeForm form = FaceTimeForm::blurredPanel;
    // os15 on: the top bar is the control bar; before, the bottom panel.
    bool topBarControls = false;
    // os16 on: accept connects at once, the FaceTime line dissolves, the bottom buttons show.
    bool connectsOnAccept = false;
    // os17 on: labelled cells, the mute button starts unselected, a portrait button.
    bool labelledCells = false;
    // os18 on: wider insets, the corner buttons and picture sit higher off the bottom.
    bool roomierLayout = false;
    // Glass from os27 on: smaller controls, plates, the connecting icons, the flip pill.
    bool os27Glass = false;
    // os27 on: the top bar shows the caller's first name only.
    bool firstNameOnly = false;
    // os26 on: the caller's name is bold.
    bool boldCallerName = false;
    // Before os15 the controls hide by themselves after the call connects.
    bool controlsHideByThemselves = true;
    // The corner picture's corners.
    double cameraCornerRadius = 8;
    bool continuousCameraCorners = false;
    // The three buttons over the camera picture: widths, offsets for a full and a corner picture.
    double cornerButtonWidth = 32;
    double cornerButtonBottom = -8;
    double topBarHeight = 106;
    double topBarCornerRadius = 28;
    double topBarStackInset = 8;
    double topBarStackShare = 0.5;
    double shutterAbovePanel = 20;
    // The glass controls' sizes.
    double inCallButtonSide = 64;
    double inCallSpacing = 16;
    double inCallRight = -20;
    double inCallBottom = -32;
    double shutterSide = 56;
    double captionFontSize = 0;
    QString acceptImage, declineImage;
    QString bottomLeftImage, bottomCenterImage;

    // The corner picture's frame while the call runs; the whole view before and on the end screen.
    ui::Rect cameraFrame(const CameraPlacement& placement) const;
    // Where the corner picture goes, whatever the state.
    ui::Point cameraLocation(const CameraPlacement& placement) const;
};

}  // namespace velkaro
