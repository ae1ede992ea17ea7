/*
 * Delays a cue's completion by a set number of seconds. run stores the player and the completion,
 * then starts the timer at once or leaves that to sceneWillEnd. When the timer fires, its callback
 * passes to the main queue, where finish clears isWaiting and reports the end. cancelWaiting drops
 * the timer and the completion, so a cancelled wait does not report.
 */
#include "Velkaro/cues/delay_cue.h"

#include "Velkaro/cues/cue_registry.h"
#include "Velkaro/model/value_settings.h"
#include "platform/foundation/dispatch.h"

#include <charconv>
#include <cmath>

namespace velkaro {

namespace {

// The shortest text that reads back as the same float, integral values with ".0".
QString shortestDecimal(float value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    QString text = QString::fromLatin1(buffer, result.ptr - buffer);
    // 2.0f is written as "2" and becomes "2.0", while 1e+20 keeps its exponent form and infinity
    // and NaN stay words.
    if (std::isfinite(value) && !text.contains(u'.') && !text.contains(u'e')) text += QStringLiteral(".0");
    return text;
}

}  // namespace

const SettingsTable<DelayCue::Settings>& DelayCue::settingsTable() {
    static const SettingsTable<Settings> table{
        {&Settings::delaySeconds, {"Delay seconds", settingKind<FloatSetting, NumberSetting>(), 1.0}},
        {&Settings::afterPreviousCue, {"After previous cue", settingKind<SwitchSetting>(), false}},
    };
    return table;
}

CueTypeRow DelayCue::typeRow() {
    return {"Wait", "DelayCue", "Wait",
            makerOf<DelayCue>(),
            settingsTable().fields(), {.isControlCue = true, .showsScreen = false}, {}};
}

QString DelayCue::displayName() const {
    const auto values = settingsTable().read(settings);
    // The whole-number kind is tried first, so a whole 2 shows as "2" and a float 2 as "2.0".
    if (const auto whole = values.delaySeconds.as<NumberSetting>()) {
        return QStringLiteral("Wait for %1 seconds").arg(whole->defaultValue);
    }
    if (const auto fraction = values.delaySeconds.as<FloatSetting>()) {
        return QStringLiteral("Wait for ") + shortestDecimal(fraction->defaultValue) + QStringLiteral(" seconds");
    }
    return QStringLiteral("Wait");
}

void DelayCue::run(CuePlayer& player, bool animated, Completion completion) {
    const auto values = settingsTable().read(settings);
    if (values.afterPreviousCue) afterPreviousCue_ = values.afterPreviousCue.on();
    player.isWaiting = true;
    player_ = &player;
    completed_ = once(std::move(completion));
    if (!afterPreviousCue_) startTimer();
}

void DelayCue::startTimer() {
    // Keeps a second timer from starting while one runs, and makes sceneWillEnd harmless when no
    // run is pending.
    if (timer_ || !completed_) return;
    const double seconds = settingsTable().read(settings).delaySeconds.number();
    // The cue owns the timer, so a strong capture in the callback would form a cycle. The cue must
    // be held by a shared_ptr, or the weak pointer is empty and the wait never finishes.
    std::weak_ptr<Cue> weak = weak_from_this();
    timer_ = foundation::Clock::shared().schedule(seconds, [weak] {
        const auto self = std::static_pointer_cast<DelayCue>(weak.lock());
        if (!self) return;
        self->timer_.reset();
        foundation::DispatchQueue::main().async([weak] {
            if (const auto cue = std::static_pointer_cast<DelayCue>(weak.lock())) cue->finish();
        });
    });
}

void DelayCue::finish() {
    // Both members are emptied before the completion is called, so a new run started from inside
    // it keeps its own state. If a cancel came between the timer and the main queue, the
    // completion is already gone and nothing is reported.
    auto completion = std::exchange(completed_, nullptr);
    auto* player = std::exchange(player_, nullptr);
    if (!completion) return;
    if (player) player->isWaiting = false;
    completion(true);
}

void DelayCue::cancelWaiting() {
    if (timer_) timer_->invalidate();
    timer_.reset();
    completed_ = nullptr;
    player_ = nullptr;
}

void DelayCue::clearCaches() {
    Cue::clearCaches();
    cancelWaiting();
}

}  // namespace velkaro
