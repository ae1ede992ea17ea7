/*
 * Defines the strings that name the scenes, so that code asking for a screen and code providing it
 * spell a key the same way. The constants form two groups, storyboard screens and screens made in
 * code, and the two functions at the end return these groups as lists. A cue type with several
 * looks has one key per look, and its row's sceneKey function picks among them. As inline
 * variables the strings are one shared object each, however many source files include the header.
 */
#pragma once

#include <QString>
#include <QStringList>

namespace velkaro::scene_keys {

// Every scene key a cue can ask the root for, written once: the rows, the screen registry and the screen
// classes use these.

// Screens the storyboard "ScenePlayer" holds.
inline const QString notificationScreen = QStringLiteral("NotificationScreen");
// The look a screen imitates is part of the key, so each variant counts as a scene of its own.
inline const QString notificationScreenOS13 = QStringLiteral("NotificationScreenOS13");
inline const QString incomingCall = QStringLiteral("IncomingCall");
inline const QString callInProgress = QStringLiteral("CallInProgress");
inline const QString messageThreads = QStringLiteral("MessageThreads");
// The dialer for looks before OS26 comes from the storyboard, while dialerOS26 is made in code;
// the look therefore also decides which group the screen belongs to.
inline const QString dialer = QStringLiteral("Dialer");
inline const QString twitter = QStringLiteral("Twitter");
inline const QString snapchatRecord = QStringLiteral("SnapchatRecord");
inline const QString faceTime = QStringLiteral("FaceTime");
// Used for looks below OS16. LockScreenCue's row takes lockScreenOS16 or lockScreenOS26 for the
// later ones, and both of those are made in code.
inline const QString lockScreen = QStringLiteral("LockScreen");
inline const QString signal = QStringLiteral("Signal");
inline const QString callWaiting = QStringLiteral("CallWaiting");
inline const QString multipleCallInProgress = QStringLiteral("MultipleCallInProgress");

// Screens made in code.
inline const QString instagram = QStringLiteral("Instagram");
inline const QString dialerOS26 = QStringLiteral("DialerOS26");
inline const QString notificationScreenOS16 = QStringLiteral("NotificationScreenOS16");
inline const QString notificationScreenOS26 = QStringLiteral("NotificationScreenOS26");
inline const QString messages = QStringLiteral("Messages");
inline const QString customMessages = QStringLiteral("CustomMessages");
inline const QString onlyFanMessages = QStringLiteral("OnlyFanMessages");
inline const QString hingeMessages = QStringLiteral("HingeMessages");
inline const QString instagramMessages = QStringLiteral("InstagramMessages");
inline const QString animatedScrollingImage = QStringLiteral("AnimatedScrollingImage");
inline const QString scrollingImage = QStringLiteral("ScrollingImage");
inline const QString scrollingImageSeries = QStringLiteral("ScrollingImageSeries");
inline const QString scrollingVideoSeries = QStringLiteral("ScrollingVideoSeries");
inline const QString editableList = QStringLiteral("EditableList");
inline const QString typeOn = QStringLiteral("TypeOn");
inline const QString pagedImages = QStringLiteral("PagedImages");
inline const QString solidColor = QStringLiteral("SolidColor");
inline const QString scrollingWebPage = QStringLiteral("ScrollingWebPage");
// Chosen by the web page cue from the OS26 look on; earlier looks use scrollingWebPage.
inline const QString scrollingWebPage26 = QStringLiteral("ScrollingWebPage26");
inline const QString fullscreenVideo = QStringLiteral("FullscreenVideo");
inline const QString fullscreenImage = QStringLiteral("FullscreenImage");
inline const QString sleep = QStringLiteral("Sleep");
inline const QString photo = QStringLiteral("Photo");
inline const QString videoCamera = QStringLiteral("VideoCamera");
inline const QString camera = QStringLiteral("Camera");
inline const QString recents = QStringLiteral("Recents");
inline const QString voicemail = QStringLiteral("Voicemail");
inline const QString instagramPost = QStringLiteral("InstagramPost");
inline const QString homeScreen = QStringLiteral("HomeScreen");
inline const QString scrollingHomeScreen = QStringLiteral("ScrollingHomeScreen");
inline const QString instructions = QStringLiteral("Instructions");
inline const QString videoRecord = QStringLiteral("VideoRecord");
inline const QString imageStack = QStringLiteral("ImageStack");
inline const QString swipeRight = QStringLiteral("SwipeRight");
inline const QString audioPlayerLockScreen = QStringLiteral("AudioPlayerLockScreen");
inline const QString writeOnImage = QStringLiteral("WriteOnImage");
inline const QString appSwitcher = QStringLiteral("AppSwitcher");
inline const QString tiktok = QStringLiteral("Tiktok");
inline const QString email = QStringLiteral("Email");
inline const QString emailList = QStringLiteral("EmailList");
inline const QString instagramLive = QStringLiteral("InstagramLive");
// LiveStreamCue builds this key by adding "Play" to the base key: "InstagramLive" becomes
// "InstagramLivePlay". The text must stay exactly that sum, or viewing mode asks for a key that no
// constant here holds. The same goes for tiktokLivePlay.
inline const QString instagramLivePlay = QStringLiteral("InstagramLivePlay");
inline const QString alarm = QStringLiteral("Alarm");
inline const QString alarmOS16 = QStringLiteral("AlarmOS16");
inline const QString alarmOS26 = QStringLiteral("AlarmOS26");
inline const QString lockScreenOS16 = QStringLiteral("LockScreenOS16");
inline const QString lockScreenOS26 = QStringLiteral("LockScreenOS26");
// The one key with spaces in it; code that compares keys must use this spelling and not one
// derived from the constant's name.
inline const QString smartHomeLightControl = QStringLiteral("Smart Home Light Control");
inline const QString tiktokLive = QStringLiteral("TiktokLive");
inline const QString tiktokLivePlay = QStringLiteral("TiktokLivePlay");
inline const QString powerOff = QStringLiteral("PowerOff");
inline const QString appleNews = QStringLiteral("AppleNews");
// Serves looks below OS26. The contact card's row tests for OS27 first, then OS26, and ends here.
inline const QString contactCard = QStringLiteral("ContactCard");
inline const QString contactCard26 = QStringLiteral("ContactCard26");
inline const QString contactCard27 = QStringLiteral("ContactCard27");
inline const QString callFailed = QStringLiteral("CallFailed");
inline const QString twitterFeed = QStringLiteral("TwitterFeed");
inline const QString blueSkyFeed = QStringLiteral("BlueSkyFeed");
inline const QString photos = QStringLiteral("Photos");
inline const QString stopwatch = QStringLiteral("Stopwatch");

// The two groups, in the order above.
const QStringList& storyboardKeys();
// A new constant above has to be added to one of these lists by hand, as nothing ties the two
// together at compile time.
const QStringList& generatorKeys();

}  // namespace velkaro::scene_keys
