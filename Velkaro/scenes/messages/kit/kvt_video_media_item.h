#pragma once

#include "Velkaro/scenes/messages/kit/kvt_media_item.h"

#include <QUrl>

namespace velkaro {

// A video file shown as a play symbol on black in its side's bubble, once it is ready to play.
class KvtVideoMediaItem : public KvtMediaItem {
public:
    KvtVideoMediaItem(QUrl fileUrl, bool isReadyToPlay) : fileUrl_(std::move(fileUrl)), isReadyToPlay_(isReadyToPlay) {}

    const QUrl& fileUrl() const { return fileUrl_; }
    void setFileUrl(const QUrl& url);
    bool isReadyToPlay() const { return isReadyToPlay_; }
    void setIsReadyToPlay(bool ready);

    KvtMediaKind kind() const override { return KvtMediaKind::video; }
    void setAppliesMediaViewMaskAsOutgoing(bool outgoing) override;
    void clearCachedMediaViews() override;
    std::shared_ptr<ui::View> mediaView() override;
    bool isEqualToMedia(const KvtMessageMediaData& other) const override;
    std::size_t hash() const override;

private:
    QUrl fileUrl_;
    bool isReadyToPlay_;
    std::shared_ptr<ui::View> cachedVideoImageView_;
};

}  // namespace velkaro
