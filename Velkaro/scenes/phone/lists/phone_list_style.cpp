/*
 * Fills the style structs of the phone lists from small tables keyed by look. An entry holds from
 * its look onwards until a later entry replaces it, so a row height of 60 at os9 and 64 at os18
 * still gives 60 for os17. Dark mode, language and font sizes are mixed in where a list depends on
 * them. The recents and contacts styles both take their microphone from PhoneDictationStyle.
 */
#include "Velkaro/scenes/phone/lists/phone_list_style.h"

namespace velkaro {

namespace {

using enum Appearance;

const ui::Color paleSeparator = ui::Color::white(0.8);
const ui::Color greySeparator(231 / 255.0, 231 / 255.0, 231 / 255.0);

}  // namespace

// The icon's name and the picture flag must change at the same look, because showDictation uses
// the flag to decide whether the name is a picture or a system symbol.
PhoneDictationStyle PhoneDictationStyle::forLook(Appearance look) {
    return {byLook<QString>(look, {{os9, QStringLiteral("mic.fill")}, {os26, QStringLiteral("microphone")}, {os27, QStringLiteral("recents_dictation_os27")}}),
            byLook<bool>(look, {{os9, false}, {os27, true}})};
}

RecentsListStyle RecentsListStyle::forLook(Appearance look, bool dark) {
    using enum RecentsTitleControl;
    using Picture = std::optional<QString>;
    RecentsListStyle style;
    style.rowHeight = byLook<double>(look, {{os9, 60}, {os18, 64}, {os26, 72}});
    style.cellName = byLook<QString>(look, {{os9, QStringLiteral("Default")}, {os18, QStringLiteral("DefaultOS18")}});
    // In dark mode the os27 list keeps the tab bar's title.
    style.title = byLook<RecentsTitleControl>(look, {{os9, segments}, {os26, tabBarTitle}, {os27, dark ? tabBarTitle : filterToggle}});
    style.editOnLeft = byLook<bool>(look, {{os9, false}, {os17, true}});
    style.filterButton = byLook<bool>(look, {{os9, false}, {os26, true}});
    style.search = byLook<bool>(look, {{os9, false}, {os18, true}});
    style.topFade = byLook<bool>(look, {{os9, false}, {os27, true}});
    // True for os17 alone: the os18 entry switches it off again.
    style.keepsRows = byLook<bool>(look, {{os9, false}, {os17, true}, {os18, false}});
    style.lightSeparatorColor = byLook<ui::Color>(look, {{os9, paleSeparator}, {os26, greySeparator}});
    style.photoWidth = byLook<double>(look, {{os9, 44}, {os27, 44.88}});
    style.separatorRightInset = byLook<double>(look, {{os9, 0}, {os27, 16}});
    style.infoButtonTrailing = byLook<double>(look, {{os9, 14}, {os27, 20}});
    style.dateSpacing = byLook<double>(look, {{os9, 12}, {os27, 8.33}});
    style.directionOnly = byLook<bool>(look, {{os9, false}, {os26, true}});
    // Dark mode wins over the look. At os18 the outgoing picture is "recents_outgoing_os18" in
    // light mode and "recents_outgoing_dark" in dark mode; before os18 the light name has no
    // suffix.
    const QString suffix = dark ? QStringLiteral("_dark")
                                : byLook<QString>(look, {{os9, QString()}, {os18, QStringLiteral("_os18")}, {os26, QStringLiteral("_os26")}});
    style.outgoingImage = QStringLiteral("recents_outgoing") + suffix;
    style.facetimeImage = QStringLiteral("recents_facetime") + suffix;
    // Dark mode leaves the incoming picture as it was.
    style.incomingImage = dark ? std::nullopt : byLook<Picture>(look, {{os9, std::nullopt}, {os26, QStringLiteral("recents_incoming_os26")}});
    style.infoImage = byLook<Picture>(
        look, {{os9, std::nullopt}, {os26, QStringLiteral("button_recents_info_os26")}, {os27, QStringLiteral("button_recents_info_os27")}});
    style.dictation = PhoneDictationStyle::forLook(look);
    style.dictationShift = byLook<double>(look, {{os9, 0}, {os27, -2.3333333333333335}});
    return style;
}

FavoritesListStyle FavoritesListStyle::forLook(Appearance look, bool french) {
    // The values are matched to the struct's fields by position, so reordering the fields means
    // reordering this list. French puts the edit button on the left in every look, others only
    // from os17 on.
    return {byLook<double>(look, {{os9, 60}, {os18, 64}, {os27, 76}}),
            byLook<QString>(look, {{os9, QStringLiteral("Default")}, {os18, QStringLiteral("DefaultOS18")}}),
            french || byLook<bool>(look, {{os9, false}, {os17, true}}),
            byLook<ui::Color>(look, {{os9, paleSeparator}, {os26, greySeparator}}),
            byLook<std::optional<QString>>(look, {{os9, std::nullopt}, {os26, QStringLiteral("recents_facetime_os26")}}),
            byLook<std::optional<double>>(look, {{os9, std::nullopt}, {os18, 72}}),
            byLook<double>(look, {{os9, 0}, {os26, 16}})};
}

ContactsListStyle ContactsListStyle::forLook(Appearance look, double titleFontSize, double subtitleFontSize, double headerTitleFontSize) {
    const bool late = byLook<bool>(look, {{os9, false}, {os27, true}});
    ContactsListStyle style;
    // Fonts of 17 and 15 points add nothing, which leaves 44, then 64 from os26 and 77 from os27.
    // A title of 19 points at os26 gives 44 + 2 + 0 + 20 = 66. Smaller fonts shrink the row.
    style.rowHeight = 44 + (titleFontSize - 17) + (subtitleFontSize - 15) + byLook<double>(look, {{os9, 0}, {os26, 20}, {os27, 33}});
    style.sectionHeaderHeight = byLook<double>(look, {{os9, 32}, {os26, 48}, {os27, 109.0 / 3}});
    // From os27 on the header is drawn at 17/18 of the given size, so 18 points become 17.
    style.headerFontSize = late ? headerTitleFontSize * 17 / 18 : headerTitleFontSize;
    style.headerFontSemibold = style.headerOnBaseline = late;
    style.cellName = byLook<QString>(look, {{os9, QStringLiteral("Default")}, {os26, QStringLiteral("DefaultOS26")}});
    style.showsPhoto = byLook<bool>(look, {{os9, false}, {os26, true}});
    style.photoSize = byLook<double>(look, {{os9, 44}, {os27, 45}});
    style.myCardHeight = byLook<double>(look, {{os9, 72}, {os27, 78}});
    style.showsMyCard = byLook<bool>(look, {{os9, false}, {os16, true}});
    style.myCardTitleSize = byLook<double>(look, {{os9, 18}, {os27, 16}});
    style.myCardSubtitleSize = byLook<double>(look, {{os9, 14}, {os27, 16}});
    style.weighsOneWordNames = byLook<bool>(look, {{os9, false}, {os15, true}});
    style.dictation = PhoneDictationStyle::forLook(look);
    // Negative x moves the microphone left and positive y moves it down, in thirds of a point.
    style.dictationShift = byLook<ui::Point>(look, {{os9, {0, 0}}, {os27, {-7.0 / 3, 1.0 / 3}}});
    style.backArrow = byLook<std::optional<QString>>(
        look, {{os9, std::nullopt}, {os26, QStringLiteral("chevron.backward")}, {os27, QStringLiteral("contacts_back_os27")}});
    // Must switch together with the os27 name above, which is a picture and not a system symbol.
    style.backArrowIsPicture = byLook<bool>(look, {{os9, false}, {os27, true}});
    return style;
}

PhoneListMetrics PhoneListMetrics::forDevice(const ui::Device& device) {
    // Asks the device's system version, not the look, so an older look on system 26 still reports
    // system glass.
    return {.systemDrawsGlass = device.isSystemVersionAtLeast(26)};
}

// Only the look decides the result; the metrics and settings are accepted but left unnamed.
RecentsLook RecentsLook::forLook(Appearance look, const PhoneListMetrics&, const RecentsCue::Settings&) {
    return {.contactsKeepSmallTitle = byLook<bool>(look, {{os9, false}, {os26, true}})};
}

}  // namespace velkaro
