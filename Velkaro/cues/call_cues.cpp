/*
 * Implements the call cues: the settings they share through a call group, what they do when run,
 * and the rows that describe their types. A cue refers to its group by a setting; CallGroup
 * follows that reference and merges the group's values under the cue's own. CallCue presents its
 * screen with the merged settings, then hands over to the next control cue. CallInProgressCue
 * draws its button pictures beforehand, through a store shared by the cues of one preparation. The
 * row functions at the end join the group reference to each type's own fields.
 */
#include "Velkaro/cues/call_cues.h"

#include "Velkaro/cues/vibrate_choice.h"

#include "Velkaro/cues/cue_stage.h"
#include "Velkaro/cues/scene_keys.h"
#include "Velkaro/model/asset_folder_setting.h"
#include "Velkaro/model/decoded_image_cache.h"
#include "Velkaro/model/group_setting.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/model/value_settings.h"

#include <QPainter>

#include <map>
#include <mutex>
#include <tuple>

#include <algorithm>
#include <cmath>

namespace velkaro {

namespace {

// The look's margins of the in-call buttons.
struct ButtonMargins {
    // Margins in points, added on every side of the squared icon, so a larger one leaves the icon
    // a smaller share of its button picture.
    double general, speaker, facetime;
};

ButtonMargins marginsFor(Appearance look) {
    if (lookAtLeast(look, Appearance::os26)) return {50, 38, 48};
    return {40, 8, 8};
}

// The icon padded to a square, then by margin on every side, in its own pixels.
ui::Image paddedButtonImage(const QImage& icon, double margin) {
    // An asset without a picture gives an empty image, and drawButtonCache then skips the drawing
    // for it.
    if (icon.isNull()) return {};
    const double ratio = icon.devicePixelRatio();
    const int side = std::max(icon.width(), icon.height());
    // The margin is in points and the icon in pixels. A 60 x 40 icon at ratio 2 with margin 8 gets
    // an inset of 16, so the picture is 92 x 92 and the icon lands at (16, 26), centred in its 60
    // pixel square.
    const int inset = static_cast<int>(std::lround(margin * ratio));
    QImage padded(side + 2 * inset, side + 2 * inset, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so the border has to be cleared before the icon is
    // drawn.
    padded.fill(Qt::transparent);
    QImage pixels = icon;
    // With its own ratio left on, the painter would draw the icon shrunk by that ratio. The change
    // is made on a copy, so the caller's icon keeps its ratio.
    pixels.setDevicePixelRatio(1);
    QPainter painter(&padded);
    painter.drawImage(QPoint(inset + (side - icon.width()) / 2, inset + (side - icon.height()) / 2), pixels);
    // Painting has to be finished before the image is handed on.
    painter.end();
    return ui::Image(padded, ratio);
}

// Pads the icon and then lets the drawing hook fill in the rest of the picture. Without a hook, or
// with an empty image, the result carries just the name, the padded image and the colour.
CallButtonPicture drawButtonCache(const QString& asset, const QImage& icon, double margin, std::optional<ui::Color> selectedColor) {
    CallButtonPicture cache{asset, paddedButtonImage(icon, margin), selectedColor, {}, {}};
    if (const auto& draw = CallInProgressCue::drawButton(); draw && !cache.image.isNull()) draw(cache);
    return cache;
}

// The buttons drawn in one preparation, by icon, margin and colour: every call cue of a scene draws the
// same six, and a scene of a thousand calls must not hold six thousand copies.
class PreparedButtons {
public:
    // Returns a copy of the stored picture or draws a new one. Outside a preparation nothing is
    // stored and each call draws afresh.
    CallButtonPicture get(const QString& asset, const QImage& icon, double margin, std::optional<ui::Color> selectedColor) {
        const auto preparation = DecodedImageCache::preparation();
        if (!preparation) return drawButtonCache(asset, icon, margin, selectedColor);
        // cacheKey() stands for the pixels of one image, so an icon that was calibrated
        // differently gets an entry of its own. The asset name is part of the key because the
        // picture carries it.
        const Key key{icon.cacheKey(), margin, componentsOf(selectedColor), asset};
        {
            const std::lock_guard lock(mutex_);
            // The first request of another preparation drops everything drawn for the one before,
            // so old pictures do not pile up.
            if (preparation_ != *preparation) {
                drawn_.clear();
                preparation_ = *preparation;
            }
            if (const auto found = drawn_.find(key); found != drawn_.end()) return found->second;
        }
        // Drawn without the lock, so that threads preparing other buttons need not wait. Two
        // threads may draw the same button at once; emplace then keeps the first, and both return
        // an equal picture.
        CallButtonPicture cache = drawButtonCache(asset, icon, margin, selectedColor);
        const std::lock_guard lock(mutex_);
        // Another thread may have moved the store on to a newer preparation during the drawing.
        // The picture is still returned, but it must not be filed under that one.
        if (preparation_ == *preparation) drawn_.emplace(key, cache);
        return cache;
    }

private:
    using Components = std::tuple<double, double, double, double>;
    using Key = std::tuple<qint64, double, std::optional<Components>, QString>;
    // The map needs keys it can order, so the colour is taken apart into a tuple of numbers. No
    // colour stays distinct from every colour, transparent black included.
    static std::optional<Components> componentsOf(const std::optional<ui::Color>& color) {
        if (!color) return std::nullopt;
        return Components{color->red(), color->green(), color->blue(), color->alpha()};
    }
    std::mutex mutex_;
    // The preparation that the pictures in drawn_ belong to. The two change together, under
    // mutex_.
    quint64 preparation_ = 0;
    std::map<Key, CallButtonPicture> drawn_;
};

CallButtonPicture makeButtonCache(const CuePlayer& player, const QString& asset, double margin,
                                  std::optional<ui::Color> selectedColor = std::nullopt) {
    // One store for all cues, which is what lets a second call cue reuse the buttons of the first.
    // The icon is calibrated before the lookup, so the key sees the calibrated pixels.
    static PreparedButtons prepared;
    return prepared.get(asset, player.calibratedImage(player.namedPicture(asset)), margin, selectedColor);
}

}  // namespace

const QString CallGroup::callDataName = QStringLiteral("Call data");

const SettingsTable<CallGroup::Settings>& CallGroup::groupTable() {
    // The order of the rows is not the order of the struct's members; each row names its member
    // itself. Most switches are off by default, while the timer and the message icon are on, and
    // the profile picture size starts at 100 percent.
    static const SettingsTable<Settings> table{
        {&Settings::unknownFaceTimeStatus, {"Unknown FaceTime Status", settingKind<SwitchSetting>(), false}},
        {&Settings::hideFaceTimeButton, {"Hide FaceTime Button", settingKind<SwitchSetting>(), false}},
        {&Settings::callerName, {"Caller name", settingKind<TextSetting>(), {}}},
        {&Settings::nameFontSize, {"Name Font Size", settingKind<NumberSetting>(), {}}},
        {&Settings::callSource, {"Call Source", settingKind<TextSetting>(), {}}},
        {&Settings::sourceFontSize, {"Source Font Size", settingKind<NumberSetting>(), {}}},
        {&Settings::vibrate, {"Vibrate", settingKind<EnumSetting>(), {}, true, vibrateChoices()}},
        {&Settings::bubbleProfilePic, {"BubbleProfilePic", settingKind<ImageFileSetting>(), {}}},
        {&Settings::faceTime, {"FaceTime", settingKind<SwitchSetting>(), false}},
        {&Settings::useGlobalTimer, {"Use Global Timer", settingKind<SwitchSetting>(), false}},
        {&Settings::emergencyCall, {"Emergency Call", settingKind<SwitchSetting>(), false}},
        {&Settings::contactPoster, {"Contact Poster", settingKind<SwitchSetting>(), false}},
        {&Settings::nameFontStyle,
         {"Name Font Style", settingKind<EnumSetting>(), {}, true,
          {{"Bold", NameFontStyle::bold}, {"Semibold", NameFontStyle::semibold}, {"Regular", NameFontStyle::regular},
           {"Light", NameFontStyle::light}, {"Auto", NameFontStyle::automatic}}}},
        {&Settings::hangUpWithRemote, {"Hang up with Remote", settingKind<SwitchSetting>(), false}},
        {&Settings::isIncomingCall, {"Is incoming call", settingKind<SwitchSetting>(), false}},
        {&Settings::audioSource,
         {"Audio source", settingKind<EnumSetting>(), {}, true,
          {{"Bluetooth", AudioSource::bluetooth}, {"AirPods", AudioSource::airPods}, {"AirPods Pro", AudioSource::airPodsPro}}}},
        {&Settings::disableWallpaperBlur, {"Disable Wallpaper Blur", settingKind<SwitchSetting>(), false}},
        {&Settings::largeProfilePic, {"LargeProfilePic", settingKind<ImageFileSetting>(), {}}},
        {&Settings::wasLocked, {"Was locked", settingKind<SwitchSetting>(), false}},
        {&Settings::bubbleProfilePicSize, {"BubbleProfilePic Size (%)", settingKind<NumberSetting>(), 100}},
        {&Settings::preCallingDuration, {"Pre-Calling Duration", settingKind<NumberSetting>(), {}}},
        {&Settings::callEndedDuration, {"Call Ended Duration", settingKind<NumberSetting>(), {}}},
        {&Settings::startingTime, {"Starting Time for Timer in Second", settingKind<NumberSetting>(), {}}},
        {&Settings::timerVisibility, {"Timer Visibility", settingKind<SwitchSetting>(), true}},
        {&Settings::preCallAudio, {"Pre Call Audio", settingKind<AudioFileSetting>(), {}}},
        {&Settings::incomingAudio, {"Incoming Audio", settingKind<AudioFileSetting>(), {}}},
        {&Settings::callingText, {"Calling Text", settingKind<TextSetting>(), {}}},
        {&Settings::muteState, {"Mute State", settingKind<SwitchSetting>(), false}},
        {&Settings::buttonFontSize, {"Button Font Size", settingKind<NumberSetting>(), {}}},
        {&Settings::autoEnableAudioButton, {"Auto-Enable Audio Button", settingKind<SwitchSetting>(), false}},
        {&Settings::assetFiles, {"Asset Files", settingKind<AssetFolderSetting>(), {}}},
        {&Settings::audioOutputList, {"Audio Output List", settingKind<TextFileSetting>(), {}}},
        {&Settings::defaultAudioOutputIndex, {"Default Audio Output Index", settingKind<NumberSetting>(), {}}},
        {&Settings::customRingtone, {"Custom Ringtone", settingKind<AudioFileSetting>(), {}}},
        {&Settings::blinkFlashlight, {"Blink Flashlight", settingKind<SwitchSetting>(), false}},
        {&Settings::showMessageIcon, {"Show Message Icon", settingKind<SwitchSetting>(), true}},
    };
    return table;
}

// The one definition of the reference to a group: reference() reads with it and callFields()
// offers it to the type rows, so the name read and the name declared cannot drift apart.
const SettingField& CallGroup::callDataField() {
    static const SettingField field{callDataName, settingKind<GroupReferenceSetting>(), {}};
    return field;
}

// The result can be null, and callers test it before following the link.
std::shared_ptr<GroupReferenceSetting> CallGroup::reference(const Cue& cue) {
    return readSetting(cue.settingsByName(), callDataField()).as<GroupReferenceSetting>();
}

std::optional<SettingsByName> CallGroup::mergedSettings(const Cue& cue) {
    const auto link = reference(cue);
    // The link holds its group weakly, so the group can be gone while the link remains. That
    // counts as having no group and gives nullopt, not the cue's settings alone.
    const auto group = link ? link->groupSetting.lock() : nullptr;
    if (!group) return std::nullopt;
    auto merged = cue.settingsByName();
    // insert keeps the cue's own value for a name both have.
    for (auto& entry : group->settingsByName()) merged.insert(entry);
    return merged;
}

// Needs only the name stored in the link, so it works even when the group itself is gone. With the
// prefix "Incoming Call: " and a group named Office it gives "Incoming Call: Office"; without a
// link the plain name is used.
QString CallGroup::displayName(const Cue& cue, const QString& plain, const QString& prefix) {
    const auto link = reference(cue);
    return link ? prefix + link->groupName : plain;
}

QString CallCue::displayName() const {
    return CallGroup::displayName(*this, Cue::displayName(), Cue::displayName() + QStringLiteral(": "));
}

void CallCue::run(CuePlayer& player, bool, Completion completion) {
    auto* stage = player.stage();
    // Without a group or a stage no screen is presented, but the cue still hands over below, so
    // the scene does not stop here.
    if (const auto merged = CallGroup::mergedSettings(*this); merged && stage) {
        stage->presentCueScreen(shared_from_this(), *merged, true, nullptr);
    }
    // The completion is given both to the next-step action and to the hand-over, and whichever
    // comes first should finish the cue; the wrapper is there for the other one.
    auto done = once(std::move(completion));
    // The action keeps its own copy of the callback because it can run after this method has
    // returned.
    if (stage) stage->setNextStepAction([done] { done(true); });
    handOverToNextControlCue(player, done);
}

// Hands out the hook by reference so that the drawing side can assign it. Until then it is empty
// and the buttons are only padded.
std::function<void(CallButtonPicture&)>& CallInProgressCue::drawButton() {
    static std::function<void(CallButtonPicture&)> drawer;
    return drawer;
}

const SettingsTable<CallInProgressCue::Settings>& CallInProgressCue::settingsTable() {
    static const SettingsTable<Settings> table{
        {&Settings::resetGlobalTimer, {"Reset Global Timer", settingKind<SwitchSetting>(), false}},
        {&Settings::defaultLastAudio, {"Default Last Audio If available", settingKind<SwitchSetting>(), false}},
    };
    return table;
}

// Draws the six button pictures for the player's look ahead of the screen. The FaceTime button is
// first drawn in its usual form and may be replaced at the end, once the group's settings are
// known.
void CallInProgressCue::calibrateSettings(CuePlayer& player) {
    const Appearance look = player.appearance();
    const ButtonMargins margins = marginsFor(look);
    // Only the mute button gets a selected colour, opaque red from os17 on; the others pass none.
    const std::optional<ui::Color> muteSelected =
        lookAtLeast(look, Appearance::os17) ? std::optional<ui::Color>(ui::Color(1, 0, 0, 1)) : std::nullopt;
    muteButtonCache = makeButtonCache(player, QStringLiteral("MuteButton_off13"), margins.general, muteSelected);
    keyPadButtonCache = makeButtonCache(player, QStringLiteral("KeypadButton_off13"), margins.general);
    speakerButtonCache = makeButtonCache(player, QStringLiteral("SpeakerButton_off13"), margins.speaker);
    if (lookAtLeast(look, Appearance::os26)) {
        // This picture takes a margin of 5 in place of the look's general 50, so its drawing fills
        // far more of the button.
        callButtonCache = makeButtonCache(player, QStringLiteral("button_incoming_call_more_os26"), 5);
    } else {
        const QString addCall = lookAtLeast(look, Appearance::os17) ? QStringLiteral("AddCallButton_os17") : QStringLiteral("AddCallButton_off13");
        callButtonCache = makeButtonCache(player, addCall, margins.general);
    }
    facetimeButtonCache = makeButtonCache(player, QStringLiteral("FacetimeButton_off13"), margins.facetime);
    contactButtonCache = makeButtonCache(player, QStringLiteral("ContactsButton_off13"), margins.general);

    const auto link = CallGroup::reference(*this);
    // Without a living group the buttons drawn so far stand as they are.
    const auto group = link ? link->groupSetting.lock() : nullptr;
    if (!group) return;
    const CallGroup::Settings values = CallGroup::groupTable().read(group->settings);
    // The switch's state is the screen's to read; its presence decides here.
    if (!values.hideFaceTimeButton || look == Appearance::mouse) return;
    if (values.unknownFaceTimeStatus.on()) {
        // From os26 on the margin drops from 48 to 48 - 40 = 8, the same as the earlier looks use,
        // so this icon has one margin in all looks.
        facetimeButtonCache = makeButtonCache(player, QStringLiteral("FacetimeButton_off12"),
                                              lookAtLeast(look, Appearance::os26) ? margins.facetime - 40 : margins.facetime);
    } else {
        facetimeButtonCache = makeButtonCache(player, QStringLiteral("FacetimeButton_off13"), margins.facetime);
    }
}

const SettingsTable<MultipleCallInProgressCue::Settings>& MultipleCallInProgressCue::settingsTable() {
    static const SettingsTable<Settings> table{
        {&Settings::holdCallData, {"Hold Call data", settingKind<GroupReferenceSetting>(), {}}},
        {&Settings::secondCallOnly, {"Second Call Only", settingKind<SwitchSetting>(), false}},
        {&Settings::resetGlobalTimer, {"Reset Global Timer", settingKind<SwitchSetting>(), false}},
        {&Settings::defaultLastAudio, {"Default Last Audio If available", settingKind<SwitchSetting>(), false}},
    };
    return table;
}

// Gives the held call's group values alone, without mixing in the cue's own as mergedSettings
// does. A missing link or a group that is gone gives an empty map.
SettingsByName MultipleCallInProgressCue::heldCallSettings(const Cue& cue) {
    const auto hold = settingsTable().read(cue.settingsByName()).holdCallData.as<GroupReferenceSetting>();
    const auto group = hold ? hold->groupSetting.lock() : nullptr;
    return group ? group->settingsByName() : SettingsByName{};
}

QString MultipleCallInProgressCue::displayName() const {
    const auto call = CallGroup::reference(*this);
    // The main call decides: without it the plain name is shown, even if a held call is set.
    if (!call) return Cue::displayName();
    const auto hold = settingsTable().read(settingsByName()).holdCallData.as<GroupReferenceSetting>();
    const QString prefix = Cue::displayName() + QStringLiteral(": ");
    // The held call comes first. With Home on hold and Office as the call, the name ends in "Home
    // Office".
    return hold ? prefix + hold->groupName + u' ' + call->groupName : prefix + call->groupName;
}

namespace {

const CueTypeFlags needsMicrophone{.alwaysNeedsMicrophone = true};

// Returns a new list each time, so a row can append its own fields without touching those of the
// others.
std::vector<SettingField> callFields() { return {CallGroup::callDataField()}; }

}  // namespace

CueTypeRow CallCueRows::incoming() {
    // The scene key is the same for every look, so the function ignores its argument.
    return {"Incoming", "IncomingCallCue", "Incoming Call", makerOf<CallCue>(), callFields(), {},
            [](Appearance) { return scene_keys::incomingCall; }};
}

CueTypeRow CallCueRows::inProgress() {
    auto fields = callFields();
    // Appending keeps the call data reference as the first field, with the cue's own settings
    // after it in table order.
    for (auto& field : CallInProgressCue::settingsTable().fields()) fields.push_back(std::move(field));
    return {"Progress", "CallInProgressCue", "Call in Progress", makerOf<CallInProgressCue>(), std::move(fields), needsMicrophone,
            [](Appearance) { return scene_keys::callInProgress; }};
}

CueTypeRow CallCueRows::multipleInProgress() {
    auto fields = callFields();
    for (auto& field : MultipleCallInProgressCue::settingsTable().fields()) fields.push_back(std::move(field));
    // The empty last entry means this row supplies no scene key function, unlike the incoming and
    // in-progress rows.
    return {"MultipleCallInProgress", "MultipleCallInProgressCue", "Multiple Call In Progress",
            makerOf<MultipleCallInProgressCue>(), std::move(fields), needsMicrophone, {}};
}

CueTypeRow CallCueRows::failed() {
    // Makes the same CallCue as the incoming row, so it runs the same way; the names, the
    // microphone flag and the absent scene key set it apart.
    return {"CallFailed", "CallFailedCue", "Call Failed", makerOf<CallCue>(), callFields(), needsMicrophone, {}};
}

CueTypeRow CallCueRows::waiting() {
    // Also a plain CallCue, different from the failed row only in its names.
    return {"CallWaiting", "CallWaitingCue", "Call Waiting", makerOf<CallCue>(), callFields(), needsMicrophone, {}};
}

}  // namespace velkaro
