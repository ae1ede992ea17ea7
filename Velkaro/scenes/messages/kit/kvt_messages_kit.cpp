/*
 * Registers the kit's pictures first, then the builders for its footers, header and cells.
 */
#include "Velkaro/scenes/messages/kit/kvt_messages_kit.h"

#include "Velkaro/scenes/messages/kit/kvt_messages_assets.h"
#include "Velkaro/scenes/messages/kit/kvt_messages_nibs.h"

namespace velkaro {

void registerMessagesKit() {
    registerMessageKitAssets();
    registerMessageCellNibs();
}

}  // namespace velkaro
