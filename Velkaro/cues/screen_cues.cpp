/*
 * Describes the cue types that mostly just show a screen: which settings each one reads, which
 * scene key it asks for and what it prepares before it is shown. A settings table ties setting
 * names to struct fields; the type's row carries those fields, a maker and flags, and the cue
 * reads its settings back through the same table. Before the screen runs, calibrateSettings
 * prepares pictures and videos and stores choices that sceneKey and reusesSceneViewController use
 * later. Some classes serve two cue types and tell them apart by table or type tag. Cues can also
 * affect others, as the lock screen does with a home screen right after it.
 */
#include "Velkaro/cues/screen_cues.h"

#include "Velkaro/cues/vibrate_choice.h"

#include "Velkaro/cues/contact_initials.h"
#include "Velkaro/cues/contact_picture_drawer.h"
#include "Velkaro/cues/cue_stage.h"
#include "Velkaro/cues/device_services.h"
#include "Velkaro/cues/lock_screen_settings.h"
#include "Velkaro/cues/photo_frame_settings.h"
#include "Velkaro/cues/preparation_cancellation.h"
#include "Velkaro/cues/scene_keys.h"
#include "Velkaro/cues/screen_settings.h"
#include "Velkaro/cues/tap_type_choice.h"
#include "Velkaro/cues/video_call_settings.h"
#include "Velkaro/cues/video_call_settings.h"
#include "Velkaro/model/asset_folder_setting.h"
#include "Velkaro/model/calibration_context.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/model/value_settings.h"
#include "platform/ui/views/view.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace velkaro {

namespace {

const QString startingModeName = QStringLiteral("Starting Mode");
// Used both as a choice of the live stream table and in LiveStreamCue::calibrateSettings, which
// compares the setting's text with it. One constant keeps the two spellings equal.
const QString viewingMode = QStringLiteral("Viewing");

// Leaves the row's last member empty. Types whose screen depends on the look assign sceneKey on
// the returned row afterwards.
CueTypeRow rowOf(QString tag, QString className, QString displayName, CueTypeRow::Maker maker,
                 std::vector<SettingField> fields, CueTypeFlags flags = {}) {
    return {std::move(tag), std::move(className), std::move(displayName), std::move(maker), std::move(fields), flags, {}};
}

// The picture setting shows a picture of its own: a prepared one, its calibrated copy or its file.
bool hasOwnPicture(const ImageFileSetting& picture) { return !picture.loadImage().isNull(); }

// A setting that is missing or is no image file gives a null pointer here and is passed over, so
// callers need no check of their own.
void calibrateImage(const SettingRead& setting) {
    if (const auto image = setting.as<ImageFileSetting>()) image->calibrate(CalibrationContext{});
}

// The counterpart of calibrateImage, with the same tolerance for a missing setting. A picture
// prepared in a cue's calibrateSettings should be named in its clearCaches too, or its cache stays
// filled.
void clearImage(const SettingRead& setting) {
    if (const auto image = setting.as<ImageFileSetting>()) image->clearCache();
}

}  // namespace

// Drops the folder and the last extension only: "Clips/scene.v2.mov" gives "scene.v2".
QString fileBaseName(const QString& fileName) { return QFileInfo(fileName).completeBaseName(); }

// Home screens.

const SettingsTable<HomeScreenCue::Settings>& HomeScreenCue::settingsTable() {
    // One table holds the settings of both home screen types; the two row functions below leave
    // out what their type does not offer. Defaults written as {} give the setting no value, which
    // differs from a default of false or 0.
    static const SettingsTable<Settings> table{
        {&Settings::forceZoomIn, {"Force Use Zoom In Transition", settingKind<SwitchSetting>(), false}},
        {&Settings::imageAssets, {"Image Assets", settingKind<AssetFolderSetting>(), {}}},
        {&Settings::tapAnyToLaunch, {"Tap any to launch", settingKind<SwitchSetting>(), false}},
        {&Settings::iconOrderNames, {"Icon Order Names", settingKind<TextFileSetting>(), {}}},
        {&Settings::dockIconNames, {"Dock Icon Names", settingKind<TextFileSetting>(), {}}},
        {&Settings::titleColor, {"Title Color", settingKind<ColorSetting>(), {}}},
        {&Settings::useZoomOutTransition, {"Use Zoom Out Transition", settingKind<SwitchSetting>(), false}},
        {&Settings::zoomOutIndex, {"Zoom Out Index", settingKind<NumberSetting>(), {}}},
        {&Settings::page1IconOrderNames, {"Page 1 Icon Order Names", settingKind<TextFileSetting>(), {}}},
        {&Settings::page2IconOrderNames, {"Page 2 Icon Order Names", settingKind<TextFileSetting>(), {}}},
        {&Settings::page3IconOrderNames, {"Page 3 Icon Order Names", settingKind<TextFileSetting>(), {}}},
        {&Settings::page4IconOrderNames, {"Page 4 Icon Order Names", settingKind<TextFileSetting>(), {}}},
        {&Settings::page5IconOrderNames, {"Page 5 Icon Order Names", settingKind<TextFileSetting>(), {}}},
        {&Settings::startingPage, {"Starting Page", settingKind<NumberSetting>(), {}}},
    };
    return table;
}

