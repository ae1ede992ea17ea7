/*
 * Supplies the two parts of the classic bar that this form decides: which buttons stand in the
 * row, and how the caller's picture, name, call line and end button share the space above it. The
 * classic body's build calls both, adds the cells first, and activates the constraints gathered
 * here together with its own.
 */
#include "Velkaro/scenes/calls/facetime/facetime_blurred_panel_body.h"

#include "Velkaro/model/language.h"
#include "Velkaro/scenes/calls/common/call_view_layout.h"
#include "Velkaro/scenes/calls/facetime/facetime_scene_view_controller.h"
#include "platform/ui/layout/layout_anchor.h"

namespace velkaro {

// The captions stay empty because buildCell draws them only in a look with labelled cells. The end
// button is missing from the row since placeNameArea puts it beside the name.
std::vector<FaceTimeClassicBody::Cell> FaceTimeBlurredPanelBody::cells() const {
    return {{topIconMessageButton, {}}, {topIconVolumeButton, {}}, {topIconMicButton, {}}, {topIconVideoButton, {}}, {topIconScreenButton, {}}};
}

// The caller's picture at the bar's top left, the name and the call's line in its height, the end
// button right of them.
void FaceTimeBlurredPanelBody::placeNameArea(const std::shared_ptr<ui::View>&, std::vector<ui::LayoutConstraintPtr>& constraints) {
    const auto self = screen_.self<FaceTimeSceneViewController>();
    const auto bar = ui::anchors(screen_.topIconListView), picture = ui::anchors(screen_.topIconUserImageView);
    const auto name = ui::anchors(screen_.topIconUserNameLabel), line = ui::anchors(screen_.topIconFaceTimeLabel);
    // The base has already put the picture and both labels into the bar, but not this button. It
    // must be in the bar before its constraints are activated.
    laidOut(screen_.topIconListView, topIconEndButton);
    const auto end = ui::anchors(topIconEndButton);
    topIconEndButton->setTitle(screen_.screenLook().language().endTitle(), ui::ControlStateNormal);
    topIconEndButton->titleLabel()->setFont(ui::Font::systemFont(14, ui::FontWeight::Semibold));
    // Name and line fill the picture's height in equal halves: 38 points give 19 each. Both labels
    // end 4 points before the end button, so a long name does not run under it. The constraints
    // are only appended; build activates them.
    constraints.insert(constraints.end(),
                       {picture.top.constraintEqualTo(bar.top, 8), picture.left.constraintEqualTo(bar.left, 8),
                        picture.height.constraintEqualToConstant(38), picture.width.constraintEqualTo(picture.height),
                        end.centerY.constraintEqualTo(picture.centerY), end.right.constraintEqualTo(bar.right, -8),
                        end.height.constraintEqualToConstant(32), end.width.constraintEqualToConstant(64),
                        name.top.constraintEqualTo(picture.top), line.bottom.constraintEqualTo(picture.bottom),
                        name.bottom.constraintEqualTo(line.top), name.height.constraintEqualTo(line.height),
                        name.left.constraintEqualTo(picture.right, 8), line.left.constraintEqualTo(picture.right, 8),
                        name.right.constraintEqualTo(end.left, -4), line.right.constraintEqualTo(end.left, -4)});
    topIconEndButton->addTarget(self, &FaceTimeSceneViewController::endCall, ui::ControlEventTouchUpInside, "endCall:");
    topIconMessageButton->addTarget(self, &FaceTimeSceneViewController::close, ui::ControlEventTouchUpInside, "close:");
}

}  // namespace velkaro
