#pragma once

#include "Velkaro/cues/player_look.h"
#include "Velkaro/cues/twitter_cues.h"
#include "Velkaro/scenes/social/twitter/social_feed_look.h"

#include <QString>
#include <QStringList>

namespace velkaro {

// The artwork of one of the Twitter feed's two looks.
struct TwitterFeedArtwork {
    QString compose, logo, rightIcon;
    QStringList bottomTabs;
    // Empty where the look has no row of top tabs.
    QStringList topTabs;
};

// The Twitter feed is drawn alike in every system look; only "Use X" picks between its own X and
// classic looks, and the device sets the bar's heights.
struct TwitterFeedLook {
    using Metrics = SocialFeedMetrics;
    // The X look's row of top tabs under the icon row, added to the bar's height and its minimum.
    static constexpr double topTabRowHeight = 40;
    static inline const QString avatarDot = QStringLiteral("icon_twitter_feed_dot");

    TwitterFeedArtwork x, classic;

    const TwitterFeedArtwork& artwork(bool useX) const { return useX ? x : classic; }
    double barHeight(const Metrics& metrics, bool useX) const { return metrics.barHeight + (useX ? topTabRowHeight : 0); }
    double minimumHeight(const Metrics& metrics, bool useX) const {
        return metrics.minimumHeight + (useX ? topTabRowHeight : 0);
    }

    static TwitterFeedLook forLook(Appearance look, const Metrics& metrics, const TwitterFeedCue::Settings& settings);
};

}  // namespace velkaro
