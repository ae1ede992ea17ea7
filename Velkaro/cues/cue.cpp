/*
 * Holds the behaviour cues fall back on. Questions about a cue are answered from its registry
 * row's flags and from its saved settings. The playing half starts with prepare, which calibrates
 * the settings, then run, which here just completes. Screen cues can go through runStandardScreen
 * instead: it presents, then either completes at once for a following wait or tap overlay or
 * leaves the completion with the stage as its next-step action. The player may have no stage, so
 * each use checks for one.
 */
#include "Velkaro/cues/cue.h"

#include "Velkaro/cues/cue_registry.h"
#include "Velkaro/cues/cue_stage.h"
#include "Velkaro/cues/delay_cue.h"
#include "Velkaro/cues/screen_settings.h"
#include "Velkaro/cues/tap_to_advance_overlay_cue.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/model/value_settings.h"

namespace velkaro {

namespace {

const QStringList frontCameraNames = {"Default Selfie Camera", "Selfie", "Use Front Camera as Default", "Front Camera"};

}  // namespace

// The row is kept by reference and must outlive the cue; the registry's static table does.
Cue::Cue(const CueTypeRow& row, const foundation::JsonObject& record) : CueRecord(row.typeTag, record), row_(row) {}

const QString& Cue::className() const { return row_.className; }

bool Cue::keepsOwnScreenshot() const { return row_.flags.keepsOwnScreenshot; }
double Cue::presentationDelay() const { return row_.flags.presentationDelay; }
bool Cue::reusesSceneViewController() const { return row_.flags.reusesSceneViewController; }
bool Cue::needsSecondSceneViewController() const { return row_.flags.needsSecondSceneViewController; }
bool Cue::isControlCue() const { return row_.flags.isControlCue; }
bool Cue::fakeHomeBarAutoHides() const { return row_.flags.fakeHomeBarAutoHides; }
bool Cue::needsPhotoLibrary() const { return row_.flags.needsPhotoLibrary; }

std::optional<QString> Cue::transitionType() const {
    if (const auto choice = screenSettingsTable().read(settings).transitionType) return choice.text();
    return std::nullopt;
}

SettingsByName Cue::settingsByName() const { return velkaro::settingsByName(settings); }

QString Cue::sceneKey(Appearance look) const { return row_.sceneKey ? row_.sceneKey(look) : typeTag(); }

QString Cue::displayName() const { return row_.displayName.isEmpty() ? typeTag() : row_.displayName; }

QString Cue::listTitle() const {
    return labelTag.isEmpty() ? displayName() : displayName() + QStringLiteral(" (") + labelTag + u')';
}

bool Cue::needsNextScreenCapture() const {
    if (row_.flags.needsNextScreenCapture) return true;
    for (const auto& setting : settings) {
        const auto capture = std::dynamic_pointer_cast<ScreenCaptureImageFileSetting>(setting->settingType);
        if (capture && capture->useNextScreen) return true;
    }
    // The virtual call lets a type that overrides keepsOwnScreenshot count here too.
    return keepsOwnScreenshot();
}

bool Cue::needsCamera() const {
    if (row_.flags.alwaysNeedsCamera) return true;
    return screenSettingsTable().read(settings).cameraMicIndicator.choice<StatusBarDotMode>() == StatusBarDotMode::camera;
}

bool Cue::needsMicrophone() const {
    if (row_.flags.alwaysNeedsMicrophone) return true;
    return screenSettingsTable().read(settings).cameraMicIndicator.choice<StatusBarDotMode>() == StatusBarDotMode::microphone;
}

bool Cue::usesFrontCameraByDefault() const {
    for (const auto& name : frontCameraNames) {
        // The first of the names that exists as a switch decides, even when it is off: Default
        // Selfie Camera off and Selfie on gives false.
        if (const auto toggle = settingValue<SwitchSetting>(settings, name)) return toggle->on;
    }
    return false;
}

void Cue::calibrateSettings(CuePlayer& player) {
    const CalibrationContext context;
    for (const auto& setting : settings) {
        if (setting->settingType) setting->settingType->calibrate(context);
    }
}

void Cue::prepare(CuePlayer& player, const std::shared_ptr<Cue>& next) { calibrateSettings(player); }

void Cue::run(CuePlayer& player, bool animated, Completion completion) {
    if (completion) completion(true);
}

void Cue::clearCaches() {
    for (const auto& setting : settings) {
        if (setting->settingType) setting->settingType->clearCache();
    }
}

void Cue::presentScene(CuePlayer& player, bool animated, Action completion) {
    // shared_from_this needs the cue to be owned by a shared_ptr. With no stage nothing is shown
    // and the completion is not called.
    if (auto* stage = player.stage()) stage->presentCueScreen(shared_from_this(), animated, std::move(completion));
}

bool Cue::handOverToNextControlCue(CuePlayer& player, const Completion& completion) {
    // With no cues left this is null, both casts fail and the answer is false.
    const auto next = player.firstRestCue();
    if (!std::dynamic_pointer_cast<DelayCue>(next) && !std::dynamic_pointer_cast<TapToAdvanceOverlayCue>(next)) {
        return false;
    }
    // The action is emptied before completing, because the completion may start the next cue at
    // once and that cue may set its own action, which this call would then wipe out.
    if (auto* stage = player.stage()) stage->setNextStepAction([] {});
    if (completion) completion(true);
    return true;
}

Cue::Completion Cue::once(Completion completion) {
    auto pending = std::make_shared<Completion>(std::move(completion));
    return [pending](bool advance) {
        // Emptied before the call, so a call made from inside the completion finds nothing. Copies
        // of the returned function share the pointer, so they complete once between them.
        auto call = std::exchange(*pending, nullptr);
        if (call) call(advance);
    };
}

void Cue::runStandardScreen(CuePlayer& player, bool animated, const Completion& completion) {
    presentScene(player, animated, nullptr);
    if (handOverToNextControlCue(player, completion)) return;
    if (auto* stage = player.stage()) {
        auto done = once(completion);
        stage->setNextStepAction([done] {
            if (done) done(true);
        });
    }
}

}  // namespace velkaro
