#pragma once

#include "Velkaro/cues/cue.h"

namespace velkaro {

// A cue that shows its scene key's screen and waits for the performer's next command; the types whose
// own classes come later run so.
class ScreenCue : public Cue {
public:
    using Cue::Cue;
    void run(CuePlayer& player, bool animated, Completion completion) override {
        runStandardScreen(player, animated, completion);
    }
};

// A screen cue whose screen may show the photo a camera scene took last: the cue keeps the one there was
// when it ran, so its screen reads it from the cue it plays.
class LastPhotoScreenCue : public ScreenCue {
public:
    using ScreenCue::ScreenCue;
    void run(CuePlayer& player, bool animated, Completion completion) override {
        lastPhotoImage = player.lastPhotoImage;
        ScreenCue::run(player, animated, std::move(completion));
    }

    QImage lastPhotoImage;
};

}  // namespace velkaro
