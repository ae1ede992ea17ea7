#pragma once

#include "Velkaro/cues/player_look.h"
#include "Velkaro/engine/chrome_overlays.h"
#include "platform/ui/values/font.h"

#include <QString>

namespace velkaro {

// What the looks of the incoming-call pop-up differ in as values; the body the look picks draws it.
struct CallPopupStyle {
    // The dark blurred card that slides down, or the banner the island opens into.
    enum class Body { card, island };

    Body body = Body::card;
    double nameFontSize = 0;
    ui::FontWeight nameFontWeight = ui::FontWeight::Semibold;
    double sourceFontSize = 0;
    ui::FontWeight sourceFontWeight = ui::FontWeight::Regular;
    // The caller's initials when "BubbleProfilePic" gives no picture; otherwise no picture.
    bool initialsWithoutPicture = false;
    // The call button morphs into the next screen's "CallButton".
    bool callButtonIsShared = false;
    // Answering a pop-up that moves on when answered ends the call at once instead of starting it inside.
    bool answerEndsCall = false;
    // The volume button once a call runs inside the pop-up.
    QString inCallVolumePicture;

    // The style of the look; the island's font sizes follow "Name Font Size" and "Source Font Size".
    static CallPopupStyle forLook(Appearance look, const OverlaySettings& settings);

    ui::Font nameFont() const { return ui::Font::systemFont(nameFontSize, nameFontWeight); }
    ui::Font sourceFont() const { return ui::Font::systemFont(sourceFontSize, sourceFontWeight); }
};

}  // namespace velkaro
