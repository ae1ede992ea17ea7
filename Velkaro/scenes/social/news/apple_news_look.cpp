/*
 * Derives bar sizes and insets from the device, and the icon names and collapse distance from the
 * settings and the orientation.
 */
#include "Velkaro/scenes/social/news/apple_news_look.h"

#include "Velkaro/cues/device_family.h"

namespace velkaro {

AppleNewsMetrics AppleNewsMetrics::forDevice(const ui::Device& device) {
    const DeviceFamily family(device.profile());
    AppleNewsMetrics metrics;
    metrics.isPad = family.isIPad();
    // A square screen counts as portrait.
    metrics.landscape = device.screenSize().width > device.screenSize().height;
    // Other devices keep the defaults of AppleNewsMetrics for these three values.
    if (family.isIphoneX()) {
        metrics.topBarFromScreenTop = true;
        metrics.topBarHeight = 96;
        metrics.bottomBarHeight = 50;
    }
    // The fixed inset is independent of the bar's height: an iPhone X has a bar of 96 but an inset
    // of 36.
    metrics.contentInsetTop = family.isIphoneX() || family.hasDynamicIsland() ? 36 : metrics.topBarHeight;
    return metrics;
}

bool AppleNewsLook::usesNewestScreen(Appearance look) { return lookAtLeast(look, Appearance::os26); }

AppleNewsLook AppleNewsLook::forLook(Appearance, const Metrics& metrics, const ScrollingPageCue::Settings& settings) {
    AppleNewsLook rows;
    rows.darkHeader = settings.useDarkHeader.on();
    if (rows.darkHeader) {
        // rows is new on each call, so the suffix is added once and never piles up.
        for (QString& icon : rows.leftIcons) icon += QStringLiteral("_dark");
        for (QString& icon : rows.rightIcons) icon += QStringLiteral("_dark");
    }
    rows.collapseDistance = metrics.landscape ? landscapeCollapse : portraitCollapse;
    return rows;
}

}  // namespace velkaro
