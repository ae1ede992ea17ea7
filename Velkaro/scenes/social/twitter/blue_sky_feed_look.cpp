/*
 * Names the pictures of the BlueSky feed, one fixed set that the feed's screen turns into images
 * on each step.
 */
#include "Velkaro/scenes/social/twitter/blue_sky_feed_look.h"

namespace velkaro {

// The parameters have no names because nothing here depends on them; the device counts only in
// barHeight() and minimumHeight().
BlueSkyFeedLook BlueSkyFeedLook::forLook(Appearance, const Metrics&, const BlueSkyFeedCue::Settings&) {
    return {.menuIcon = QStringLiteral("icon_bluesky_menu"),
            .compose = QStringLiteral("icon_bluesky_feed_tweet"),
            .logo = QStringLiteral("icon_bluesky_top_center"),
            .rightIcon = QStringLiteral("icon_bluesky_feed_top_favorite"),
            .bottomTabs = {QStringLiteral("bluesky_tab_1"), QStringLiteral("bluesky_tab_2"), QStringLiteral("bluesky_tab_3"),
                           QStringLiteral("bluesky_tab_4"), QStringLiteral("bluesky_tab_5")},
            .topTabs = {QStringLiteral("bluesky_top_tab_1"), QStringLiteral("bluesky_top_tab_2"),
                        QStringLiteral("bluesky_top_tab_3")}};
}

}  // namespace velkaro
