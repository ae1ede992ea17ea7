#pragma once

#include "Velkaro/cues/player_look.h"
#include "platform/ui/images/image.h"

#include <QString>

#include <array>
#include <optional>

namespace velkaro {

class Language;

// The six places of the call screen's button grid.
enum class GridPosition { topLeft, topCenter, topRight, bottomLeft, bottomCenter, bottomRight };

// The first of two outlets before os17, the second from os17 on: the call screens' grids place their
// roles by it.
template <class Outlet>
const Outlet& outletForAppearance(Appearance look, const Outlet& beforeOS17, const Outlet& fromOS17) {
    return lookAtLeast(look, Appearance::os17) ? fromOS17 : beforeOS17;
}

// What each grid place does in a look: from os17 on the audio button moves to the top left, mute to
// the top right, FaceTime to the top centre and the keypad to the bottom right; the bottom centre
// gives way to the end button.
struct CallGridRoles {
    GridPosition mute, keypad, speaker, addCall, faceTime, contacts;
    // The end button stands at the bottom centre and its caption is that place's.
    bool endInGrid;

    static CallGridRoles forLook(Appearance look);
};

// The pictures of the grid's roles in a look that draws its own.
struct CallGridIcons {
    QString mute, keypad, speaker, addCall, faceTime, contacts;
};

// The captions, sizes and pictures of the call-in-progress controls in a look.
struct CallControlsStyle {
    QString mute, keypad, speaker, addCall, faceTime;
    // None where the look has no such caption.
    std::optional<QString> contacts, end;
    QString hideKeypad;
    double gridButtonSide;
    double gridButtonHeight;
    // The mouse look's icons: its buttons keep them, with none of the later looks' rendered icons,
    // templates or plates.
    std::optional<CallGridIcons> ownGridIcons;
    double buttonSetCenterY;
    double buttonSetHeight;
    double callButtonWidth;
    double callButtonBottomSpace;
    double keypadButtonSide;
    double nameStackTop;
    // The caption font is the "Button Font Size" plus this.
    double buttonFontExtra;
    // None keeps the button's own picture.
    std::optional<QString> endButtonImage;

    static CallControlsStyle forLook(Appearance look, const Language& language, bool largePhone);
};

// The grid's side margin for a view as wide as width less its safe-area insets.
double callButtonSetSideMargin(Appearance look, double width);

// The icon widened to a square, then by margin on every side, in transparent space.
ui::Image paddedCallIcon(const ui::Image& icon, double margin);
// A look whose buttons are pictures of a glyph on its own disc: the glyph given laid on that disc, in the
// disc's own colour and size.
ui::Image callIconOnOwnPlate(const ui::Image& plate, const ui::Image& glyph);

// "%02d:%02d" of whole minutes and seconds; minutes are not capped at 99.
QString callTimeText(qint64 seconds);

}  // namespace velkaro
