#pragma once

#include "Velkaro/model/setting_type.h"

#include <QImage>
#include <QStringList>

#include <optional>
#include <vector>

namespace velkaro {

// A value naming a file (or folder) of the scene folder. `path` stays empty (unresolved) until the scene
// finds the file inside its own folder.
class FileSetting : public SettingType {
public:
    explicit FileSetting(const foundation::JsonObject& record);
    foundation::JsonObject toDictionary() const override;

    bool isResolved() const { return !path.isEmpty(); }

    QString fileName;
    QString path;
};

class ImageFileSetting : public FileSetting {
public:
    explicit ImageFileSetting(const foundation::JsonObject& record);
    // An image setting outside any record (empty fileName and typeID), calibrated at once.
    static std::shared_ptr<ImageFileSetting> withPath(const std::optional<QString>& path,
                                                      const CalibrationContext& context);

    foundation::JsonObject toDictionary() const override;
    // Drops capturedImage and cacheImage; the calibrated copy on disk stays.
    void clearCache() override;
    // Down-scales to the display when asked, calibrates, and keeps a calibrated PNG copy beside the file.
    void calibrate(const CalibrationContext& context) override;

    // The prepared picture, else the calibrated copy on disk, else the file; a null image when none decodes.
    QImage loadImage() const;
    // The best file of the picture for a web view: the calibrated copy, else the file when nothing is prepared,
    // else the prepared picture written to the calibrated copy's place. It may write: call it off the main queue.
    QString imageURL() const;
    // Where a calibrated copy of the file goes: "calibrated_" + the file's name, beside it.
    QString calibratedCopyPath() const;

    bool allowsUserImage = false;
    bool isAutoImageScalingEnabled = true;
    std::optional<imaging::RgbaColor> calibratedColor;
    QImage cacheImage;
    std::optional<QString> calibratedImagePath;
    QImage capturedImage;
};

// A picture of the screen that follows the cue when useNextScreen is on.
class ScreenCaptureImageFileSetting : public ImageFileSetting {
public:
    explicit ScreenCaptureImageFileSetting(const foundation::JsonObject& record);
    QString editorTypeID() const override;
    foundation::JsonObject toDictionary() const override;

    bool useNextScreen = false;
};

class VideoFileSetting : public FileSetting {
public:
    using FileSetting::FileSetting;
    // Forgets a calibrated video made for another colour.
    void calibrate(const CalibrationContext& context) override;

    std::optional<imaging::RgbaColor> calibratedColor;
    std::optional<QString> calibratedVideoPath;
    bool ignorePreCalibrate = false;
};

class AudioFileSetting : public FileSetting {
public:
    using FileSetting::FileSetting;
};

// A TAB-separated UTF-8 table, one record per line.
class TextFileSetting : public FileSetting {
public:
    using FileSetting::FileSetting;

    // Rows of cells; empty when the file cannot be read or is not valid UTF-8.
    std::vector<QStringList> lines() const;
};

// The table rules of the data files, for readers that hold the text already.
std::vector<QStringList> tableRows(const QString& text);

}  // namespace velkaro
