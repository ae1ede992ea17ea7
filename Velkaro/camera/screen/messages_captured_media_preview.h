#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

namespace velkaro {

class CuePlayer;

// The preview the camera pushes after a shot when neither the newer preview nor a shot action takes
// it. The Messages input side registers the screen under these names; the camera only finds it.
class MessagesCapturedMediaPreview {
public:
    static inline const QString storyboardName = QStringLiteral("MessagesCamera");
    static inline const QString identifier = QStringLiteral("CameraPreview");

    virtual ~MessagesCapturedMediaPreview() = default;
    // The capture's JPEG data and, for a live photo, its movie file; the camera's player gives the words.
    virtual void showCapturedMedia(const std::shared_ptr<CuePlayer>& player, const QByteArray& photo,
                                   const std::optional<QString>& moviePath) = 0;
};

}  // namespace velkaro
