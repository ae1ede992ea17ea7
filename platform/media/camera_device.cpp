/*
 * Holds a capture device's configuration and guards changes to it with a lock flag. Callers lock,
 * set and unlock. Without the lock the setters do nothing, and only switching the torch on reports
 * why. Accepted format and frame rate changes raise version_, which tells a running session to
 * restart the device; zoom, torch and focus don't.
 */
#include "platform/media/camera_device.h"

#include <algorithm>

namespace media {

CameraDevice::CameraDevice(QString uniqueID, CameraDeviceType type, CameraPosition position, QList<CameraFormat> formats,
                           bool hasTorch)
    : uniqueID_(std::move(uniqueID)), type_(type), position_(position), formats_(std::move(formats)), hasTorch_(hasTorch) {}

std::optional<CameraFormat> CameraDevice::activeFormat() const {
    // The index starts at 0, so a device without formats gives no active format.
    if (activeFormat_ < 0 || activeFormat_ >= formats_.size()) return std::nullopt;
    return formats_[activeFormat_];
}

std::expected<void, QString> CameraDevice::lockForConfiguration() {
    locked_ = true;
    return {};
}

void CameraDevice::setActiveFormat(int index) {
    if (!locked_ || index < 0 || index >= formats_.size()) return;
    activeFormat_ = index;
    ++version_;
}

void CameraDevice::setFrameRate(int framesPerSecond) {
    if (!locked_ || framesPerSecond < 0) return;
    frameRate_ = framesPerSecond;
    ++version_;
}

// A set rate wins. Otherwise ranges reaching 30 and 60 give 60, and a format without ranges gives
// 30, so the result is always positive.
double CameraDevice::effectiveFrameRate() const {
    if (frameRate_ > 0) return frameRate_;
    double highest = 0;
    if (const auto format = activeFormat()) {
        for (const auto& range : format->videoSupportedFrameRateRanges) highest = std::max(highest, range.maxFrameRate);
    }
    return highest > 0 ? highest : 30;
}

std::expected<void, QString> CameraDevice::setTorchModeOn(float level) {
    if (!locked_) return std::unexpected(QStringLiteral("The device is not locked for configuration."));
    if (!hasTorch_) return std::unexpected(QStringLiteral("The device has no torch."));
    // The level is only checked; what is kept is that the torch is on.
    if (level <= 0 || level > 1) return std::unexpected(QStringLiteral("The torch level is out of range."));
    torchOn_ = true;
    return {};
}

void CameraDevice::setTorchModeOff() {
    if (locked_) torchOn_ = false;
}

void CameraDevice::setVideoZoomFactor(double factor) {
    if (!locked_) return;
    zoom_ = std::clamp(factor, minAvailableVideoZoomFactor(), maxAvailableVideoZoomFactor());
}

void CameraDevice::rampToVideoZoomFactor(double factor, float) { setVideoZoomFactor(factor); }

void CameraDevice::setFocusAndExposurePoint(QPointF point) {
    if (!locked_) return;
    focusPoint_ = point;
    exposurePoint_ = point;
}

}  // namespace media
