#pragma once

#include "Velkaro/cues/player_look.h"
#include "Velkaro/cues/recents_cue.h"
#include "platform/ui/values/color.h"
#include "platform/ui/values/device.h"
#include "platform/ui/values/geometry.h"

#include <QString>

#include <optional>

namespace velkaro {

// The search bar's dictation microphone: a system symbol, or from os27 on our own picture.
struct PhoneDictationStyle {
    QString icon;
    bool isPicture;

    static PhoneDictationStyle forLook(Appearance look);
};

// What the title area of the recent-calls list shows.
enum class RecentsTitleControl { segments, tabBarTitle, filterToggle };

// What the recent-calls list changes by look and mode: row height, cell, title control, bar buttons and
// the names of its call-direction pictures (none keeps the picture the list had).
struct RecentsListStyle {
    double rowHeight;
    QString cellName;
    RecentsTitleControl title;
    bool editOnLeft, filterButton, search, topFade;
    // The os17 look keeps the cells, the separators and the table's top the list had.
    bool keepsRows;
    // The rows' separators in light mode.
    ui::Color lightSeparatorColor;
    // From os27 on the rows' separators stop short of the right edge too.
    double separatorRightInset;
    // A row's photo width and the info button's and date's spacing.
    double photoWidth, infoButtonTrailing, dateSpacing;
    QString outgoingImage, facetimeImage;
    std::optional<QString> incomingImage;
    // From os26 on a call shows only its direction; before, FaceTime and outgoing calls their own icon.
    bool directionOnly;
    std::optional<QString> infoImage;
    // The dictation microphone, from os27 on moved left by dictationShift.
    PhoneDictationStyle dictation;
    double dictationShift;

    static RecentsListStyle forLook(Appearance look, bool dark);
};

// The favourites list by look and mode.
struct FavoritesListStyle {
    double rowHeight;
    QString cellName;
    bool editOnLeft;
    ui::Color lightSeparatorColor;
    // From os26 on a FaceTime record shows the FaceTime picture instead of the call icon.
    std::optional<QString> faceTimeIcon;
    // From os18 on the rows' separators start after the photo; from os26 on, in light mode, they also
    // stop short of the right edge.
    std::optional<double> separatorLeftInset;
    double lightSeparatorRightInset;

    static FavoritesListStyle forLook(Appearance look, bool french);
};

// The contacts list by look: rows grow with the font sizes beyond 17 and 15 points.
struct ContactsListStyle {
    double rowHeight, sectionHeaderHeight, headerFontSize;
    bool headerFontSemibold, headerOnBaseline;
    QString cellName;
    bool showsPhoto;
    double photoSize, myCardHeight;
    // "My Card" above the sections from os16 on, its name and caption sizes.
    bool showsMyCard;
    double myCardTitleSize, myCardSubtitleSize;
    // From os15 on a one-word name is semibold as the sort word of a longer one; before it stays plain.
    bool weighsOneWordNames;
    // The search bar's dictation microphone, from os27 on moved left and down.
    PhoneDictationStyle dictation;
    ui::Point dictationShift;
    // From os26 on a back arrow on the bar's left that leads nowhere: a system symbol, or from os27 on
    // our own picture drawn as a template.
    std::optional<QString> backArrow;
    bool backArrowIsPicture;

    static ContactsListStyle forLook(Appearance look, double titleFontSize, double subtitleFontSize, double headerTitleFontSize);
};

// What the running system draws for the lists.
struct PhoneListMetrics {
    // The glass of the segments and the fade of rows under the bar, from the system 26 on.
    bool systemDrawsGlass = false;

    static PhoneListMetrics forDevice(const ui::Device& device);
};

// The phone lists' screen in a look; each list builds its own style with the mode and language.
struct RecentsLook {
    using Metrics = PhoneListMetrics;

    // From os26 on the contacts bar keeps its small title.
    bool contactsKeepSmallTitle = false;

    static RecentsLook forLook(Appearance look, const PhoneListMetrics& metrics, const RecentsCue::Settings& settings);
};

}  // namespace velkaro
