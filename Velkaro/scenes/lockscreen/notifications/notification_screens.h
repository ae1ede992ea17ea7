#pragma once

namespace velkaro {

// The notification screens of every look, on the lock screens they build on.
void registerNotificationScreens();

}  // namespace velkaro
