#pragma once

#include "Velkaro/cues/player_look.h"
#include "Velkaro/cues/twitter_cues.h"
#include "Velkaro/scenes/social/twitter/social_feed_look.h"

#include <QString>
#include <QStringList>

namespace velkaro {

// The BlueSky feed has one look in every system look; the device sets the bar's heights. Its row of
// three top tabs is part of the full height but not of the minimum, so it fades away as the bar
// collapses.
struct BlueSkyFeedLook {
    using Metrics = SocialFeedMetrics;
    static constexpr double topTabRowHeight = 40;

    QString menuIcon, compose, logo, rightIcon;
    QStringList bottomTabs, topTabs;

    double barHeight(const Metrics& metrics) const { return metrics.barHeight + topTabRowHeight; }
    double minimumHeight(const Metrics& metrics) const { return metrics.minimumHeight; }

    static BlueSkyFeedLook forLook(Appearance look, const Metrics& metrics, const BlueSkyFeedCue::Settings& settings);
};

}  // namespace velkaro
