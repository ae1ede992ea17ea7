#pragma once

#include "Velkaro/cues/player_look.h"
#include "Velkaro/cues/screen_cues.h"
#include "platform/ui/values/device.h"

#include <QString>
#include <QStringList>

namespace velkaro {

// The news app's geometry on the imitated phone.
struct AppleNewsMetrics {
    double topBarHeight = 64;
    double bottomBarHeight = 44;
    // The page's top inset: a notched phone's top bar overlaps the picture's head.
    double contentInsetTop = 64;
    // A notched phone's top bar starts at the screen's top; an older phone's below the status bar.
    bool topBarFromScreenTop = false;
    bool isPad = false;
    bool landscape = false;

    static AppleNewsMetrics forDevice(const ui::Device& device);
};

// The news app before the os26 look: the top bar's icons by "Use Dark Header", the tabs, and the bars'
// collapse by orientation.
struct AppleNewsLook {
    using Metrics = AppleNewsMetrics;

    static constexpr double portraitCollapse = 24, landscapeCollapse = 12;

    // Whether "AppleNews" gets the newest screen in this look.
    static bool usesNewestScreen(Appearance look);

    // Back and like on the left, share and more on the right.
    QStringList leftIcons{"button_news_back", "button_news_like"};
    QStringList rightIcons{"button_news_share", "button_news_more"};
    bool darkHeader = false;
    double collapseDistance = portraitCollapse;


    static AppleNewsLook forLook(Appearance look, const Metrics& metrics, const ScrollingPageCue::Settings& settings);
};

}  // namespace velkaro
