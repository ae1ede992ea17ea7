/*
 * Works out the numbers and pictures the browser screen is laid out with, in two steps. First
 * forDevice turns the device into metrics, then forLook combines those metrics with the look and
 * the cue's settings. Both start from the defaults in the struct and overwrite only what differs.
 */
#include "Velkaro/scenes/media/web/scrolling_web_page_look.h"

#include "Velkaro/cues/device_family.h"

namespace velkaro {

// A device that matches neither branch keeps the defaults: a bar of 64, a toolbar of 44, a title
// offset of -13 and an inset of 64.
ScrollingWebPageMetrics ScrollingWebPageMetrics::forDevice(const ui::Device& device) {
    const DeviceFamily family(device.profile());
    ScrollingWebPageMetrics metrics;
    metrics.isPad = family.isIPad();
    metrics.landscape = device.screenSize().width > device.screenSize().height;
    // The bar here is measured from the screen's top edge, so its 120 or 96 points include the
    // status bar's area, while the inset of 64 or 44 doesn't.
    if (family.isIphoneX()) {
        metrics.topBarFromScreenTop = true;
        metrics.topBarHeight = family.hasDynamicIsland() ? 120 : 96;
        metrics.bottomBarHeight = 50;
        metrics.titleLabelBottomMinConstant = -16;
        metrics.contentInsetTop = family.hasDynamicIsland() ? 64 : 44;
    } else if (device.screenSize().height == 480) {
        metrics.titleLabelBottomMinConstant = -10;
    }
    return metrics;
}

ScrollingWebPageLook ScrollingWebPageLook::forLook(Appearance look, const Metrics& metrics,
                                                   const ScrollingPageCue::Settings& settings) {
    ScrollingWebPageLook rows;
    rows.lockIcon = byLook<QString>(look, {{Appearance::os9, "icon_lock_web"}, {Appearance::os16, "icon_web_lock_os16"}});
    rows.tabButton = byLook<QString>(look, {{Appearance::os9, "WebViewTabButton_os13"}, {Appearance::os14, "WebViewTabButton_os14"}});
    rows.reloadIcon = byLook<AddressIcon>(look, {{Appearance::os9, {"icon_web_reload_os13"}},
                                                 {Appearance::os14, {"icon_web_reload_os16", true, 0, 8}}});
    // The fallback copies reloadIcon, so that has to be filled in first. An unset choice is not
    // equal to mic and also ends up with the reload arrow.
    rows.rightIcon = settings.rightIconType.choice<PageRightIcon>() == PageRightIcon::mic
                         ? AddressIcon{"icon_web_mic_os18", true, 0, 4}
                         : rows.reloadIcon;
    // Unset, or any value other than the two below, leaves leftIcon at its default, the unscaled
    // list icon.
    const std::optional<PageLeftIcon> left = settings.leftIconType.choice<PageLeftIcon>();
    if (left == PageLeftIcon::reader) {
        rows.leftIcon = byLook<AddressIcon>(look, {{Appearance::os9, {"icon_search_list", false}},
                                                   {Appearance::os16, {"icon_web_reader_os16", true, 8, 0}},
                                                   {Appearance::os18, {"icon_web_reader_os18", true, 8, 0}}});
    } else if (left == PageLeftIcon::text) {
        rows.leftIcon = byLook<AddressIcon>(look, {{Appearance::os9, {"icon_search_text", false}},
                                                   {Appearance::os16, {"icon_web_text_os16", true, 8, 0}}});
    }
    // 12 points in landscape and 24 otherwise; expandBars hands this to the bars at each step.
    rows.collapseDistance = metrics.landscape ? landscapeCollapse : portraitCollapse;
    return rows;
}

}  // namespace velkaro
