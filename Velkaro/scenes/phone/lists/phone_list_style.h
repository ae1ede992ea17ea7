#pragma once

#include "Velkaro/cues/player_look.h"

#include <QString>

#include <optional>

namespace velkaro {

// What the title area of the recent-calls list shows.
enum class RecentsTitleControl { segments, tabBarTitle, filterToggle };

// What the recent-calls list changes by look and mode: row height, cell, title control, bar buttons and
// the names of its call-direction pictures (none keeps the picture the list had).
struct RecentsListStyle {
    double rowHeight;
    QString cellName;
    RecentsTitleControl title;
    bool editOnLeft, filterButton, search, topFade;
    QString outgoingImage, facetimeImage;
    std::optional<QString> incomingImage;
    // From os26 on a call shows only its direction; before, FaceTime and outgoing calls their own icon.
    bool directionOnly;
    std::optional<QString> infoImage;
    // The search bar's dictation microphone: a system symbol, or from os27 on our own picture, moved
    // left by dictationShift.
    QString dictationIcon;
    bool dictationIsPicture;
    double dictationShift;

    static RecentsListStyle forLook(Appearance look, bool dark);
};

// The favourites list by look and mode.
struct FavoritesListStyle {
    double rowHeight;
    QString cellName;
    bool editOnLeft;

    static FavoritesListStyle forLook(Appearance look, bool french);
};

// The contacts list by look: rows grow with the font sizes beyond 17 and 15 points.
struct ContactsListStyle {
    double rowHeight, sectionHeaderHeight, headerFontSize;
    bool headerFontSemibold, headerOnBaseline;
    QString cellName;
    bool showsPhoto;
    double photoSize, myCardHeight;

    static ContactsListStyle forLook(Appearance look, double titleFontSize, double subtitleFontSize, double headerTitleFontSize);
};

}  // namespace velkaro