// The plain home screen has a single icon order, so the five page lists and the starting page are
// left out of its fields.
CueTypeRow HomeScreenCue::homeScreenRow() {
    using S = Settings;
    return rowOf("HomeScreen", "HomeScreenCue", "HomeScreen", makerOf<HomeScreenCue>(),
                 settingsTable().fieldsWithout(&S::page1IconOrderNames, &S::page2IconOrderNames, &S::page3IconOrderNames,
                                               &S::page4IconOrderNames, &S::page5IconOrderNames, &S::startingPage),
                 {.needsNextScreenCapture = true, .nextScreenAppliesCommonSettingsLate = true});
}

// The paged variant is made by the same class and gets the page lists in place of the single icon
// order. Only the tag, the names, the fields and the flags set it apart.
CueTypeRow HomeScreenCue::scrollingHomeScreenRow() {
    return rowOf("ScrollingHomeScreen", "ScrollingHomeScreenCue", "ScrollingHomeScreen", makerOf<HomeScreenCue>(),
                 settingsTable().fieldsWithout(&Settings::iconOrderNames), {.needsNextScreenCapture = true});
}

void HomeScreenCue::calibrateSettings(CuePlayer& player) {
    const Settings values = settingsTable().read(settings);
    // Writes the flag only when the setting is present, because LockScreenCue::calibrateSettings
    // may have set it to true on this same cue. A present switch that is off does write false, so
    // of the two methods the one that runs last decides.
    if (values.forceZoomIn) useHomeScreenTransition = values.forceZoomIn.on();
    Cue::calibrateSettings(player);
}

// Joins two tables, the lock screen settings first and the charging settings after them, so the
// type offers both sets in that order.
CueTypeRow LockScreenCue::typeRow() {
    std::vector<SettingField> fields = lockScreenSettingsTable().fields();
    for (const SettingField& field : chargingSettingsTable().fields()) fields.push_back(field);
    CueTypeRow row = rowOf("LockScreen", "LockScreenCue", "Lock Screen", makerOf<LockScreenCue>(), std::move(fields),
                           {.fakeHomeBarAutoHides = false});
    // The newest look is tested first, since a later look also passes the test for an earlier one:
    // with the OS16 test on top, an OS26 look would get the OS16 screen.
    row.sceneKey = [](Appearance look) {
        if (lookAtLeast(look, Appearance::os26)) return scene_keys::lockScreenOS26;
        if (lookAtLeast(look, Appearance::os16)) return scene_keys::lockScreenOS16;
        return scene_keys::lockScreen;
    };
    return row;
}

// Has no player to ask for the look, so it answers from the one calibrateSettings stored. The
// answer fits the current look only after that method has run.
bool LockScreenCue::reusesSceneViewController() const { return lookAtLeast(preparedLook, Appearance::os26); }

void LockScreenCue::calibrateSettings(CuePlayer& player) {
    // Stored before the early return below, so the look is known even when this cue is the last
    // one.
    preparedLook = player.appearance();
    Cue::calibrateSettings(player);
    const auto& cues = player.allCues;
    // Finds this cue's place by comparing raw pointers, as the list holds smart pointers to the
    // cues.
    const auto self = std::find_if(cues.begin(), cues.end(), [this](const auto& cue) { return cue.get() == this; });
    // The test for "not found" must come first: self + 1 is not a valid iterator when self is
    // already the end. The second test covers a lock screen that is the last cue.
    if (self == cues.end() || self + 1 == cues.end()) return;
    // Only the cue directly after this one counts. With lock screen, home screen, image the home
    // screen gets the flag; with lock screen, image, home screen the cast gives null and nothing
    // changes. Both home screen types pass the cast, as they share a class.
    if (const auto home = std::dynamic_pointer_cast<HomeScreenCue>(*(self + 1))) home->useHomeScreenTransition = true;
}

// Full-screen image.

const SettingsTable<AudioPlayerLockScreenCue::Settings>& AudioPlayerLockScreenCue::settingsTable() {
    // The duration is a text setting, not a number, so a reader has to parse it.
    static const SettingsTable<Settings> table{
        {&Settings::songName, {"Song Name", settingKind<TextSetting>(), {}}},
        {&Settings::albumName, {"Album Name", settingKind<TextSetting>(), {}}},
        {&Settings::songImage, {"Song Image", settingKind<ImageFileSetting>(), {}}},
        {&Settings::playingAudio, {"Playing Audio", settingKind<AudioFileSetting>(), {}}},
        {&Settings::durationInSeconds, {"Duration in seconds", settingKind<TextSetting>(), {}}},
        {&Settings::audioOutput, {"Audio Output", settingKind<EnumSetting>(), QStringLiteral("Speaker"), true,
                               {{"AirPods", AudioOutput::airPods}, {"AirPods Pro", AudioOutput::airPodsPro}, {"AirPods Max", AudioOutput::airPodsMax}}}},
    };
    return table;
}

