#pragma once

#include "Velkaro/cues/screen_cues.h"
#include "Velkaro/scenes/kit/screen_metrics.h"
#include "platform/ui/values/color.h"

#include <QString>
#include <QStringList>

namespace velkaro {

// The new-post flow is drawn alike in every look: its bar colours, texts, pictures and sizes, once.
struct InstagramPostLook {
    using Metrics = ScreenMetrics;

    static inline const QString storyboard = QStringLiteral("InstagramPost");
    static inline const QString libraryPage = QStringLiteral("Library");
    static inline const QString composerPage = QStringLiteral("Post");
    static inline const QString cameraPage = QStringLiteral("Photo");

    // The bar.
    static inline const ui::Color barTint = ui::Color::whiteColor();
    static inline const ui::Color tint{0.22, 0.59, 0.94, 1.0};
    static inline const ui::Color cancelTint = ui::Color::black();

    // The library picker.
    static inline const QString cancelTitle = QStringLiteral("Cancel");
    static inline const QString nextTitle = QStringLiteral("Next");
    static inline const QString libraryTitlePicture = QStringLiteral("icon_instagram_library_title");
    static inline const QString libraryCell = QStringLiteral("MainCell");
    static constexpr int thumbnailsAcross = 4;
    static constexpr double thumbnailGap = 1.0;

    // The composer.
    static inline const QString newPostTitle = QStringLiteral("New Post");
    static inline const QString captionTitle = QStringLiteral("Caption");
    static inline const QString shareTitle = QStringLiteral("Share");
    static inline const QString okTitle = QStringLiteral("OK");
    static inline const QString placeholder = QStringLiteral("Write a caption...");
    static inline const QString backPicture = QStringLiteral("navigation_back");
    static inline const QString disclosurePicture = QStringLiteral("disclosure");
    static inline const QString defaultCell = QStringLiteral("Default");
    static inline const QString snsCell = QStringLiteral("SNS");
    static inline const QString tagPeople = QStringLiteral("Tag People");
    static inline const QString addLocation = QStringLiteral("Add Location");
    // Without a flow around it the composer types this.
    static inline const QString defaultCaption = QStringLiteral("Test");
    // The tall row's sharing switches, one a line.
    static inline const QStringList shareServices = {QStringLiteral("Facebook"), QStringLiteral("Twitter"), QStringLiteral("Tumblr")};
    static constexpr double rowInset = 16.0;
    static constexpr double rowFontSize = 16.0;
    static constexpr double rowHeight = 50.0;
    static constexpr double snsRowHeight = 150.0;
    static constexpr double headerHeight = 100.0;
    static constexpr double headerPictureSide = 80.0;
    static constexpr double headerPadding = 10.0;
    static constexpr double raisedInsetExtra = 20.0;
    static constexpr double keyboardRiseDuration = 0.3;
    static inline const ui::Color coverColor = ui::Color::white(0.0, 0.5);
    static inline const ui::Color placeholderColor = ui::Color::white(0.8, 1);
    static inline const ui::Color separatorColor = ui::Color::white(0.76, 1);
    static inline const ui::Color keyboardBackground = ui::Color::white(0.9, 1);
    static inline const ui::Color caretColor{0.0, 0.5, 1.0, 1.0};

    // The camera page.
    static inline const QString photoTitle = QStringLiteral("Photo");
    static constexpr double flashDuration = 0.1;
    static constexpr double jpegQuality = 0.8;

    static InstagramPostLook forLook(Appearance look, const Metrics& metrics, const InstagramPostCue::Settings& settings);
};

}  // namespace velkaro
