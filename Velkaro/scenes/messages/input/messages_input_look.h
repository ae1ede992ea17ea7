#pragma once

#include "Velkaro/cues/player_look.h"

#include <QString>

namespace velkaro {

// How the photo panel and the attachment strip differ from look to look.
struct MessagesInputLook {
    enum class PanelOpening { atOnce, afterPop };

    // From os16 a vertical grid with numbered badges; before, a strip under "Recent Photos" with the select icon.
    bool gridPanel = true;
    // os26 on: the grid inset in a rounded frame, the keyboard sliding away over it.
    bool insetGridPanel = false;
    double panelCornerRadius = 14;
    double grabberTop = 8;
    bool grabberUnderGrid = false;
    bool translucentGrabber = true;
    double cellCornerRadius = 0;
    // The first picture of a message opens the panel instead of attaching, after the plus icon's pop from os17.
    PanelOpening opening = PanelOpening::afterPop;
    double popDuration = 0.8;
    // The pop scales the plus icon before os26 and grows its disc from os26.
    bool popGrowsDisc = false;
    // Where the panel's bottom rests under the keyboard's while open.
    double openBottom = 0;
    QString deletePictureName = QStringLiteral("messages_attachment_delete");
    // From os26 the strip lies on the page with no ground of its own.
    bool clearStrip = false;
    // The mouse look shows a picture of a whole keyboard in the keyboard's place.
    bool keyboardPicture = false;

    static MessagesInputLook forLook(Appearance look);
    // The app strip's picture: from os16 per phone kind and language, one picture before.
    static QString appStripPictureName(Appearance look, const QString& languageSuffix);
    // The newer shot preview needs the look and a system of 26 or later; else the older one shows.
    static bool usesNewerCameraPreview(Appearance look);
    // The newer preview's glass send button needs a running system of 26 or later.
    static bool hasGlassSendButton();
};

}  // namespace velkaro
