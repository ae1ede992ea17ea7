#pragma once

#include "Velkaro/cues/player_look.h"
#include "Velkaro/cues/screen_cues.h"
#include "Velkaro/scenes/kit/screen_metrics.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace velkaro {

// What the live streams change by look: the Instagram header's chevron and icon column (os18 on), the
// official bottom bar (os18 on) and the preview's chevron and setting button (os26 on).
struct LiveStreamLook {
    bool showsHeaderExtras = false;
    bool hidesChevronInPreview = false;
    double settingButtonShift = 18;
    // The official Instagram camera bar: the comment box picture and the icons after it.
    QString officialCommentPicture = QStringLiteral("icon_insta_live_comment");
    QStringList officialBarIcons;
    // Whether the camera bar's sixth item (counting the box), official or not, flips the camera.
    bool barFlipsCamera = true;
    // The comment column's scale: twice over, times "Comment Scale", on an iPad; none on a phone.
    std::optional<double> commentTableScale;

    static LiveStreamLook forLook(Appearance look, const ScreenMetrics& metrics, const LiveStreamCue::Settings& settings);
};

}  // namespace velkaro