CueTypeRow AudioPlayerLockScreenCue::typeRow() {
    return rowOf("AudioPlayerLockScreen", "AudioPlayerLockScreenCue", "Audio Player Lock Screen", makerOf<AudioPlayerLockScreenCue>(),
                 settingsTable().fields(), {.fakeHomeBarAutoHides = false});
}

const SettingsTable<FullscreenImageCue::Settings>& FullscreenImageCue::settingsTable() {
    using S = Settings;
    // These two kinds are shared by many rows. They are used only while the static table is built,
    // on the first call.
    const auto number = settingKind<NumberSetting>();
    const auto toggle = settingKind<SwitchSetting>();
    static const SettingsTable<Settings> table{
        {&S::imageFile, {"Image file", settingKind<ImageFileSetting>(), {}}},
        {&S::useLastPhoto, {"Use Last Photo", toggle, false}},
        {&S::enableZoom, {"Enable Zoom", toggle, false}},
        {&S::topSpace, {"Top Space", number, 0}},
        {&S::bottomSpace, {"Bottom Space", number, 0}},
        {&S::leftSpace, {"Left Space", number, 0}},
        {&S::rightSpace, {"Right Space", number, 0}},
        {&S::vibrate, {"Vibrate", settingKind<EnumSetting>(), {}, true, vibrateChoices()}},
        // Older scene files only; "Tap to continue" is read after it and wins.
        {&S::olderTapToContinue, {"TapToContinue", toggle, false, false}},
        {&S::tapToContinue, {"Tap to continue", toggle, false}},
        {&S::numberOfTaps, {numberOfTapsToAdvance, number, 1}},
        {&S::numberOfFingers, {numberOfFingersToAdvance, number, 1}},
        {&S::audio, {"Audio", settingKind<AudioFileSetting>(), {}}},
        {&S::hideTimeOnStatusBar, {hideTimeOnStatusBar, toggle, false}},
        {&S::contentMode,
         {"Content Mode", settingKind<EnumSetting>(), {}, true,
          {{"Aspect Fit", ui::ContentMode::ScaleAspectFit}, {"Aspect Fill", ui::ContentMode::ScaleAspectFill},
           {"Scale Fill", ui::ContentMode::ScaleToFill}}}},
        {&S::overlayImageFile, {"Overlay Image file", settingKind<ImageFileSetting>(), {}}},
        {&S::overlayLastPhoto, {photo_frame_settings::overlayLastPhoto, toggle, false}},
        {&S::backgroundColor, {"Background Color", settingKind<ColorSetting>(), {}}},
        {&S::usePercentageForOverlayFrame, {photo_frame_settings::usePercentage, toggle, false}},
        {&S::photoFrameOriginX, {photo_frame_settings::originX, number, 0}},
        {&S::photoFrameOriginY, {photo_frame_settings::originY, number, 0}},
        {&S::photoFrameWidth, {photo_frame_settings::width, number, 0}},
        {&S::photoFrameHeight, {photo_frame_settings::height, number, 0}},
        {&S::photoFrameCornerRadius, {photo_frame_settings::cornerRadius, number, {}}},
    };
    return table;
}

CueTypeRow FullscreenImageCue::typeRow() {
    // Asks for a second scene view controller, a flag no other row in this file sets.
    return rowOf("FullscreenImage", "FullscreenImageCue", "Full Screen Image", makerOf<FullscreenImageCue>(),
                 settingsTable().fields(), {.needsSecondSceneViewController = true});
}

// Shows the chosen file in the name, so several image cues can be told apart: "beach.day.png"
// reads as "Full Screen Image: <beach.day>". Without an image setting the general name stays.
QString FullscreenImageCue::displayName() const {
    const auto image = settingsTable().read(settings).imageFile.as<ImageFileSetting>();
    if (!image) return Cue::displayName();
    return QStringLiteral("Full Screen Image: <") + fileBaseName(image->fileName) + u'>';
}

// Prepares the main picture, and clearCaches below releases that same one; a further picture
// prepared here needs a matching line there.
void FullscreenImageCue::calibrateSettings(CuePlayer&) { calibrateImage(settingsTable().read(settings).imageFile); }

void FullscreenImageCue::clearCaches() { clearImage(settingsTable().read(settings).imageFile); }

// The dialer.

const SettingsTable<DialerCue::Settings>& DialerCue::settingsTable() {
    static const SettingsTable<Settings> table{
        {&Settings::numberToDial, {"Number to Dial", settingKind<TextSetting>(), {}}},
        {&Settings::fontSize, {"Font Size", settingKind<NumberSetting>(), 40}},
        {&Settings::boldFont, {"Bold Font", settingKind<SwitchSetting>(), false}},
    };
    return table;
}

CueTypeRow DialerCue::typeRow() {
    CueTypeRow row = rowOf("Dialer", "DialerCue", "Dialer", makerOf<DialerCue>(), settingsTable().fields());
    // The two keys belong to different groups: the OS26 dialer is made in code, the earlier one
    // comes from the storyboard.
    row.sceneKey = [](Appearance look) {
        return lookAtLeast(look, Appearance::os26) ? scene_keys::dialerOS26 : scene_keys::dialer;
    };
    return row;
}

