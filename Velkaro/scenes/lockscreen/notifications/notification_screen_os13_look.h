#pragma once

#include "Velkaro/cues/notification_cues.h"
#include "Velkaro/cues/player_look.h"

#include <QString>

namespace velkaro {

// The OS13 notification screen's numbers by look and device: it serves os9 to os15 (and the mouse look's
// rows). Which row a record takes, what its title and sender lines show, and how the list sits over the
// lock screen.
struct NotificationScreenOS13Look {
    struct Metrics {
        bool isIphoneX = false;
        bool isNewIPad = false;
        // The clock's highest top: on an island phone low enough for the padlock above it to clear the island.
        double clockTopMinimum = 60;
        static Metrics forDevice();
    };
    // The padlock over the clock is this high and stands (810 − the view's height) ÷ 12 points above it.
    static constexpr double padlockHeight = 38;
    static double padlockRise(double viewHeight) { return (810 - viewHeight) / 12; }

    // The rows' prototypes: os9's plain row, os10's swipe-away row, os11's buttons, os15's and the mouse look's.
    enum class Rows { basic, os10, os11, os15, mouse };
    // What the title line shows; os9 leaves the sender line alone.
    enum class Title { senderOnly, appNameOverSender, senderOverSender };

    Rows rows = Rows::os11;
    Title title = Title::appNameOverSender;
    // os9 draws translucent bars for the icons and no hint line; the list stops 90 points above the bottom.
    bool plainBars = false;
    double listBottomSpace = 0, listBottomInset = 50;
    // Title and sender fonts: semibold title at the sender size, or regular at the app-name size.
    bool titleSemibold = false, titleLight = false, senderSemibold = true, keepsOwnFaces = false;
    // The title strip and the hint line of the os10 rows.
    bool showsTitleStrip = false;
    double attachmentCornerRadius = 2;
    // Rows reaching the shortcut buttons fade them; rows reaching the hint or the bar fade those.
    bool fadesButtonsUnderList = false, fadesHintUnderList = true;
    // The header over the first row: the clock's room, or with clockAboveRoom the room above the clock.
    double headerShare = 0.3, headerExtra = 0, headerFixed = -1;
    bool clockAboveRoom = false;
    double clockTopMinimum = 60;
    // os9's shimmering "slide to unlock" over the bottom.
    bool showsSlideText = false;
    // os9's line over the list follows whether the list had rows as a record came; other looks keep it hidden.
    bool headerLineFollowsList = false;

    QString reuseIdentifier(bool hasSender, bool dark) const;
    // 20 points when asked to remove the room over a blank clock and date on a home-button phone.
    double headerHeight(double viewHeight, bool removeSpaceOverBlank) const;

    static NotificationScreenOS13Look forLook(Appearance look, const Metrics& metrics);
    // The classic screen's rows and lock screen, reached by the "Special" cue: no os15 rows, the app name
    // over the sender from os10 on, the clock at a fifth of the height with the list under it.
    static NotificationScreenOS13Look forClassicLook(Appearance look, const Metrics& metrics);
    // The classic screen's picture for an icon type other than Custom (none: one the row does not know).
    static QString classicIconPicture(Appearance look, std::optional<NotificationIconType> iconType);
};

}  // namespace velkaro
