#pragma once

#include "Velkaro/cues/cue.h"
#include "Velkaro/cues/cue_registry.h"
#include "Velkaro/cues/packed_frame_list.h"

namespace velkaro {

// "IncomingCallPopup": a call banner over the screen on show instead of a screen of its own. The pop-up
// view takes both flags and both frame lists from the cue when the screen installs it.
class IncomingCallPopupCue : public Cue {
public:
    // "End Action": a pop-up that moves the scene on when answered, or one that only hides; "Automatic"
    // keeps what the cue had.
    enum class EndAction { nextCue, hide };
    // The pop-up's own; the caller's come from the call group (CallGroup::groupTable()).
    struct Settings {
        SettingRead endAction, timeToStay, resetGlobalTimer;
    };
    static const SettingsTable<Settings>& settingsTable();
    static CueTypeRow typeRow();
    // The island's frames: prefix + "max_" or "pro_" + five digits, 49 of each.
    static QString islandFrameName(const QString& prefix, bool maxPhone, int index);
    static constexpr int islandFrameCount = 49;

    using Cue::Cue;
    QString displayName() const override;
    void prepare(CuePlayer& player, const std::shared_ptr<Cue>& next) override;
    void run(CuePlayer& player, bool animated, Completion completion) override;

    // Finishing the pop-up call advances the scene.
    bool moveNextCue = false;
    // From the os26 look on, answering in the pop-up finishes the call at once.
    bool advanceOnAnswer = false;
    // At the screen's scale, packed until the pop-up shows them.
    PackedFrameList dynamicIslandStartImages;
    PackedFrameList dynamicIslandStopImages;
};

}  // namespace velkaro
