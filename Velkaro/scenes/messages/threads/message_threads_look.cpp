/*
 * Turns a look into the values the thread list is laid out with. The device is first reduced to
 * metrics, which forLook combines with the look, because some choices depend on the system version
 * as well. The row style needs only the look and the dark flag. Entries missing from a table fall
 * back to the nearest earlier look's.
 */
#include "Velkaro/scenes/messages/threads/message_threads_look.h"

#include "Velkaro/cues/device_family.h"

namespace velkaro {

namespace {

using enum Appearance;

const ui::Color darkSecondaryText(142 / 255.0, 141 / 255.0, 147 / 255.0);
const ui::Color lightGray = ui::Color::white(2.0 / 3);
const ui::Color newLightSecondaryText(138 / 255.0, 138 / 255.0, 142 / 255.0);

}  // namespace

MessageThreadsMetrics MessageThreadsMetrics::forDevice(const ui::Device& device) {
    return {.systemAtLeast26 = device.isSystemVersionAtLeast(26), .isIphoneX = DeviceFamily(device.profile()).isIphoneX()};
}

MessageThreadsLook MessageThreadsLook::forLook(Appearance look, const MessageThreadsMetrics& metrics, const MessageThreadsCue::Settings&) {
    using enum ThreadsRightItem;
    using enum ThreadsMicrophone;
    MessageThreadsLook rows;
    const bool newLook = lookAtLeast(look, os26);
    // The look is asked first, then the system: an os26 look on a system below 26 gets the filter
    // symbol, and only from system 26 on do os26 and os27 part ways.
    rows.rightItem = !newLook ? buttonGroup
                     : !metrics.systemAtLeast26 ? filterSymbol
                                                : byLook<ThreadsRightItem>(look, {{os26, compose}, {os27, popupPicture}});
    rows.groupFirstPicture = QStringLiteral("icon_messages_right_1");
    rows.groupSecondPicture = byLook<QString>(look, {{os9, QStringLiteral("icon_messages_right_2")}, {os14, QStringLiteral("icon_messages_right_os14")}});
    rows.groupShowsFirst = byLook<bool>(look, {{os9, true}, {os14, false}});
    // Without a value before os14; os27's 163 / 3 is about 54.33.
    rows.editItemWidth = byLook<std::optional<double>>(look, {{os9, std::nullopt}, {os14, 48}, {os27, 163.0 / 3}});
    rows.systemSearchIcon = newLook;
    rows.microphone = byLook<ThreadsMicrophone>(look, {{os9, none}, {os15, picture}, {os26, symbol}, {os27, templatePicture}});
    // Has to change at the same looks as the microphone kind above, since the name belongs to that
    // kind: a symbol name for os26, picture names for os15 and os27.
    rows.microphoneName = byLook<QString>(look, {{os9, QString()},
                                                 {os15, QStringLiteral("icon_message_threads_search_mic")},
                                                 {os26, QStringLiteral("microphone")},
                                                 {os27, QStringLiteral("recents_dictation_os27")}});
    rows.stylesDarkBar = !newLook;
    rows.newRows = newLook;
    rows.topSpace = newLook ? std::optional(-4.0) : std::nullopt;
    rows.rightSpace = newLook ? std::optional(20.0) : std::nullopt;
    // Follows the system alone, so an os26 look on an older system has the new rows but no
    // toolbar.
    rows.showsToolbar = metrics.systemAtLeast26;
    rows.separatorRightInset = byLook<double>(look, {{os9, 0}, {os26, 20}});
    return rows;
}

MessageThreadsRowStyle MessageThreadsRowStyle::forLook(Appearance look, bool dark) {
    const bool newLook = lookAtLeast(look, os26);
    // Dark is decided first, and there the look changes only the chevron's tint: 0.27 from os26
    // on, 0.66 before.
    if (dark) return {.selectedWhite = 0.25, .secondaryText = darkSecondaryText, .pictureSize = std::nullopt, .chevronTint = newLook ? 0.27 : 0.66};
    if (!newLook) return {.selectedWhite = 0.8, .secondaryText = lightGray, .pictureSize = std::nullopt, .chevronTint = std::nullopt};
    return {.selectedWhite = 0.8, .secondaryText = newLightSecondaryText, .pictureSize = 45, .chevronTint = 0.78, .systemChevron = true};
}

}  // namespace velkaro
