#pragma once

#include "Velkaro/cues/player_look.h"

#include <QString>

#include <optional>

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
    // Up to os16 the sub icons fold away to the left behind a chevron, the field taking their room.
    bool subIconsCollapse = false;
    // From os26 the open panel lies under the keyboard, which moves down off it; before, it covers the keys.
    bool keyboardMovesOffPanel = false;
    // os16 to os18: the app strip and the sub icon show the open panel in their "_on" pictures.
    bool panelOnPictures = false;
    // Only os16's sub icon has an "_on" picture; os17 and os18 keep theirs.
    bool panelOnSubIcon = false;
    // Before os26 the app strip shows a search bar while the keyboard is on its emoji page; from os26 the
    // emoji page lies on the clear sheet instead.
    bool emojiSearchBar = true;
    // From os17 a camera or voice message's first press opens the attachment menu; the next goes on.
    bool attachmentMenuGate = false;

    // The os16 sub icon while the panel is open, and its closed picture.
    static inline const QString subIconOnPictureName = QStringLiteral("messages_sub_icon_os15_on");
    static inline const QString subIconPictureName = QStringLiteral("messages_sub_icon_os15");
    // Where the sub icon stands when folded away, and the field's left edge with it.
    static constexpr double expandedSubIconLeft = 15;
    static constexpr double collapsedSubIconLeft = -47;
    static constexpr double collapsedSubIconShift = expandedSubIconLeft - collapsedSubIconLeft;
    static constexpr double expandButtonWidth = 26, expandButtonHeight = 22;
    // The os27 bar's side margins with the keyboard in and out, and where its field rests without
    // keyboard and app strip: above the screen's bottom edge rather than the safe area's.
    static constexpr double keyboardShownSideMargin = 20;
    static constexpr double keyboardHiddenSideMargin = 28;
    static constexpr double restingFieldBottom = 28;
    static constexpr double keyboardShownSubIconMargin = 12;
    static constexpr double keyboardHiddenSubIconMargin = 20;

    static MessagesInputLook forLook(Appearance look);
    // The chevron that unfolds the sub icons.
    static QString expandPictureName(Appearance look, bool dark);
    // The os27 family on a phone moves the bar's sides with the keyboard; none elsewhere.
    static std::optional<double> sideMargin(Appearance look, bool keyboardVisible);
    // Elsewhere from os26 the sub icon alone moves in with the keyboard; none before os26.
    static std::optional<double> subIconMargin(Appearance look, bool keyboardVisible);
    // Notched phones lay the screen out once more after the keyboard moves.
    static bool animatesContentLayout();
    // The app strip's picture while the panel is open (os16 to os18).
    static QString appStripOnPictureName(Appearance look, const QString& languageSuffix, bool dark);
    // The app strip's picture: from os16 per phone kind and language, one picture before.
    static QString appStripPictureName(Appearance look, const QString& languageSuffix);
    // The newer shot preview needs the look and a system of 26 or later; else the older one shows.
    static bool usesNewerCameraPreview(Appearance look);
    // The newer preview's glass send button needs a running system of 26 or later.
    static bool hasGlassSendButton();
    // The sheet under the keys: the os27 phone's plate; from os26 elsewhere glass on a running system of
    // 26, frosted glass on 27, an effect view without effect below 26; none before os26.
    enum class KeyboardPanel { none, plate, glass, frostedGlass, plain };
    static KeyboardPanel keyboardPanel(Appearance look);
    // The os27 family on a phone: the send button stands for the audio button while nothing is typed.
    static bool usesAudioMessageButton(Appearance look);
};

}  // namespace velkaro
