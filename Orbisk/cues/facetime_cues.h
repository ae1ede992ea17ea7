#pragma once

#include "Orbisk/model/cue.h"

namespace orbisk {

// A video call with its own caller settings and a live camera picture in a corner.
class FaceTimeCue : public Cue {
public:
    QString defaultTitle() const override { return QStringLiteral("FaceTime"); }
    QString exportTypeTag() const override { return defaultTitle(); }
    QString archiveClassName() const override { return QStringLiteral("FaceTimeCue"); }
    void setupSettings() override;
};

// The same video call in another messenger's look, without the end screen and camera source.
class SignalCue : public Cue {
public:
    QString defaultTitle() const override { return QStringLiteral("Signal"); }
    QString exportTypeTag() const override { return defaultTitle(); }
    QString archiveClassName() const override { return QStringLiteral("SignalCue"); }
    void setupSettings() override;
};

}  // namespace orbisk
