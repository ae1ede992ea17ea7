/*
 * Builds the outgoing voice row by running the base set-up first and then adding two aspect-fit
 * image views to the bubble container, which has to exist by that point.
 */
#include "Velkaro/scenes/messages/kit/kvt_messages_collection_view_record_cell_outgoing.h"

#include "platform/ui/layers/make.h"

namespace velkaro {

void KvtMessagesCollectionViewRecordCellOutgoing::setUp() {
    KvtMessagesCollectionViewRecordCell::setUp();
    playImageView = ui::make<ui::ImageView>();
    playImageView->setContentMode(ui::ContentMode::ScaleAspectFit);
    waveImageView = ui::make<ui::ImageView>();
    waveImageView->setContentMode(ui::ContentMode::ScaleAspectFit);
    messageBubbleContainerView->addSubview(playImageView);
    messageBubbleContainerView->addSubview(waveImageView);
}

}  // namespace velkaro
