/*
 * Turns the system look, the screen's idiom and the cue's settings into plain values for the live
 * screens. An entry of a byLook table names the look from which its value holds, up to the next
 * entry.
 */
#include "Velkaro/scenes/social/live/live_stream_look.h"

#include <algorithm>
#include <cmath>

namespace velkaro {

namespace {

// Beyond this the column would be taller than any screen.
constexpr double maximumTableScale = 10;

}  // namespace

LiveStreamLook LiveStreamLook::forLook(Appearance system, const ScreenMetrics& metrics, const LiveStreamCue::Settings& settings) {
    LiveStreamLook look;
    look.showsHeaderExtras = byLook<bool>(system, {{Appearance::os9, false}, {Appearance::os18, true}});
    look.hidesChevronInPreview = byLook<bool>(system, {{Appearance::os9, false}, {Appearance::os26, true}});
    // os18 still takes the os9 entry here, 18 points; the shift goes to 0 from os26.
    look.settingButtonShift = byLook<double>(system, {{Appearance::os9, 18}, {Appearance::os26, 0}});
    look.officialCommentPicture = byLook<QString>(
        system, {{Appearance::os9, QStringLiteral("icon_insta_live_comment")}, {Appearance::os18, QStringLiteral("icon_insta_live_comment_os18")}});
    look.officialBarIcons = byLook<QStringList>(
        system, {{Appearance::os9,
                  {QStringLiteral("icon_insta_live_help"), QStringLiteral("icon_insta_live_send"), QStringLiteral("icon_insta_live_friend"),
                   QStringLiteral("icon_insta_live_effect"), QStringLiteral("icon_insta_live_flip"), QStringLiteral("icon_insta_live_square")}},
                 {Appearance::os18,
                  {QStringLiteral("icon_insta_live_camera_os18"), QStringLiteral("icon_insta_live_friend_os18"),
                   QStringLiteral("icon_insta_live_help"), QStringLiteral("icon_insta_live_send")}}});
    // Tied to the icon lists above: the os9 list has the flip picture fifth, sixth with the
    // comment box, while the os18 list has only four icons.
    look.barFlipsCamera = byLook<bool>(system, {{Appearance::os9, true}, {Appearance::os18, false}});
    if (metrics.idiom == ui::UserInterfaceIdiom::Pad) {
        const double factor = settings.commentScale.numberIfSet().value_or(1);
        // A factor of 1.5 gives 3, and 6 would give 12, cut to 10. Zero, negative and non-finite
        // factors fall back to 2.
        look.commentTableScale = std::isfinite(factor) && factor > 0 ? std::min(2 * factor, maximumTableScale) : 2;
    }
    return look;
}

}  // namespace velkaro
