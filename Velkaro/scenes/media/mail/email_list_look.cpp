/*
 * Works out once, from the look and the device, the values by which the inbox is built, so the
 * controller reads fields instead of comparing looks. forDevice condenses the device into three
 * flags, and forLook combines them with the look. Fields it does not assign keep the defaults of
 * the struct, which are those of the older looks.
 */
#include "Velkaro/scenes/media/mail/email_list_look.h"

#include "Velkaro/cues/device_family.h"

namespace velkaro {

EmailListMetrics EmailListMetrics::forDevice(const ui::Device& device) {
    const DeviceFamily family(device.profile());
    EmailListMetrics metrics;
    metrics.homeButtonPhone = family.isIphoneLegacy();
    metrics.isIphoneX = family.isIphoneX();
    metrics.runsGlassSystem = device.isSystemVersionAtLeast(26);
    return metrics;
}

EmailListLook EmailListLook::forLook(Appearance look, const Metrics& metrics, const EmailListCue::Settings&) {
    EmailListLook rows;
    const bool newest = lookAtLeast(look, Appearance::os26);
    // Covers os17 up to, but not including, os26, so os18 gets the os17 back picture and insets
    // together with its own right-hand buttons.
    const bool os17Family = lookAtLeast(look, Appearance::os17) && !newest;
    rows.rightButtons = byLook<RightButtons>(
        look, {{Appearance::os9, RightButtons::edit}, {Appearance::os18, RightButtons::pictures}, {Appearance::os26, RightButtons::symbols}});
    rows.chevronBack = newest;
    rows.backPicture = os17Family ? QStringLiteral("messages_navigation_back_os17") : QStringLiteral("messages_navigation_back");
    rows.backLeftConstant = os17Family ? -6 : -8;
    if (os17Family) {
        rows.backTitleInsets = ui::EdgeInsets{0, -18, 0, -6};
        rows.backPictureRightPadding = 10;
    } else if (!newest && metrics.isIphoneX) {
        rows.backTitleInsets = ui::EdgeInsets{0, 6, 0, -6};
    }
    rows.separatorLeftInset = newest ? 34 : 26;
    rows.separatorRightInset = newest ? 20 : 0;
    rows.classicToolbar = !newest;
    rows.navigationToolbar = newest;
    // Needs both the look and the system: an os26 look on an older system gets neither the
    // subtitle nor the classic toolbar.
    rows.subtitle = newest && metrics.runsGlassSystem;
    if (!newest) {
        ui::ParagraphStyle title;
        title.alignment = ui::TextAlignment::Justified;
        title.firstLineHeadIndent = 8;
        title.lineBreakMode = ui::LineBreakMode::ByTruncatingTail;
        rows.largeTitleParagraph = title;
    }
    rows.searchMicrophone = newest ? QStringLiteral("microphone") : QStringLiteral("microphone.fill");
    rows.searchEveryLayout = newest;
    rows.rowHeight = newest ? 104 : 100;
    // For older looks these optionals stay empty, which tells cellForRow to leave the cell's own
    // spacing and font alone.
    if (newest) {
        rows.rowLeftSpace = 34;
        rows.rowTopSpace = 10;
        rows.rowDateFontSize = 15;
        rows.rowGrey = ui::Color(142 / 255.0, 141 / 255.0, 147 / 255.0);
    }
    rows.navigationTop = metrics.homeButtonPhone ? 20 : 0;
    return rows;
}

}  // namespace velkaro
