#pragma once

namespace velkaro {

// Registers every screen of the phone app: keypads, recents, voicemail and contact cards.
void registerPhoneScreens();

}  // namespace velkaro
