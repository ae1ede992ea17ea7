#pragma once

#include "Orbisk/model/cue.h"

#include <QStringList>

namespace orbisk {

// The resolutions a recording is saved in, "720p" first.
const QStringList& cameraResolutionList();

// The imitated photo camera. Project files know it as "PhotoCue" and the player by the tag
// "Photo": the archive name "CameraCue" belongs to the custom camera.
class CameraCue : public Cue {
public:
    QString defaultTitle() const override { return QStringLiteral("Camera"); }
    QString exportTypeTag() const override { return QStringLiteral("Photo"); }
    QString iconName() const override;
    QString archiveClassName() const override { return QStringLiteral("PhotoCue"); }
    void setupSettings() override;
};

// A camera screen drawn from the designer's own overlay images; archived as "CameraCue".
class CustomCameraCue : public Cue {
public:
    QString defaultTitle() const override { return QStringLiteral("Custom Camera"); }
    QString exportTypeTag() const override { return QStringLiteral("Camera"); }
    QString iconName() const override;
    QString archiveClassName() const override { return QStringLiteral("CameraCue"); }
    void setupSettings() override;
};

class VideoCameraCue : public Cue {
public:
    QString defaultTitle() const override { return QStringLiteral("Video Camera"); }
    QString exportTypeTag() const override { return QStringLiteral("VideoCamera"); }
    QString iconName() const override;
    QString archiveClassName() const override { return QStringLiteral("VideoCameraCue"); }
    void setupSettings() override;
};

class VideoRecordCue : public Cue {
public:
    QString defaultTitle() const override { return QStringLiteral("Video Record"); }
    QString exportTypeTag() const override { return QStringLiteral("VideoRecord"); }
    QString archiveClassName() const override { return QStringLiteral("VideoRecordCue"); }
    void setupSettings() override;
};

// Only the common settings.
class SnapchatRecordCue : public Cue {
public:
    QString defaultTitle() const override { return QStringLiteral("Snapchat Record"); }
    QString exportTypeTag() const override { return QStringLiteral("SnapchatRecord"); }
    QString archiveClassName() const override { return QStringLiteral("SnapchatRecordCue"); }
};

}  // namespace orbisk
