#pragma once

#include "Orbisk/model/cue.h"

namespace orbisk {

// An imitated keyboard on which each press reveals the next characters of pre-set texts.
class TypeOnCue : public Cue {
public:
    QString defaultTitle() const override { return QStringLiteral("Type On"); }
    QString exportTypeTag() const override { return QStringLiteral("TypeOn"); }
    QString archiveClassName() const override { return QStringLiteral("TypeOnCue"); }
    void setupSettings() override;
};

// The conversation list of the Messages app, one row per conversation.
class MessageThreadsCue : public Cue {
public:
    QString defaultTitle() const override { return QStringLiteral("Message Threads"); }
    QString exportTypeTag() const override { return QStringLiteral("MessageThreads"); }
    QString iconName() const override { return QStringLiteral("CueIcon_MessageThreads"); }
    QString archiveClassName() const override { return QStringLiteral("MessageThreadsCue"); }
    void setupSettings() override;
};

}  // namespace orbisk
