#pragma once

#include "Velkaro/model/setting_type.h"
#include "platform/imaging/packed_picture.h"

#include <QImage>
#include <QStringList>

#include <functional>
#include <optional>
#include <type_traits>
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

    using ImageReceiver = std::function<void(std::optional<QImage>)>;
    using ImageURLReceiver = std::function<void(const QString& url)>;

    // The prepared picture, else the calibrated copy on disk, else the file; a null image when none decodes.
    QImage loadImage() const;
    // Hands the picture to the Messages header on the main queue: the prepared one, else the calibrated copy
    // or the file, read on the global queue; absent when neither decodes.
    void withImageForMessages(ImageReceiver applyOnMain) const;

    // The best file of the picture for a web view: the calibrated copy, else the file when nothing is prepared,
    // else the prepared picture written to the calibrated copy's place. It may write: call it off the main queue.
    QString imageURL() const;
    // The same URL handed to a receiver: at once on the calling thread when the picture is on disk already,
    // else from the global queue once writeImageCopy has written it.
    void withImageURL(ImageURLReceiver receiver) const;
    // Writes the prepared picture to the calibrated copy's place on the global queue (a failure ignored) and
    // hands that URL over from there. calibratedImagePath stays as it is.
    void writeImageCopy(ImageURLReceiver receiver) const;

    // The web-view screens' hand-overs: each gets the URL followed by its own arguments, unchanged.
    template <typename Screen>
    void withImageURLForAppleNews(
        std::type_identity_t<std::function<void(const QString&, Screen)>> showImageInWebView, Screen screen) const {
        withImageURLPassing(std::move(showImageInWebView), std::move(screen));
    }
    template <typename First, typename Second>
    void withImageURLForAppleNewsArticle(
        std::type_identity_t<std::function<void(const QString&, First, Second)>> showArticleInWebView, First first,
        Second second) const {
        withImageURLPassing(std::move(showArticleInWebView), std::move(first), std::move(second));
    }
    template <typename Screen>
    void withImageURLForWebPage(
        std::type_identity_t<std::function<void(const QString&, Screen, bool, double)>> showImageInWebView,
        Screen screen, bool flag, double number) const {
        withImageURLPassing(std::move(showImageInWebView), std::move(screen), flag, number);
    }
    template <typename Screen>
    void withImageURLForWebPage26(
        std::type_identity_t<std::function<void(const QString&, Screen, bool, double)>> showImageInWebView,
        Screen screen, bool flag, double number) const {
        withImageURLPassing(std::move(showImageInWebView), std::move(screen), flag, number);
    }

    // Where a calibrated copy of the file goes: "calibrated_" + the file's name, beside it.
    QString calibratedCopyPath() const;
    // The picture calibration prepared (cacheImage, or the captured screen as it is); null when none is.
    QImage preparedImage() const;
    bool hasPreparedImage() const;

    bool allowsUserImage = false;
    bool isAutoImageScalingEnabled = true;
    std::optional<imaging::RgbaColor> calibratedColor;
    QImage cacheImage;
    std::optional<QString> calibratedImagePath;
    // A screenshot or drawn picture standing in for the file, packed: a cue keeps it only to calibrate anew.
    imaging::PackedPicture capturedImage;

private:
    // The URL when no file needs writing first.
    std::optional<QString> imageURLOnDisk() const;

    // Calibration left the captured screen as it is: it is shown from capturedImage, cacheImage stays null.
    bool showsCapturedImage_ = false;

    template <typename... Passed>
    void withImageURLPassing(std::function<void(const QString&, Passed...)> receiver, Passed... passed) const {
        withImageURL([receiver = std::move(receiver), ... passed = std::move(passed)](const QString& url) {
            receiver(url, passed...);
        });
    }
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

    // Rows of cells, read within the data files' bounds (a row is cut before a byte that is not UTF-8);
    // empty when the file cannot be read.
    std::vector<QStringList> lines() const;
};

}  // namespace velkaro
