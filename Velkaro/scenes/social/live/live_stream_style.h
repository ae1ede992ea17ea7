#pragma once

#include <QString>
#include <QStringList>

namespace velkaro {

// The two live-stream apps' overlays differ in these alone; both read their rows from here.
struct LiveStreamStyle {
    QString closePicture;
    double closeInset = 20;
    double mediaCornerRadius = 0;
    // Instagram: the 72-point bar under the media area; TikTok: the media area ends 72 points above the
    // safe bottom with nothing placed there.
    bool placesBottomBar = false;
    bool hasNamePill = false;
    bool hasHeaderExtras = false;
    // TikTok gets a fresh heart layer every set-up.
    bool replacesEmitter = false;
    bool hasTorch = false;
    QStringList officialHearts;
    QStringList unofficialHearts;

    static const LiveStreamStyle& instagram();
    static const LiveStreamStyle& tiktok();

    static constexpr double bottomBarHeight = 72;
};

// The viewer badge of a live screen.
struct ViewerBadgeStyle {
    double alpha = 0.5;
    double cornerRadius = 4;
    // The narrowest the badge gets; a longer number widens it, so the count is always read whole.
    double width = 64;
    double labelMinimumWidth = 0;
    QString icon = QStringLiteral("icon_insta_count");
};

}  // namespace velkaro