// The contact card.

const SettingsTable<ContactCardCue::Settings>& ContactCardCue::settingsTable() {
    using S = Settings;
    // Nine of the rows are plain texts of this kind. "FaceTime Available" is the one switch here
    // that defaults to on.
    const auto text = settingKind<TextSetting>();
    static const SettingsTable<Settings> table{
        {&S::contactName, {"Contact Name", text, {}}},
        {&S::phoneLabel, {"Phone Label", text, {}}},
        {&S::phoneNumber, {"Phone Number", text, {}}},
        {&S::emailLabel, {"Email Label", text, {}}},
        {&S::emailAddress, {"Email Address", text, {}}},
        {&S::streetAddressLabel, {"Street Address Label", text, {}}},
        {&S::streetAddressLine1, {"Street Address Line 1", text, {}}},
        {&S::streetAddressLine2, {"Street Address Line 2", text, {}}},
        {&S::streetAddressLine3, {"Street Address Line 3", text, {}}},
        {&S::genericUserIcon, {"Generic User Icon", settingKind<SwitchSetting>(), false}},
        {&S::customIcon, {"Custom Icon", settingKind<ImageFileSetting>(), {}}},
        {&S::mapThumbnail, {"Map Thumbnail", settingKind<ImageFileSetting>(), {}}},
        {&S::faceTimeAvailable, {"FaceTime Available", settingKind<SwitchSetting>(), true}},
    };
    return table;
}

CueTypeRow ContactCardCue::typeRow() {
    CueTypeRow row = rowOf("ContactCard", "ContactCardCue", "ContactCard", makerOf<ContactCardCue>(), settingsTable().fields(),
                           {.keepsOwnScreenshot = true, .reusesSceneViewController = true});
    row.sceneKey = [](Appearance look) {
        // Tested from the newest look down: OS27, then OS26, then the plain card for the rest. A
        // new look must go in front of the older ones.
        return lookAtLeast(look, Appearance::os27) ? scene_keys::contactCard27 : lookAtLeast(look, Appearance::os26) ? scene_keys::contactCard26 : scene_keys::contactCard;
    };
    return row;
}

// Live streams.

namespace {

// Builds the rows for both live stream types, the common ones first and then those of a single
// type. Settings fields without a row in one table stay unset when settings are read through it.
std::vector<SettingsTable<LiveStreamCue::Settings>::Row> liveStreamRows(bool instagram) {
    using S = LiveStreamCue::Settings;
    // Number and decimal are separate kinds: "Comment Rate" is a number for Instagram but a
    // decimal for TikTok, while "Heart Emitter Rate" is a decimal for both.
    const auto number = settingKind<NumberSetting>(), decimal = settingKind<FloatSetting>(), toggle = settingKind<SwitchSetting>(),
               choice = settingKind<EnumSetting>(), text = settingKind<TextSetting>();
    // Rows in this shared block are in both tables. LiveStreamCue::calibrateSettings relies on
    // that for "Starting Mode" and "Source Video", so these two must not move into one of the
    // branches below.
    std::vector<SettingsTable<S>::Row> rows{
        {&S::startingMode,
         {startingModeName, choice, {}, true,
          {{"Pre-Recording", LiveStartingMode::preRecording}, {"Recording", LiveStartingMode::recording},
           {viewingMode.toUtf8().constData(), LiveStartingMode::viewing}}}},
        {&S::sourceVideo, {"Source Video", settingKind<VideoFileSetting>(), {}}},
        {&S::profileName, {"Profile Name", text, {}}},
        {&S::profilePicture, {"User Profile Pic", settingKind<ImageFileSetting>(), {}}},
        {&S::startingViewers, {"Starting Viewers", number, 0}},
        {&S::viewersIncreasing, {"Viewers Increasing", number, 1}},
        {&S::viewersPerSecond, {"Viewers per second", number, 1, false}},
        {&S::data, {"Data", settingKind<TextFileSetting>(), {}}},
        {&S::assets, {"Assets", settingKind<AssetFolderSetting>(), {}}},
        {&S::loopComments, {"Loop Comments", toggle, false}},
        {&S::commentRate, {"Comment Rate", instagram ? number : decimal, 1}},
        {&S::heartEmitterRate, {"Heart Emitter Rate", decimal, 1}},
        {&S::version, {"Version", choice, {}, true, {{"Official", LiveStreamCue::Version::official}}}},
        {&S::fps, {"FPS", number, 30}},
        {&S::saveCameraResolution,
         {"Save Camera Resolution", choice, {}, true,
          {{"720p", SaveCameraResolution::r720}, {"1080p", SaveCameraResolution::r1080}, {"4k", SaveCameraResolution::r4k}}}},
        {&S::recordWithColorFilter, {"Record with Color Filter", toggle, true}},
        {&S::recordVideo, {"Record Video", toggle, false}},
        {&S::disableXIcon, {"Disable X Icon", toggle, false}},
        {&S::frontCamera, {"Front Camera", toggle, true}},
        {&S::commentScale, {"Comment Scale", decimal, 1}},
    };
    // Instagram gets the timing and random spread of the viewer count as settings.
    if (instagram) {
        rows.push_back({&S::secondsBetweenViewerIncrease, {"Seconds Between Viewer Increase", decimal, 1}});
        rows.push_back({&S::randomizeViewerNumbers, {"Randomize Viewer Numbers", toggle, false}});
        rows.push_back({&S::randomRange, {"Random Range", number, 10}});
    } else {
        // TikTok gets the light switches instead.
        rows.push_back({&S::flashlight, {"Flashlight", toggle, false}});
        rows.push_back({&S::flashright, {"Flashright", toggle, false, false}});
    }
    return rows;
}

}  // namespace

