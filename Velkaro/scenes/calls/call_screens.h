#pragma once

namespace velkaro {

// Registers every call screen: the call in progress, the waiting call and the incoming call.
void registerCallScreens();

}  // namespace velkaro
