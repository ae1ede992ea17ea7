/*
 * Turns file settings from description records into pictures, paths and table rows, and back into
 * records. For an image, calibrate() prepares a picture from the captured screen or the file; the
 * other methods then hand it out from memory, or fall back to the copy or file on disk. Image work
 * that may be slow goes to the global queue in the methods that take a receiver, and is done on
 * the calling thread in those that return a value.
 */
#include "Velkaro/model/file_settings.h"

#include "Velkaro/model/data_file_reader.h"
#include "Velkaro/model/decoded_image_cache.h"
#include "Velkaro/model/description_keys.h"
#include "platform/foundation/dispatch.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace velkaro {

using foundation::JsonObject;

namespace {

const QString allowUserImageKey = QStringLiteral("AllowUserImage");
const QString useNextScreenKey = QStringLiteral("UseNextScreen");
const QString calibratedCopyPrefix = QStringLiteral("calibrated_");

// What stands in for a picture not prepared in memory: the calibrated copy, else the file.
QImage decodeStoredImage(const std::optional<QString>& calibratedImagePath, const QString& path) {
    // The copy may be absent, since writePngCopy reports no failure; a null picture then leads on
    // to the file itself.
    if (calibratedImagePath) {
        QImage copy = DecodedImageCache::decode(*calibratedImagePath);
        if (!copy.isNull()) return copy;
    }
    return DecodedImageCache::decode(path);
}

// Replaces the file atomically; a failure leaves the old file and is not reported.
void writePngCopy(const QImage& image, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return;
    if (!image.save(&file, "PNG")) {
        file.cancelWriting();
        return;
    }
    file.commit();
}

// Fits an image that exceeds the display (in pixels) inside it, keeping the aspect ratio, at the display scale.
QImage scaledDownToDisplay(const QImage& image, const CalibrationContext& context) {
    const qreal scale = context.screenScale;
    const QSizeF points = QSizeF(image.size()) / image.devicePixelRatio();
    // For a screen of 400 x 800 at scale 2 the limit is 800 x 1600. An image of 1600 x 1600 with
    // pixel ratio 1 becomes 800 x 800 with ratio 2; one that just fits is returned untouched.
    const QSizeF limit = context.screenSize * scale;
    if (points.width() <= limit.width() && points.height() <= limit.height()) return image;
    QImage scaled = image.scaled(limit.toSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(scale);
    return scaled;
}

}  // namespace

// A missing key keeps the member's default, as in the other constructors here.
FileSetting::FileSetting(const JsonObject& record) { fileName = record.string(keys::fileName).value_or(fileName); }

JsonObject FileSetting::toDictionary() const { return {{keys::typeID, typeID}, {keys::fileName, fileName}}; }

ImageFileSetting::ImageFileSetting(const JsonObject& record) : FileSetting(record) {
    allowsUserImage = record.boolean(allowUserImageKey).value_or(allowsUserImage);
    isAutoImageScalingEnabled = record.boolean(keys::autoImageScaling).value_or(isAutoImageScalingEnabled);
}

std::shared_ptr<ImageFileSetting> ImageFileSetting::withPath(const std::optional<QString>& path,
                                                             const CalibrationContext& context) {
    // The empty record leaves the defaults in place. The path must be set before calibrate(),
    // which decodes it at once.
    auto setting = std::make_shared<ImageFileSetting>(JsonObject{});
    setting->path = path.value_or(QString());
    setting->calibrate(context);
    return setting;
}

JsonObject ImageFileSetting::toDictionary() const {
    JsonObject record = FileSetting::toDictionary();
    record.insert(allowUserImageKey, allowsUserImage);
    record.insert(keys::autoImageScaling, isAutoImageScalingEnabled);
    return record;
}

// Drops the pictures in memory but keeps the paths, so loadImage() can still decode from disk and
// the next calibrate() prepares the picture again.
void ImageFileSetting::clearCache() {
    capturedImage = {};
    cacheImage = QImage();
    showsCapturedImage_ = false;
}

QString ImageFileSetting::calibratedCopyPath() const {
    // An empty result means there is no place for a copy. Otherwise /scene/a.png gives
    // /scene/calibrated_a.png.
    if (path.isEmpty()) return {};
    const QFileInfo file(path);
    return file.dir().filePath(calibratedCopyPrefix + file.fileName());
}

void ImageFileSetting::calibrate(const CalibrationContext& context) {
    const auto& calibration = context.calibration;
    const imaging::RgbaColor target = calibration.enabled ? calibration.color : imaging::whiteColor;
    // The colour alone is not enough: after clearCache() it still matches, but there is no
    // picture.
    if (calibratedColor == target && !cacheImage.isNull()) return;
    // Earlier results go before the source is decoded, so a failure below cannot leave a picture
    // of the former colour on show.
    cacheImage = QImage();
    showsCapturedImage_ = false;
    calibratedImagePath.reset();
    // A captured screen takes precedence over the file.
    QImage source = capturedImage.isNull() ? DecodedImageCache::decode(path) : capturedImage.unpacked();
    if (source.isNull()) return;
    // Taken before scaling, to tell below whether the captured screen is still shown at its own
    // size.
    const QSize sourceSize = source.size();
    if (isAutoImageScalingEnabled) source = scaledDownToDisplay(source, context);
    if (!calibration.enabled) {
        // A captured screen shown as it is stays packed until shown, rather than held twice.
        showsCapturedImage_ = !capturedImage.isNull() && source.size() == sourceSize;
        if (!showsCapturedImage_) cacheImage = source;
        calibratedColor.reset();
        return;
    }
    QImage calibrated = imaging::calibratedImage(source, calibration);
    if (calibrated.isNull()) return;
    cacheImage = calibrated;
    // A screenshot stands in for a file: its copy, if any, goes beside the file the setting names.
    const QString copyPath = calibratedCopyPath();
    if (!copyPath.isEmpty()) {
        writePngCopy(calibrated, copyPath);
        calibratedImagePath = copyPath;
    }
    // Set only once a calibrated picture exists, so a failed attempt is not taken for a finished
    // one.
    calibratedColor = calibration.color;
}

QImage ImageFileSetting::preparedImage() const {
    // A packed capture is unpacked anew on each call.
    return showsCapturedImage_ ? capturedImage.unpacked() : cacheImage;
}

bool ImageFileSetting::hasPreparedImage() const { return showsCapturedImage_ || !cacheImage.isNull(); }

QImage ImageFileSetting::loadImage() const {
    if (hasPreparedImage()) return preparedImage();
    return decodeStoredImage(calibratedImagePath, path);
}

void ImageFileSetting::withImageForMessages(ImageReceiver applyOnMain) const {
    if (hasPreparedImage()) {
        // The picture is fetched now and held by the lambda, so later changes to the setting do
        // not affect it. The receiver runs from the main queue in this case too, not within this
        // call.
        foundation::DispatchQueue::main().async(
            [applyOnMain = std::move(applyOnMain), image = preparedImage()] { applyOnMain(image); });
        return;
    }
    foundation::DispatchQueue::global().async(
        [applyOnMain = std::move(applyOnMain), calibratedImagePath = calibratedImagePath, path = path]() mutable {
            QImage image = decodeStoredImage(calibratedImagePath, path);
            std::optional<QImage> loaded;
            // A picture that does not decode reaches the receiver as an empty optional, not as a
            // null image.
            if (!image.isNull()) loaded = std::move(image);
            foundation::DispatchQueue::main().async(
                [applyOnMain = std::move(applyOnMain), loaded = std::move(loaded)] { applyOnMain(loaded); });
        });
}

// An empty optional tells the caller to write a copy first. That happens when a picture is
// prepared without a calibrated copy, as with calibration off, and the setting has a path.
std::optional<QString> ImageFileSetting::imageURLOnDisk() const {
    if (calibratedImagePath) return *calibratedImagePath;
    // Without a file of its own a prepared screenshot has no place for a copy: the (unresolved) path goes on.
    if (!hasPreparedImage() || calibratedCopyPath().isEmpty()) return path;
    return std::nullopt;
}

QString ImageFileSetting::imageURL() const {
    if (auto url = imageURLOnDisk()) return *url;
    const QString copyPath = calibratedCopyPath();
    // Written on the calling thread before the path is returned. The copy is not recorded, so a
    // later call writes it again.
    writePngCopy(preparedImage(), copyPath);
    return copyPath;
}

void ImageFileSetting::withImageURL(ImageURLReceiver receiver) const {
    if (auto url = imageURLOnDisk()) {
        // Here the receiver runs within the call; otherwise it runs on the global queue after the
        // write, so it must cope with both.
        receiver(*url);
        return;
    }
    writeImageCopy(std::move(receiver));
}

void ImageFileSetting::writeImageCopy(ImageURLReceiver receiver) const {
    foundation::DispatchQueue::global().async(
        [receiver = std::move(receiver), image = preparedImage(), copyPath = calibratedCopyPath()] {
            writePngCopy(image, copyPath);
            receiver(copyPath);
        });
}

ScreenCaptureImageFileSetting::ScreenCaptureImageFileSetting(const JsonObject& record) : ImageFileSetting(record) {
    useNextScreen = record.boolean(useNextScreenKey).value_or(useNextScreen);
}

QString ScreenCaptureImageFileSetting::editorTypeID() const { return keys::imageFileSettingTypeID; }

JsonObject ScreenCaptureImageFileSetting::toDictionary() const {
    JsonObject record = ImageFileSetting::toDictionary();
    record.insert(useNextScreenKey, useNextScreen);
    return record;
}

void VideoFileSetting::calibrate(const CalibrationContext& context) {
    const auto& calibration = context.calibration;
    const imaging::RgbaColor target = calibration.enabled ? calibration.color : imaging::whiteColor;
    // Nothing is rendered here: a calibrated video of another colour is only forgotten, unless
    // ignorePreCalibrate holds on to it. With calibration off, the colour compared is white.
    if (!ignorePreCalibrate && calibratedColor != target) calibratedVideoPath.reset();
}

std::vector<QStringList> TextFileSetting::lines() const {
    std::vector<QStringList> rows;
    // "Car\tcar" becomes the fields "Car" and "car". Empty fields are kept, and an empty line
    // gives a row of one empty field, so code using the rows must check their length.
    for (const QString& line : readDataFileLines(path, LineEnds::table)) rows.push_back(line.split(QChar(u'\t')));
    return rows;
}

}  // namespace velkaro
