#pragma once

namespace velkaro {

// Registers every screen of the social apps: the Twitter and BlueSky feeds and the swipe cards.
void registerSocialScreens();

}  // namespace velkaro
