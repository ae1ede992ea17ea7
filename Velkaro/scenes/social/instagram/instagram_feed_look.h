#pragma once

#include "Velkaro/cues/instagram_cue.h"
#include "Velkaro/cues/player_look.h"
#include "platform/ui/values/device.h"

#include <QString>
#include <QStringList>

namespace velkaro {

// The Instagram feed's top bar on the imitated phone: open, and collapsed 40 points shorter.
struct InstagramFeedMetrics {
    static constexpr double collapse = 40;
    static constexpr double barRowHeight = 44;
    double maxHeaderHeight = 64;
    double minHeaderHeight = 64 - collapse;
    // The imitated status bar above the bar's row of images.
    double statusBarHeight() const { return maxHeaderHeight - barRowHeight; }

    static InstagramFeedMetrics forDevice(const ui::Device& device);
};

// The newest look's post rows, by the row's icon set: their icons, calibrated, and the heart the like
// state shows as it is.
struct InstagramPostCellLook {
    QString heart, comment, share, bookmark, locationArrow;
    QString unlikedHeart, likedHeart;
    // The author's round picture and the room under the caption; the older set ("Legacy Mode") is larger.
    double profileSide = 32;
    double captionBottomInset = 7;

    static InstagramPostCellLook forNewestLook(bool v2);
};

// The feed's pictures: the classic icon set ("Legacy Mode") or the newer "_v2" one, whose logo sits at
// the left over bars of the calibration colour.
struct InstagramFeedLook {
    using Metrics = InstagramFeedMetrics;
    static constexpr double tabImageInset = 4;
    static constexpr double profileIconSize = 32;

    bool v2 = true;
    QString leftImage, centerImage, rightImage;
    double rightBarBottomOffset = -18;
    // Home, search, add, activity and profile, in the tab bar's order.
    QStringList tabImages;
    // The logo is hidden on the left image in the newer set, on the centre one in the classic set.
    bool logoOnLeft = true;
    // Whether the bars take the calibration colour.
    bool colorsBars = true;
    // The newest look's white bottom bar: its five icons, shown as they are, over a clear tab bar.
    QStringList bottomBarImages;

    // From the newest look on the feed is its own screen, with the white bottom bar.
    static bool usesNewestScreen(Appearance look);
    static InstagramFeedLook forLook(Appearance look, const Metrics& metrics, const InstagramCue::Settings& settings);
};

}  // namespace velkaro
