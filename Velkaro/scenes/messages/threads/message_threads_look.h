#pragma once

#include "Velkaro/cues/player_look.h"
#include "Velkaro/cues/recents_cue.h"
#include "platform/ui/values/color.h"
#include "platform/ui/values/device.h"

#include <QString>

#include <optional>

namespace velkaro {

// What the running phone gives the conversation list.
struct MessageThreadsMetrics {
    // The real system is 26 or later: the toolbar and the compose items show.
    bool systemAtLeast26 = false;
    // Notched phones take the whole screen; the others leave the 20-point status bar above the list.
    bool isIphoneX = false;

    static MessageThreadsMetrics forDevice(const ui::Device& device);
};

// The right items of the bar: the classic button group, the compose item, the os27 pop-up picture,
// or the filter symbol of a new look on an older phone.
enum class ThreadsRightItem { buttonGroup, compose, popupPicture, filterSymbol };

// The search field's microphone at its end.
enum class ThreadsMicrophone { none, picture, symbol, templatePicture };

// The conversation list in a look.
struct MessageThreadsLook {
    using Metrics = MessageThreadsMetrics;

    ThreadsRightItem rightItem = ThreadsRightItem::buttonGroup;
    // Before os14 the group holds the edit and search buttons; from os14 on the search button alone.
    QString groupFirstPicture, groupSecondPicture;
    bool groupShowsFirst = true;
    // From os14 on "Edit" is a drawn text at the left, as wide as this.
    std::optional<double> editItemWidth;
    // From os26 on the search field shows the system's magnifying glass, before our picture.
    bool systemSearchIcon = false;
    ThreadsMicrophone microphone = ThreadsMicrophone::none;
    QString microphoneName;
    // The dark-mode bar styling of the older looks.
    bool stylesDarkBar = true;
    // From os26 on: rows sit 4 points higher, 20 points from the right edge, the light pictures 45 wide.
    bool newRows = false;
    std::optional<double> topSpace, rightSpace;
    bool showsToolbar = false;
    // The lines between rows keep clear of the right edge from os26 on.
    double separatorRightInset = 0;

    static MessageThreadsLook forLook(Appearance look, const MessageThreadsMetrics& metrics, const MessageThreadsCue::Settings& settings);
};

// One row's colours and chevron by mode and look.
struct MessageThreadsRowStyle {
    double selectedWhite;
    ui::Color secondaryText;
    // The light os26 pictures are 45 points, rounded to 22.5; the others keep the row's size.
    std::optional<double> pictureSize;
    // The white the disclosure picture is tinted with, or the system chevron of the light os26 look.
    std::optional<double> chevronTint;
    bool systemChevron = false;

    static MessageThreadsRowStyle forLook(Appearance look, bool dark);
};

}  // namespace velkaro
