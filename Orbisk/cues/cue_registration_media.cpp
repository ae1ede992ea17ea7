/*
 * Puts the media cue classes into the cue-class registry by building a default instance of each
 * one and asking it for its archive name. The classes are given as template arguments, so a new
 * one joins by being named in one of the calls, with its header included here.
 */
#include "Orbisk/cues/cue_registration_media.h"

#include "Orbisk/cues/camera_cues.h"
#include "Orbisk/cues/image_video_cues.h"
#include "Orbisk/cues/list_cues.h"
#include "Orbisk/cues/messages_cues.h"
#include "Orbisk/cues/messaging_app_cues.h"
#include "Orbisk/cues/social_cues.h"
#include "Orbisk/cues/web_cues.h"

namespace orbisk {

namespace {

// Under the name the class archives itself with ("PhotoCue" and "CameraCue" cross over).
template <class... Classes>
void registerUnderArchiveNames() {
    (CueClasses::registerCueClass(cueClassOf<Classes>(Classes().archiveClassName())), ...);
}

}  // namespace

// The split into several calls only groups related classes for the reader. Inside a call the comma
// fold registers the pack from left to right, one class after another.
void registerMediaCueClasses() {
    registerUnderArchiveNames<MessagesCue, CustomMessagesCue, InstagramMessagesCue, HingeMessagesCue,
                              OnlyFanMessagesCue, SignalMessagesCue, TypeOnCue, MessageThreadsCue>();
    registerUnderArchiveNames<FullscreenImageCue, FullscreenVideoCue, ScrollingImageCue, AnimatedScrollingImageCue,
                              ScrollingImageSeriesCue, ScrollingVideoSeriesCue, PagedImagesCue, ImageStackCue,
                              WriteOnImageCue, PhotosCue>();
    registerUnderArchiveNames<CameraCue, CustomCameraCue, VideoCameraCue, VideoRecordCue, SnapchatRecordCue>();
    registerUnderArchiveNames<InstagramCue, InstagramPostCue, InstagramLiveCue, TiktokCue, TiktokLiveCue, TwitterCue,
                              TwitterFeedCue, BlueSkyFeedCue>();
    registerUnderArchiveNames<ScrollingWebPageCue, AppleNewsCue, EmailCue, EmailListCue>();
}

}  // namespace orbisk
