/*
 * Turns a system look and the image setting into plain values that a video page and the feed's
 * title and tab picture are drawn from. TiktokLook::forLook first chooses between the original and
 * the official image set, then fills the page through one helper per set. Both helpers finish with
 * the rows the two sets share. Values that depend on the system come from byLook tables, where a
 * look between two rows takes the earlier one: os17 reads the os9 row, os27 the os18 row.
 */
#include "Velkaro/scenes/social/tiktok/tiktok_look.h"

namespace velkaro {

namespace {

using enum Appearance;

// What both page looks change from os18 on.
void applyCommonRows(TiktokPageLook& page, Appearance look) {
    page.counterIconSize = byLook<std::optional<double>>(look, {{os9, std::nullopt}, {os18, 32.0}});
    page.namePrefix = byLook<QString>(look, {{os9, QStringLiteral("@")}, {os18, QString()}});
}

// Fields not set here keep the defaults of TiktokPageLook. So showsSongLine stays false, which
// sends the page to its original layout, and the avatar keeps square corners with radius 0.
TiktokPageLook originalPage(Appearance look) {
    TiktokPageLook page;
    page.favoriteIcon = QStringLiteral("tiktok_favorite_original");
    page.messageIcon = QStringLiteral("tiktok_message_original");
    page.shareIcon = QStringLiteral("tiktok_share_original");
    page.profileOverlay = QStringLiteral("tiktok_profile_overlay_original");
    page.shareText = QStringLiteral("Share");
    page.counterFontSize = 12;
    page.avatarSize = 52;
    page.showsIconPanel = true;
    page.sideColumnBottom = 120;
    page.sideColumnRight = 8;
    applyCommonRows(page, look);
    return page;
}

TiktokPageLook officialPage(Appearance look) {
    TiktokPageLook page;
    page.favoriteIcon = QStringLiteral("tiktok_favorite_official");
    page.messageIcon = QStringLiteral("tiktok_message_official");
    page.shareIcon = QStringLiteral("tiktok_share_official");
    // Without an os9 row an earlier look gets the default value, and showsBookmark below has the
    // same single row, so the counter and its picture appear together.
    page.bookmarkIcon = byLook<QString>(look, {{os18, QStringLiteral("tiktok_bookmark_official_os18")}});
    page.profileBackground = QStringLiteral("tiktok_profile_bg_official");
    page.profileOverlay = QStringLiteral("tiktok_profile_overlay_official");
    page.discBackground = byLook<QString>(look, {{os9, QStringLiteral("tiktok_song_bg_official")}, {os18, QString()}});
    page.songIcon = QStringLiteral("tiktok_song_icon");
    page.counterFontSize = 14;
    page.profileBackgroundSize = byLook<std::optional<double>>(look, {{os9, std::nullopt}, {os18, 44.0}});
    page.avatarSize = byLook<double>(look, {{os9, 52}, {os18, 42}});
    // Half the avatar's size in both rows, 52 / 2 = 26 and 42 / 2 = 21, which makes the avatar a
    // circle. Change the two tables together.
    page.avatarCornerRadius = byLook<double>(look, {{os9, 26}, {os18, 21}});
    page.avatarBackground = ui::Color(1, 1, 0, 1);
    page.artworkSize = byLook<double>(look, {{os9, 34}, {os18, 44}});
    page.nameFontSize = byLook<double>(look, {{os9, 17}, {os18, 18}});
    page.showsSongLine = true;
    page.showsBookmark = byLook<bool>(look, {{os18, true}});
    page.hidesEmptySong = byLook<bool>(look, {{os18, true}});
    page.sideColumnBottom = 32;
    page.sideColumnRight = 10;
    applyCommonRows(page, look);
    return page;
}

}  // namespace

TiktokLook TiktokLook::forLook(Appearance look, const ScreenMetrics&, const TiktokCue::Settings& settings) {
    TiktokLook tiktok;
    // The original set has the same title, tab picture and placement in every look; the look still
    // reaches its page through the shared rows.
    if (settings.useOriginalImages.on()) {
        tiktok.tabPicture = QStringLiteral("tiktok_tab_original");
        tiktok.titlePicture = QStringLiteral("tiktok_title_original");
        tiktok.titlePlacement = TiktokTitlePlacement::aboveTabBar;
        tiktok.page = originalPage(look);
        return tiktok;
    }
    tiktok.tabPicture = byLook<QString>(look, {{os9, QStringLiteral("tiktok_tab_official")},
                                               {os18, QStringLiteral("tiktok_tab_official_os18")}});
    tiktok.titlePicture = byLook<QString>(look, {{os9, QStringLiteral("tiktok_title_official")},
                                                 {os18, QStringLiteral("tiktok_title_official_os18")}});
    tiktok.titlePlacement =
        byLook<TiktokTitlePlacement>(look, {{os9, TiktokTitlePlacement::topCentre}, {os18, TiktokTitlePlacement::topRight}});
    tiktok.page = officialPage(look);
    return tiktok;
}

}  // namespace velkaro
