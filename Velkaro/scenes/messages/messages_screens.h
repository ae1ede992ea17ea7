#pragma once

namespace velkaro {

// Registers the message list kit's pieces and every messaging screen.
void registerMessagesScreens();

}  // namespace velkaro
