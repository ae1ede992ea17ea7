#pragma once

#include "Velkaro/cues/email_cues.h"
#include "Velkaro/cues/player_look.h"
#include "Velkaro/cues/screen_settings.h"
#include "platform/ui/values/color.h"
#include "platform/ui/values/device.h"
#include "platform/ui/values/font.h"

#include <QString>

#include <optional>

namespace velkaro {

// The three drawings of the message: the phone's before os26, the phone's from os26, the iPad's from os26.
enum class EmailLayout { classic, phone26, pad26 };

// The device the message is drawn on.
struct EmailMetrics {
    bool isPad = false;
    bool isNewPad = false;
    bool isIphoneX = false;
    bool runsGlassSystem = true;
    double screenWidth = 390;
    // One device pixel in points.
    double hairline = 1.0 / 3;

    static EmailMetrics forDevice(const ui::Device& device);
};

// Where the title shown in the bar stands for a given distance b of the message title's bottom below the
// top of the visible page: hidden while it is on the page, then fading in and rising over 64 points.
struct CenterTitlePlacement {
    bool hidden = true;
    double alpha = 0;
    double drop = 0;

    static CenterTitlePlacement forTitleBottom(double b);
};

// What differs by look and device in the message.
struct EmailLook {
    using Metrics = EmailMetrics;

    static constexpr double fadeDistance = 64;
    static constexpr double fadeDrop = 8;
    static constexpr double padColumnMaximum = 888;
    static constexpr double padColumnMargin = 18;

    EmailLayout layout = EmailLayout::classic;
    ui::FontWeight titleWeight = ui::FontWeight::Semibold;
    // The header's separators.
    double separatorThickness = 1.0 / 3;
    ui::Color separatorColor = ui::Color::white(0.8);
    double userIconSide = 36;
    double centerTitleFontSize = 14;
    QString summarizeIcon;
    // The iPad's own top bar: its distance from the top, and the search field's own blur on a system
    // without glass.
    double padToolbarTop = 28;
    bool padSearchBlur = false;
    // The navigation controller's toolbar shows (the phone from os26).
    bool showsNavigationToolbar = false;
    // The back item: chevron and badge from os26, else the picture and title.
    bool badgeBackButton = false;
    // The phone's bar from os26 on a system with glass: clear, each side item on a glass capsule.
    bool glassBar = false;
    // The classic back title moves in on the phones with a notch or island.
    bool backTitleInset = false;

    // The iPad's column within a page of the given width.
    static double padColumnWidth(double pageWidth);
    // The iPad's newest look holds upright upright and the other quarter turns landscape left; without a
    // choice the common one stands.
    std::optional<ForceOrientation> forcedOrientation(std::optional<ForceOrientation> chosen) const;

    static EmailLook forLook(Appearance look, const Metrics& metrics, const EmailCue::Settings& settings);
};

}  // namespace velkaro