const SettingsTable<InstagramPostCue::Settings>& InstagramPostCue::settingsTable() {
    using S = Settings;
    // The library pictures name two setting classes for their kind, the ordered folder first,
    // where the other asset folder rows in this file name one.
    static const SettingsTable<Settings> table{
        {&S::captionText, {"Caption Text", settingKind<TextSetting>(), {}}},
        {&S::hideSNSSwitches, {"Hide SNS Switches", settingKind<SwitchSetting>(), true}},
        {&S::imageSource,
         {"Image Source", settingKind<EnumSetting>(), {}, true,
          {{"Camera", InstagramImageSource::camera}, {"Library", InstagramImageSource::library}}}},
        {&S::useFrontCameraAsDefault, {"Use Front Camera as Default", settingKind<SwitchSetting>(), false}},
        {&S::postImage, {"Post Image", settingKind<ImageFileSetting>(), {}}},
        {&S::libraryImages, {"Library Images", settingKind<OrderedAssetFolderSetting, AssetFolderSetting>(), {}}},
    };
    return table;
}

CueTypeRow InstagramPostCue::typeRow() {
    return rowOf("InstagramPost", "InstagramPostCue", "Instagram Post", makerOf<InstagramPostCue>(), settingsTable().fields(),
                 {.needsPhotoLibrary = true, .alwaysNeedsCamera = true});
}

// This type has no settings. The empty table lets typeRow and code that reads settings work as for
// the other cues.
const SettingsTable<SnapchatRecordCue::Settings>& SnapchatRecordCue::settingsTable() {
    static const SettingsTable<Settings> table{};
    return table;
}

CueTypeRow SnapchatRecordCue::typeRow() {
    return rowOf("SnapchatRecord", "SnapchatRecordCue", "SnapchatRecord", makerOf<SnapchatRecordCue>(), settingsTable().fields(),
                 {.alwaysNeedsCamera = true});
}

const SettingsTable<LiveStreamCue::Settings>& LiveStreamCue::instagramTable() {
    // Each type has its own static table, so the two row lists are built once apiece and the
    // references stay valid while the program runs.
    static const SettingsTable<Settings> table(liveStreamRows(true));
    return table;
}

const SettingsTable<LiveStreamCue::Settings>& LiveStreamCue::tiktokTable() {
    static const SettingsTable<Settings> table(liveStreamRows(false));
    return table;
}

// Both live types are made by the same class; the table behind the fields and the tag are what
// differ.
CueTypeRow LiveStreamCue::instagramRow() {
    return rowOf("InstagramLive", "InstagramLiveCue", "InstagramLive", makerOf<LiveStreamCue>(), instagramTable().fields());
}

CueTypeRow LiveStreamCue::tiktokRow() {
    return rowOf("TiktokLive", "TiktokLiveCue", "TiktokLive", makerOf<LiveStreamCue>(), tiktokTable().fields());
}

// Viewing mode has screens of its own, named by adding "Play": with a base key of "TiktokLive" the
// result is "TiktokLivePlay". The mode is set in calibrateSettings, so a key asked for earlier
// follows the flag's previous value.
QString LiveStreamCue::sceneKey(Appearance look) const {
    const QString key = Cue::sceneKey(look);
    return usePlayingMode ? key + QStringLiteral("Play") : key;
}

void LiveStreamCue::calibrateSettings(CuePlayer& player) {
    // The Instagram table serves TikTok cues here too, because the two settings used below come
    // from the rows both tables share. A setting of TikTok alone would not be read this way.
    const Settings values = instagramTable().read(settings);
    // The comparison is by exact text: "Viewing" turns playing mode on, "Recording" turns it off,
    // and a missing setting leaves the flag as it was.
    if (values.startingMode) usePlayingMode = values.startingMode.text() == viewingMode;
    // The stream's video plays as it is.
    if (const auto video = values.sourceVideo.as<VideoFileSetting>()) video->ignorePreCalibrate = true;
    // Comes last, so that the video already carries its flag when the general preparation runs.
    Cue::calibrateSettings(player);
}

// Special.

