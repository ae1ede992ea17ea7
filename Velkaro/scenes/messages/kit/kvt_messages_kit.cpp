#include "Velkaro/scenes/messages/kit/kvt_messages_kit.h"

#include "Velkaro/scenes/messages/kit/kvt_messages_assets.h"

namespace velkaro {

void registerMessagesKit() { registerMessageKitAssets(); }

}  // namespace velkaro
