#pragma once

#include "Velkaro/cues/cue_registry.h"
#include "Velkaro/cues/screen_cue.h"

namespace velkaro {

// Screen cues that add a little preparation of their own to the standard run. Each class reads its
// settings through its table; the screens read the rest.

// "HomeScreen" and "ScrollingHomeScreen": the zoom-in transition to the home screen.
class HomeScreenCue : public ScreenCue {
public:
    struct Settings {
        SettingRead forceZoomIn, imageAssets, tapAnyToLaunch, iconOrderNames, dockIconNames, titleColor,
            useZoomOutTransition, zoomOutIndex;
        // The scrolling home screen's own.
        SettingRead page1IconOrderNames, page2IconOrderNames, page3IconOrderNames, page4IconOrderNames,
            page5IconOrderNames, startingPage;
    };
    static const SettingsTable<Settings>& settingsTable();
    static CueTypeRow homeScreenRow();
    static CueTypeRow scrollingHomeScreenRow();

    using ScreenCue::ScreenCue;
    void calibrateSettings(CuePlayer& player) override;

    bool useHomeScreenTransition = false;
};

// "LockScreen": a home screen directly after it comes in with the zoom-in transition.
class LockScreenCue : public ScreenCue {
public:
    static CueTypeRow typeRow();
    using ScreenCue::ScreenCue;
    bool reusesSceneViewController() const override;
    void calibrateSettings(CuePlayer& player) override;
    // Reused from the os26 look on; the look the cue was last prepared for.
    Appearance preparedLook = Appearance::os16;
};

// "AudioPlayerLockScreen": a lock screen with a now-playing widget that plays the cue's sound.
class AudioPlayerLockScreenCue : public ScreenCue {
public:
    // The headphones "Audio Output" names; any other choice plays over AirPlay.
    enum class AudioOutput { airPods, airPodsPro, airPodsMax };
    struct Settings {
        SettingRead songName, albumName, songImage, playingAudio, durationInSeconds, audioOutput;
    };
    static const SettingsTable<Settings>& settingsTable();
    static CueTypeRow typeRow();

    using ScreenCue::ScreenCue;
};

// "FullscreenImage": named after its picture, and only that picture is treated.
class FullscreenImageCue : public LastPhotoScreenCue {
public:
    struct Settings {
        SettingRead imageFile, useLastPhoto, enableZoom, topSpace, bottomSpace, leftSpace, rightSpace, vibrate, olderTapToContinue,
            tapToContinue, numberOfTaps, numberOfFingers, audio, hideTimeOnStatusBar, contentMode, overlayImageFile,
            overlayLastPhoto, backgroundColor, usePercentageForOverlayFrame, photoFrameOriginX, photoFrameOriginY, photoFrameWidth,
            photoFrameHeight, photoFrameCornerRadius;
    };
    static const SettingsTable<Settings>& settingsTable();
    static CueTypeRow typeRow();

    using LastPhotoScreenCue::LastPhotoScreenCue;
    QString displayName() const override;
    void calibrateSettings(CuePlayer& player) override;
    void clearCaches() override;
};

// "InstagramPost": the new-post flow from the library or the camera to "Share".
enum class InstagramImageSource { camera, library };

class InstagramPostCue : public ScreenCue {
public:
    struct Settings {
        SettingRead captionText, hideSNSSwitches, imageSource, useFrontCameraAsDefault, postImage, libraryImages;
    };
    static const SettingsTable<Settings>& settingsTable();
    static CueTypeRow typeRow();

    using ScreenCue::ScreenCue;
};

// "SnapchatRecord": the record-button camera; it reads no settings of its own.
class SnapchatRecordCue : public ScreenCue {
public:
    struct Settings {};
    static const SettingsTable<Settings>& settingsTable();
    static CueTypeRow typeRow();

    using ScreenCue::ScreenCue;
};

// "InstagramLive" and "TiktokLive": the broadcaster's camera screen, or the viewer's ("...Play").
enum class LiveStartingMode { preRecording, recording, viewing };

class LiveStreamCue : public ScreenCue {
public:
    // "Version": the app's own stream; any other choice shows the unofficial one.
    enum class Version { official };
    struct Settings {
        SettingRead startingMode, sourceVideo, profileName, profilePicture, startingViewers, viewersIncreasing,
            viewersPerSecond, secondsBetweenViewerIncrease, randomizeViewerNumbers, randomRange, data, assets,
            loopComments, commentRate, heartEmitterRate, version, fps, saveCameraResolution, recordWithColorFilter,
            recordVideo, disableXIcon, frontCamera, commentScale, flashlight, flashright;
    };
    // The Instagram stream's rows, and the TikTok stream's (a decimal comment rate, the torch, no viewer
    // interval or noise).
    static const SettingsTable<Settings>& instagramTable();
    static const SettingsTable<Settings>& tiktokTable();
    static CueTypeRow instagramRow();
    static CueTypeRow tiktokRow();

