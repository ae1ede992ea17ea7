/*
 * Fills in the picture names of both looks at once and ignores its arguments. The choice is left
 * to artwork(useX), so the flag can change from step to step without the names being built anew.
 */
#include "Velkaro/scenes/social/twitter/twitter_feed_look.h"

namespace velkaro {

TwitterFeedLook TwitterFeedLook::forLook(Appearance, const Metrics&, const TwitterFeedCue::Settings&) {
    TwitterFeedLook look;
    look.x = {.compose = QStringLiteral("icon_twitter_feed_tweet_x"),
              .logo = QStringLiteral("icon_twitter_top_center_x"),
              .rightIcon = QStringLiteral("icon_twitter_feed_top_favorite_x"),
              .bottomTabs = {QStringLiteral("icon_twitter_tab_1_x"), QStringLiteral("icon_twitter_tab_2_x"),
                             QStringLiteral("icon_twitter_tab_3_x"), QStringLiteral("icon_twitter_tab_4_x"),
                             QStringLiteral("icon_twitter_tab_5_x"), QStringLiteral("icon_twitter_tab_6_x")},
              .topTabs = {QStringLiteral("icon_twitter_top_tab_1_x"), QStringLiteral("icon_twitter_top_tab_2_x")}};
    // The classic look has four bottom tabs against six, and its empty topTabs matches barHeight
    // and minimumHeight, which add topTabRowHeight only for X.
    look.classic = {.compose = QStringLiteral("icon_twitter_feed_tweet"),
                    .logo = QStringLiteral("icon_twitter_top_center"),
                    .rightIcon = QStringLiteral("icon_twitter_feed_top_favorite"),
                    .bottomTabs = {QStringLiteral("twitter_tab1"), QStringLiteral("twitter_tab2"),
                                   QStringLiteral("twitter_tab3"), QStringLiteral("twitter_tab4")},
                    .topTabs = {}};
    return look;
}

}  // namespace velkaro