const SettingsTable<SpecialCue::Settings>& SpecialCue::settingsTable() {
    // The type is an enum setting without listed choices, so the constructor below takes its text
    // and not a mapped value.
    static const SettingsTable<Settings> table{
        {&Settings::type, {"Type", settingKind<EnumSetting>(), {}}},
    };
    return table;
}

CueTypeRow SpecialCue::typeRow() {
    return rowOf("Special", "SpecialCue", "Special", makerOf<SpecialCue>(), settingsTable().fields());
}

// The settings can be read here because the base class constructor has already taken the record.
// Without a type setting viewType keeps its initial value.
SpecialCue::SpecialCue(const CueTypeRow& row, const foundation::JsonObject& record) : ScreenCue(row, record) {
    if (const auto type = settingsTable().read(settings).type) viewType = type.text();
}

// Signal and FaceTime.

const SettingsTable<CallerPictureCue::Settings>& CallerPictureCue::signalTable() {
    using S = Settings;
    // Signal has a video and a raw video switch in addition to the caller's name and picture,
    // which have the same setting names in the FaceTime table.
    static const SettingsTable<Settings> table{
        {&S::inProgressVideo, {"In Progress Video File", settingKind<VideoFileSetting>(), {}}},
        {&S::useRawVideo, {"Use raw video", settingKind<SwitchSetting>(), false}},
        {&S::callerName, {"Caller name", settingKind<TextSetting>(), {}}},
        {&S::profilePicture, {"BubbleProfilePic", settingKind<ImageFileSetting>(), {}}},
    };
    return table;
}

const SettingsTable<CallerPictureCue::Settings>& CallerPictureCue::faceTimeTable() {
    using S = Settings;
    // No video rows here: for a FaceTime cue inProgressVideo stays unset, and calibrateSettings
    // then skips its video step.
    static const SettingsTable<Settings> table{
        {&S::callerName, {"Caller name", settingKind<TextSetting>(), {}}},
        {&S::profilePicture, {"BubbleProfilePic", settingKind<ImageFileSetting>(), {}}},
    };
    return table;
}

// The caller settings come first and the shared video call settings follow; the order of the
// fields is the order of this joining.
CueTypeRow CallerPictureCue::signalRow() {
    auto fields = signalTable().fields();
    for (auto& field : VideoCallSettings::signalFields()) fields.push_back(std::move(field));
    return rowOf("Signal", "SignalCue", "Signal", makerOf<CallerPictureCue>(), std::move(fields), {.alwaysNeedsCamera = true});
}

CueTypeRow CallerPictureCue::faceTimeRow() {
    auto fields = faceTimeTable().fields();
    for (auto& field : VideoCallSettings::faceTimeFields()) fields.push_back(std::move(field));
    // Unlike the Signal row, this one asks for the photo library as well as the camera.
    return rowOf("FaceTime", "FaceTimeCue", "FaceTime", makerOf<CallerPictureCue>(), std::move(fields),
                 {.needsPhotoLibrary = true, .alwaysNeedsCamera = true});
}

// Two backgrounds cover all looks: OS26 and later use the first, and everything earlier uses the
// one named for OS17.
QString CallerPictureCue::faceTimeBackgroundName(Appearance look) {
    return lookAtLeast(look, Appearance::os26) ? QStringLiteral("icon_background_initial_facetime_os26")
                                          : QStringLiteral("icon_background_initial_facetime_os17");
}

// Prepares a call in four steps: the raw video, a stand-by picture from the caller's initials, the
// front camera, then the general preparation. The first two depend on the settings; the camera
// switch happens for both types.
void CallerPictureCue::calibrateSettings(CuePlayer& player) {
    const bool faceTime = typeTag() == QStringLiteral("FaceTime");
    // Picks the table by type tag, since one class serves both. The conditional gives a reference
    // to one of the static tables and copies neither.
    const Settings values = (faceTime ? faceTimeTable() : signalTable()).read(settings);
    // Needs both a video and the switch turned on. The table's default for the switch is off.
    if (const auto video = values.inProgressVideo.as<VideoFileSetting>(); video && values.useRawVideo.on()) {
        video->calibrate(CalibrationContext{});
    }
    const QString name = values.callerName.text();
    // Only names that start with an unaccented Latin letter get a drawn picture: "ann" matches,
    // while "Élodie" and "+1 555" do not. The expression is static, so it is compiled once.
    static const QRegularExpression asciiLetterFirst(QStringLiteral("^[a-zA-Z]"));
    if (asciiLetterFirst.match(name).hasMatch()) {
        // Signal passes no background name, which leaves the choice to the drawer.
        const auto background = faceTime ? std::optional(faceTimeBackgroundName(player.appearance())) : std::nullopt;
        const auto picture = ContactPictureDrawer::draw(contactInitials(name), player, background);
        // Three conditions guard the assignment: the drawing worked, there is a picture setting to
        // hold it, and that setting has no picture yet. A picture chosen by the user is therefore
        // not replaced by initials.
        if (const auto profile = values.profilePicture.as<ImageFileSetting>(); picture && profile && !hasOwnPicture(*profile)) {
            profile->capturedImage = imaging::PackedPicture(picture->pixels());
        }
    }
    // The camera switch is handed to the main thread through the current preparation, so this
    // method does not call the camera front end directly.
    PreparationCancellation::current()->runOnMainThread([] { CameraFrontEnd::shared().switchToFrontCamera(); });
    Cue::calibrateSettings(player);
}

