/*
 * Declares four cues of the phone app, which differ in their names and in the settings they add in
 * setupSettings. Each class uses its title as its export tag as well, while the archive class name
 * is a separate literal. The cues hold no fields of their own.
 */
#pragma once

#include "Orbisk/model/cue.h"

namespace orbisk {

// The recents, favourites or contacts list of the phone app.
class RecentsCue : public Cue {
public:
    QString defaultTitle() const override { return QStringLiteral("Recents"); }
    // Follows the title, so rewording the title also changes the tag written on export.
    QString exportTypeTag() const override { return defaultTitle(); }
    QString archiveClassName() const override { return QStringLiteral("RecentsCue"); }
    void setupSettings() override;
};

// The voicemail list with its player.
class VoicemailCue : public Cue {
public:
    QString defaultTitle() const override { return QStringLiteral("Voicemail"); }
    QString exportTypeTag() const override { return defaultTitle(); }
    QString archiveClassName() const override { return QStringLiteral("VoicemailCue"); }
    void setupSettings() override;
};

// The keypad typing a number.
class DialerCue : public Cue {
public:
    QString defaultTitle() const override { return QStringLiteral("Dialer"); }
    QString exportTypeTag() const override { return defaultTitle(); }
    // The one icon override among these cues; RecentsCue, for example, keeps the inherited blank
    // screen icon.
    QString iconName() const override { return QStringLiteral("CueIcon_Dialer"); }
    QString archiveClassName() const override { return QStringLiteral("DialerCue"); }
    void setupSettings() override;
};

// A single contact's details. The title is written without a space, and the export tag takes the
// same form from it.
class ContactCardCue : public Cue {
public:
    QString defaultTitle() const override { return QStringLiteral("ContactCard"); }
    QString exportTypeTag() const override { return defaultTitle(); }
    QString archiveClassName() const override { return QStringLiteral("ContactCardCue"); }
    void setupSettings() override;
};

}  // namespace orbisk
