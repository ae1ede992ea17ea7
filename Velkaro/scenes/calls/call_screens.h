#pragma once

namespace velkaro {

// Registers every call screen: the call in progress, the waiting call, the incoming call, FaceTime and the failed call.
void registerCallScreens();

}  // namespace velkaro
