/*
 * Moves the scene to another cue by tag or by position. Both cues walk the player's full cue list
 * from the start, collect what they pass as the past, and give the first match and everything
 * after it to jumpTo. When nothing matches they complete with true and leave the player's lists
 * alone.
 */
#include "Velkaro/cues/goto_cue.h"

#include "Velkaro/cues/cue_registry.h"
#include "Velkaro/model/value_settings.h"

namespace velkaro {

const SettingsTable<GotoCue::Settings>& GotoCue::settingsTable() {
    static const SettingsTable<Settings> table{
        {&Settings::tagName, {"Tag name", settingKind<TextSetting>(), QString()}},
    };
    return table;
}

CueTypeRow GotoCue::typeRow() {
    return {"Goto", "GotoCue", "Goto Tag",
            makerOf<GotoCue>(),
            settingsTable().fields(), {.showsScreen = false}, {}};
}

void GotoCue::run(CuePlayer& player, bool animated, Completion completion) {
    const QString tag = settingsTable().read(settings).tagName.text();
    // Without this check an empty tag would match the first cue that has no label tag.
    if (tag.isEmpty()) {
        if (completion) completion(true);
        return;
    }
    CueList past;
    // With tags a, b, c, b and the wanted tag b, past is [a], the target is the first b and rest
    // is [c, b].
    for (auto cue = player.allCues.begin(); cue != player.allCues.end(); ++cue) {
        if ((*cue)->labelTag != tag) {
            past.push_back(*cue);
            continue;
        }
        // The target goes in neither list; when it is the last cue, rest is empty.
        jumpTo(player, std::move(past), *cue, CueList(cue + 1, player.allCues.end()), completion);
        return;
    }
    if (completion) completion(true);
}

const SettingsTable<GotoStepCue::Settings>& GotoStepCue::settingsTable() {
    static const SettingsTable<Settings> table{
        {&Settings::step, {"Step", settingKind<NumberSetting>(), 0}},
    };
    return table;
}

CueTypeRow GotoStepCue::typeRow() {
    return {"GotoStep", "GotoStepCue", "Goto Step",
            makerOf<GotoStepCue>(),
            settingsTable().fields(), {.showsScreen = false}, {}};
}

void GotoStepCue::run(CuePlayer& player, bool animated, Completion completion) {
    const auto step = settingsTable().read(settings).step;
    if (!step) {
        if (completion) completion(true);
        return;
    }
    // A negative step finds no cue, because the index starts at 0 and only grows.
    const auto wanted = static_cast<qint64>(step.number());
    CueList past;
    qint64 index = 0;
    for (auto cue = player.allCues.begin(); cue != player.allCues.end(); ++cue) {
        // Control cues are stepped over but still join the past. For the list control, A, control,
        // B and step 1, A raises the index to 1, the second control cue is refused despite that
        // index, and B is the target with three cues in its past.
        if (!(*cue)->isControlCue() && index == wanted) {
            jumpTo(player, std::move(past), *cue, CueList(cue + 1, player.allCues.end()), completion);
            return;
        }
        if (!(*cue)->isControlCue()) ++index;
        past.push_back(*cue);
    }
    if (completion) completion(true);
}

}  // namespace velkaro
