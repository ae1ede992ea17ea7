#pragma once

#include "Velkaro/scenes/messages/kit/kvt_messages_collection_view_record_cell.h"

namespace velkaro {

// The performer's voice message: it only shows what the conversation sets; it plays nothing itself.
class KvtMessagesCollectionViewRecordCellOutgoing : public KvtMessagesCollectionViewRecordCell {
public:
    static inline const QString nibName = QStringLiteral("KvtMessagesCollectionViewRecordCellOutgoing");
    static inline const QString reuseIdentifier = QStringLiteral("OutgoingAudioCell");

    KvtMessagesCollectionViewRecordCellOutgoing() : KvtMessagesCollectionViewRecordCell(KvtCellDirection::outgoing) {}

    std::shared_ptr<ui::ImageView> playImageView;
    std::shared_ptr<ui::ImageView> waveImageView;

    std::vector<std::shared_ptr<ui::View>> ownRowViews() const override { return {playImageView, waveImageView, timeLabel}; }

protected:
    void setUp() override;
};

}  // namespace velkaro
