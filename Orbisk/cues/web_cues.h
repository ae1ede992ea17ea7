#pragma once

#include "Orbisk/model/cue.h"

namespace orbisk {

// A live web address or a tall image scrolled as a web page.
class ScrollingWebPageCue : public Cue {
public:
    QString defaultTitle() const override { return QStringLiteral("Scrolling Web Page"); }
    QString exportTypeTag() const override { return QStringLiteral("ScrollingWebPage"); }
    // "Web Page: " and the address, else the page image's name in angle brackets.
    QString defaultSummary() const override;
    QString iconName() const override { return QStringLiteral("CueIcon_ScrollingWebpage"); }
    QString archiveClassName() const override { return QStringLiteral("ScrollingWebPageCue"); }
    void setupSettings() override;
};

// A news article, shown as a tall image under a header.
class AppleNewsCue : public Cue {
public:
    QString defaultTitle() const override { return QStringLiteral("Apple News"); }
    QString exportTypeTag() const override { return QStringLiteral("AppleNews"); }
    // "Apple News: <name>" after its "Scrolling image file".
    QString defaultSummary() const override;
    QString archiveClassName() const override { return QStringLiteral("AppleNewsCue"); }
    void setupSettings() override;
};

// A single e-mail.
class EmailCue : public Cue {
public:
    QString defaultTitle() const override { return QStringLiteral("Email"); }
    QString exportTypeTag() const override { return QStringLiteral("Email"); }
    QString archiveClassName() const override { return QStringLiteral("EmailCue"); }
    void setupSettings() override;
};

// An inbox list.
class EmailListCue : public Cue {
public:
    QString defaultTitle() const override { return QStringLiteral("EmailList"); }
    QString exportTypeTag() const override { return QStringLiteral("EmailList"); }
    QString archiveClassName() const override { return QStringLiteral("EmailListCue"); }
    void setupSettings() override;
};

}  // namespace orbisk
