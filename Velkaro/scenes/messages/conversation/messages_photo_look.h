#pragma once

#include "Velkaro/cues/player_look.h"

#include <QString>

namespace velkaro {

// What the conversation's photos draw differently from look to look.
struct MessagesPhotoLook {
    // From os15 on a photo sits in a form: the export icon beside it, or the count band above it.
    bool framed = false;
    // From os26 on a few photos sent together fan out, the performer's under an "N Photos" band.
    bool fansGroups = false;
    // The most pictures a stack draws.
    int stackedCards = 4;
    QString exportIconSuffix;
    // Behind the opened viewer in the light mode: black from os18 on, white before (the dark mode is
    // always black).
    bool blackViewerBackdrop = false;

    // The export icon's name in the mode.
    QString exportIconName(bool dark) const;

    static MessagesPhotoLook forLook(Appearance look);
};

}  // namespace velkaro
