#pragma once

#include "Velkaro/cues/player_look.h"
#include "Velkaro/cues/screen_cues.h"
#include "platform/ui/values/device.h"

#include <QString>

namespace velkaro {

// The classic browser's geometry on the imitated phone.
struct ScrollingWebPageMetrics {
    // The top bar's height, the bottom toolbar's, and the address text's bottom offset when expanded.
    double topBarHeight = 64;
    double bottomBarHeight = 44;
    double titleLabelBottomMinConstant = -13;
    double contentInsetTop = 64;
    // A notched phone's top bar starts at the screen's top; an older phone's below the status bar.
    bool topBarFromScreenTop = false;
    bool isPad = false;
    bool landscape = false;

    static ScrollingWebPageMetrics forDevice(const ui::Device& device);
};

// A picture beside the address: its name, scaled down to fit 20 × 20 points and padded, or as it is.
struct AddressIcon {
    QString name;
    bool scaledToFit = true;
    double leftPadding = 0, rightPadding = 0;
};

// What differs by look and by the cue's choices in the classic browser.
struct ScrollingWebPageLook {
    using Metrics = ScrollingWebPageMetrics;

    // The distance the top bar slides up when it collapses, by orientation.
    static constexpr double portraitCollapse = 24, landscapeCollapse = 12;

    QString lockIcon;
    QString tabButton;
    AddressIcon reloadIcon;
    // The clear icon: the reload arrow, or the microphone for "Mic".
    AddressIcon rightIcon;
    // The search icon: by "Left Icon Type", the plain list icon for any other value.
    AddressIcon leftIcon{"icon_search_list", false};
    double collapseDistance = portraitCollapse;

    static ScrollingWebPageLook forLook(Appearance look, const Metrics& metrics, const ScrollingPageCue::Settings& settings);
};

}  // namespace velkaro