// Full-screen video.

const SettingsTable<FullscreenVideoCue::Settings>& FullscreenVideoCue::settingsTable() {
    using S = Settings;
    const auto toggle = settingKind<SwitchSetting>(), choice = settingKind<EnumSetting>(), number = settingKind<NumberSetting>();
    // Despite its name this kind also serves "Volume", not only the times "Start At" and "Skip
    // ahead".
    const auto seconds = settingKind<FloatSetting, NumberSetting>();
    static const SettingsTable<Settings> table{
        {&S::videoFile, {"Video file", settingKind<VideoFileSetting>(), {}}},
        {&S::enableSeek, {"Enable Seek", toggle, false}},
        {&S::vibrate, {"Vibrate", choice, {}, true, vibrateChoices()}},
        {&S::endAction,
         {"End action", choice, {}, true, {{"Loop", EndAction::loop}, {"Pause", EndAction::pause}, {"Continue", EndAction::next}}}},
        {&S::autoplay, {"Autoplay", toggle, false}},
        {&S::playOverlay, {"Play Overlay", settingKind<ImageFileSetting>(), {}}},
        {&S::pauseOverlay, {"Pause Overlay", settingKind<ImageFileSetting>(), {}}},
        {&S::tapAction,
         {"Tap action", choice, {}, true,
          {{"Play/Pause", TapAction::playPause}, {"Next Cue", TapAction::nextCue}, {"Ignore", TapAction::ignore},
           {"Advance One Frame", TapAction::advanceOneFrame}, {"Start Only", TapAction::startOnly},
           {"Start then Continue", TapAction::startThenContinue}}}},
        {&S::numberOfFingers, {"Number of fingers for tap action", number, 1}},
        {&S::numberOfTaps, {"Number of taps for tap action", number, 1}},
        {&S::useRawVideo, {"Use raw video", toggle, true}},
        {&S::transitionCacheImage,
         {"Transition Cache Image", choice, {}, true,
          {{"Auto", TransitionImage::automatic}, {"Next Video First Image", TransitionImage::nextVideoFirstImage},
           {"None", TransitionImage::none}}}},
        {&S::useLastRecordedVideo, {"Use Last Recorded Video", toggle, false}},
        {&S::flipLastRecordedVideo, {"Flip Last Recorded Video", toggle, false}},
        {&S::contentMode,
         {"Content Mode", choice, {}, true,
          {{"Aspect Fit", VideoFill::aspectFit}, {"Aspect Fill", VideoFill::aspectFill}, {"Scale Fill", VideoFill::scaleFill}}}},
        {&S::volume, {"Volume", seconds, 50}},
        {&S::topSpace, {"Top Space", number, 0}},
        {&S::bottomSpace, {"Bottom Space", number, 0}},
        {&S::leftSpace, {"Left Space", number, 0}},
        {&S::rightSpace, {"Right Space", number, 0}},
        {&S::startAt, {"Start At", seconds, 0}},
        {&S::skipAhead, {"Skip ahead", seconds, 1}},
        // Older scene files only.
        {&S::loop, {"Loop", toggle, false, false}},
    };
    return table;
}

// The row sets no flags and no sceneKey, so the same scene serves every look.
CueTypeRow FullscreenVideoCue::typeRow() {
    return rowOf("FullscreenVideo", "FullscreenVideoCue", "Full Screen Video", makerOf<FullscreenVideoCue>(),
                 settingsTable().fields());
}

QString FullscreenVideoCue::displayName() const {
    const auto video = settingsTable().read(settings).videoFile.as<VideoFileSetting>();
    // Without a video setting there is no file to show, and the general name is used. With
    // "take.3.mov" the name reads "Full Screen Video: <take.3>".
    if (!video) return Cue::displayName();
    return QStringLiteral("Full Screen Video: <") + fileBaseName(video->fileName) + u'>';
}

void FullscreenVideoCue::calibrateSettings(CuePlayer& player) {
    const Settings values = settingsTable().read(settings);
    // Only a cue that asks for it gets its video prepared; the screen plays a missing switch as on.
    if (const auto video = values.videoFile.as<VideoFileSetting>(); video && values.useRawVideo && values.useRawVideo.on()) {
        // The table's default of on does not count here: the switch itself must be present and on.
        video->calibrate(CalibrationContext{});
    }
    // The overlays are prepared whether or not the video is, and a missing overlay is skipped
    // inside the helper.
    calibrateImage(values.playOverlay);
    calibrateImage(values.pauseOverlay);
    // Tells the player whether recordings must be saved for a later cue to play. A cue without the
    // setting leaves the player's flag alone.
    if (values.useLastRecordedVideo) player.requireVideoSave = values.useLastRecordedVideo.on();
}

