#pragma once

#include "Velkaro/cues/email_cues.h"
#include "Velkaro/cues/player_look.h"
#include "platform/ui/text/attributed_string.h"
#include "platform/ui/values/color.h"
#include "platform/ui/values/device.h"
#include "platform/ui/values/geometry.h"

#include <QString>

#include <optional>

namespace velkaro {

// The device the inbox is drawn on.
struct EmailListMetrics {
    // A home-button phone: the list starts below the status bar's 20 points.
    bool homeButtonPhone = false;
    bool isIphoneX = false;
    bool runsGlassSystem = true;

    static EmailListMetrics forDevice(const ui::Device& device);
};

// What differs by look and device in the inbox.
struct EmailListLook {
    using Metrics = EmailListMetrics;

    static inline const QString updatedText = QStringLiteral("Updated Just Now");

    // The right-hand bar buttons: "Edit"; the select and more pictures; the ellipsis and "Select".
    enum class RightButtons { edit, pictures, symbols };
    RightButtons rightButtons = RightButtons::edit;
    // The back item: the chevron symbol alone, or the back picture with the title.
    bool chevronBack = false;
    QString backPicture = QStringLiteral("messages_navigation_back");
    double backLeftConstant = -8;
    std::optional<ui::EdgeInsets> backTitleInsets;
    // Clear room to the right of the back picture: the title's insets draw it back over the picture, and
    // the os17 chevron fills its narrow picture to the edge.
    double backPictureRightPadding = 0;
    double separatorLeftInset = 26;
    double separatorRightInset = 0;
    // The bottom bar with "Updated Just Now" (the looks before os26), and the text as the bar's subtitle
    // with the newest toolbar (from os26 on a system that has it).
    bool classicToolbar = true;
    bool navigationToolbar = false;
    bool subtitle = false;
    std::optional<ui::ParagraphStyle> largeTitleParagraph;
    // The search field's microphone, and whether it is set at every layout.
    QString searchMicrophone = QStringLiteral("microphone.fill");
    bool searchEveryLayout = false;
    double rowHeight = 100;
    // How the rows are styled: their left and top spacing, the date's font size, the grey of excerpt and date.
    std::optional<double> rowLeftSpace, rowTopSpace, rowDateFontSize;
    ui::Color rowGrey = ui::Color::white(2 / 3.0);
    double navigationTop = 0;

    static EmailListLook forLook(Appearance look, const Metrics& metrics, const EmailListCue::Settings& settings);
};

}  // namespace velkaro
