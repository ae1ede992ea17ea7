/*
 * Turns the system look, the device and the cue's settings into plain values that the feed screens
 * and post cells read: image names, sizes and flags. Nothing here touches views. The newest look
 * is tested before the legacy setting, so on that look the setting can't bring back the old bar
 * icons. A value that a branch doesn't set keeps the default from its declaration, so changing a
 * default also changes those branches.
 */
#include "Velkaro/scenes/social/instagram/instagram_feed_look.h"

#include "Velkaro/cues/device_family.h"

namespace velkaro {

namespace {

// The order of names is the order of the tabs. An empty suffix gives the plain names, and "_v2"
// gives "instagram_tab_home_selected_v2" and so on.
QStringList tabImagesWith(const QString& suffix) {
    QStringList names;
    for (const char* name : {"instagram_tab_home_selected", "instagram_tab_search", "instagram_tab_add",
                             "instagram_tab_favorite", "instagram_tab_user"}) {
        names << QString::fromLatin1(name) + suffix;
    }
    return names;
}

}  // namespace

InstagramFeedMetrics InstagramFeedMetrics::forDevice(const ui::Device& device) {
    const DeviceFamily family(device.profile());
    // The dynamic island is tested first and wins if both tests hold. The minimum is derived from
    // the open height, so the header shrinks by the same distance on each device.
    const double open = family.hasDynamicIsland() ? 104 : family.isIphoneX() ? 84 : 64;
    return {.maxHeaderHeight = open, .minHeaderHeight = open - collapse};
}

// The flag changes only the unliked heart, the profile picture's side and the caption inset; the
// other images are the same either way.
InstagramPostCellLook InstagramPostCellLook::forNewestLook(bool v2) {
    return {.heart = QStringLiteral("instagram_icon_favorite_v2"),
            .comment = QStringLiteral("instagram_icon_message_v2"),
            .share = QStringLiteral("instagram_tab_send_os26"),
            .bookmark = QStringLiteral("instagram_icon_bookmark_v2"),
            .locationArrow = QStringLiteral("instagram_icon_disclosure"),
            .unlikedHeart = v2 ? QStringLiteral("instagram_icon_favorite_v2") : QStringLiteral("instagram_icon_favorite"),
            .likedHeart = QStringLiteral("instagram_icon_favorite_on"),
            .profileSide = v2 ? 32.0 : 50.0,
            .captionBottomInset = v2 ? 7.0 : 8.0};
}

bool InstagramFeedLook::usesNewestScreen(Appearance look) { return lookAtLeast(look, Appearance::os26); }

InstagramFeedLook InstagramFeedLook::forLook(Appearance system, const Metrics&, const InstagramCue::Settings& settings) {
    InstagramFeedLook look;
    // A setting that was not given counts as off.
    const bool legacy = settings.legacyMode.onIfSet().value_or(false);
    if (usesNewestScreen(system)) {
        // "Legacy Mode" reaches only the posts here: the bar always shows the newest icons.
        look.v2 = !legacy;
        look.leftImage = QStringLiteral("instagram_icon_bar_left_os26");
        look.centerImage = QStringLiteral("instagram_icon_logo_v2");
        look.rightImage = QStringLiteral("instagram_icon_bar_right_os26");
        // Still filled on the newest look, because the tab bar stays under the bottom bar there.
        // The bottom bar has its own list, in another order and with the send icon in place of the
        // add one.
        look.tabImages = tabImagesWith(QStringLiteral("_v2"));
        look.logoOnLeft = false;
        look.bottomBarImages = {QStringLiteral("instagram_tab_home_selected_v2"), QStringLiteral("instagram_tab_favorite_v2"),
                                QStringLiteral("instagram_tab_send_os26"), QStringLiteral("instagram_tab_search_v2"),
                                QStringLiteral("instagram_tab_user_v2")};
    } else if (legacy) {
        look.v2 = false;
        look.leftImage = QStringLiteral("instagram_icon_camera");
        look.centerImage = QStringLiteral("instagram_icon_logo");
        look.rightImage = QStringLiteral("instagram_icon_send");
        look.rightBarBottomOffset = -8;
        look.tabImages = tabImagesWith({});
        look.logoOnLeft = false;
        look.colorsBars = false;
    } else {
        // The logo takes the left slot here, so no centre image is set.
        look.leftImage = QStringLiteral("instagram_icon_logo_v2");
        look.rightImage = QStringLiteral("instagram_icon_bar_right");
        look.tabImages = tabImagesWith(QStringLiteral("_v2"));
    }
    return look;
}

}  // namespace velkaro