// Clears the two overlays that calibrateSettings prepared. The video's own preparation is not
// undone here.
void FullscreenVideoCue::clearCaches() {
    const Settings values = settingsTable().read(settings);
    clearImage(values.playOverlay);
    clearImage(values.pauseOverlay);
}

// Web page and news.

const SettingsTable<ScrollingPageCue::Settings>& ScrollingPageCue::webPageTable() {
    // Web pages and news share one Settings struct, and each table fills only part of it.
    // "Scrolling image file", "Loading Delay" and "Tap Type to Continue" are in both and must keep
    // equal names, as methods below read one table for both types.
    static const SettingsTable<Settings> table{
        {&Settings::url, {"URL", settingKind<TextSetting>(), {}}},
        {&Settings::scrollingImage, {"Scrolling image file", settingKind<ImageFileSetting>(), {}}},
        {&Settings::loop, {"Loop", settingKind<SwitchSetting>(), false}},
        {&Settings::searchPage, {"Search Page", settingKind<SwitchSetting>(), false}},
        {&Settings::tapType,
         {"Tap Type to Continue", settingKind<EnumSetting>(), {}, true,
          tapTypeChoices()}},
        {&Settings::leftIconType,
         {"Left Icon Type", settingKind<EnumSetting>(), {}, true, {{"Reader", PageLeftIcon::reader}, {"Text", PageLeftIcon::text}}}},
        {&Settings::rightIconType,
         {"Right Icon Type", settingKind<EnumSetting>(), {}, true, {{"Mic", PageRightIcon::mic}, {"Refresh", PageRightIcon::refresh}}}},
        {&Settings::encryptIcon, {"Encrypt Icon", settingKind<SwitchSetting>(), {}}},
        {&Settings::loadingDelay, {"Loading Delay", settingKind<FloatSetting>(), {}}},
    };
    return table;
}

const SettingsTable<ScrollingPageCue::Settings>& ScrollingPageCue::newsTable() {
    // Adds the header's look and the logo, and leaves out the address, loop, search and icon
    // settings of the web page.
    static const SettingsTable<Settings> table{
        {&Settings::scrollingImage, {"Scrolling image file", settingKind<ImageFileSetting>(), {}}},
        {&Settings::useDarkHeader, {"Use Dark Header", settingKind<SwitchSetting>(), {}}},
        {&Settings::logoImage, {"logo image file", settingKind<ImageFileSetting>(), {}}},
        {&Settings::loadingDelay, {"Loading Delay", settingKind<FloatSetting>(), {}}},
        {&Settings::tapType, {"Tap Type to Continue", settingKind<EnumSetting>(), {}, true, tapTypeChoices()}},
        {&Settings::headerColor, {"Header color", settingKind<ColorSetting>(), {}}},
    };
    return table;
}

CueTypeRow ScrollingPageCue::webPageRow() {
    // Waits 1.0 before presenting, against 3.0 for the news row.
    CueTypeRow row = rowOf("ScrollingWebPage", "ScrollingWebPageCue", "Web Page", makerOf<ScrollingPageCue>(),
                           webPageTable().fields(), {.reusesSceneViewController = true, .presentationDelay = 1.0});
    row.sceneKey = [](Appearance look) {
        // A single threshold is enough, since only two web page screens exist: OS26 and later get
        // the newer one.
        return lookAtLeast(look, Appearance::os26) ? scene_keys::scrollingWebPage26 : scene_keys::scrollingWebPage;
    };
    return row;
}

CueTypeRow ScrollingPageCue::newsRow() {
    // Sets no sceneKey function, so the look does not choose the screen as it does for web pages.
    // It also keeps its own screenshot, a flag the web page row leaves unset.
    return rowOf("AppleNews", "AppleNewsCue", "Apple News", makerOf<ScrollingPageCue>(), newsTable().fields(),
                 {.keepsOwnScreenshot = true, .reusesSceneViewController = true, .presentationDelay = 3.0});
}

QString ScrollingPageCue::displayName() const {
    // The descriptive name is for web pages alone; a news cue stops here with the general name.
    if (typeTag() != QStringLiteral("ScrollingWebPage")) return Cue::displayName();
    const Settings values = webPageTable().read(settings);
    // The address wins over the picture when both are set. With neither, the last line falls back
    // to the general name.
    if (values.url) return QStringLiteral("Web Page: ") + values.url.text();
    if (const auto image = values.scrollingImage.as<ImageFileSetting>()) {
        return QStringLiteral("Web Page: <") + fileBaseName(image->fileName) + u'>';
    }
    return Cue::displayName();
}

// The news table is used for web pages too, which works because the scrolling picture has the same
// setting name in both tables. Renaming it in one table would leave the other type's picture
// unprepared.
void ScrollingPageCue::calibrateSettings(CuePlayer&) { calibrateImage(newsTable().read(settings).scrollingImage); }

// Reads through the same table as calibrateSettings, so both types clear the same picture that was
// prepared.
void ScrollingPageCue::clearCaches() { clearImage(newsTable().read(settings).scrollingImage); }

}  // namespace velkaro
