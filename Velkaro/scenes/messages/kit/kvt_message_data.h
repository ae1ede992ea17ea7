#pragma once

#include "platform/ui/images/image.h"
#include "platform/ui/text/attributed_string.h"
#include "platform/ui/values/geometry.h"

#include <QDateTime>
#include <QString>

#include <cstddef>
#include <memory>
#include <optional>

namespace ui {
class View;
}

namespace velkaro {

// What every media item answers: the list shows mediaView, or the placeholder while it is not ready,
// and sizes the bubble by the display size.
class KvtMessageMediaData {
public:
    virtual ~KvtMessageMediaData() = default;
    virtual std::shared_ptr<ui::View> mediaView() = 0;
    // A second presentation of the same content; only photos have one.
    virtual std::shared_ptr<ui::View> mediaView2() = 0;
    virtual ui::Size mediaViewDisplaySize() const = 0;
    virtual std::shared_ptr<ui::View> mediaPlaceholderView() = 0;
    virtual std::size_t mediaHash() const = 0;
    // Media of the same kind and content; the base is identity.
    virtual bool isEqualToMedia(const KvtMessageMediaData& other) const { return this == &other; }
};

// What every row of a message list answers.
class KvtMessageData {
public:
    virtual ~KvtMessageData() = default;
    virtual const QString& senderId() const = 0;
    virtual const QString& senderDisplayName() const = 0;
    virtual const QDateTime& date() const = 0;
    virtual bool isMediaMessage() const = 0;
    virtual bool useRoundCrop() const = 0;
    virtual bool isInlineImage() const = 0;
    virtual bool isFailed() const = 0;
    // Stable while the message does not change; the bubble sizes are cached under it.
    virtual std::size_t messageHash() const = 0;
    virtual std::optional<ui::AttributedString> text() const { return std::nullopt; }
    virtual std::shared_ptr<KvtMessageMediaData> media() const { return nullptr; }
};

// A row's bubble pictures.
class KvtMessageBubbleImageDataSource {
public:
    virtual ~KvtMessageBubbleImageDataSource() = default;
    virtual ui::Image messageBubbleImage() const = 0;
    virtual ui::Image messageBubbleHighlightedImage() const = 0;
};

// A row's avatar: the placeholder shows while there is no picture.
class KvtMessageAvatarImageDataSource {
public:
    virtual ~KvtMessageAvatarImageDataSource() = default;
    virtual ui::Image avatarImage() const = 0;
    virtual ui::Image avatarHighlightedImage() const = 0;
    virtual ui::Image avatarPlaceholderImage() const = 0;
};

}  // namespace velkaro
