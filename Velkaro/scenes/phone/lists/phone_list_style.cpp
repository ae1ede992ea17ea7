#include "Velkaro/scenes/phone/lists/phone_list_style.h"

namespace velkaro {

namespace {

using enum Appearance;

}  // namespace

RecentsListStyle RecentsListStyle::forLook(Appearance look, bool dark) {
    const LookTests tests{look};
    RecentsListStyle style;
    style.rowHeight = byLook<double>(look, {{os9, 60}, {os18, 64}, {os26, 72}});
    style.cellName = tests.os18AndLater() ? QStringLiteral("DefaultOS18") : QStringLiteral("Default");
    style.title = !tests.os26AndLater()               ? RecentsTitleControl::segments
                  : tests.os27AndLater() && !dark     ? RecentsTitleControl::filterToggle
                                                      : RecentsTitleControl::tabBarTitle;
    style.editOnLeft = tests.os17AndLater();
    style.filterButton = tests.os26AndLater();
    style.search = tests.os18AndLater();
    style.topFade = tests.os27AndLater();
    style.directionOnly = tests.os26AndLater();
    if (dark) {
        style.outgoingImage = QStringLiteral("recents_outgoing_dark");
        style.facetimeImage = QStringLiteral("recents_facetime_dark");
    } else {
        const QString suffix = byLook<QString>(look, {{os9, QString()}, {os18, QStringLiteral("_os18")}, {os26, QStringLiteral("_os26")}});
        style.outgoingImage = QStringLiteral("recents_outgoing") + suffix;
        style.facetimeImage = QStringLiteral("recents_facetime") + suffix;
        if (tests.os26AndLater()) style.incomingImage = QStringLiteral("recents_incoming_os26");
    }
    if (tests.os26AndLater()) style.infoImage = tests.os27AndLater() ? QStringLiteral("button_recents_info_os27") : QStringLiteral("button_recents_info_os26");
    style.dictationIcon = byLook<QString>(look, {{os9, QStringLiteral("mic.fill")}, {os26, QStringLiteral("microphone")}, {os27, QStringLiteral("recents_dictation_os27")}});
    style.dictationIsPicture = tests.os27AndLater();
    style.dictationShift = tests.os27AndLater() ? -2.3333333333333335 : 0;
    return style;
}

FavoritesListStyle FavoritesListStyle::forLook(Appearance look, bool french) {
    const LookTests tests{look};
    return {byLook<double>(look, {{os9, 60}, {os18, 64}, {os27, 76}}),
            tests.os18AndLater() ? QStringLiteral("DefaultOS18") : QStringLiteral("Default"), french || tests.os17AndLater()};
}

ContactsListStyle ContactsListStyle::forLook(Appearance look, double titleFontSize, double subtitleFontSize, double headerTitleFontSize) {
    const LookTests tests{look};
    const bool late = tests.os27AndLater();
    ContactsListStyle style;
    style.rowHeight = 44 + (titleFontSize - 17) + (subtitleFontSize - 15) + byLook<double>(look, {{os26, 20}, {os27, 33}});
    style.sectionHeaderHeight = byLook<double>(look, {{os9, 32}, {os26, 48}, {os27, 109.0 / 3}});
    style.headerFontSize = late ? headerTitleFontSize * 17 / 18 : headerTitleFontSize;
    style.headerFontSemibold = style.headerOnBaseline = late;
    style.cellName = tests.os26AndLater() ? QStringLiteral("DefaultOS26") : QStringLiteral("Default");
    style.showsPhoto = tests.os26AndLater();
    style.photoSize = late ? 45 : 44;
    style.myCardHeight = late ? 78 : 72;
    return style;
}

}  // namespace velkaro
