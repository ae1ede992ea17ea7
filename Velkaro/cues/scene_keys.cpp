/*
 * Gathers the scene keys of the header into two lists, split by how the screen is made: held by
 * the storyboard or built in code. Each list is made on its first call and the same object is
 * returned from then on, so callers may keep the reference.
 */
#include "Velkaro/cues/scene_keys.h"

namespace velkaro::scene_keys {

const QStringList& storyboardKeys() {
    // A key belongs in one of the two lists. A constant added to the header does not enter a list
    // by itself.
    static const QStringList keys = {
        notificationScreen, notificationScreenOS13, incomingCall, callInProgress, messageThreads, dialer, twitter,
        snapchatRecord, faceTime, lockScreen, signal, callWaiting, multipleCallInProgress,
    };
    return keys;
}

const QStringList& generatorKeys() {
    static const QStringList keys = {
        instagram, dialerOS26, notificationScreenOS16, notificationScreenOS26, messages, customMessages,
        onlyFanMessages, hingeMessages, instagramMessages, animatedScrollingImage, scrollingImage,
        scrollingImageSeries, scrollingVideoSeries, editableList, typeOn, pagedImages, solidColor, scrollingWebPage,
        scrollingWebPage26, fullscreenVideo, fullscreenImage, sleep, photo, videoCamera, camera, recents, voicemail,
        instagramPost, homeScreen, scrollingHomeScreen, instructions, videoRecord, imageStack, swipeRight,
        audioPlayerLockScreen, writeOnImage, appSwitcher, tiktok, email, emailList, instagramLive,
        instagramLivePlay, alarm, alarmOS16, alarmOS26, lockScreenOS16, lockScreenOS26, smartHomeLightControl,
        tiktokLive, tiktokLivePlay, powerOff, appleNews, contactCard, contactCard26, contactCard27, callFailed,
        twitterFeed, blueSkyFeed, photos, stopwatch,
    };
    return keys;
}

}  // namespace velkaro::scene_keys
