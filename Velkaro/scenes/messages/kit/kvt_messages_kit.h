#pragma once

namespace velkaro {

// Makes the message list kit's pictures findable and its cell, footer, header and toolbar builders
// known by their nib names; once, from the player's screen installation.
void registerMessagesKit();

}  // namespace velkaro
