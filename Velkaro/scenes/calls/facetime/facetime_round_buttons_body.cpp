/*
 * Fills in the round button bar: which cells it has, where the caller's picture, name and call
 * line go, and when the info mark at the root shows. The shared bar views belong to the screen,
 * and this class adds the two info marks and hands its constraints back through the caller's list.
 * At each step prepareStep must run before beginConnecting, because it undoes the hiding the last
 * call left behind.
 */
#include "Velkaro/scenes/calls/facetime/facetime_round_buttons_body.h"

#include "Velkaro/model/language.h"
#include "Velkaro/scenes/calls/common/call_view_layout.h"
#include "Velkaro/scenes/calls/facetime/facetime_scene_view_controller.h"
#include "platform/ui/layout/layout_anchor.h"

namespace velkaro {

namespace {

constexpr double infoMarkSide = 24;
const ui::Color lightGray = ui::Color::white(2.0 / 3);

}  // namespace

FaceTimeRoundButtonsBody::FaceTimeRoundButtonsBody(FaceTimeSceneViewController& screen)
    : FaceTimeClassicBody(screen), topIconInfoButton(ui::make<ui::Button>()), topIconInfoButton2(ui::make<ui::Button>()) {}

// The order of the list differs between the two forms: the uncaptioned one puts the microphone
// before the camera, the captioned one after it. Empty text stands for no caption.
std::vector<FaceTimeClassicBody::Cell> FaceTimeRoundButtonsBody::cells() const {
    if (!screen_.look_.labelledCells) {
        return {{topIconVolumeButton, {}}, {topIconMicButton, {}}, {topIconVideoButton, {}}, {topIconScreenButton, {}}, {topIconEndButton2, {}}};
    }
    const Language& language = screen_.screenLook().language();
    return {{topIconVolumeButton, language.speakerTitle()}, {topIconVideoButton, language.camera()}, {topIconMicButton, language.muteTitle()},
            {topIconScreenButton, language.share()}, {topIconEndButton2, language.endTitle()}};
}

// The caller's picture at the bar's top left, the name above its middle and the call's line below, the
// info mark above the end cell.
void FaceTimeRoundButtonsBody::placeNameArea(const std::shared_ptr<ui::View>& root, std::vector<ui::LayoutConstraintPtr>& constraints) {
    const FaceTimeLook& look = screen_.look_;
    const auto bar = ui::anchors(screen_.topIconListView), picture = ui::anchors(screen_.topIconUserImageView);
    const auto name = ui::anchors(screen_.topIconUserNameLabel), line = ui::anchors(screen_.topIconFaceTimeLabel);
    const double top = look.roomierLayout ? 0 : 8, left = look.roomierLayout ? 12 : 8;
    // The picture takes its width from the speaker cell and its height from its own width, so it
    // stays square and grows with the cells.
    constraints.insert(constraints.end(), {picture.top.constraintEqualTo(bar.top, top), picture.left.constraintEqualTo(bar.left, left),
                                           picture.width.constraintEqualTo(ui::anchors(topIconVolumeButton).width),
                                           picture.height.constraintEqualTo(picture.width)});
    // Both marks get the same image and tint, so where they overlap they look like one.
    for (const auto& info : {topIconInfoButton, topIconInfoButton2}) {
        info->setImage(screen_.picture(QStringLiteral("icon_facetime_info16")), ui::ControlStateNormal);
        info->setTintColor(lightGray);
    }
    laidOut(screen_.topIconListView, topIconInfoButton);
    laidOut(root, topIconInfoButton2);
    const auto info = ui::anchors(topIconInfoButton), info2 = ui::anchors(topIconInfoButton2);
    // The twin takes its centre from the bar's mark instead of a position of its own, so the two
    // still coincide when the bar moves. The name ends and the line begins at the picture's
    // centre, and both stop 4 points short of the mark, so a long name does not run under it.
    constraints.insert(constraints.end(),
                       {info.width.constraintEqualToConstant(infoMarkSide), info.height.constraintEqualToConstant(infoMarkSide),
                        info.centerY.constraintEqualTo(picture.centerY), info.centerX.constraintEqualTo(ui::anchors(topIconEndButton2).centerX),
                        info2.width.constraintEqualToConstant(infoMarkSide), info2.height.constraintEqualToConstant(infoMarkSide),
                        info2.centerX.constraintEqualTo(info.centerX), info2.centerY.constraintEqualTo(info.centerY),
                        name.bottom.constraintEqualTo(picture.centerY), line.top.constraintEqualTo(picture.centerY),
                        name.left.constraintEqualTo(picture.right, 12), line.left.constraintEqualTo(picture.right, 12),
                        name.right.constraintEqualTo(info.left, -4), line.right.constraintEqualTo(info.left, -4)});
}

// The root's info mark shows while ringing and goes once the call connects.
void FaceTimeRoundButtonsBody::prepareStep() {
    // A step may follow a call that connected, which left the mark hidden.
    topIconInfoButton2->setAlpha(1);
    topIconInfoButton2->setHidden(false);
}

// The mark goes at once, whether or not the connection is animated.
void FaceTimeRoundButtonsBody::beginConnecting(bool) { topIconInfoButton2->setHidden(true); }

}  // namespace velkaro
