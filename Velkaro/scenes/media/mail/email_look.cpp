/*
 * Works out the figures an email page is drawn with from the appearance, the device and the page's
 * measures. forDevice gathers the device's traits, and forLook turns them and the look into sizes,
 * colours and switches.
 */
#include "Velkaro/scenes/media/mail/email_look.h"

#include "Velkaro/cues/device_family.h"

#include <algorithm>

namespace velkaro {

EmailMetrics EmailMetrics::forDevice(const ui::Device& device) {
    const DeviceFamily family(device.profile());
    EmailMetrics metrics;
    metrics.isPad = family.isIPad();
    metrics.isNewPad = family.isNewIPad();
    metrics.isIphoneX = family.isIphoneX();
    metrics.runsGlassSystem = device.isSystemVersionAtLeast(26);
    metrics.screenWidth = device.screenSize().width;
    // One physical pixel in points, such as 1/3 at scale 3; a scale of zero falls back to 1 rather
    // than dividing by it.
    metrics.hairline = device.scale() > 0 ? 1.0 / device.scale() : 1.0;
    return metrics;
}

CenterTitlePlacement CenterTitlePlacement::forTitleBottom(double b) {
    // Written as a negation so that NaN also gets the default placement.
    if (!(b < 0)) return {};
    // alpha grows from 0 to 1 as b falls from 0 to minus fadeDistance, and stays at 1 beyond.
    // Halfway, alpha is 0.5 and the last value is half of fadeDrop.
    const double alpha = std::min(1.0, -b / EmailLook::fadeDistance);
    return {false, alpha, EmailLook::fadeDrop * (1 - alpha)};
}

double EmailLook::padColumnWidth(double pageWidth) {
    return std::max(0.0, std::min(padColumnMaximum, pageWidth - 2 * padColumnMargin));
}

std::optional<ForceOrientation> EmailLook::forcedOrientation(std::optional<ForceOrientation> chosen) const {
    // Nothing is forced outside pad26; there, a choice other than none or portrait becomes
    // landscapeLeft.
    if (layout != EmailLayout::pad26 || !chosen || *chosen == ForceOrientation::none) return std::nullopt;
    return *chosen == ForceOrientation::portrait ? ForceOrientation::portrait : ForceOrientation::landscapeLeft;
}

EmailLook EmailLook::forLook(Appearance look, const Metrics& metrics, const EmailCue::Settings&) {
    EmailLook rows;
    const bool newest = lookAtLeast(look, Appearance::os26);
    rows.layout = !newest ? EmailLayout::classic : metrics.isPad ? EmailLayout::pad26 : EmailLayout::phone26;
    rows.titleWeight = byLook<ui::FontWeight>(look, {{Appearance::os9, ui::FontWeight::Semibold}, {Appearance::os27, ui::FontWeight::Bold}});
    rows.separatorThickness = byLook<double>(look, {{Appearance::os9, metrics.hairline}, {Appearance::os27, 1.0}});
    rows.separatorColor = byLook<ui::Color>(
        look, {{Appearance::os9, ui::Color::white(2 / 3.0)},
               {Appearance::os26, ui::Color::white(0.8)},
               {Appearance::os27, ui::Color(0.9058823529411765, 0.9058823529411765, 0.9098039215686274)}});
    rows.userIconSide = newest ? 42 : 36;
    rows.centerTitleFontSize = newest ? 18 : 14;
    rows.summarizeIcon = byLook<QString>(look, {{Appearance::os26, "icon_email_summarize_os26"}, {Appearance::os27, "icon_email_summarize_os27"}});
    rows.padToolbarTop = metrics.isNewPad ? 31 : 28;
    rows.padSearchBlur = !metrics.runsGlassSystem;
    rows.showsNavigationToolbar = rows.layout == EmailLayout::phone26;
    rows.badgeBackButton = newest;
    // The look alone is not enough: the phone26 layout on a system before 26 has no glass bar.
    rows.glassBar = rows.layout == EmailLayout::phone26 && metrics.runsGlassSystem;
    rows.backTitleInset = metrics.isIphoneX;
    return rows;
}

}  // namespace velkaro
