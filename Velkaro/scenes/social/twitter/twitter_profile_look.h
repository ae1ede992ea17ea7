#pragma once

#include "Velkaro/cues/player_look.h"
#include "Velkaro/cues/twitter_cues.h"
#include "platform/ui/values/color.h"
#include "platform/ui/values/device.h"

#include <QString>

namespace velkaro {

// The Twitter profile's geometry on the imitated phone: the header's navigation bar, where its title
// stops and its buttons sit, the header's height before the bio, and the composer's top spacing.
struct TwitterProfileMetrics {
    double navigationBarHeight = 64;
    double titleTopOffset = 30;
    double navigationButtonOffset = 6;
    double baseHeight = 300;
    double composerTopSpace = 24;

    static TwitterProfileMetrics forDevice(const ui::Device& device);
};

// The profile is drawn alike in every look; its fixed colours and texts live here.
struct TwitterProfileLook {
    using Metrics = TwitterProfileMetrics;

    static constexpr double minimumHeaderHeight = 130;
    static constexpr double bottomInsetExtra = 76;
    static constexpr double estimatedRowHeight = 100;
    static constexpr double slideDuration = 0.3;
    static constexpr double keyboardRiseDuration = 0.2;
    // The blurred banner fades in over the first tenth of a pull beyond full height.
    static constexpr double blurStretchEnd = 1.1;
    static constexpr double collapsedBannerHeight = 80;
    static constexpr double avatarSmallest = 48;
    static constexpr double avatarLargest = 80;

    static inline const ui::Color grey{100 / 255.0, 119 / 255.0, 131 / 255.0, 1};
    static inline const ui::Color blue{0, 0.55, 0.86, 1};
    static inline const ui::Color replyBlue{27 / 255.0, 146 / 255.0, 221 / 255.0, 1};
    static inline const ui::Color caretColor{0, 0.5, 1, 1};
    static inline const ui::Color keyboardForwarding{0.9, 0.9, 0.9, 1};
    static inline const QString editProfile = QStringLiteral("Edit profile");
    static inline const QString following = QStringLiteral(" Following    ");
    static inline const QString followers = QStringLiteral(" Followers");
    static inline const QString replyingTo = QStringLiteral("Replying to ");
    static inline const QString replyButtonTitle = QStringLiteral("Reply");
    static inline const QString placeholder = QStringLiteral("Tweet your reply");
    static inline const QString cancelTitle = QStringLiteral("Cancel");
    static inline const ui::Color hairline{207 / 255.0, 217 / 255.0, 222 / 255.0, 1};
    static inline const QString back = QStringLiteral("twitter_back");
    static inline const QString compose = QStringLiteral("twitter_tweet");
    static inline const QString search = QStringLiteral("magnifying_glass");
    static inline const QString verified = QStringLiteral("icon_twitter_verified");
    static inline const QString pin = QStringLiteral("twitter_location");
    static inline const QString tabStrip = QStringLiteral("twitter_header");

    static TwitterProfileLook forLook(Appearance look, const Metrics& metrics, const TwitterCue::Settings& settings);
};

}  // namespace velkaro
