/*
 * Runs the cues that act on top of the current screen or on the device instead of presenting a
 * screen of their own. Each type declares its settings in a table, which serves both its type row
 * and the reading of values. The alert, image and notification cues show their overlay on the
 * player's stage and then either hand over to the next control cue or wait. A waiting cue
 * completes on the next step or when its overlay ends, whichever comes first. The flashlight cue
 * has nothing to wait for and completes at once.
 */
#include "Velkaro/cues/overlay_cues.h"

#include "Velkaro/cues/vibrate_choice.h"

#include "Velkaro/cues/cue_stage.h"
#include "Velkaro/cues/device_services.h"
#include "Velkaro/cues/notification_cues.h"
#include "Velkaro/cues/screen_settings.h"
#include "Velkaro/model/asset_folder_setting.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/model/value_settings.h"

namespace velkaro {

namespace {

// Whatever a caller puts into showsScreen is overwritten; the other flags pass through, such as
// the flashlight's alwaysNeedsCamera.
CueTypeRow overlayRow(QString tag, QString className, CueTypeRow::Maker maker, std::vector<SettingField> fields,
                      CueTypeFlags flags = {}) {
    // No screen of their own: the key is the tag and the root caches nothing under it.
    flags.showsScreen = false;
    return {std::move(tag), std::move(className), {}, std::move(maker), std::move(fields), flags, {}};
}

// Stores the completion where the next step, and the overlay's own end, find it.
void waitForNextStepOrEnd(CueStage& stage, const Cue::Completion& done, const std::function<void(CueStage::Action)>& setEnd) {
    // Both actions hold the same completion and both may fire, so callers pass it wrapped in once;
    // otherwise a step followed by the overlay's end would advance twice.
    stage.setNextStepAction([done] { done(true); });
    setEnd([done] { done(true); });
}

}  // namespace

const SettingsTable<FlashlightCue::Settings>& FlashlightCue::settingsTable() {
    // Built on first use and kept for the whole run, so the returned reference stays valid.
    static const SettingsTable<Settings> table{
        {&Settings::flashlight,
         {"Flashlight", settingKind<EnumSetting>(), {}, true, {{"On", Switch::on}, {"Off", Switch::off}, {"Toggle", Switch::toggle}}}},
    };
    return table;
}

CueTypeRow FlashlightCue::typeRow() {
    return overlayRow("Flashlight", "FlashlightCue", makerOf<FlashlightCue>(), settingsTable().fields(),
                      {.alwaysNeedsCamera = true});
}

void FlashlightCue::run(CuePlayer&, bool, Completion completion) {
    const Settings values = settingsTable().read(settings);
    // Without a recognised choice the torch is left as it is, and the cue still completes.
    if (const auto choice = values.flashlight.choice<Switch>()) {
        Torch& torch = Torch::shared();
        // Toggle reads the torch's present state, so two such cues in a row leave it as it was. On
        // and Off set it regardless of that state.
        torch.setOn(*choice == Switch::toggle ? !torch.isOn() : *choice == Switch::on);
    }
    if (completion) completion(true);
}

// The torch is shared, so this switches it off whichever cue lit it.
void FlashlightCue::clearCaches() { Torch::shared().setOn(false); }

const SettingsTable<AlertCue::Settings>& AlertCue::settingsTable() {
    static const SettingsTable<Settings> table{
        {&Settings::title, {"Title", settingKind<TextSetting>(), {}}},
        {&Settings::message, {"Message", settingKind<TextSetting>(), {}}},
        {&Settings::type, {"Type", settingKind<EnumSetting>(), QStringLiteral("Alert"), true, {{"Alert", Style::alert}}}},
        {&Settings::onDismiss, {"On Dismiss", settingKind<EnumSetting>(), QStringLiteral("Next Cue"), true, {{"Next Cue", DismissAction::nextCue}}}},
        {&Settings::buttonDataFile, {"Button Data File", settingKind<TextFileSetting>(), {}}},
    };
    return table;
}

CueTypeRow AlertCue::typeRow() { return overlayRow("Alert", "AlertCue", makerOf<AlertCue>(), settingsTable().fields()); }

void AlertCue::run(CuePlayer& player, bool, Completion completion) {
    auto* stage = player.stage();
    // Shown before the hand-over, so the alert is already up when the next control cue takes its
    // turn.
    if (stage) stage->showAlert(settingsByName());
    // After a hand-over this cue must not set a step action, since the next cue now decides what a
    // step does. The completion is moved only past this point.
    if (handOverToNextControlCue(player, completion) || !stage) return;
    waitForNextStepOrEnd(*stage, once(std::move(completion)), [stage](CueStage::Action end) {
        stage->setDidEndAlertAction(std::move(end));
    });
}

const SettingsTable<OverlayImageCue::Settings>& OverlayImageCue::settingsTable() {
    using S = Settings;
    // The transition type takes its field from the screens' table, so its name and choices stay
    // the same as theirs.
    static const SettingsTable<Settings> table{
        {&S::image, {"Image", settingKind<ImageFileSetting>(), {}}},
        {&S::introImages, {"Intro Animation Images", settingKind<OrderedAssetFolderSetting, AssetFolderSetting>(), {}}},
        {&S::loopImages, {"Loop Animation Images", settingKind<OrderedAssetFolderSetting, AssetFolderSetting>(), {}}},
        // A whole number plays nothing: the overlay animates at a decimal rate only.
        {&S::frameRate, {"Animation Image Frame Rate", settingKind<FloatSetting>(), 60.0}},
        {&S::enableAnimation, {"Enable Animation", settingKind<SwitchSetting>(), true}},
        {&S::hideWhenGotoNextCue, {"Hide When Goto Next Cue", settingKind<SwitchSetting>(), true}},
        {&S::enableAppearAnimation, {"Enable Appear Animation", settingKind<SwitchSetting>(), true}},
        {&S::transitionType, screenSettingsTable().field(&ScreenSettings::transitionType)},
        {&S::enableDisappearAnimation, {"Enable Disappear Animation", settingKind<SwitchSetting>(), true}},
        {&S::tapAction,
         {"Tap Action", settingKind<EnumSetting>(), {}, true,
          {{"Dismiss Overlay", TapAction::dismissOverlay}, {"Goto Next Cue", TapAction::gotoNextCue}, {"None", TapAction::none}}}},
    };
    return table;
}

CueTypeRow OverlayImageCue::typeRow() {
    return overlayRow("OverlayImage", "OverlayImageCue", makerOf<OverlayImageCue>(), settingsTable().fields());
}

void OverlayImageCue::run(CuePlayer& player, bool, Completion completion) {
    auto* stage = player.stage();
    // The stage also receives the cue itself. shared_from_this needs the cue to be owned by a
    // shared pointer already.
    if (stage) stage->showOverlayImage(settingsByName(), shared_from_this());
    if (handOverToNextControlCue(player, completion) || !stage) return;
    waitForNextStepOrEnd(*stage, once(std::move(completion)), [stage](CueStage::Action end) {
        stage->setOverlayImageEndAction(std::move(end));
    });
}

const SettingsTable<NotificationOverlayCue::Settings>& NotificationOverlayCue::settingsTable() {
    using S = Settings;
    static const SettingsTable<Settings> table{
        {&S::whenFontSize, {"\"When\" Font Size", settingKind<NumberSetting>(), 12}},
        {&S::vibrate, {"Vibrate", settingKind<EnumSetting>(), {}, true, vibrateChoices()}},
        {&S::timeToStay, {"Time to Stay", settingKind<NumberSetting>(), {}}},
        {&S::onDismiss, {"On Dismiss", settingKind<EnumSetting>(), {}, true, {{"Next Cue", DismissAction::nextCue}}}},
    };
    return table;
}

CueTypeRow NotificationOverlayCue::typeRow() {
    using N = NotificationSettings;
    // Takes the shared notification fields without those the banner does not offer. The font size
    // of "When" is left out here because the cue's own table adds it with a default of 12; keeping
    // both would list it twice.
    auto fields = notificationSettingsTable().fieldsWithout(&N::attachmentSize, &N::notificationAudio, &N::customNotification,
                                                            &N::whenFontSize, &N::extraTitle, &N::replyText, &N::groupCount);
    for (auto& field : settingsTable().fields()) fields.push_back(std::move(field));
    return overlayRow("NotificationOverlay", "NotificationOverlayCue", makerOf<NotificationOverlayCue>(), std::move(fields));
}

void NotificationOverlayCue::run(CuePlayer& player, bool, Completion completion) {
    auto* stage = player.stage();
    // Stays empty after a hand-over, so the end of the banner then completes nothing here.
    CueStage::Action endAction;
    if (!handOverToNextControlCue(player, completion) && stage) {
        // The setter runs before waitForNextStepOrEnd returns, so capturing the local by reference
        // is sound.
        waitForNextStepOrEnd(*stage, once(std::move(completion)), [&endAction](CueStage::Action end) {
            endAction = std::move(end);
        });
    }
    // Shown last, unlike the other overlays, because the stage takes the end action together with
    // the banner and it must be ready by then.
    if (stage) stage->showNotificationOverlay(settingsByName(), std::move(endAction));
}

}  // namespace velkaro
