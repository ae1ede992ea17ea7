#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace velkaro {

class Language;

// The preview the camera pushes after a shot when neither the newer preview nor a shot action takes
// it. The Messages input side registers the screen under these names; the camera only finds it.
class MessagesCapturedMediaPreview {
public:
    static inline const QString storyboardName = QStringLiteral("MessagesCamera");
    static inline const QString identifier = QStringLiteral("CameraPreview");

    virtual ~MessagesCapturedMediaPreview() = default;
    // The capture's JPEG data and, for a live photo, its movie file, shown in the camera's words.
    virtual void showCapturedMedia(const std::shared_ptr<const Language>& language, const QByteArray& photo,
                                   const std::optional<QString>& moviePath) = 0;
};

// The preview of the newest looks on a system of 26 or later, made by the conversation that opens the
// camera (MessagesCameraViewController::makeNewerPreview): it shows the picture as decoded and sends it
// as redrawn through the action the camera hands over.
class MessagesCapturedPicturePreview {
public:
    using EndAction = std::function<void(std::optional<QImage>)>;

    virtual ~MessagesCapturedPicturePreview() = default;
    virtual void showCapturedPicture(const std::shared_ptr<const Language>& language, std::optional<QImage> original,
                                     std::optional<QImage> sent, EndAction didEndAction) = 0;
};

}  // namespace velkaro
