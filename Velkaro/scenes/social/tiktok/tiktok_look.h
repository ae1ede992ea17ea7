#pragma once

#include "Velkaro/cues/player_look.h"
#include "Velkaro/cues/tiktok_cue.h"
#include "Velkaro/scenes/kit/screen_metrics.h"
#include "platform/ui/values/color.h"

#include <QString>

#include <optional>

namespace velkaro {

// Where the title picture sits over the feed.
enum class TiktokTitlePlacement {
    // Centred, its bottom above the tab bar.
    aboveTabBar,
    // Centred, its top below the screen's top.
    topCentre,
    // At the right, its top below the screen's top.
    topRight,
};

// What a video page of the feed draws in one look: the original images, or the official ones before
// and from os18.
struct TiktokPageLook {
    QString favoriteIcon, messageIcon, shareIcon, bookmarkIcon;
    QString profileBackground, profileOverlay, discBackground, songIcon;
    // The share counter's fixed text; empty where the row's count shows.
    QString shareText;
    double counterFontSize = 12;
    // Counter icons keep their own size without one.
    std::optional<double> counterIconSize;
    // The avatar's ring keeps its picture's size without one.
    std::optional<double> profileBackgroundSize;
    double avatarSize = 52;
    double avatarCornerRadius = 0;
    ui::Color avatarBackground = ui::Color::clear();
    // The disc's artwork, clipped and on grey; none in the original look, which leaves the disc empty.
    std::optional<double> artworkSize;
    QString namePrefix;
    double nameFontSize = 17;
    // The song line at the bottom left, under the caption.
    bool showsSongLine = false;
    bool showsBookmark = false;
    // The dark panel behind the side column.
    bool showsIconPanel = false;
    // An empty song name hides the music note, and a row without artwork the disc.
    bool hidesEmptySong = false;
    double sideColumnBottom = 120;
    double sideColumnRight = 8;
};

struct TiktokLook {
    static constexpr double tabBarHeight = 44;
    static constexpr double titleInset = 20;
    static constexpr double titleTop = 64;

    QString tabPicture, titlePicture;
    TiktokTitlePlacement titlePlacement = TiktokTitlePlacement::aboveTabBar;
    TiktokPageLook page;

    static TiktokLook forLook(Appearance look, const ScreenMetrics& metrics, const TiktokCue::Settings& settings);
};

}  // namespace velkaro