    using ScreenCue::ScreenCue;
    QString sceneKey(Appearance look) const override;
    bool needsCamera() const override { return !usePlayingMode; }
    bool needsMicrophone() const override { return !usePlayingMode; }
    void calibrateSettings(CuePlayer& player) override;

    bool usePlayingMode = false;
};

// "Special": the screen its "Type" names.
class SpecialCue : public ScreenCue {
public:
    struct Settings {
        SettingRead type;
    };
    static const SettingsTable<Settings>& settingsTable();
    static CueTypeRow typeRow();

    SpecialCue(const CueTypeRow& row, const foundation::JsonObject& record);
    QString displayName() const override { return viewType; }
    QString sceneKey(Appearance) const override { return viewType; }

    QString viewType = QStringLiteral("Special");
};

// "Signal" and "FaceTime": the caller gets an initials picture when the designer gave none, and the
// shared camera turns to the front lens.
class CallerPictureCue : public ScreenCue {
public:
    struct Settings {
        SettingRead inProgressVideo, useRawVideo, callerName, profilePicture;
    };
    static const SettingsTable<Settings>& signalTable();
    static const SettingsTable<Settings>& faceTimeTable();
    static CueTypeRow signalRow();
    static CueTypeRow faceTimeRow();
    // The FaceTime initials background of a look.
    static QString faceTimeBackgroundName(Appearance look);

    using ScreenCue::ScreenCue;
    void calibrateSettings(CuePlayer& player) override;
};

// "Dialer", "Stopwatch", "Instructions": their settings are never calibrated and keep their media.
class UntreatedScreenCue : public ScreenCue {
public:
    using ScreenCue::ScreenCue;
    void calibrateSettings(CuePlayer&) override {}
    void clearCaches() override {}
};

// "Dialer": the phone app's keypad typing a pre-set number; its settings stay untreated.
class DialerCue : public UntreatedScreenCue {
public:
    struct Settings {
        SettingRead numberToDial, fontSize, boldFont;
    };
    static const SettingsTable<Settings>& settingsTable();
    static CueTypeRow typeRow();

    using UntreatedScreenCue::UntreatedScreenCue;
};

// "ContactCard": the phone app open on one contact's card, filled from its settings.
class ContactCardCue : public ScreenCue {
public:
    struct Settings {
        SettingRead contactName, phoneLabel, phoneNumber, emailLabel, emailAddress, streetAddressLabel, streetAddressLine1,
            streetAddressLine2, streetAddressLine3, genericUserIcon, customIcon, mapThumbnail, faceTimeAvailable;
    };
    static const SettingsTable<Settings>& settingsTable();
    static CueTypeRow typeRow();

    using ScreenCue::ScreenCue;
};

// "FullscreenVideo": its overlays and, with "Use raw video", its video prepared; the last recorded video
// on request.
class FullscreenVideoCue : public ScreenCue {
public:
    // "End action": what the video does at its end.
    enum class EndAction { loop, pause, next };
    // "Tap action".
    enum class TapAction { playPause, nextCue, ignore, advanceOneFrame, startOnly, startThenContinue };
    // "Transition Cache Image": what shows while the next video of the same screen comes.
    enum class TransitionImage { automatic, nextVideoFirstImage, none };
    // "Content Mode": how the video and its placeholder fill the screen.
    enum class VideoFill { aspectFit, aspectFill, scaleFill };

    struct Settings {
        SettingRead videoFile, enableSeek, vibrate, endAction, autoplay, playOverlay, pauseOverlay, tapAction, numberOfFingers,
            numberOfTaps, useRawVideo, transitionCacheImage, useLastRecordedVideo, flipLastRecordedVideo, contentMode, volume,
            topSpace, bottomSpace, leftSpace, rightSpace, startAt, skipAhead, loop;
    };
    static const SettingsTable<Settings>& settingsTable();
    static CueTypeRow typeRow();

    using ScreenCue::ScreenCue;
    QString displayName() const override;
    void calibrateSettings(CuePlayer& player) override;
    void clearCaches() override;
};

// The icons beside the address of the classic browser.
enum class PageLeftIcon { reader, text };
enum class PageRightIcon { mic, refresh };

// "ScrollingWebPage" and "AppleNews": only their long picture is prepared.
class ScrollingPageCue : public ScreenCue {
public:
    struct Settings {
        SettingRead url, scrollingImage;
        // The web page's own.
        SettingRead loop, searchPage, tapType, leftIconType, rightIconType, encryptIcon, loadingDelay;
        // The news article's own.
        SettingRead useDarkHeader, logoImage, headerColor;
    };
    static const SettingsTable<Settings>& webPageTable();
    static const SettingsTable<Settings>& newsTable();
    static CueTypeRow webPageRow();
    static CueTypeRow newsRow();

    using ScreenCue::ScreenCue;
    QString displayName() const override;
    void calibrateSettings(CuePlayer& player) override;
    void clearCaches() override;
};

// The file's base name: the last path component without its extension.
QString fileBaseName(const QString& fileName);

}  // namespace velkaro
