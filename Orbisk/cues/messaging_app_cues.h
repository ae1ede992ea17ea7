/*
 * Declares the conversation cues that vary the Messages cue, each through its names and its own
 * setupSettings. The four derived from MessagesCue also inherit its preset menu, so a chosen
 * preset can overwrite the colours their setup gave them.
 */
#pragma once

#include "Orbisk/cues/messages_cues.h"

namespace orbisk {

// A conversation whose bubbles, input field and buttons are the designer's own pictures.
class CustomMessagesCue : public MessagesCue {
public:
    // The title says "Customized" while the tag and class name say "Custom", so none can be
    // derived from another.
    QString defaultTitle() const override { return QStringLiteral("Customized Messages"); }
    QString exportTypeTag() const override { return QStringLiteral("CustomMessages"); }
    QString archiveClassName() const override { return QStringLiteral("CustomMessagesCue"); }
    void setupSettings() override;
};

// Its setup adds one setting the Hinge and OnlyFan cues do not have, a separate incoming user name
// for the title.
class InstagramMessagesCue : public MessagesCue {
public:
    QString defaultTitle() const override { return QStringLiteral("Instagram Messages"); }
    QString exportTypeTag() const override { return QStringLiteral("InstagramMessages"); }
    QString archiveClassName() const override { return QStringLiteral("InstagramMessagesCue"); }
    void setupSettings() override;
};

class HingeMessagesCue : public MessagesCue {
public:
    QString defaultTitle() const override { return QStringLiteral("Hinge Messages"); }
    QString exportTypeTag() const override { return QStringLiteral("HingeMessages"); }
    QString archiveClassName() const override { return QStringLiteral("HingeMessagesCue"); }
    void setupSettings() override;
};

// Title, tag and class name all spell it "OnlyFan"; keep the three in step.
class OnlyFanMessagesCue : public MessagesCue {
public:
    QString defaultTitle() const override { return QStringLiteral("OnlyFan Messages"); }
    QString exportTypeTag() const override { return QStringLiteral("OnlyFanMessages"); }
    QString archiveClassName() const override { return QStringLiteral("OnlyFanMessagesCue"); }
    void setupSettings() override;
};

// A Signal conversation: a smaller set of the Messages settings, on the plain cue.
class SignalMessagesCue : public Cue {
public:
    QString defaultTitle() const override { return QStringLiteral("Signal Messages"); }
    QString exportTypeTag() const override { return QStringLiteral("SignalMessages"); }
    QString archiveClassName() const override { return QStringLiteral("SignalMessagesCue"); }
    // Starts from Cue, so later changes to the Messages settings do not reach this class.
    void setupSettings() override;
};

}  // namespace orbisk
