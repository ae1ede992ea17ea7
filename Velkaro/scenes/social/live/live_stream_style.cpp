/*
 * Builds the two looks of the live overlay as function-local statics: each is made on the first
 * call and then lives to the end of the program, so a controller can keep the plain reference it
 * is given. A member left out keeps its default from the struct, so Instagram has no torch and
 * TikTok square media corners.
 */
#include "Velkaro/scenes/social/live/live_stream_style.h"

namespace velkaro {

namespace {

// Both styles share these two names; Instagram's unofficial stream adds a face as a second
// picture.
const QString heart = QStringLiteral("icon_insta_live_heart"), unofficialHeart = QStringLiteral("icon_insta_live_unofficial_heart");

}  // namespace

const LiveStreamStyle& LiveStreamStyle::instagram() {
    static const LiveStreamStyle style{.closePicture = QStringLiteral("icon_insta_close"),
                                       .closeInset = 20,
                                       .mediaCornerRadius = 16,
                                       .placesBottomBar = true,
                                       .hasHeaderExtras = true,
                                       .officialHearts = {heart},
                                       .unofficialHearts = {unofficialHeart, QStringLiteral("icon_insta_live_unofficial_face")}};
    return style;
}

const LiveStreamStyle& LiveStreamStyle::tiktok() {
    static const LiveStreamStyle style{.closePicture = QStringLiteral("icon_tiktok_live_close"),
                                       .closeInset = 12,
                                       .hasNamePill = true,
                                       .replacesEmitter = true,
                                       .hasTorch = true,
                                       .officialHearts = {heart},
                                       .unofficialHearts = {unofficialHeart}};
    return style;
}

}  // namespace velkaro
