/*
 * Declares one cue class per social media screen that a scene can show. Each class gives its
 * title, its export tag and its archive name as constants, and leaves its settings to
 * setupSettings(), which calls the base class first. The classes hold no data members of their
 * own, so everything a user enters lives in the declared settings.
 */
#pragma once

#include "Orbisk/model/cue.h"

namespace orbisk {

// The Instagram home feed.
class InstagramCue : public Cue {
public:
    QString defaultTitle() const override { return QStringLiteral("Instagram"); }
    QString exportTypeTag() const override { return QStringLiteral("Instagram"); }
    // Overridden by this cue and the two Twitter cues; the other classes here keep the icon of the
    // base class.
    QString iconName() const override { return QStringLiteral("CueIcon_Instagram"); }
    // Saved projects carry this name, so changing it would cut them off from the class.
    QString archiveClassName() const override { return QStringLiteral("InstagramCue"); }
    void setupSettings() override;
};

// Making an Instagram post.
class InstagramPostCue : public Cue {
public:
    QString defaultTitle() const override { return QStringLiteral("Instagram Post"); }
    QString exportTypeTag() const override { return QStringLiteral("InstagramPost"); }
    QString archiveClassName() const override { return QStringLiteral("InstagramPostCue"); }
    void setupSettings() override;
};

// A live stream whose viewer count can also grow at set intervals or by random amounts. Its
// "Comment Rate" is a whole number.
class InstagramLiveCue : public Cue {
public:
    QString defaultTitle() const override { return QStringLiteral("Instagram Live"); }
    QString exportTypeTag() const override { return QStringLiteral("InstagramLive"); }
    QString archiveClassName() const override { return QStringLiteral("InstagramLiveCue"); }
    void setupSettings() override;
};

// Plays a list of videos from a table, with the files taken from one asset folder.
class TiktokCue : public Cue {
public:
    QString defaultTitle() const override { return QStringLiteral("Tiktok"); }
    QString exportTypeTag() const override { return QStringLiteral("Tiktok"); }
    QString archiveClassName() const override { return QStringLiteral("TiktokCue"); }
    void setupSettings() override;
};

// Shares most rows with InstagramLiveCue, but "Comment Rate" is a decimal here, so the two are not
// interchangeable on export.
class TiktokLiveCue : public Cue {
public:
    QString defaultTitle() const override { return QStringLiteral("Tiktok Live"); }
    QString exportTypeTag() const override { return QStringLiteral("TiktokLive"); }
    QString archiveClassName() const override { return QStringLiteral("TiktokLiveCue"); }
    void setupSettings() override;
};

// A Twitter profile with its tweets and their replies.
class TwitterCue : public Cue {
public:
    QString defaultTitle() const override { return QStringLiteral("Twitter"); }
    QString exportTypeTag() const override { return QStringLiteral("Twitter"); }
    QString iconName() const override { return QStringLiteral("CueIcon_Twitter"); }
    QString archiveClassName() const override { return QStringLiteral("TwitterCue"); }
    void setupSettings() override;
};

// A timeline of tweets without the profile rows of TwitterCue. It uses the same icon and the same
// nine table columns.
class TwitterFeedCue : public Cue {
public:
    QString defaultTitle() const override { return QStringLiteral("Twitter Feed"); }
    QString exportTypeTag() const override { return QStringLiteral("TwitterFeed"); }
    QString iconName() const override { return QStringLiteral("CueIcon_Twitter"); }
    QString archiveClassName() const override { return QStringLiteral("TwitterFeedCue"); }
    void setupSettings() override;
};

// Like the Twitter feed, but its table counts reposts and has an extra "Reply Label" column.
class BlueSkyFeedCue : public Cue {
public:
    QString defaultTitle() const override { return QStringLiteral("BlueSky Feed"); }
    QString exportTypeTag() const override { return QStringLiteral("BlueSkyFeed"); }
    QString archiveClassName() const override { return QStringLiteral("BlueSkyFeedCue"); }
    void setupSettings() override;
};

}  // namespace orbisk
