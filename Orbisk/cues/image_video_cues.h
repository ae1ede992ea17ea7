#pragma once

#include "Orbisk/cues/cue_declaration.h"
#include "Orbisk/model/cue.h"

namespace orbisk {

// The taps that continue to the next cue, "None" first.
const QStringList& tapTypeList();

// How an image fills its frame, "Aspect Fit" first.
const QStringList& contentModeList();

// The photo frame over which the last photo taken is laid (seven rows).
const SettingDeclarations& photoFrameDeclarations();

class FullscreenImageCue : public Cue {
public:
    QString defaultTitle() const override { return QStringLiteral("Full Screen Image"); }
    QString exportTypeTag() const override { return QStringLiteral("FullscreenImage"); }
    // "Full Screen Image: <name>" after its "Image file".
    QString defaultSummary() const override;
    QString archiveClassName() const override { return QStringLiteral("FullscreenImageCue"); }
    void setupSettings() override;
};

class FullscreenVideoCue : public Cue {
public:
    QString defaultTitle() const override { return QStringLiteral("Full Screen Video"); }
    QString exportTypeTag() const override { return QStringLiteral("FullscreenVideo"); }
    // "Full Screen Video: <name>" after its "Video file".
    QString defaultSummary() const override;
    QString archiveClassName() const override { return QStringLiteral("FullscreenVideoCue"); }
    void setupSettings() override;
};

// A tall image the performer scrolls.
class ScrollingImageCue : public Cue {
public:
    QString defaultTitle() const override { return QStringLiteral("Scrolling Image"); }
    QString exportTypeTag() const override { return QStringLiteral("ScrollingImage"); }
    QString iconName() const override { return QStringLiteral("CueIcon_ScrollingImage"); }
    QString archiveClassName() const override { return QStringLiteral("ScrollingImageCue"); }
    void setupSettings() override;

    // Older projects held the scrolled image in "Background Image"; it moves to "Scrolling Image".
    void migrateBackgroundImage();
};

// A scrolling image whose header changes from one picture to another as it scrolls.
class AnimatedScrollingImageCue : public ScrollingImageCue {
public:
    QString defaultTitle() const override { return QStringLiteral("Animated Scrolling Image"); }
    QString exportTypeTag() const override { return QStringLiteral("AnimatedScrollingImage"); }
    QString archiveClassName() const override { return QStringLiteral("AnimatedScrollingImageCue"); }
    void setupSettings() override;
};

class ScrollingImageSeriesCue : public Cue {
public:
    QString defaultTitle() const override { return QStringLiteral("Scrolling Image Series"); }
    QString exportTypeTag() const override { return QStringLiteral("ScrollingImageSeries"); }
    QString archiveClassName() const override { return QStringLiteral("ScrollingImageSeriesCue"); }
    void setupSettings() override;
};

class ScrollingVideoSeriesCue : public Cue {
public:
    QString defaultTitle() const override { return QStringLiteral("Scrolling Video Series"); }
    QString exportTypeTag() const override { return QStringLiteral("ScrollingVideoSeries"); }
    QString archiveClassName() const override { return QStringLiteral("ScrollingVideoSeriesCue"); }
    void setupSettings() override;
};

class PagedImagesCue : public Cue {
public:
    QString defaultTitle() const override { return QStringLiteral("Paged Images"); }
    QString exportTypeTag() const override { return QStringLiteral("PagedImages"); }
    QString archiveClassName() const override { return QStringLiteral("PagedImagesCue"); }
    void setupSettings() override;
};

class ImageStackCue : public Cue {
public:
    QString defaultTitle() const override { return QStringLiteral("Image Stack"); }
    QString exportTypeTag() const override { return QStringLiteral("ImageStack"); }
    QString archiveClassName() const override { return QStringLiteral("ImageStackCue"); }
    void setupSettings() override;
};

// An image the performer writes on with a finger.
class WriteOnImageCue : public Cue {
public:
    QString defaultTitle() const override { return QStringLiteral("Write On Image"); }
    QString exportTypeTag() const override { return QStringLiteral("WriteOnImage"); }
    QString archiveClassName() const override { return QStringLiteral("WriteOnImageCue"); }
    void setupSettings() override;
};

// The Photos app.
class PhotosCue : public Cue {
public:
    QString defaultTitle() const override { return QStringLiteral("Photos"); }
    QString exportTypeTag() const override { return QStringLiteral("Photos"); }
    QString archiveClassName() const override { return QStringLiteral("PhotosCue"); }
    void setupSettings() override;
};

}  // namespace orbisk
