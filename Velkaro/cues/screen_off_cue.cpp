#include "Velkaro/cues/screen_off_cue.h"

#include "Velkaro/cues/cue_registry.h"
#include "Velkaro/cues/cue_stage.h"
#include "Velkaro/model/value_settings.h"
#include "platform/foundation/dispatch.h"

namespace velkaro {

ScreenBrightness& ScreenBrightness::shared() {
    static ScreenBrightness brightness;
    return brightness;
}

const SettingsTable<ScreenOffCue::Settings>& ScreenOffCue::settingsTable() {
    static const SettingsTable<Settings> table{
        {&Settings::timerSeconds, {"Timer seconds", settingKind<NumberSetting>(), 1}},
        {&Settings::backlight, {"Backlight", settingKind<SwitchSetting>(), false}},
        {&Settings::tapToContinue, {"Tap to continue", settingKind<SwitchSetting>(), false}},
        {&Settings::numberOfTaps, {"Number of taps to advance", settingKind<NumberSetting>(), 1}},
        {&Settings::numberOfFingers, {"Number of fingers to tap to advance", settingKind<NumberSetting>(), 1}},
    };
    return table;
}

CueTypeRow ScreenOffCue::typeRow() {
    return {"ScreenOff", "ScreenOffCue", "Screen Off",
            makerOf<ScreenOffCue>(),
            settingsTable().fields(), {.showsScreen = false}, {}};
}

void ScreenOffCue::run(CuePlayer& player, bool animated, Completion completion) {
    const auto values = settingsTable().read(settings);
    auto& brightness = ScreenBrightness::shared();
    canSkip_ = false;
    const double seconds = values.timerSeconds.number();
    if (values.backlight) backlight_ = values.backlight.on();
    isTurningOff_ = true;
    storedBrightness_ = brightness.applicationBrightness;
    if (!backlight_) {
        brightness.changedBrightness = true;
        brightness.globalBrightness = storedBrightness_;
        brightness.applicationBrightness = 0;
        if (player.isPreparing) brightness.screenBrightness = 0;
    }
    CueStage* stage = player.stage();
    if (stage) stage->setBlackViewHidden(false);
    player.isWaiting = true;
    player_ = &player;
    completed_ = once(std::move(completion));
    if (timer_) timer_->invalidate();
    timer_.reset();
    std::weak_ptr<Cue> weak = weak_from_this();
    auto wake = [weak] {
        foundation::DispatchQueue::main().async([weak] {
            if (const auto self = std::static_pointer_cast<ScreenOffCue>(weak.lock())) self->turnScreenBackOn();
        });
    };
    if (values.tapToContinue.on()) {
        if (stage) {
            stage->setBlackViewTapRequirement(values.numberOfTaps ? static_cast<int>(values.numberOfTaps.number()) : 1,
                                              values.numberOfFingers ? static_cast<int>(values.numberOfFingers.number()) : 1);
        }
        player.setScreenOffAction(true, [weak] {
            if (const auto self = std::static_pointer_cast<ScreenOffCue>(weak.lock())) self->turnScreenBackOn();
        });
        return;
    }
    timer_ = foundation::Clock::shared().schedule(seconds, wake);
}

void ScreenOffCue::giveScreenBack() {
    auto& brightness = ScreenBrightness::shared();
    brightness.applicationBrightness = storedBrightness_;
    if (player_ && player_->isPreparing) brightness.screenBrightness = storedBrightness_;
    brightness.changedBrightness = false;
    if (player_) {
        if (CueStage* stage = player_->stage()) {
            stage->setBlackViewHidden(true);
            stage->currentScreenDidTurnBackOn();
        }
    }
}

void ScreenOffCue::turnScreenBackOn() {
    if (timer_) timer_->invalidate();
    timer_.reset();
    giveScreenBack();
    isTurningOff_ = false;
    canSkip_ = true;
    if (!player_) return;
    player_->isWaiting = false;
    if (completed_ && handOverToNextControlCue(*player_, completed_)) return;
    if (CueStage* stage = player_->stage()) {
        std::weak_ptr<Cue> weak = weak_from_this();
        stage->setNextStepAction([weak] {
            const auto self = std::static_pointer_cast<ScreenOffCue>(weak.lock());
            if (self && self->completed_) self->completed_(true);
        });
    }
}

void ScreenOffCue::cancelWaiting() {
    if (isTurningOff_) giveScreenBack();
    isTurningOff_ = false;
    if (timer_) timer_->invalidate();
    timer_.reset();
    completed_ = nullptr;
}

void ScreenOffCue::clearCaches() {
    Cue::clearCaches();
    cancelWaiting();
    player_ = nullptr;
    canSkip_ = true;
}

}  // namespace velkaro
