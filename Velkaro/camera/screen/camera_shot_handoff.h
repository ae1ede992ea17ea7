#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>

namespace velkaro {

class MessagesCameraViewController;

// Where a photo the camera app took goes once it is framed. Each saves the framed photo to the photo
// library first and hands it on once the library has answered.

// The newer preview of the Messages looks, when the camera's maker gives one; false when it does not.
bool pushNewerPreview(MessagesCameraViewController& camera, const QImage& decoded, const QImage& framed);
// The older preview, when the Messages screens registered it and the camera shows in Messages; false without it.
bool pushRegisteredPreview(MessagesCameraViewController& camera, const QByteArray& photo, const std::optional<QString>& moviePath);
// In Messages without a shot action: the saved file reported to the stack's didFinishCallback, which then closes.
void reportSavedPhoto(MessagesCameraViewController& camera, const QImage& framed);
// The camera's shot action, given the photo as the calibration shows it; none when nothing decoded.
void saveShotForAction(MessagesCameraViewController& camera, const QImage& framed);

}  // namespace velkaro
